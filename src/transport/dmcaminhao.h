#pragma once

#include "data/consulta.h"

// The statements of the carriers' trucks. The database keeps the cargo box in centimetres,
// its volume in cubic centimetres and the weight capacity in grams.
class TdmCaminhao
{
public:
    // Trucks by code, name, plate, status and carrier (LIKE, also against the integer columns),
    // with the usable volume (Volume x Aproveitamento / 100, integer arithmetic) as Volume.
    static TConsulta qryPesquisar();
    // One truck as stored: measures, raw volume, usable share, capacity, status and carrier code.
    static TConsulta qryPegar();
};

// The truck statuses.
class TdmCaminhaoStatus
{
public:
    static TConsulta qryListar();
};
