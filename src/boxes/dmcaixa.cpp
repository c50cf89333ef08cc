/*
 * Builds the SQL text of each box, box-type and reason statement as a named TConsulta, taking
 * dialect-specific pieces from dmPrincipal's Dialeto. The guarded status updates carry their
 * status test in the WHERE clause, so a refused change shows as zero affected rows rather than
 * needing a separate read. The two reports share one CTE chain that attaches each box's last
 * volume, and one filter fragment spliced in through %1.
 */
#include "boxes/dmcaixa.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}

// Every box with its type, status and reason and, unless it is available again, the volume it
// last travelled with: the one of the highest order, and within that order the highest volume
// number (two volumes of one order may have gone out in the same box), with that order's date,
// customer and route. Each lookup follows the index on the volume's box.
const char *caixasComUltimoVolume =
    "WITH ult AS ("
    " SELECT cx.cdCaixa, (SELECT MAX(v.cdSaida) FROM tbSaidaVolume v WHERE v.cdCaixa = cx.cdCaixa) AS cdSaida"
    " FROM tbCaixa cx WHERE cx.cdCaixaStatus <> 1),"
    " ulv AS ("
    " SELECT u.cdCaixa, u.cdSaida, (SELECT MAX(v.nrVolume) FROM tbSaidaVolume v"
    " WHERE v.cdCaixa = u.cdCaixa AND v.cdSaida = u.cdSaida) AS nrVolume"
    " FROM ult u WHERE u.cdSaida IS NOT NULL),"
    " caixas AS ("
    " SELECT cx.cdCaixa, cx.cdCaixaTipo, ct.nmCaixaTipo, ct.vlUnitario, cx.cdCaixaStatus, cs.nmCaixaStatus,"
    " cx.cdCaixaMotivoRetirada, mr.nmCaixaMotivoRetirada, v.cdSaida, s.dtSaida, v.nrVolume,"
    " r.cdRota, r.nmRota, cl.cdCliente, cl.nmCliente, v.cdVolumeStatus, vs.nmVolumeStatus"
    " FROM tbCaixa cx"
    " JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = cx.cdCaixaTipo"
    " JOIN tbCaixaStatus cs ON cs.cdCaixaStatus = cx.cdCaixaStatus"
    " LEFT JOIN tbCaixaMotivoRetirada mr ON mr.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada"
    " LEFT JOIN ulv ON ulv.cdCaixa = cx.cdCaixa"
    " LEFT JOIN tbSaidaVolume v ON v.cdSaida = ulv.cdSaida AND v.nrVolume = ulv.nrVolume"
    " LEFT JOIN tbSaida s ON s.cdSaida = v.cdSaida"
    " LEFT JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus"
    " LEFT JOIN tbCliente cl ON cl.cdCliente = s.cdCliente"
    " LEFT JOIN tbRota r ON r.cdRota = cl.cdRota)";

// The filters both reports share, on the columns of `caixas`.
const char *filtrosCaixas =
    " (:pCdRota = 0 OR cdRota = :pCdRota) AND (:pCdCliente = 0 OR cdCliente = :pCdCliente)"
    " AND (:pSemDataInicial = 1 OR dtSaida >= :pDataInicial) AND (:pSemDataFinal = 1 OR dtSaida < :pDataFinal)";
} // namespace

TConsulta TdmCaixa::qryAtualizarCaixa()
{
    // Status 2 and 5 are excluded inside the UPDATE, so the check and the write are one statement.
    // An occupied or travelling box, or an unknown code, affects no row. A withdrawn box comes
    // back available with the new type and no reason.
    return TConsulta(QStringLiteral("qryAtualizarCaixa"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaTipo = :pCdCaixaTipo, cdCaixaStatus = 1, "
                                    "cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa AND cdCaixaStatus NOT IN (2, 5)"));
}

TConsulta TdmCaixa::qryInserirCaixa()
{
    // Parameters are cast to the column types, BIGINT for the code and INTEGER for the type.
    // Status is fixed at 1 and the reason at NULL. The last argument is the condition under which
    // an existing row stops the insert.
    return TConsulta(QStringLiteral("qryInserirCaixa"),
                     dialeto().InserirSeAusente(
                         QStringLiteral("tbCaixa"),
                         QStringLiteral("cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada"),
                         QStringLiteral("CAST(:pCdCaixa AS BIGINT), CAST(:pCdCaixaTipo AS INTEGER), 1, NULL"),
                         QStringLiteral("cdCaixa = :pCdCaixa")));
}

TConsulta TdmCaixa::qryExcluirCaixa()
{
    // Deletes whatever the box's history. qryUsada is the statement that counts the volumes
    // referring to a box.
    return TConsulta(QStringLiteral("qryExcluirCaixa"), QStringLiteral("DELETE FROM tbCaixa WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryRetirarCaixa()
{
    // No status condition: any existing box becomes status 4 and its reason is overwritten, even
    // if it was already withdrawn. An unknown code affects no row.
    return TConsulta(QStringLiteral("qryRetirarCaixa"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 4, cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada "
                                    "WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryRegistrarRetorno()
{
    // The <> 1 test turns the return of a box that is already available into zero affected rows
    // instead of a repeated change.
    return TConsulta(QStringLiteral("qryRegistrarRetorno"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 1, cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa AND cdCaixaStatus <> 1"));
}

TConsulta TdmCaixa::qryRegistrarEmLoja()
{
    // Sets status 3 and clears the reason, whatever the current status.
    return TConsulta(QStringLiteral("qryRegistrarEmLoja"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 3, cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryPegar()
{
    // LEFT JOIN and COALESCE return a missing reason as 0 and ''. Because of the inner join on
    // tbCaixaStatus, a box whose status code has no row there is not found.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT cxa.cdCaixa, cxa.cdCaixaStatus, sta.nmCaixaStatus, "
                                    "COALESCE(cxa.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                                    "COALESCE(mot.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada, cxa.cdCaixaTipo "
                                    "FROM tbCaixa cxa "
                                    "JOIN tbCaixaStatus sta ON sta.cdCaixaStatus = cxa.cdCaixaStatus "
                                    "LEFT JOIN tbCaixaMotivoRetirada mot ON mot.cdCaixaMotivoRetirada = cxa.cdCaixaMotivoRetirada "
                                    "WHERE cxa.cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryPesquisar()
{
    // BETWEEN includes both ends, so 100 to 105 returns up to six boxes, in code order. The inner
    // joins leave out a box without a matching type or status row.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cxa.cdCaixa, cxa.cdCaixaTipo, tpo.nmCaixaTipo, cxa.cdCaixaStatus, sta.nmCaixaStatus, "
                                    "COALESCE(cxa.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                                    "COALESCE(mot.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada "
                                    "FROM tbCaixa cxa "
                                    "JOIN tbCaixaTipo tpo ON tpo.cdCaixaTipo = cxa.cdCaixaTipo "
                                    "JOIN tbCaixaStatus sta ON sta.cdCaixaStatus = cxa.cdCaixaStatus "
                                    "LEFT JOIN tbCaixaMotivoRetirada mot ON mot.cdCaixaMotivoRetirada = cxa.cdCaixaMotivoRetirada "
                                    "WHERE cxa.cdCaixa BETWEEN :pCdCaixaInicial AND :pCdCaixaFinal "
                                    "ORDER BY cxa.cdCaixa"));
}

TConsulta TdmCaixa::qryUsada()
{
    // COUNT(*) always yields exactly one row, with 0 for a box no volume refers to.
    return TConsulta(QStringLiteral("qryUsada"),
                     QStringLiteral("SELECT COUNT(*) AS qtVolumes FROM tbSaidaVolume WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixaTipo::qryPegar()
{
    // A type whose status code is absent from tbCaixaTipoStatus is not found, because of the inner
    // join.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.Altura, tpo.Largura, tpo.Comprimento, "
                                    "tpo.Volume, tpo.Aproveitamento, tpo.Peso, tpo.Capacidade, tpo.qtLacre, tpo.vlUnitario, "
                                    "tpo.Rastrear, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus "
                                    "FROM tbCaixaTipo tpo "
                                    "JOIN tbCaixaTipoStatus sta ON sta.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                                    "WHERE tpo.cdCaixaTipo = :pCdCaixaTipo"));
}

TConsulta TdmCaixaTipo::qryPesquisar()
{
    // The integer columns are turned into text so LIKE can apply the search strings to them. The
    // reason test sits in ON rather than WHERE, so a type with no matching box still appears, with
    // qtCaixas 0. Example: three boxes of one type, one of them with a withdrawal reason, give 2.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus, "
                                    "COUNT(cxa.cdCaixa) AS qtCaixas "
                                    "FROM tbCaixaTipo tpo "
                                    "JOIN tbCaixaTipoStatus sta ON sta.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                                    "LEFT JOIN tbCaixa cxa ON cxa.cdCaixaTipo = tpo.cdCaixaTipo "
                                    "AND cxa.cdCaixaMotivoRetirada IS NULL "
                                    "WHERE %1 LIKE :pCdCaixaTipo AND tpo.nmCaixaTipo %2 :pNmCaixaTipo "
                                    "AND %3 LIKE :pRastrear AND %4 LIKE :pCdCaixaTipoStatus "
                                    "GROUP BY tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus "
                                    "ORDER BY tpo.cdCaixaTipo")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("tpo.cdCaixaTipo")), dialeto().LikeSemCaixa(),
                              dialeto().InteiroComoTexto(QStringLiteral("tpo.Rastrear")),
                              dialeto().InteiroComoTexto(QStringLiteral("tpo.cdCaixaTipoStatus"))));
}

TConsulta TdmCaixaMotivoRetirada::qryPesquisar()
{
    // The code is converted to text as in the type search, so a wildcard or partial pattern can
    // match it.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cdCaixaMotivoRetirada, nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada "
                                    "WHERE %1 LIKE :pCdCaixaMotivoRetirada AND nmCaixaMotivoRetirada %2 :pNmCaixaMotivoRetirada "
                                    "ORDER BY cdCaixaMotivoRetirada")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("cdCaixaMotivoRetirada")), dialeto().LikeSemCaixa()));
}

// The shared chain keeps one volume per travelled box. Example: a box with volumes 7 and 9 in
// order 40 and volume 2 in order 38 is joined to order 40, volume 9. A box whose status is 1, or
// that no volume ever used, gets NULL in every volume, order, customer and route column.
TConsulta TdmCaixa::qryRelSituacaoPorCliente()
{
    // In fora, the window count over cdCliente runs before the outer WHERE applies the route,
    // customer and date filters. A customer with 5 boxes out, 2 of them from the filtered day,
    // therefore gets QtdCxa 2 and TCxa 5. Only boxes whose last volume leads to both a customer
    // and a route are counted.
    return TConsulta(
        QStringLiteral("QryRelSituacaoPorCliente"),
        QString::fromLatin1(caixasComUltimoVolume)
            + QStringLiteral(
                // TCxa counts all the customer's boxes out there, whatever the filters.
                ", fora AS (SELECT cdRota, nmRota, cdCliente, nmCliente, dtSaida, nmCaixaStatus,"
                " COUNT(*) OVER (PARTITION BY cdCliente) AS TCxa FROM caixas"
                " WHERE cdCaixaStatus IN (3, 5) AND cdCliente IS NOT NULL AND cdRota IS NOT NULL)"
                " SELECT TCxa, cdRota AS CdRota, nmRota AS NmRota, cdCliente AS CdCliente, nmCliente AS NmCliente,"
                " dtSaida AS DtSaida, nmCaixaStatus AS NmCaixaStatus, COUNT(*) AS QtdCxa"
                " FROM fora WHERE %1"
                " GROUP BY TCxa, cdRota, nmRota, cdCliente, nmCliente, dtSaida, nmCaixaStatus"
                " ORDER BY nmRota, nmCliente, dtSaida, nmCaixaStatus")
                  .arg(QString::fromLatin1(filtrosCaixas)));
}

// Here the window count runs after WHERE, so Qtd counts the rows listed in each status under the
// filters. Available and never-used boxes have NULL route, customer and date, so any set filter
// rejects them; they appear only when every filter is open. Within a status, boxes without a
// customer sort first, because '' sorts before any name.
TConsulta TdmCaixa::qryRelRastreamentoStatus()
{
    // A withdrawn box is listed only when it never travelled.
    return TConsulta(
        QStringLiteral("QryRelRastreamentoStatus"),
        QString::fromLatin1(caixasComUltimoVolume)
            + QStringLiteral(
                " SELECT COUNT(*) OVER (PARTITION BY cdCaixaStatus) AS Qtd, cdCaixa, cdCaixaTipo, nmCaixaTipo, vlUnitario,"
                " cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada, nmCaixaMotivoRetirada, cdSaida, dtSaida, nrVolume,"
                " cdRota, nmRota, cdCliente, nmCliente, cdVolumeStatus, nmVolumeStatus"
                " FROM caixas WHERE NOT (cdCaixaStatus = 4 AND cdSaida IS NOT NULL)"
                " AND (:pCdCaixaStatus = 0 OR cdCaixaStatus = :pCdCaixaStatus) AND %1"
                " ORDER BY nmCaixaStatus, COALESCE(nmCliente, ''), cdCaixa")
                  .arg(QString::fromLatin1(filtrosCaixas)));
}
