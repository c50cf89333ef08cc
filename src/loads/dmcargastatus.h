#pragma once

#include "data/consulta.h"

// The statements of the load status codes.
class TdmCargaStatus
{
public:
    static TConsulta qryListar();
};
