#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// Whether a truck may be chosen for a load: 1 active, 2 inactive. Selection lists show only
// the active ones.
class TCaminhaoStatus : public TPadrao<TCaminhaoStatus>
{
public:
    enum : int { Ativo = 1, Inativo = 2 };

    int Codigo = 0;
    QString Nome;

    // Every row of tbTransportadoraCaminhaoStatus: cdCaminhaoStatus, nmCaminhaoStatus.
    static RowSet ListarStatus();
};
