#pragma once

#include "data/consulta.h"

// The statements of routes.
class TDmRota
{
public:
    // One route with its status and the codes of its box type, default driver and truck.
    static TConsulta qryPegar();
    // Routes by code, name and status (LIKE, also against the integer columns).
    static TConsulta qryPesquisar();
    // The customers of a route in delivery order.
    static TConsulta qryListarClientes();
};

// The route statuses.
class TDmRotaStatus
{
public:
    static TConsulta qryListar();
};
