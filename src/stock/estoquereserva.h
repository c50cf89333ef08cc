#pragma once

#include "log/padrao.h"

// Stock set aside for a purpose; reason 1 holds the lots of an outbound volume.
class TEstoqueReserva : public TPadrao<TEstoqueReserva>
{
public:
    enum : int { MotivoVolumeSaida = 1 };

    qint64 Codigo = 0;
    qint64 CodigoRegistro = 0;
    qint64 QtdReservada = 0;

    // Every reservation of the volume goes.
    static void ExcluirVolume(qint64 pCodigoVolume);
    // The picking reservation of the lot (at the location; without location when 0) shrinks by
    // the amount, or goes when it held exactly that.
    static void MoveByPicking(int pCdLote, qint64 pQtdLote, int pCdEnderecoOrigem);
};
