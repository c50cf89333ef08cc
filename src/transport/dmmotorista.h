#pragma once

#include "data/consulta.h"

// The statements of the carriers' drivers.
class TdmMotorista
{
public:
    // Drivers by code, name, CPF, status and carrier (LIKE, also against the integer columns),
    // with the names of their status and carrier.
    static TConsulta qryPesquisar();
    // One driver with its status and the code of its carrier.
    static TConsulta qryPegar();
};

// The driver statuses.
class TdmMotoristaStatus
{
public:
    static TConsulta qryListar();
};
