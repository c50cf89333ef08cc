/*
 * Builds the statements for trucks and truck statuses as named TConsulta objects, taking the
 * database-dependent parts of the search from the dialect of dmPrincipal. Every search condition
 * is a LIKE, so an unused filter has to be a wildcard to let every row through.
 */
#include "transport/dmcaminhao.h"

#include "data/dmprincipal.h"

namespace {
// Asked on each call, so a statement takes the dialect that is current when it is built.
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}
} // namespace

TConsulta TdmCaminhao::qryPesquisar()
{
    // %1, %3 and %4 become the integer columns cast to text so LIKE works on codes, and %2 the
    // case-insensitive LIKE used for name and plate. A truck of Volume 2,000,000 with
    // Aproveitamento 85 is listed with Volume 1,700,000. The inner joins leave out a truck whose
    // status or carrier row is missing.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cmn.cdCaminhao, cmn.nmCaminhao, cmn.Placa, "
                                    "((cmn.Volume * cmn.Aproveitamento) / 100) AS Volume, cmn.Capacidade, "
                                    "cmn.cdCaminhaoStatus, sta.nmCaminhaoStatus, cmn.cdTransportadora, trn.nmTransportadora "
                                    "FROM tbTransportadoraCaminhao cmn "
                                    "JOIN tbTransportadoraCaminhaoStatus sta ON sta.cdCaminhaoStatus = cmn.cdCaminhaoStatus "
                                    "JOIN tbTransportadora trn ON trn.cdTransportadora = cmn.cdTransportadora "
                                    "WHERE %1 LIKE :pCdCaminhao AND cmn.nmCaminhao %2 :pNmCaminhao "
                                    "AND cmn.Placa %2 :pPlaca AND %3 LIKE :pCdCaminhaoStatus "
                                    "AND %4 LIKE :pCdTransportadora "
                                    "ORDER BY cmn.nmCaminhao, cmn.Placa")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("cmn.cdCaminhao")), dialeto().LikeSemCaixa(),
                              dialeto().InteiroComoTexto(QStringLiteral("cmn.cdCaminhaoStatus")),
                              dialeto().InteiroComoTexto(QStringLiteral("cmn.cdTransportadora"))));
}

TConsulta TdmCaminhao::qryPegar()
{
    // Raw Volume and Aproveitamento come back separately here, so the usable share is not applied;
    // only the status is joined, not the carrier.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT cmn.cdCaminhao, cmn.nmCaminhao, cmn.Placa, cmn.Altura, cmn.Largura, "
                                    "cmn.Comprimento, cmn.Volume, cmn.Aproveitamento, cmn.Capacidade, "
                                    "cmn.cdCaminhaoStatus, sta.nmCaminhaoStatus, cmn.cdTransportadora "
                                    "FROM tbTransportadoraCaminhao cmn "
                                    "JOIN tbTransportadoraCaminhaoStatus sta ON sta.cdCaminhaoStatus = cmn.cdCaminhaoStatus "
                                    "WHERE cmn.cdCaminhao = :pCdCaminhao"));
}

TConsulta TdmCaminhaoStatus::qryListar()
{
    // Ordered by code, so Ativo (1) comes before Inativo (2).
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdCaminhaoStatus, nmCaminhaoStatus FROM tbTransportadoraCaminhaoStatus "
                                    "ORDER BY cdCaminhaoStatus"));
}
