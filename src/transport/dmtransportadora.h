#pragma once

#include "data/consulta.h"

// The statements of carriers.
class TdmTransportadora
{
public:
    // Carriers by code, name and status (LIKE, also against the integer columns).
    static TConsulta qryPesquisar();
    // One carrier with its status.
    static TConsulta qryPegar();
};

// The carrier statuses.
class TdmTransportadoraStatus
{
public:
    static TConsulta qryListar();
};
