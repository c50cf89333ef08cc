/*
 * Builds the SQL statements that read and change an order's volumes: finding one, its status and
 * history, its lots, items and seals, its links to a box, a load and reservations, and two
 * reports. Each method returns a fresh TConsulta holding a statement name and its text with named
 * parameters (mostly :pCdVolume) for the caller to bind. Where the text depends on the database,
 * the dialect of dmPrincipal supplies the locking clauses and the current-time expression, so
 * dmPrincipal must exist before any of these is built. The statements keep no state between them;
 * the status report names the statuses 1 to 11, from Processados to Cancelados.
 */
#include "outbound/dmsaidavolume.h"

#include "data/dmprincipal.h"

// Either criterion selects a row, the volume key or the order with its volume number, so binding
// both can return two different volumes. A volume with no box reads cdCaixa 0, and Endereco is the
// first four characters of the smallest address name among its lot lines, NULL when it has none.
TConsulta TdmSaidaVolume::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT vlm.cdVolume, vlm.cdSaida, vlm.nrVolume, vlm.cdCaixaTipo, vlm.cdVolumeStatus, "
                                    "COALESCE(vlm.cdCaixa, 0) AS cdCaixa, "
                                    "(SELECT SUBSTRING(MIN(e.nmEndereco), 1, 4) FROM tbSaidaVolumeLote l "
                                    "JOIN tbEndereco e ON e.cdEndereco = l.cdEndereco WHERE l.cdVolume = vlm.cdVolume) AS Endereco "
                                    "FROM tbSaidaVolume vlm "
                                    "WHERE vlm.cdVolume = :pCdVolume OR (vlm.cdSaida = :pCdSaida AND vlm.nrVolume = :pNrVolume)"));
}

// The inner join to the status table means a volume whose status code has no name row returns no
// row at all.
TConsulta TdmSaidaVolume::qryStatus()
{
    return TConsulta(QStringLiteral("qryStatus"),
                     QStringLiteral("SELECT vlm.cdVolumeStatus, sta.nmVolumeStatus FROM tbSaidaVolume vlm "
                                    "JOIN tbSaidaVolumeStatus sta ON sta.cdVolumeStatus = vlm.cdVolumeStatus "
                                    "WHERE vlm.cdVolume = :pCdVolume"));
}

// The dialect's table clause follows the table name and its row clause ends the statement, so
// inside a transaction the volume row stays held while the caller decides the new status.
TConsulta TdmSaidaVolume::qryAtualizarStatus()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(QStringLiteral("qryAtualizarStatus"),
                     QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume%1 WHERE cdVolume = :pCdVolume%2")
                         .arg(d.TravaTabela(), d.TravaLinhas()));
}

// Locks the load of the volume's order; when the order has no load the subquery yields NULL, the
// comparison matches nothing and no row is locked or returned.
TConsulta TdmSaidaVolume::qryTravarCarga()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(QStringLiteral("qryTravarCarga"),
                     QStringLiteral("SELECT crg.cdCarga FROM tbCarga crg%1 WHERE crg.cdCarga = "
                                    "(SELECT sai.cdCarga FROM tbSaida sai JOIN tbSaidaVolume vlm ON vlm.cdSaida = sai.cdSaida "
                                    "WHERE vlm.cdVolume = :pCdVolume)%2")
                         .arg(d.TravaTabela(), d.TravaLinhas()));
}

// Only a volume at 6 (Conferidos) or 102 moves to 7 (EmExpedicao); from any other status,
// including 7 itself, no row changes, so the affected count tells the caller whether the move
// happened.
TConsulta TdmSaidaVolume::qryMarcarEmExpedicao()
{
    return TConsulta(QStringLiteral("qryMarcarEmExpedicao"),
                     QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 "
                                    "WHERE cdVolume = :pCdVolume AND cdVolumeStatus IN (6, 102)"));
}

// No row changes when the volume already has the asked status, and a volume at 11 (Cancelados)
// only accepts 11: asking 7 for it changes nothing, while asking 11 for a volume at 7 cancels it.
TConsulta TdmSaidaVolume::qryAlterarStatus()
{
    return TConsulta(QStringLiteral("qryAlterarStatus"),
                     QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = :pCdVolumeStatus "
                                    "WHERE cdVolume = :pCdVolume AND cdVolumeStatus <> :pCdVolumeStatus "
                                    "AND (cdVolumeStatus <> 11 OR :pCdVolumeStatus = 11)"));
}

// Moves the time of the existing row of this volume, status and user, so a repeated registration
// keeps one row, as the user analysis report relies on; a NULL :pDataHora takes the database's
// current time.
TConsulta TdmSaidaVolume::qryAtualizarHistorico()
{
    return TConsulta(QStringLiteral("qryAtualizarHistorico"),
                     QStringLiteral("UPDATE tbSaidaVolumeHistorico SET DataHora = COALESCE(:pDataHora, %1) "
                                    "WHERE cdVolume = :pCdVolume AND cdVolumeStatus = :pCdVolumeStatus AND cdUsuario = :pCdUsuario")
                         .arg(dmPrincipal->dialeto().Agora()));
}

// The same NULL rule for :pDataHora; the current-time expression comes from the dialect, not from
// the client clock.
TConsulta TdmSaidaVolume::qryInserirHistorico()
{
    return TConsulta(QStringLiteral("qryInserirHistorico"),
                     QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                                    "VALUES (:pCdVolume, :pCdVolumeStatus, :pCdUsuario, COALESCE(:pDataHora, %1))")
                         .arg(dmPrincipal->dialeto().Agora()));
}

// A volume without a box makes the subquery NULL, so no box is touched.
TConsulta TdmSaidaVolume::qryStatusCaixaDoVolume()
{
    return TConsulta(QStringLiteral("qryStatusCaixaDoVolume"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = :pCdCaixaStatus "
                                    "WHERE cdCaixa = (SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = :pCdVolume)"));
}

// Returns no row for an unknown status code.
TConsulta TdmSaidaVolume::qryNomeStatus()
{
    return TConsulta(QStringLiteral("qryNomeStatus"),
                     QStringLiteral("SELECT nmVolumeStatus FROM tbSaidaVolumeStatus WHERE cdVolumeStatus = :pCdVolumeStatus"));
}

// A lot line with no address reads cdEndereco 0 and nmEndereco empty; naExpedicao is 1 when any
// expedition stock row refers to the lot, whichever volume put it there.
TConsulta TdmSaidaVolume::qryListarLotes()
{
    return TConsulta(QStringLiteral("qryListarLotes"),
                     QStringLiteral("SELECT l.cdLote, l.cdEstoqueTipo, COALESCE(l.cdEndereco, 0) AS cdEndereco, l.qtAtendida, "
                                    "COALESCE(e.nmEndereco, '') AS nmEndereco, "
                                    "CASE WHEN EXISTS (SELECT 1 FROM tbEstoqueExpedicao x WHERE x.cdLote = l.cdLote) "
                                    "THEN 1 ELSE 0 END AS naExpedicao "
                                    "FROM tbSaidaVolumeLote l LEFT JOIN tbEndereco e ON e.cdEndereco = l.cdEndereco "
                                    "WHERE l.cdVolume = :pCdVolume ORDER BY l.cdLote"));
}

// An empty result means the volume never reached status 7; with several users registered it
// returns one row each.
TConsulta TdmSaidaVolume::qryRegistradoEmExpedicao()
{
    return TConsulta(QStringLiteral("qryRegistradoEmExpedicao"),
                     QStringLiteral("SELECT 1 AS Registrado FROM tbSaidaVolumeHistorico "
                                    "WHERE cdVolume = :pCdVolume AND cdVolumeStatus = 7"));
}

// Matches reservations by cdRegistro against the volume key, clearing their address and setting
// stock type 5.
TConsulta TdmSaidaVolume::qryReservasParaExpedicao()
{
    return TConsulta(QStringLiteral("qryReservasParaExpedicao"),
                     QStringLiteral("UPDATE tbEstoqueReserva SET cdEndereco = NULL, cdEstoqueTipo = 5 WHERE cdRegistro = :pCdVolume"));
}

TConsulta TdmSaidaVolume::qryZerarLotes()
{
    return TConsulta(QStringLiteral("qryZerarLotes"),
                     QStringLiteral("UPDATE tbSaidaVolumeLote SET qtAtendida = 0 WHERE cdVolume = :pCdVolume"));
}

// The box of the volume goes back to status 1 with its removal reason cleared; a volume without a
// box changes nothing.
TConsulta TdmSaidaVolume::qryDesvincularCaixa()
{
    return TConsulta(QStringLiteral("qryDesvincularCaixa"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 1, cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = (SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = :pCdVolume)"));
}

// The load is dropped only when every volume of the order is at 11; an order with no volumes also
// passes the NOT EXISTS test.
TConsulta TdmSaidaVolume::qryDesvincularCarga()
{
    return TConsulta(QStringLiteral("qryDesvincularCarga"),
                     QStringLiteral("UPDATE tbSaida SET cdCarga = NULL WHERE cdSaida = :pCdSaida AND NOT EXISTS "
                                    "(SELECT 1 FROM tbSaidaVolume WHERE cdSaida = :pCdSaida AND cdVolumeStatus <> 11)"));
}

TConsulta TdmSaidaVolume::qryLimparConferencia()
{
    return TConsulta(QStringLiteral("qryLimparConferencia"),
                     QStringLiteral("DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"));
}

// Each product line of the volume takes the sum served by its lot lines whose lot belongs to the
// same product: lot lines of 3 and 2 units of one product give 5. A product with no lot lines gets
// 0 through the COALESCE.
TConsulta TdmSaidaVolume::qryAtualizarQuantidadesAtendidas()
{
    return TConsulta(QStringLiteral("qryAtualizarQuantidadesAtendidas"),
                     QStringLiteral("UPDATE tbSaidaVolumeProduto SET qtAtendida = COALESCE((SELECT SUM(l.qtAtendida) "
                                    "FROM tbSaidaVolumeLote l JOIN tbLote lot ON lot.cdLote = l.cdLote "
                                    "WHERE l.cdVolume = tbSaidaVolumeProduto.cdVolume "
                                    "AND lot.cdProduto = tbSaidaVolumeProduto.cdProduto), 0) "
                                    "WHERE cdVolume = :pCdVolume"));
}

// One row per product line and lot; a line without lots keeps one row with NULL lot columns, and
// its quantities fall back to the product line's own. The two parameter joins are inner, so
// without either parameter row the list is empty. endMascara takes the picking mask for address
// type 1, the pallet mask for type 2, otherwise empty; Peso is the served quantity times the
// product's weight.
TConsulta TdmSaidaVolume::qryListarItens()
{
    return TConsulta(
        QStringLiteral("qryListarItens"),
        QStringLiteral(
            "SELECT vp.cdProduto, vw.nmProduto, vw.nmEndereco AS nmEnderecoProduto, pic.vlParametro AS endMascaraPicking, "
            "l.cdLote, lot.nmLote, lot.dtVencimento, l.cdEstoqueTipo, et.nmEstoqueTipo, COALESCE(l.cdEndereco, 0) AS cdEndereco, "
            "COALESCE(e.nmEndereco, '') AS nmEndereco, "
            "CASE e.cdEnderecoTipo WHEN 1 THEN pic.vlParametro WHEN 2 THEN pal.vlParametro ELSE '' END AS endMascara, "
            "COALESCE(l.qtSolicitada, vp.qtSolicitada) AS qtSolicitada, COALESCE(l.qtAtendida, vp.qtAtendida) AS qtAtendida, "
            "COALESCE(l.qtAtendida, vp.qtAtendida) * vw.Peso AS Peso, usu.nmUsuario AS NmUsuario "
            "FROM tbSaidaVolumeProduto vp "
            "JOIN vwProduto vw ON vw.cdProduto = vp.cdProduto "
            "JOIN tbParametro pic ON pic.nmParametro = 'endMascaraPicking' "
            "JOIN tbParametro pal ON pal.nmParametro = 'endMascaraPallet' "
            "LEFT JOIN tbLote lot ON lot.cdProduto = vp.cdProduto "
            "AND lot.cdLote IN (SELECT cdLote FROM tbSaidaVolumeLote WHERE cdVolume = vp.cdVolume) "
            "LEFT JOIN tbSaidaVolumeLote l ON l.cdVolume = vp.cdVolume AND l.cdLote = lot.cdLote "
            "LEFT JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = l.cdEstoqueTipo "
            "LEFT JOIN tbEndereco e ON e.cdEndereco = l.cdEndereco "
            "LEFT JOIN tbUsuario usu ON usu.cdUsuario = vp.CdUsuario "
            "WHERE vp.cdVolume = :pCdVolume ORDER BY vw.nmProduto, lot.nmLote"));
}

TConsulta TdmSaidaVolume::qryListarLacres()
{
    return TConsulta(QStringLiteral("qryListarLacres"),
                     QStringLiteral("SELECT nrLacre FROM tbSaidaVolumeLacre WHERE cdVolume = :pCdVolume ORDER BY nrLacre"));
}

// The same lookup as qryNomeStatus plus the code, under the statement name qryPegarStatus.
TConsulta TdmSaidaVolume::PegarStatus()
{
    return TConsulta(QStringLiteral("qryPegarStatus"),
                     QStringLiteral("SELECT cdVolumeStatus, nmVolumeStatus FROM tbSaidaVolumeStatus "
                                    "WHERE cdVolumeStatus = :pCdVolumeStatus"));
}

TConsulta TdmSaidaVolume::qryRelatorioStatus(bool porSaida, bool porData, bool porRota, bool porSetor, bool porTipoCaixa)
{
    // The columns of the statuses 1 to 11, as portable conditional sums.
    static const char *const colunas[] = {"Processados", "Impressos",  "EmSeparacao", "Separados",  "EmConferencia", "Conferidos",
                                          "EmExpedicao", "Carregados", "EmTransito",  "Entregues", "Cancelados"};
    QStringList contagens;
    // Status n gets the column colunas[n - 1]: 7 yields SUM(CASE WHEN cdVolumeStatus = 7 THEN 1
    // ELSE 0 END) AS EmExpedicao.
    for (int status = 1; status <= 11; ++status)
        contagens << QStringLiteral("SUM(CASE WHEN cdVolumeStatus = %1 THEN 1 ELSE 0 END) AS %2")
                         .arg(status)
                         .arg(QLatin1String(colunas[status - 1]));
    // Every condition begins with AND after the EXISTS test, so any mix of flags joins up, and the
    // statement holds exactly the parameters of the flags set.
    QString condicoes;
    if (porSaida)
        condicoes += QStringLiteral(" AND s.cdSaida = :pCdSaida");
    if (porData)
        condicoes += QStringLiteral(" AND s.dtSaida >= :pDtSaidaInicial AND s.dtSaida < :pDtSaidaFinal");
    if (porRota)
        condicoes += QStringLiteral(" AND cli.cdRota = :pCdRota");
    if (porTipoCaixa)
        condicoes += QStringLiteral(" AND v.cdCaixaTipo = :pCdCaixaTipo");
    // Under a sector a volume counts when one of its products is stored in it.
    const QString setor = porSetor ? QStringLiteral(" AND p.cdEnderecoSetor = :pCdEnderecoSetor") : QString();
    // The sector goes inside the EXISTS, the other conditions outside it; even without a sector a
    // volume needs at least one product line to count. Volumes counts only statuses 1 to 11,
    // CxaFechada counts box type 0 whatever the status, and :pExibirCliente 0 replaces the
    // customer name.
    TConsulta consulta(
        QStringLiteral("qryRelatorioStatus"),
        QStringLiteral("WITH vol AS ("
                       " SELECT s.cdSaida, s.dtSaida, cli.cdRota, s.cdCliente, cli.nmCliente, v.cdVolume, v.cdVolumeStatus,"
                       " v.cdCaixaTipo"
                       " FROM tbSaida s"
                       " JOIN tbCliente cli ON cli.cdCliente = s.cdCliente"
                       " JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida"
                       " WHERE EXISTS (SELECT 1 FROM tbSaidaVolumeProduto vp JOIN vwProduto p ON p.cdProduto = vp.cdProduto"
                       " WHERE vp.cdVolume = v.cdVolume%1)%2)"
                       " SELECT cdSaida AS Cdsaida, dtSaida AS DtSaida, cdRota AS CdRota, cdCliente AS CdCliente,"
                       " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE nmCliente END AS NmCliente, %3,"
                       " SUM(CASE WHEN cdCaixaTipo = 0 THEN 1 ELSE 0 END) AS CxaFechada,"
                       " SUM(CASE WHEN cdVolumeStatus BETWEEN 1 AND 11 THEN 1 ELSE 0 END) AS Volumes"
                       " FROM vol"
                       " GROUP BY cdSaida, dtSaida, cdRota, cdCliente, nmCliente"
                       " ORDER BY cdRota, cdCliente, cdSaida")
            .arg(setor, condicoes, contagens.join(QStringLiteral(", "))));
    // A day, an order or the whole history want different plans.
    consulta.PlanoACadaExecucao();
    return consulta;
}

// :pCdUsuario 0 takes every user. QtVol counts the user's rows and TotVol all rows: 40 rows of one
// user and 60 of another give QtVol 40 or 60 and TotVol 100 on every row. The date range is half
// open, so :pDataFinal is excluded.
TConsulta TdmSaidaVolume::QryRelatorioAnaliseUsuario()
{
    // The history rows through their status and time index; a volume is registered once per
    // user (a repeated registration moved the row's time), so each is one line. Each row looks
    // up its volume's order, order date and status by the volume's key: given a join,
    // PostgreSQL prices those few thousand lookups above reading every volume of the history. The
    // history's volumes exist (its foreign key), so no row is lost; a row of an unknown user is
    // left out. The counts are taken over the rows listed.
    TConsulta consulta(
        QStringLiteral("QryRelatorioAnaliseUsuario"),
        QStringLiteral("WITH reg AS ("
                       " SELECT h.cdVolume, h.cdUsuario, h.DataHora FROM tbSaidaVolumeHistorico h"
                       " WHERE h.cdVolumeStatus = 7 AND h.DataHora >= :pDataInicial AND h.DataHora < :pDataFinal"
                       " AND (:pCdUsuario = 0 OR h.cdUsuario = :pCdUsuario)),"
                       " lin AS ("
                       " SELECT (SELECT v.cdSaida FROM tbSaidaVolume v WHERE v.cdVolume = reg.cdVolume) AS CdSaida,"
                       " (SELECT s.dtSaida FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida"
                       " WHERE v.cdVolume = reg.cdVolume) AS Dtsaida,"
                       " reg.cdVolume AS CdVolume,"
                       " (SELECT vs.nmVolumeStatus FROM tbSaidaVolume v"
                       " JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus"
                       " WHERE v.cdVolume = reg.cdVolume) AS nmVolumeStatus,"
                       " reg.DataHora, u.cdUsuario AS CdUsuario, u.nmUsuario"
                       " FROM reg JOIN tbUsuario u ON u.cdUsuario = reg.cdUsuario)"
                       " SELECT CdSaida, Dtsaida, CdVolume, nmVolumeStatus, DataHora, CdUsuario, nmUsuario,"
                       " COUNT(*) OVER (PARTITION BY CdUsuario) AS QtVol, COUNT(*) OVER () AS TotVol"
                       " FROM lin ORDER BY nmUsuario, CdUsuario, DataHora, CdVolume"));
    // One user's day or every user's month: planned for the values of each search.
    consulta.PlanoACadaExecucao();
    return consulta;
}
