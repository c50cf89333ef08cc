#pragma once

#include "data/consulta.h"

// The statements of the system parameters (tbParametro).
class TdmParametro
{
public:
    // vlParametro of one parameter: pNmParametro.
    static TConsulta qryPegarParametro();
    // Which of a list of parameters exist (the names are bound one by one).
    static TConsulta qryExistentes(int quantidade);
};
