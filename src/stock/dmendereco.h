#pragma once

#include "data/consulta.h"

// The statements of locations and sectors.
class TdmEndereco
{
public:
    // The location with the code or the name, with its aisle, sector, control and type.
    static TConsulta qryPegar();
    static TConsulta qryCodigoPorNome();
};

class TdmEnderecoSetor
{
public:
    // Sectors by code, name and type of location; "%" switches a filter off.
    static TConsulta qryPesquisar();
};
