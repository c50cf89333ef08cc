/*
 * Volume status codes run from 1 to 11 in the order a volume moves, so callers compare them by
 * range. Re-checking sits apart, above 100, at 101 and 102.
 */
#pragma once

#include "log/padrao.h"

#include <QString>

// The status of a volume, from its creation to its delivery.
class TSaidaVolumeStatus : public TPadrao<TSaidaVolumeStatus>
{
public:
    enum : int {
        Processado = 1,
        Impresso = 2,
        EmSeparacao = 3,
        Separado = 4,
        EmConferencia = 5,
        Conferido = 6,
        EmExpedicao = 7,
        Carregado = 8,
        EmTransito = 9,
        Entregue = 10,
        Cancelado = 11,
        EmReconferencia = 101,
        Reconferido = 102,
    };

    int Codigo = 0;
    QString Nome;

    static bool EmReconferenciaOuReconferido(int status) { return status == EmReconferencia || status == Reconferido; }
};
