#include "outbound/dmsaida.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}
} // namespace

TConsulta TdmSaida::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, tpo.nmSaidaTipo, "
                                    "sai.cdSaidaStatus, sta.nmSaidaStatus, "
                                    "CASE WHEN :pExibirCliente = 0 THEN -sai.cdCliente ELSE sai.cdCliente END AS cdCliente, "
                                    "COALESCE(sai.cdCarga, 0) AS cdCarga, "
                                    "COALESCE((SELECT MIN(cdVolumeStatus) FROM tbSaidaVolume WHERE cdSaida = sai.cdSaida), 0) "
                                    "AS cdVolumeStatus "
                                    "FROM tbSaida sai "
                                    "JOIN tbSaidaTipo tpo ON tpo.cdSaidaTipo = sai.cdSaidaTipo "
                                    "JOIN tbSaidaStatus sta ON sta.cdSaidaStatus = sai.cdSaidaStatus "
                                    "WHERE sai.cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryListarVolumesEmExpedicao(bool umaSaida)
{
    // The volumes first, through the partial index of open volumes (whose condition the WHERE
    // repeats word for word), already in order: a warehouse of delivered orders is never walked.
    // One row per order, its customer and route, in no order: the caller sorts them (a sort by
    // customer name in the database costs more than the whole read).
    return TConsulta(
        QStringLiteral("qryListarVolumesEmExpedicao"),
        QStringLiteral("WITH vol AS ("
                       " SELECT cdSaida, COUNT(*) AS qtVolumes,"
                       " SUM(CASE WHEN cdVolumeStatus IN (6, 7) THEN 1 ELSE 0 END) AS qtConferidos,"
                       " SUM(CASE WHEN cdVolumeStatus = 7 THEN 1 ELSE 0 END) AS qtExpedicao"
                       " FROM tbSaidaVolume"
                       " WHERE cdVolumeStatus >= 1 AND cdVolumeStatus <= 7%1"
                       " GROUP BY cdSaida)"
                       " SELECT COALESCE(rta.cdRota, 0) AS cdRota,"
                       " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                       " sai.cdSaida, sai.dtSaida, vol.qtVolumes, vol.qtConferidos, vol.qtExpedicao"
                       " FROM vol"
                       " JOIN tbSaida sai ON sai.cdSaida = vol.cdSaida"
                       " JOIN tbCliente cli ON cli.cdCliente = sai.cdCliente"
                       " LEFT JOIN tbRota rta ON rta.cdRota = cli.cdRota")
            .arg(umaSaida ? QStringLiteral(" AND cdSaida = :pCdSaida") : QString()));
}

QString TdmSaida::MedidaPorVolume(const QString &volumes)
{
    // A closed carton is its largest product package; another box is the box type's volume, and
    // its tare plus the packages inside (whole packages: the columns are integers). One pass over
    // the lines of the volumes, grouped by volume; a line of a product not in the catalogue adds
    // nothing, and a volume without lines has no measure.
    return QStringLiteral("SELECT v.cdVolume, v.cdSaida, v.cdCaixaTipo,"
                          " CASE WHEN v.cdCaixaTipo = 0 THEN MAX(prd.Embalagem * prd.Volume) ELSE MAX(ct.Volume) END AS Volume,"
                          " CASE WHEN v.cdCaixaTipo = 0 THEN SUM(prd.Embalagem * prd.Peso)"
                          " ELSE MAX(ct.Peso) + SUM((vp.qtAtendida / NULLIF(vp.qtEmbalagem, 0)) * prd.Peso) END AS Peso"
                          " FROM tbSaidaVolume v"
                          " JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume"
                          " LEFT JOIN tbProduto prd ON prd.cdProduto = vp.cdProduto"
                          " LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo"
                          " WHERE (%1) AND v.cdVolumeStatus <> 11"
                          " GROUP BY v.cdVolume, v.cdSaida, v.cdCaixaTipo")
        .arg(volumes);
}

TConsulta TdmSaida::qryPesquisar(bool incluirCanceladas, bool porCodigo)
{
    const Dialeto &d = dialeto();
    auto comoTexto = [&d](const char *coluna) { return d.InteiroComoTexto(QString::fromLatin1(coluna)); };
    const QString m3 = QStringLiteral("%1 / 1000000.0");
    const QString kg = QStringLiteral("%1 / 1000.0");
    TConsulta consulta(
        QStringLiteral("qryPesquisar"),
        QStringLiteral(
            // The matching orders first (code, date range through the index, the customers of the
            // routes...), then their volumes by order code: the planner never walks all volumes or
            // all order lines, and measures only the orders of the routes asked for.
            "WITH sel AS ("
            " SELECT s.cdSaida, s.dtSaida, s.cdSaidaTipo, s.cdCliente, s.cdCarga, s.cdSaidaStatus FROM tbSaida s"
            " WHERE %1 AND s.dtSaida >= :pDtSaidaInicial AND s.dtSaida < :pDtSaidaFinal"
            " AND s.cdCliente IN (SELECT c.cdCliente FROM tbCliente c"
            " WHERE c.cdRota BETWEEN :pCdRotaInicial AND :pCdRotaFinal)"
            " AND COALESCE(s.nrDocumento, '') %14 :pNrDocumento AND %3 LIKE :pCdSaidaTipo"
            " AND %4 LIKE :pCdSaidaStatus AND %5 LIKE :pCdCliente"
            // A sector selects the orders with at least one product of it.
            " AND EXISTS (SELECT 1 FROM tbSaidaProduto sp JOIN vwProduto vw ON vw.cdProduto = sp.cdProduto"
            " WHERE sp.cdSaida = s.cdSaida AND COALESCE(%6, '') LIKE :pCdEnderecoSetor)),"
            // One pass over the orders' volumes, joined to each volume's measure, gives each order's
            // counts, volume and weight. The order's own columns come along in the grouping, so no
            // aggregate is ever joined back to the orders (a misestimate there would repeat it per
            // order). An order with no measured volume (all cancelled, or none with lines) is left
            // out unless cancelled orders are asked for.
            " med AS (%15),"
            " vol AS ("
            " SELECT s.cdSaida, s.dtSaida, s.cdSaidaTipo, s.cdCliente, s.cdCarga, s.cdSaidaStatus, COUNT(*) AS qtVolumes,"
            " SUM(CASE WHEN v.cdVolumeStatus = 7 THEN 1 ELSE 0 END) AS qtExpedicao,"
            " SUM(CASE WHEN v.cdVolumeStatus IN (8, 9, 10) THEN 1 ELSE 0 END) AS qtFinalizado,"
            " SUM(CASE WHEN v.cdVolumeStatus = 11 THEN 1 ELSE 0 END) AS qtCancelado,"
            " SUM(CASE WHEN v.cdCaixaTipo = 0 THEN 1 ELSE 0 END) AS CxaFec,"
            " SUM(CASE WHEN v.cdCaixaTipo = 1 THEN 1 ELSE 0 END) AS CxaPla,"
            " COUNT(m.cdVolume) AS qtMedidos,"
            " %7 AS VolFrac, %8 AS VolFech, %9 AS Volume, %10 AS PesoFrac, %11 AS PesoFech, %12 AS Peso"
            " FROM sel s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida"
            " LEFT JOIN med m ON m.cdVolume = v.cdVolume"
            " WHERE (:pCdCaixa = 0 OR v.cdCaixa = :pCdCaixa)"
            " GROUP BY s.cdSaida, s.dtSaida, s.cdSaidaTipo, s.cdCliente, s.cdCarga, s.cdSaidaStatus),"
            " base AS ("
            " SELECT s.cdSaida AS CdSaida, s.dtSaida AS DtSaida, s.cdSaidaTipo AS CdSaidaTipo, t.nmSaidaTipo AS NmSaidaTipo,"
            " s.cdCliente AS CdCliente,"
            " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE c.nmCliente END AS NmCliente,"
            " c.cdRota AS CdRota, r.nmRota AS NmRota, COALESCE(s.cdCarga, 0) AS CdCarga,"
            " s.cdSaidaStatus AS CdSaidaStatus, st.nmSaidaStatus AS NmSaidaStatus,"
            " s.qtVolumes, s.qtExpedicao, s.qtFinalizado, s.qtCancelado, s.CxaFec, s.CxaPla,"
            " COALESCE(s.VolFrac, 0) AS VolFrac, COALESCE(s.VolFech, 0) AS VolFech, COALESCE(s.Volume, 0) AS Volume,"
            " COALESCE(s.PesoFrac, 0) AS PesoFrac, COALESCE(s.PesoFech, 0) AS PesoFech, COALESCE(s.Peso, 0) AS Peso"
            " FROM vol s"
            " JOIN tbCliente c ON c.cdCliente = s.cdCliente"
            " JOIN tbRota r ON r.cdRota = c.cdRota"
            " JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo"
            " JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus%13)"
            // The customer's totals over the orders listed, beside each of them.
            " SELECT CdSaida, DtSaida, CdSaidaTipo, NmSaidaTipo, CdCliente, NmCliente, CdRota, NmRota, CdCarga,"
            " CdSaidaStatus, NmSaidaStatus, qtVolumes, qtExpedicao, qtFinalizado, qtCancelado,"
            " COUNT(*) %16 AS TotSaidaCli, SUM(qtVolumes) %16 AS TotVolCli, SUM(qtExpedicao) %16 AS VolExpCli,"
            " SUM(qtFinalizado) %16 AS VolFinCli, SUM(qtCancelado) %16 AS VolCanCli, CxaFec, CxaPla,"
            " SUM(CxaFec) %16 AS CxaFecCli, SUM(CxaPla) %16 AS CxaPlaCli,"
            " VolFrac, VolFech, Volume, PesoFrac, PesoFech, Peso,"
            " SUM(VolFrac) %16 AS VolFracCli, SUM(VolFech) %16 AS VolFechCli, SUM(Volume) %16 AS VolumeCli,"
            " SUM(PesoFrac) %16 AS PesoFracCli, SUM(PesoFech) %16 AS PesoFechCli, SUM(Peso) %16 AS PesoCli"
            " FROM base ORDER BY NmRota, NmCliente, CdSaida")
            .arg(porCodigo ? QStringLiteral("s.cdSaida = :pCdSaida") : comoTexto("s.cdSaida") + QStringLiteral(" LIKE :pCdSaida"),
                 comoTexto("s.cdSaidaTipo"),
                 comoTexto("s.cdSaidaStatus"), comoTexto("s.cdCliente"), comoTexto("vw.cdEnderecoSetor"),
                 d.Arredondar(m3.arg(QStringLiteral("SUM(CASE WHEN m.cdCaixaTipo <> 0 THEN m.Volume ELSE 0 END)")), 6),
                 d.Arredondar(m3.arg(QStringLiteral("SUM(CASE WHEN m.cdCaixaTipo = 0 THEN m.Volume ELSE 0 END)")), 6),
                 d.Arredondar(m3.arg(QStringLiteral("SUM(m.Volume)")), 6))
            .arg(d.Arredondar(kg.arg(QStringLiteral("SUM(CASE WHEN m.cdCaixaTipo <> 0 THEN m.Peso ELSE 0 END)")), 3),
                 d.Arredondar(kg.arg(QStringLiteral("SUM(CASE WHEN m.cdCaixaTipo = 0 THEN m.Peso ELSE 0 END)")), 3),
                 d.Arredondar(kg.arg(QStringLiteral("SUM(m.Peso)")), 3),
                 incluirCanceladas ? QString() : QStringLiteral(" WHERE s.qtMedidos > 0"))
            // A document is found however its letters were typed.
            .arg(d.LikeSemCaixa(),
                 MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT cdSaida FROM sel)"
                                                " AND (:pCdCaixa = 0 OR v.cdCaixa = :pCdCaixa)")),
                 QStringLiteral("OVER (PARTITION BY CdCliente)")));
    // An order code finds one order, and one plan serves every code. Other filters may select a
    // day of a route or the whole history, which want different plans: planned on each search.
    if (!porCodigo)
        consulta.PlanoACadaExecucao();
    return consulta;
}

TConsulta TdmSaida::qryStatusVolumes()
{
    return TConsulta(QStringLiteral("qryStatusVolumes"),
                     QStringLiteral("SELECT sai.cdSaidaTipo, sai.cdSaidaStatus, vlm.cdVolumeStatus FROM tbSaida sai "
                                    "LEFT JOIN tbSaidaVolume vlm ON vlm.cdSaida = sai.cdSaida WHERE sai.cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryAtualizarStatus()
{
    return TConsulta(QStringLiteral("qryAtualizarStatus"),
                     QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = :pCdSaidaStatus "
                                    "WHERE cdSaida = :pCdSaida AND cdSaidaStatus <> :pCdSaidaStatus"));
}

TConsulta TdmSaida::qryLerStatus()
{
    return TConsulta(QStringLiteral("qryLerStatus"),
                     QStringLiteral("SELECT sai.cdSaidaStatus, sta.nmSaidaStatus FROM tbSaida sai "
                                    "JOIN tbSaidaStatus sta ON sta.cdSaidaStatus = sai.cdSaidaStatus WHERE sai.cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryIntegrarComERP()
{
    return TConsulta(QStringLiteral("spIntegrarSaidaComERP"), dialeto().ChamadaIntegracaoERP());
}

TConsulta TdmSaida::qryExcluir()
{
    return TConsulta(QStringLiteral("qryExcluir"), QStringLiteral("DELETE FROM tbSaida WHERE cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryExcluirProdutos()
{
    return TConsulta(QStringLiteral("qryExcluirProdutos"), QStringLiteral("DELETE FROM tbSaidaProduto WHERE cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryTravarSaida()
{
    return TConsulta(QStringLiteral("qryTravarSaida"), QStringLiteral("SELECT cdSaida FROM tbSaida%1 WHERE cdSaida = :pCdSaida%2")
                                                       .arg(dialeto().TravaTabela(), dialeto().TravaLinhas()));
}

TConsulta TdmSaida::qryContarVolumes()
{
    return TConsulta(QStringLiteral("qryContarVolumes"),
                     QStringLiteral("SELECT COUNT(*) AS qtVolumes FROM tbSaidaVolume WHERE cdSaida = :pCdSaida"));
}

TConsulta TdmSaida::qryListarItens()
{
    return TConsulta(QStringLiteral("qryListarItens"),
                     QStringLiteral("SELECT sp.cdProduto, vw.nmProduto, vw.cdEndereco, vw.nmEndereco, "
                                    "par.vlParametro AS endMascaraPicking, "
                                    "COALESCE(SUM(vw.Volume * tmp.qtAtendida), 0) AS Volume, "
                                    "%1 AS Peso, sp.qtSolicitada, sp.qtEmbalagem, COALESCE(SUM(tmp.qtAtendida), 0) AS qtAtendida "
                                    "FROM tbSaidaProduto sp "
                                    "JOIN vwProduto vw ON vw.cdProduto = sp.cdProduto "
                                    "JOIN tbParametro par ON par.nmParametro = 'endMascaraPicking' "
                                    "LEFT JOIN (SELECT vp.cdProduto, vp.qtAtendida FROM tbSaidaVolume v "
                                    "JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume WHERE v.cdSaida = :pCdSaida) tmp "
                                    "ON tmp.cdProduto = sp.cdProduto "
                                    "WHERE sp.cdSaida = :pCdSaida "
                                    "GROUP BY sp.cdProduto, vw.nmProduto, vw.cdEndereco, vw.nmEndereco, par.vlParametro, "
                                    "sp.qtSolicitada, sp.qtEmbalagem ORDER BY vw.nmProduto")
                         .arg(dialeto().Arredondar(QStringLiteral("COALESCE(SUM(vw.Peso * tmp.qtAtendida), 0) / 1000.0"), 3)));
}

TConsulta TdmSaida::qryListarVolumes()
{
    return TConsulta(QStringLiteral("qryListarVolumes"),
                     QStringLiteral("SELECT v.cdVolume, v.nrVolume, v.cdCaixaTipo, ct.nmCaixaTipo, v.cdCaixa, v.cdVolumeStatus, "
                                    "st.nmVolumeStatus, COUNT(vp.cdProduto) AS qtItens, "
                                    "COALESCE(SUM(vp.qtSolicitada), 0) AS qtSolicitada, COALESCE(SUM(vp.qtAtendida), 0) AS qtAtendida, "
                                    "(COALESCE(SUM(vp.qtAtendida * prd.Peso), 0) + MAX(ct.Peso)) / 1000.0 AS Peso "
                                    "FROM tbSaidaVolume v "
                                    "JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
                                    "JOIN tbSaidaVolumeStatus st ON st.cdVolumeStatus = v.cdVolumeStatus "
                                    "LEFT JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
                                    "LEFT JOIN tbProduto prd ON prd.cdProduto = vp.cdProduto "
                                    "WHERE v.cdSaida = :pCdSaida "
                                    "GROUP BY v.cdVolume, v.nrVolume, v.cdCaixaTipo, ct.nmCaixaTipo, v.cdCaixa, v.cdVolumeStatus, "
                                    "st.nmVolumeStatus ORDER BY v.nrVolume"));
}

TConsulta TdmSaida::qryListarLotes()
{
    return TConsulta(QStringLiteral("qryListarLotes"),
                     QStringLiteral("SELECT l.cdLote, SUM(l.qtAtendida) AS qtAtendida FROM tbSaidaVolume v "
                                    "JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume WHERE v.cdSaida = :pCdSaida "
                                    "GROUP BY l.cdLote HAVING SUM(l.qtAtendida) > 0 ORDER BY l.cdLote"));
}

namespace {

// The checked share of the units, in percent (0 without units).
QString percentual(const QString &tabela)
{
    return QStringLiteral("CAST(CASE WHEN %1.qtUnidades < 1 THEN 0"
                          " ELSE %1.qtUnidadesConferidas * 100.0 / %1.qtUnidades END AS DOUBLE PRECISION) AS prcConferencia")
        .arg(tabela);
}

// A level's counts as whole numbers on every database ("CAST(t.c AS BIGINT) AS c, ..."), then
// the checked share of its units.
QString contagens(const QString &tabela, std::initializer_list<const char *> colunas)
{
    QStringList campos;
    for (const char *coluna : colunas)
        campos << QStringLiteral("CAST(%1.%2 AS BIGINT) AS %2").arg(tabela, QLatin1String(coluna));
    return campos.join(QStringLiteral(", ")) + QStringLiteral(", ") + percentual(tabela);
}

// The counted volumes of the monitor's upper levels and the orders they make, as the CTEs
// noArmazem, vol, conf, vc and sai; selecao narrows the volumes by their customer (tbCliente
// cli). The volumes still in the warehouse (status up to 8) of the selected orders come first,
// and only then their lot lines and products: joined in one go, SQLite (which keeps no
// histogram of the statuses) loops over the view's small tables or over every order of the
// history first. On a day they are the volumes of that day's orders (by the orders' date
// index); on every day they come from the index that holds only them (ixVolumeNoArmazem) and
// each looks up its order's customer by the order's key, since PostgreSQL, given a join, prices
// those few thousand lookups above reading every order of the history. A volume counts through
// its lot lines only, so one without lines is nowhere. Under a sector only that sector's lot
// lines count and, for a pending volume, only the checking rows of that sector's lots: the
// checked units never pass the units.
QString volumesAcompanhados(const QString &selecao, bool porData, bool porSetor)
{
    const QString setor = QStringLiteral("COALESCE(%1, '') LIKE :pCdEnderecoSetor")
                              .arg(dmPrincipal->dialeto().InteiroComoTexto(QStringLiteral("p.cdEnderecoSetor")));
    const QString noArmazem =
        porData ? QStringLiteral("SELECT cli.cdRota, s.cdCliente, s.cdSaida, v.cdVolume, v.cdVolumeStatus"
                                 " FROM tbSaidaVolume v"
                                 " JOIN tbSaida s ON s.cdSaida = v.cdSaida"
                                 " JOIN tbCliente cli ON cli.cdCliente = s.cdCliente"
                                 " WHERE s.dtSaida >= :pDtSaidaInicial AND s.dtSaida < :pDtSaidaFinal"
                                 " AND v.cdVolumeStatus <= 8 AND ")
                : QStringLiteral("SELECT cli.cdRota, a.cdCliente, a.cdSaida, a.cdVolume, a.cdVolumeStatus"
                                 " FROM (SELECT v.cdSaida, v.cdVolume, v.cdVolumeStatus,"
                                 " (SELECT s.cdCliente FROM tbSaida s WHERE s.cdSaida = v.cdSaida) AS cdCliente"
                                 " FROM tbSaidaVolume v WHERE v.cdVolumeStatus <= 8) a"
                                 " JOIN tbCliente cli ON cli.cdCliente = a.cdCliente"
                                 " WHERE ");
    return QStringLiteral(
               "WITH noArmazem AS (%1%2),"
               " vol AS ("
               " SELECT a.cdRota, a.cdCliente, a.cdSaida, a.cdVolume, a.cdVolumeStatus, SUM(vl.qtSolicitada) AS qtUnidades"
               " FROM noArmazem a"
               " JOIN tbSaidaVolumeLote vl ON vl.cdVolume = a.cdVolume"
               " JOIN tbLote l ON l.cdLote = vl.cdLote"
               " JOIN vwProduto p ON p.cdProduto = l.cdProduto%3"
               " GROUP BY a.cdRota, a.cdCliente, a.cdSaida, a.cdVolume, a.cdVolumeStatus),"
               // Pending volumes of noArmazem that vol leaves out find no row of vol below.
               " conf AS ("
               " SELECT c.cdVolume, SUM(c.qtConferida) AS qtConferida"
               " FROM tbSaidaVolumeConferencia c%4"
               " WHERE c.cdVolume IN (SELECT cdVolume FROM noArmazem WHERE cdVolumeStatus NOT IN (6, 7, 8))%5"
               " GROUP BY c.cdVolume),"
               " vc AS ("
               " SELECT vol.cdRota, vol.cdCliente, vol.cdSaida, vol.cdVolume,"
               " CASE WHEN vol.cdVolumeStatus IN (6, 7, 8) THEN 0 ELSE 1 END AS Pendente, vol.qtUnidades,"
               " CASE WHEN vol.cdVolumeStatus IN (6, 7, 8) THEN vol.qtUnidades ELSE COALESCE(conf.qtConferida, 0) END"
               " AS qtUnidadesConferidas"
               " FROM vol LEFT JOIN conf ON conf.cdVolume = vol.cdVolume),"
               " sai AS ("
               " SELECT cdRota, cdCliente, cdSaida, MAX(Pendente) AS Pendente, COUNT(*) AS qtVolumes,"
               " SUM(1 - Pendente) AS qtVolumesConferidos, SUM(qtUnidades) AS qtUnidades,"
               " SUM(qtUnidadesConferidas) AS qtUnidadesConferidas"
               " FROM vc GROUP BY cdRota, cdCliente, cdSaida)")
        .arg(noArmazem, selecao,
             porSetor ? QStringLiteral(" WHERE ") + setor : QString(),
             porSetor ? QStringLiteral(" JOIN tbLote l ON l.cdLote = c.cdLote JOIN vwProduto p ON p.cdProduto = l.cdProduto")
                      : QString(),
             porSetor ? QStringLiteral(" AND ") + setor : QString());
}

// The customers of the counted orders, as the CTE cli (a customer is checked when none of its
// orders is pending).
const char *clientesAcompanhados = ", cli AS ("
                                   " SELECT cdRota, cdCliente, MAX(Pendente) AS Pendente, COUNT(*) AS qtSaidas,"
                                   " SUM(1 - Pendente) AS qtSaidasConferidas, SUM(qtVolumes) AS qtVolumes,"
                                   " SUM(qtVolumesConferidos) AS qtVolumesConferidos, SUM(qtUnidades) AS qtUnidades,"
                                   " SUM(qtUnidadesConferidas) AS qtUnidadesConferidas"
                                   " FROM sai GROUP BY cdRota, cdCliente)";

// A date range varies from a day to the whole history, which want different plans.
TConsulta acompanhamento(const QString &nome, const QString &sql, bool porData)
{
    TConsulta consulta(nome, sql);
    if (porData)
        consulta.PlanoACadaExecucao();
    return consulta;
}

} // namespace

TConsulta TdmSaida::qryAcompanharConferencia(bool porData, bool porSetor)
{
    return acompanhamento(
        QStringLiteral("qryAcompanharConferencia"),
        volumesAcompanhados(QStringLiteral("cli.cdRota IS NOT NULL"), porData, porSetor)
            + QLatin1String(clientesAcompanhados)
            + QStringLiteral(
                  ", rta AS ("
                  " SELECT cdRota, COUNT(*) AS qtClientes, SUM(1 - Pendente) AS qtClientesConferidos,"
                  " SUM(qtSaidas) AS qtSaidas, SUM(qtSaidasConferidas) AS qtSaidasConferidas,"
                  " SUM(qtVolumes) AS qtVolumes, SUM(qtVolumesConferidos) AS qtVolumesConferidos,"
                  " SUM(qtUnidades) AS qtUnidades, SUM(qtUnidadesConferidas) AS qtUnidadesConferidas"
                  " FROM cli GROUP BY cdRota)"
                  " SELECT r.cdRota, r.nmRota, %1"
                  " FROM rta JOIN tbRota r ON r.cdRota = rta.cdRota"
                  " ORDER BY r.nmRota, r.cdRota")
                  .arg(contagens(QStringLiteral("rta"), {"qtClientes", "qtClientesConferidos", "qtSaidas", "qtSaidasConferidas",
                                                         "qtVolumes", "qtVolumesConferidos", "qtUnidades",
                                                         "qtUnidadesConferidas"})),
        porData);
}

TConsulta TdmSaida::qryAcompanharConferenciaRota(bool porData, bool porSetor)
{
    return acompanhamento(
        QStringLiteral("qryAcompanharConferenciaRota"),
        volumesAcompanhados(QStringLiteral("cli.cdRota = :pCdRota"), porData, porSetor) + QLatin1String(clientesAcompanhados)
            + QStringLiteral(
                  " SELECT c.cdCliente,"
                  " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE c.nmCliente END AS nmCliente,"
                  " %1"
                  " FROM cli JOIN tbCliente c ON c.cdCliente = cli.cdCliente"
                  " ORDER BY c.nmCliente, c.cdCliente")
                  .arg(contagens(QStringLiteral("cli"), {"qtSaidas", "qtSaidasConferidas", "qtVolumes", "qtVolumesConferidos",
                                                         "qtUnidades", "qtUnidadesConferidas"})),
        porData);
}

TConsulta TdmSaida::qryAcompanharConferenciaCliente(bool porData, bool porSetor)
{
    return acompanhamento(
        QStringLiteral("qryAcompanharConferenciaCliente"),
        volumesAcompanhados(QStringLiteral("cli.cdCliente = :pCdCliente"), porData, porSetor)
            + QStringLiteral(
                  " SELECT s.cdSaida, s.dtSaida, s.nrDocumento, t.nmSaidaTipo, %1"
                  " FROM sai JOIN tbSaida s ON s.cdSaida = sai.cdSaida"
                  " JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo"
                  " ORDER BY s.dtSaida, s.cdSaida")
                  .arg(contagens(QStringLiteral("sai"), {"qtVolumes", "qtVolumesConferidos", "qtUnidades", "qtUnidadesConferidas"})),
        porData);
}

TConsulta TdmSaida::qryAcompanharConferenciaSaida()
{
    return TConsulta(
        QStringLiteral("qryAcompanharConferenciaSaida"),
        QStringLiteral(
            "WITH vol AS ("
            " SELECT v.cdVolume, v.nrVolume, v.cdCaixaTipo, v.cdVolumeStatus, SUM(vl.qtSolicitada) AS qtUnidades,"
            " MAX(p.nmEnderecoSetor) AS nmEnderecoSetor"
            " FROM tbSaidaVolume v"
            " JOIN tbSaidaVolumeLote vl ON vl.cdVolume = v.cdVolume"
            " JOIN tbLote l ON l.cdLote = vl.cdLote"
            " JOIN vwProduto p ON p.cdProduto = l.cdProduto"
            " WHERE v.cdSaida = :pCdSaida AND v.cdVolumeStatus <= 8"
            " GROUP BY v.cdVolume, v.nrVolume, v.cdCaixaTipo, v.cdVolumeStatus),"
            " conf AS ("
            " SELECT c.cdVolume, SUM(c.qtConferida) AS qtConferida FROM tbSaidaVolumeConferencia c"
            " WHERE c.cdVolume IN (SELECT cdVolume FROM vol WHERE cdVolumeStatus NOT IN (6, 7, 8))"
            " GROUP BY c.cdVolume),"
            " vc AS ("
            " SELECT vol.cdVolume, vol.nrVolume, ct.nmCaixaTipo, st.nmVolumeStatus, vol.nmEnderecoSetor,"
            " CAST(vol.qtUnidades AS BIGINT) AS qtUnidades,"
            " CAST(CASE WHEN vol.cdVolumeStatus IN (6, 7, 8) THEN vol.qtUnidades ELSE COALESCE(conf.qtConferida, 0) END AS BIGINT)"
            " AS qtUnidadesConferidas,"
            " CASE WHEN vol.cdVolumeStatus IN (6, 7, 8) THEN 0 ELSE 1 END AS Pendente"
            " FROM vol"
            " JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = vol.cdCaixaTipo"
            " JOIN tbSaidaVolumeStatus st ON st.cdVolumeStatus = vol.cdVolumeStatus"
            " LEFT JOIN conf ON conf.cdVolume = vol.cdVolume)"
            " SELECT vc.cdVolume, vc.nrVolume, vc.nmCaixaTipo, vc.nmVolumeStatus, vc.nmEnderecoSetor, vc.qtUnidades,"
            " vc.qtUnidadesConferidas, %1, vc.Pendente"
            " FROM vc ORDER BY vc.nrVolume")
            .arg(percentual(QStringLiteral("vc"))));
}

TConsulta TdmSaida::QryRelAnalisePorCliente()
{
    const Dialeto &d = dialeto();
    auto comoTexto = [&d](const char *coluna) { return d.InteiroComoTexto(QString::fromLatin1(coluna)); };
    // The orders first, through the order date index, then their volumes by order code; the
    // customer, route and names are looked up by key (LEFT JOINs, which keep every planner from
    // starting from those small tables: SQLite would then build an index of the whole order
    // history on each search). The orders' customers and their routes are checked in the
    // selection, so no row loses them. The date range is half open: the end bound is the start
    // of the day after the last day, so every order of that day counts, whatever its time. A
    // sector selects the orders with a line of a product of it (an order without lines is in
    // none). The customer code breaks the ties of equal (or hidden) names, so a customer's
    // volumes always come together.
    TConsulta consulta(
        QStringLiteral("QryRelAnalisePorCliente"),
        QStringLiteral("WITH sel AS ("
                       " SELECT s.cdSaida, s.dtSaida, s.cdSaidaTipo, s.cdSaidaStatus, s.cdCliente, s.cdCarga FROM tbSaida s"
                       " WHERE s.dtSaida >= :pDataInicial AND s.dtSaida < :pDataFinal"
                       " AND s.cdCliente IN (SELECT c.cdCliente FROM tbCliente c JOIN tbRota r ON r.cdRota = c.cdRota"
                       " WHERE c.cdRota BETWEEN :pCdRotaInicial AND :pCdRotaFinal)"
                       " AND %1 LIKE :pCdSaidaTipo AND %2 LIKE :pCdSaidaStatus AND %3 LIKE :pCdCliente"
                       " AND EXISTS (SELECT 1 FROM tbSaidaProduto sp JOIN vwProduto vw ON vw.cdProduto = sp.cdProduto"
                       " WHERE sp.cdSaida = s.cdSaida AND COALESCE(%4, '') LIKE :pCdEnderecoSetor))"
                       " SELECT c.cdCliente AS CdCliente,"
                       " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE c.nmCliente END AS NmCliente,"
                       " s.cdSaida AS CdSaida, s.dtSaida AS DtSaida, t.nmSaidaTipo AS NmSaidaTipo,"
                       " st.nmSaidaStatus AS NmSaidaStatus, s.cdCarga AS CdCarga, c.cdRota AS CdRota, r.nmRota AS NmRota,"
                       " v.cdVolume AS CdVolume, v.nrVolume AS NrVolume, ct.nmCaixaTipo AS NmCaixaTipo,"
                       " vs.nmVolumeStatus AS NmVolumeStatus"
                       " FROM sel s"
                       " JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida"
                       " LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente"
                       " LEFT JOIN tbRota r ON r.cdRota = c.cdRota"
                       " LEFT JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo"
                       " LEFT JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus"
                       " LEFT JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus"
                       " LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo"
                       " ORDER BY NmCliente, c.cdCliente, s.dtSaida, s.cdSaida, v.nrVolume")
            .arg(comoTexto("s.cdSaidaTipo"), comoTexto("s.cdSaidaStatus"), comoTexto("s.cdCliente"),
                 comoTexto("vw.cdEnderecoSetor")));
    // A day of one customer or every order of a month: planned for the values of each search.
    consulta.PlanoACadaExecucao();
    return consulta;
}

TConsulta TdmSaida::qryListarTipos()
{
    return TConsulta(QStringLiteral("qryListarTipos"),
                     QStringLiteral("SELECT cdSaidaTipo, nmSaidaTipo FROM tbSaidaTipo ORDER BY cdSaidaTipo"));
}

TConsulta TdmSaida::qryListarStatus()
{
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdSaidaStatus, nmSaidaStatus FROM tbSaidaStatus ORDER BY cdSaidaStatus"));
}
