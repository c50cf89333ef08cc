/*
 * Derives an outbound order's status from the statuses of its volumes. Volumes in re-checking are
 * set aside, and the lowest remaining status picks the order status through a switch. The highest
 * status only tells whether every volume is merely printed.
 */
#include "outbound/saidastatus.h"

#include "outbound/saidavolumestatus.h"

#include <algorithm>

int TSaidaStatus::StatusPelosVolumes(int tipoSaida, const QList<int> &statusVolumes, int statusAtual)
{
    if (statusVolumes.isEmpty())
        return NaoImpressa;

    bool reconferencia = false;
    // minimo stays 0 when every volume is in re-checking; temOutros tells that case apart.
    int minimo = 0;
    bool temOutros = false;
    for (const int status : statusVolumes) {
        if (TSaidaVolumeStatus::EmReconferenciaOuReconferido(status)) {
            reconferencia = true;
        } else if (!temOutros || status < minimo) {
            minimo = status;
            temOutros = true;
        }
    }
    // maximo also counts re-checking volumes, so with {2, 101} the Impresso case yields
    // EmSeparacao.
    const int maximo = *std::max_element(statusVolumes.cbegin(), statusVolumes.cend());

    if (reconferencia) {
        // Example: {101, 8} gives minimo 8, so EmSeparacao rather than Finalizado.
        if (!temOutros || minimo >= TSaidaVolumeStatus::Carregado)
            return EmSeparacao;
        if (minimo == TSaidaVolumeStatus::EmExpedicao)
            return statusAtual;
    }

    switch (minimo) {
    case TSaidaVolumeStatus::Processado:
        if (tipoSaida == TipoPedido)
            return NaoImpressa;
        if (tipoSaida == TipoCrossDocking)
            return Impressa;
        return statusAtual;
    case TSaidaVolumeStatus::Impresso:
        // Example: {2, 3} gives minimo 2 and maximo 3, so EmSeparacao.
        return maximo == TSaidaVolumeStatus::Impresso ? Impressa : EmSeparacao;
    case TSaidaVolumeStatus::EmSeparacao:
    case TSaidaVolumeStatus::Separado:
    case TSaidaVolumeStatus::EmConferencia:
    case TSaidaVolumeStatus::Conferido:
        return EmSeparacao;
    case TSaidaVolumeStatus::EmExpedicao:
        return EmExpedicao;
    case TSaidaVolumeStatus::Carregado:
    case TSaidaVolumeStatus::EmTransito:
    case TSaidaVolumeStatus::Entregue:
        return Finalizado;
    case TSaidaVolumeStatus::Cancelado:
        return Cancelado;
    default:
        return statusAtual;
    }
}
