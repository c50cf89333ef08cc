#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QList>
#include <QString>

// The status of an outbound order, which follows from the statuses of its volumes.
class TSaidaStatus : public TPadrao<TSaidaStatus>
{
public:
    enum : int { NaoImpressa = 1, Impressa = 2, EmSeparacao = 3, EmExpedicao = 4, Finalizado = 5, Cancelado = 6 };
    // Order types.
    enum : int { TipoPedido = 1, TipoCrossDocking = 2 };

    int Codigo = 0;
    QString Nome;

    // The order status its volumes give, from the lowest and highest volume status (no
    // volumes counts as lowest 0). Volumes in re-checking (101, 102) keep the order in picking
    // and checking: such an order is never finished or cancelled, and when its other volumes
    // are all in expedition it keeps its status. A case the rule does not cover (an unknown
    // order type with printed-only volumes, an unknown status) keeps the current status.
    static RowSet Listar();
    static int StatusPelosVolumes(int tipoSaida, const QList<int> &statusVolumes, int statusAtual);
    // Orders in expedition, finished or cancelled have been released to the ERP.
    static bool Integrada(int status) { return status == EmExpedicao || status == Finalizado || status == Cancelado; }
};
