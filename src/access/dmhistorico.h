#pragma once

#include "data/consulta.h"

// The statements of the audit history (tbHistorico).
class TdmHistorico
{
public:
    // One audit row; a NULL pDataHora takes the server's current time.
    static TConsulta qrySalvar();
    // The history of one record of one function, newest first.
    static TConsulta qryPesquisar();
    // The functions shown in the history browser.
    static TConsulta qryListarFuncoes();
};
