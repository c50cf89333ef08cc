#pragma once

#include "data/consulta.h"

// The statements of products (through the product view).
class TdmProduto
{
public:
    // One product by code or by barcode without leading zeros: pCdProduto, pNmEAN.
    static TConsulta qryPegar();
    // Products by code or barcode pattern, name and location patterns.
    static TConsulta qryPesquisar();
};
