/*
 * Builds the statements for the expedition stock list, deleting a volume's reservations, consuming
 * picking reservations and recording a movement. localDaReserva makes the picking statements
 * target either one location or the reservations with no location. The reduce and delete
 * statements split one consumption into exclusive cases by comparing qtReservada with the amount.
 * The dialect supplies text conversion, case-insensitive LIKE and the current-time expression.
 */
#include "stock/dmestoque.h"

#include "data/dmprincipal.h"

namespace
{
// With no location, the statements match a NULL cdEndereco rather than binding a value.
QString localDaReserva(bool comEndereco)
{
    return comEndereco ? QStringLiteral("cdEndereco = :pCdEndereco") : QStringLiteral("cdEndereco IS NULL");
}
} // namespace

// qtReservada sums, per lot, the reservations of stock kind 5 (Expedicao in TEstoqueTipo), and
// COALESCE gives 0 for a lot with none. Both filters are LIKE patterns, so "%" matches everything.
TConsulta TdmEstoque::qryListarEstoque()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(
        QStringLiteral("qryListarEstoque"),
        QStringLiteral(
            "SELECT lot.cdProduto, prd.nmProduto, exp.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, "
            "exp.qtLote, COALESCE((SELECT SUM(res.qtReservada) FROM tbEstoqueReserva res "
            "WHERE res.cdLote = exp.cdLote AND res.cdEstoqueTipo = 5), 0) AS qtReservada "
            "FROM tbEstoqueExpedicao exp "
            "JOIN tbLote lot ON lot.cdLote = exp.cdLote "
            "JOIN tbProduto prd ON prd.cdProduto = lot.cdProduto "
            "WHERE %1 LIKE :pCdProduto AND lot.nmLote %2 :pNmLote "
            "ORDER BY prd.nmProduto, lot.dtVencimento")
            .arg(d.InteiroComoTexto(QStringLiteral("lot.cdProduto")), d.LikeSemCaixa()));
}

// Reason 1 is TEstoqueReserva::MotivoVolumeSaida, and cdRegistro holds the volume's code.
TConsulta TdmEstoque::qryExcluirVolume()
{
    return TConsulta(
        QStringLiteral("qryExcluirVolume"),
        QStringLiteral("DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = :pCdVolume"));
}

// Kind 7 is Separacao. The condition qtReservada <> :pQtLote leaves a reservation holding exactly
// the amount to the delete statement. Example: a reservation of 10 and an amount of 4 becomes 6,
// while an amount of 10 is deleted and never reduced to 0.
TConsulta TdmEstoque::qryReduzirReservaPicking(bool comEndereco)
{
    const QString endereco = localDaReserva(comEndereco);
    return TConsulta(QStringLiteral("qryMoveByPicking"),
                     QStringLiteral("UPDATE tbEstoqueReserva SET qtReservada = qtReservada - :pQtLote "
                                    "WHERE cdLote = :pCdLote AND cdEstoqueTipo = 7 AND %1 AND qtReservada <> :pQtLote")
                         .arg(endereco));
}

TConsulta TdmEstoque::qryExcluirReservaPicking(bool comEndereco)
{
    const QString endereco = localDaReserva(comEndereco);
    return TConsulta(QStringLiteral("qryMoveByPicking"),
                     QStringLiteral("DELETE FROM tbEstoqueReserva "
                                    "WHERE cdLote = :pCdLote AND cdEstoqueTipo = 7 AND %1 AND qtReservada = :pQtLote")
                         .arg(endereco));
}

// DataHora comes from the dialect's current-time expression in the database, not from a bound
// value.
TConsulta TdmMovimentacao::qryInserir()
{
    return TConsulta(
        QStringLiteral("qryInserirMovimentacao"),
        QStringLiteral("INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                       "DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                       "cdMovimentacaoTipo, flgIntegracao) "
                       "VALUES (:pCdUsuario, :pCdLote, :pCdEnderecoOrigem, :pCdEnderecoDestino, %1, "
                       ":pOrigem, :pDestino, :pQtMovimentada, :pQtFinalOrigem, :pQtFinalDestino, "
                       ":pCdMovimentacaoTipo, :pFlgIntegracao)")
            .arg(dmPrincipal->dialeto().Agora()));
}
