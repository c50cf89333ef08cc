#pragma once

#include "data/consulta.h"

// The statements of customers. A customer without route has cdRota NULL or 0.
class TdmCliente
{
public:
    // One customer by code; the route of a customer without route reads 0.
    static TConsulta qryPegar();
    // Customers by code and name (LIKE, also against the integer code).
    static TConsulta qryPesquisar();
    // One customer by its exact name.
    static TConsulta QryPegarNome();
};
