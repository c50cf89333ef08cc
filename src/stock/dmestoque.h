#pragma once

#include "data/consulta.h"

// The statements of the expedition stock list, the reservations and the movement rows. The
// bucket changes themselves are built by AlterarBalde from the bucket's description.
class TdmEstoque
{
public:
    static TConsulta qryListarEstoque();
    static TConsulta qryExcluirVolume();
    // Picking reservations of a lot, with (pCdEndereco) or without a location.
    static TConsulta qryReduzirReservaPicking(bool comEndereco);
    static TConsulta qryExcluirReservaPicking(bool comEndereco);
};

class TdmMovimentacao
{
public:
    static TConsulta qryInserir();
};
