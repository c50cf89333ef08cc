/*
 * Builds the named SQL statements (TConsulta) of the load module: reading, creating, editing and
 * deleting loads, attaching orders, listing customers, sectors and order types to choose from, the
 * search and its report, and the loading monitor. Statements are plain strings assembled with
 * QString::arg. Pieces that depend on the database, such as rounding, locking, the current time,
 * integer-as-text and case-insensitive LIKE, come from the main data module's Dialeto. Per-volume
 * measures come from TdmSaida::MedidaPorVolume. Helpers in the anonymous namespaces hold the
 * fragments several statements share, and values from the caller arrive as :p named parameters
 * that the caller binds.
 */
#include "loads/dmcarga.h"

#include "data/dmprincipal.h"
#include "outbound/dmsaida.h"

namespace {

// Every dialect-specific fragment below comes from here, so the SQL follows whichever database the
// main data module is connected to.
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}

// The measured volumes of the load's orders, one row per volume.
QString medidaDaCarga()
{
    // The condition limits the per-volume measures to the orders of load :pCdCarga. The result is
    // inlined twice in qryRegistrarVolumePeso, once for each sum.
    return TdmSaida::MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga)"));
}

// The orders that `selecao` gives (a SELECT of cdSaida), each with its measured volumes; orders
// without one are left out. Columns Ativo, cdSaida, dtSaida, nrDocumento, cdCliente, nmCliente,
// cdRota, the volume count `contagem` named `nomeContagem`, Volume (m³) and Peso (kg).
QString saidasMedidas(const QString &selecao, const QString &ativo, const QString &contagem, const QString &nomeContagem,
                      const QString &ordem)
{
    // CTE sel yields the order codes, and med yields their per-volume measures. CTE tot counts and
    // sums those measures per order. The inner join with tot is what drops orders that have no
    // measured volume. :pExibirCliente = 0 replaces every name with a fixed text.
    const Dialeto &d = dialeto();
    // The multi-argument arg fills %1 to %8 in a single pass, so text inserted for one marker is
    // not scanned again for later ones. Volume is divided by 1,000,000 and rounded to 6 places,
    // and Peso is divided by 1000 and rounded to 3. For example, 2,500,000 becomes 2.5 and 12,345
    // becomes 12.345.
    return QStringLiteral("WITH sel AS (%1),"
                          " med AS (%2),"
                          " tot AS (SELECT cdSaida, COUNT(*) AS qtMedidos, SUM(Volume) AS Volume, SUM(Peso) AS Peso"
                          " FROM med GROUP BY cdSaida)"
                          " SELECT %3 AS Ativo, sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdCliente,"
                          " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                          " cli.cdRota, %4 AS %5, %6 AS Volume, %7 AS Peso"
                          " FROM sel JOIN tbSaida sai ON sai.cdSaida = sel.cdSaida"
                          " JOIN tot ON tot.cdSaida = sai.cdSaida"
                          " JOIN tbCliente cli ON cli.cdCliente = sai.cdCliente"
                          " ORDER BY %8")
        .arg(selecao, TdmSaida::MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT cdSaida FROM sel)")), ativo, contagem,
             nomeContagem, d.Arredondar(QStringLiteral("CAST(tot.Volume AS FLOAT) / 1000000"), 6),
             d.Arredondar(QStringLiteral("CAST(tot.Peso AS FLOAT) / 1000"), 3), ordem);
}

} // namespace

TConsulta TdmCarga::qryPegar()
{
    // COALESCE makes measures that were never stored read as 0. Because of the inner join with
    // tbCargaStatus, a load whose status has no row there returns no row at all.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdCargaStatus,"
                                    " sta.nmCargaStatus, crg.cdRota, crg.cdMotorista, crg.cdCaminhao,"
                                    " COALESCE(crg.VolumeCaminhao, 0) AS VolumeCaminhao,"
                                    " COALESCE(crg.CapacidadeCaminhao, 0) AS CapacidadeCaminhao,"
                                    " COALESCE(crg.VolumeCarga, 0) AS VolumeCarga, COALESCE(crg.PesoCarga, 0) AS PesoCarga"
                                    " FROM tbCarga crg JOIN tbCargaStatus sta ON sta.cdCargaStatus = crg.cdCargaStatus"
                                    " WHERE crg.cdCarga = :pCdCarga"));
}

TConsulta TdmCarga::qryAtualizarStatus()
{
    // Reads the current status with the dialect's lock clauses, one after the table and one at the
    // end, so the row is held within the caller's transaction. The status name comes from a scalar
    // subquery rather than a join.
    return TConsulta(QStringLiteral("qryAtualizarStatus"),
                     QStringLiteral("SELECT crg.cdCargaStatus,"
                                    " (SELECT sta.nmCargaStatus FROM tbCargaStatus sta"
                                    " WHERE sta.cdCargaStatus = crg.cdCargaStatus) AS nmCargaStatus"
                                    " FROM tbCarga crg%1 WHERE crg.cdCarga = :pCdCarga%2")
                         .arg(dialeto().TravaTabela(), dialeto().TravaLinhas()));
}

TConsulta TdmCarga::qryListarSaidas()
{
    // Ativo is always 1 here. QtVolumes counts every volume of the order whose status is not 11,
    // whether measured or not. Even so, an order with no measured volume is absent, because
    // saidasMedidas joins on the measure totals.
    return TConsulta(QStringLiteral("qryListarSaidas"),
                     saidasMedidas(QStringLiteral("SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga"), QStringLiteral("1"),
                                   QStringLiteral("(SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = sai.cdSaida"
                                                  " AND v.cdVolumeStatus <> 11)"),
                                   QStringLiteral("QtVolumes"), QStringLiteral("sai.cdSaida")));
}

TConsulta TdmCarga::qrySaidasDaCarga()
{
    // Plain order codes of the load, unlike qryListarSaidas, which keeps only orders with measured
    // volumes.
    return TConsulta(QStringLiteral("qrySaidasDaCarga"),
                     QStringLiteral("SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga ORDER BY cdSaida"));
}

TConsulta TdmCarga::qryProximoCodigo()
{
    // The next code is the highest plus one, and 1 on an empty table. For example, codes 3 and 7
    // give 8.
    return TConsulta(QStringLiteral("qryProximoCodigo"),
                     QStringLiteral("SELECT COALESCE(MAX(cdCarga), 0) + 1 AS cdCarga FROM tbCarga"));
}

// The measure columns are left out, so they stay NULL until qryRegistrarVolumePeso stores them.
TConsulta TdmCarga::qryInserir()
{
    // 1 = Status Cadastrada
    return TConsulta(QStringLiteral("qryInserir"),
                     QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal)"
                                    " VALUES (:pCdCarga, 1, :pCdRota, :pCdMotorista, :pCdCaminhao, :pDtInicial, :pDtFinal)"));
}

// Touches route, driver, truck and dates only. Status and measures keep their values.
TConsulta TdmCarga::qryAlterar()
{
    return TConsulta(QStringLiteral("qryAlterar"),
                     QStringLiteral("UPDATE tbCarga SET cdRota = :pCdRota, cdMotorista = :pCdMotorista, cdCaminhao = :pCdCaminhao,"
                                    " dtInicial = :pDtInicial, dtFinal = :pDtFinal WHERE cdCarga = :pCdCarga"));
}

// The table name is spliced into both the SQL and the query name, so each table gets its own named
// statement. The table must have a cdCarga column. After this, a selection can be rebuilt whole by
// inserting each chosen code with qryInserirSelecao.
TConsulta TdmCarga::qryLimparSelecao(const QString &tabela)
{
    return TConsulta(QStringLiteral("qryLimpar_") + tabela,
                     QStringLiteral("DELETE FROM %1 WHERE cdCarga = :pCdCarga").arg(tabela));
}

// Adds one row per call, with :pCodigo stored in the given column. Whether a repeated code is
// refused depends on the table's keys.
TConsulta TdmCarga::qryInserirSelecao(const QString &tabela, const QString &coluna)
{
    return TConsulta(QStringLiteral("qryInserir_") + tabela,
                     QStringLiteral("INSERT INTO %1 (cdCarga, %2) VALUES (:pCdCarga, :pCodigo)").arg(tabela, coluna));
}

// Detaches the orders by clearing their cdCarga; the orders themselves remain.
TConsulta TdmCarga::qryLimparSaidas()
{
    return TConsulta(QStringLiteral("qryLimparSaidas"),
                     QStringLiteral("UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = :pCdCarga"));
}

// Attaches an order only when it is free or already in this load and its cdSaidaStatus is 4 or 5.
// Otherwise no row changes. Re-adding an order already in the load rewrites the same value.
TConsulta TdmCarga::qryInserirSaida()
{
    return TConsulta(QStringLiteral("qryInserirSaida"),
                     QStringLiteral("UPDATE tbSaida SET cdCarga = :pCdCarga WHERE cdSaida = :pCdSaida"
                                    " AND (cdCarga IS NULL OR cdCarga = :pCdCarga) AND cdSaidaStatus IN (4, 5)"));
}

// Removes only the tbCarga row.
TConsulta TdmCarga::qryExcluir()
{
    return TConsulta(QStringLiteral("qryExcluir"), QStringLiteral("DELETE FROM tbCarga WHERE cdCarga = :pCdCarga"));
}

// Each form has its own query name, since the SQL texts differ. With comSaida the text becomes
// "SET cdCargaStatus = :pCdCargaStatus, dtExpedicao = <dialect now> WHERE ...".
TConsulta TdmCarga::qryAlterarStatus(bool comSaida)
{
    // 6 = Em Trânsito: the departure moment comes with it.
    return TConsulta(comSaida ? QStringLiteral("qryAlterarStatusSaida") : QStringLiteral("qryAlterarStatus"),
                     QStringLiteral("UPDATE tbCarga SET cdCargaStatus = :pCdCargaStatus%1 WHERE cdCarga = :pCdCarga")
                         .arg(comSaida ? QStringLiteral(", dtExpedicao = ") + dialeto().Agora() : QString()));
}

// The truck volume is Volume * Aproveitamento / 100. For example, 1,000,001 * 85 = 85,000,085,
// which divides to 850,000 because the .85 is dropped. Load volume and weight sum the per-volume
// measures of the load's orders, and the same subquery is inlined for each. A truck code with no
// row in tbTransportadoraCaminhao leaves the truck columns NULL.
TConsulta TdmCarga::qryRegistrarVolumePeso()
{
    // Integer arithmetic as the other programs that read these columns do it: the usable volume
    // drops the fraction of a cubic centimetre.
    return TConsulta(QStringLiteral("qryRegistrarVolumePeso"),
                     QStringLiteral("UPDATE tbCarga SET"
                                    " VolumeCaminhao = (SELECT cmn.Volume * cmn.Aproveitamento / 100 FROM tbTransportadoraCaminhao cmn"
                                    " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                                    " CapacidadeCaminhao = (SELECT cmn.Capacidade FROM tbTransportadoraCaminhao cmn"
                                    " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                                    " VolumeCarga = (SELECT COALESCE(SUM(med.Volume), 0) FROM (%1) med),"
                                    " PesoCarga = (SELECT COALESCE(SUM(med.Peso), 0) FROM (%1) med)"
                                    " WHERE cdCarga = :pCdCarga")
                         .arg(medidaDaCarga()));
}

// The monitor queries count a load's rows in tbCargaConferencia as read volumes. Clearing them
// therefore sets the read count of every volume in the load back to zero.
TConsulta TdmCarga::qryLimparConferencia()
{
    return TConsulta(QStringLiteral("qryLimparConferencia"),
                     QStringLiteral("DELETE FROM tbCargaConferencia WHERE cdCarga = :pCdCarga"));
}

namespace {

// The loads the search filters select (code, route, plate, driver, truck and carrier by code
// pattern or part of the name, a day within the load's dates when :pComData = 1), each with its
// orders and uncancelled volumes counted and the measures frozen when its loading ended; with
// `comStatus`, only those of status :pCdStatus (0: any). No order: the caller adds its own.
QString cargasSelecionadas(bool comStatus)
{
    // The dialect is captured by reference in texto and used for the rounding and LIKE fragments.
    const Dialeto &d = dialeto();
    // Turns an integer code column into text so the code filters can take LIKE patterns. For
    // example, '12%' matches 12, 120 and 1234.
    auto texto = [&d](const char *coluna) { return d.InteiroComoTexto(QString::fromLatin1(coluna)); };
    // The first arg fills %1 to %9 in one pass. The second then fills the lowest markers left, %10
    // (the dialect's case-insensitive LIKE for plate and names) and %11 (the optional status
    // filter). The name alternatives apply only when :pPorNome = 1. LEFT JOINs keep loads without
    // orders, whose counts are 0. COUNT DISTINCT is needed because the volume join repeats each
    // order once per volume. The stored measures are grouped on because they are selected without
    // aggregation.
    return QStringLiteral("SELECT crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.cdCargaStatus, sta.nmCargaStatus, crg.cdRota, rta.nmRota,"
                          " crg.cdMotorista, mot.nmMotorista, crg.cdCaminhao, cmn.nmCaminhao, cmn.Placa,"
                          " mot.cdTransportadora, trp.nmTransportadora,"
                          " COUNT(DISTINCT sai.cdSaida) AS qtSaidas, COUNT(DISTINCT vol.cdVolume) AS qtVolumes,"
                          " %1 AS VolumeCarga, %2 AS PesoCarga, %3 AS VolumeCaminhao, %4 AS CapacidadeCaminhao"
                          " FROM tbCarga crg"
                          " JOIN tbCargaStatus sta ON sta.cdCargaStatus = crg.cdCargaStatus"
                          " JOIN tbRota rta ON rta.cdRota = crg.cdRota"
                          " JOIN tbTransportadoraMotorista mot ON mot.cdMotorista = crg.cdMotorista"
                          " JOIN tbTransportadoraCaminhao cmn ON cmn.cdCaminhao = crg.cdCaminhao"
                          " JOIN tbTransportadora trp ON trp.cdTransportadora = mot.cdTransportadora"
                          " LEFT JOIN tbSaida sai ON sai.cdCarga = crg.cdCarga"
                          " LEFT JOIN tbSaidaVolume vol ON vol.cdSaida = sai.cdSaida AND vol.cdVolumeStatus <> 11"
                          " WHERE %5 LIKE :pCdCarga AND %6 LIKE :pCdRota AND cmn.Placa %10 :pPlaca"
                          " AND (%7 LIKE :pMotorista OR (:pPorNome = 1 AND mot.nmMotorista %10 :pNomeMotorista))"
                          " AND (%8 LIKE :pCaminhao OR (:pPorNome = 1 AND cmn.nmCaminhao %10 :pNomeCaminhao))"
                          " AND (%9 LIKE :pTransportadora OR (:pPorNome = 1 AND trp.nmTransportadora %10 :pNomeTransportadora))"
                          "%11"
                          " AND (:pComData = 0 OR (crg.dtInicial <= :pData AND crg.dtFinal >= :pData))"
                          " GROUP BY crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.cdCargaStatus, sta.nmCargaStatus, crg.cdRota,"
                          " rta.nmRota, crg.cdMotorista, mot.nmMotorista, crg.cdCaminhao, cmn.nmCaminhao, cmn.Placa,"
                          " mot.cdTransportadora, trp.nmTransportadora, crg.VolumeCarga, crg.PesoCarga, crg.VolumeCaminhao,"
                          " crg.CapacidadeCaminhao")
        // The measures stay NULL until the loading finishes and stores them. The load's volume is
        // rounded to 6 places and then kept with 3, as the column it is shown in holds.
        .arg(d.Arredondar(d.Arredondar(QStringLiteral("CAST(crg.VolumeCarga AS FLOAT) / 1000000"), 6), 3),
             d.Arredondar(QStringLiteral("CAST(crg.PesoCarga AS FLOAT) / 1000"), 3),
             d.Arredondar(QStringLiteral("CAST(crg.VolumeCaminhao AS FLOAT) / 1000000"), 3),
             d.Arredondar(QStringLiteral("CAST(crg.CapacidadeCaminhao AS FLOAT) / 1000"), 3), texto("crg.cdCarga"),
             texto("crg.cdRota"), texto("mot.cdMotorista"), texto("cmn.cdCaminhao"), texto("trp.cdTransportadora"))
        .arg(d.LikeSemCaixa(), comStatus ? QStringLiteral(" AND (:pCdStatus = 0 OR crg.cdCargaStatus = :pCdStatus)") : QString());
}

} // namespace

TConsulta TdmCarga::qryPesquisar()
{
    // The search with the status filter on, ordered by load code.
    return TConsulta(QStringLiteral("qryPesquisar"), cargasSelecionadas(true) + QStringLiteral(" ORDER BY crg.cdCarga"));
}

// One row per load and measured order, with the load's columns repeated on each. CargasTmp is
// built without the status filter, so :pCdStatus is not a parameter here. Rows are sorted by load,
// then by order.
TConsulta TdmCarga::qryRelatorioCargaStatus()
{
    // The loads of the search whatever their status (CargasTmp); their orders with the volumes
    // not cancelled counted (SaidasCg); the measure of each such volume that has product lines
    // (PesoVolume), summed per order (ResumoSaida). An order without a measured volume drops out,
    // and so does a load without a measured order.
    TConsulta consulta(
        QStringLiteral("qryRelatorioCargaStatus"),
        QStringLiteral("WITH CargasTmp AS (%1),"
                       " SaidasCg AS ("
                       " SELECT sai.cdCarga, sai.cdSaida, sai.dtSaida, sai.cdCliente,"
                       " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                       " (SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = sai.cdSaida AND v.cdVolumeStatus <> 11)"
                       " AS qtVolumes"
                       " FROM tbSaida sai JOIN tbCliente cli ON cli.cdCliente = sai.cdCliente"
                       " WHERE sai.cdCarga IN (SELECT cdCarga FROM CargasTmp)),"
                       " PesoVolume AS (%2),"
                       " ResumoSaida AS (SELECT cdSaida, SUM(Volume) AS Volume, SUM(Peso) AS Peso FROM PesoVolume GROUP BY cdSaida)"
                       " SELECT crg.cdCarga AS CdCarga, crg.dtInicial AS DtInicial, crg.dtFinal, crg.cdCargaStatus,"
                       " crg.nmCargaStatus, crg.cdRota AS CdRota, crg.nmRota, crg.cdMotorista AS CdMotorista,"
                       " crg.nmMotorista AS NmMotorista, crg.cdCaminhao AS CdCaminhao, crg.nmCaminhao AS NmCaminhao, crg.Placa,"
                       " crg.cdTransportadora AS CdTransportadora, crg.nmTransportadora AS NmTransportadora,"
                       " crg.qtSaidas AS QtSaidas, crg.qtVolumes AS QtVolumes, crg.VolumeCarga, crg.PesoCarga,"
                       " crg.VolumeCaminhao, crg.CapacidadeCaminhao,"
                       " sai.cdSaida AS CdSaida, sai.dtSaida AS DtSaida, sai.cdCliente AS CdCliente, sai.nmCliente,"
                       " sai.qtVolumes AS QtVolSaida, res.Volume, res.Peso"
                       " FROM CargasTmp crg"
                       " JOIN SaidasCg sai ON sai.cdCarga = crg.cdCarga"
                       " JOIN ResumoSaida res ON res.cdSaida = sai.cdSaida"
                       " ORDER BY crg.cdCarga, sai.cdSaida")
            .arg(cargasSelecionadas(false),
                 TdmSaida::MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT cdSaida FROM SaidasCg)"))));
    // A load code finds one load; the other filters a day of a route or the whole history.
    consulta.PlanoACadaExecucao();
    return consulta;
}

// The first branch gives every customer of route :pCdRota with Ativo 0 and no volumes. The second
// gives each customer with orders in the load, with Ativo 1 and its volume count, from any route.
// SUM then merges a customer found by both. For example, rows (0, 0) and (1, 3) become Ativo 1
// with 3 volumes. The :pAtivo LIKE on Ativo as text filters each union row before that grouping.
// Rows are ordered by route order, then name.
TConsulta TdmCarga::qryListarClientes()
{
    return TConsulta(
        QStringLiteral("qryListarClientes"),
        QStringLiteral("SELECT SUM(x.Ativo) AS Ativo, x.cdCliente, x.nmCliente, x.cdRota, x.OrdemRota, SUM(x.qtVolumes) AS qtVolumes"
                       " FROM (SELECT 0 AS Ativo, cli.cdCliente, cli.nmCliente, cli.cdRota, cli.OrdemRota, 0 AS qtVolumes"
                       " FROM tbCliente cli WHERE cli.cdRota = :pCdRota"
                       " UNION ALL"
                       " SELECT 1, cli.cdCliente, cli.nmCliente, cli.cdRota, cli.OrdemRota,"
                       " (SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida"
                       " WHERE s.cdCarga = :pCdCarga AND s.cdCliente = cli.cdCliente AND v.cdVolumeStatus <> 11)"
                       " FROM tbCliente cli WHERE cli.cdCliente IN (SELECT cdCliente FROM tbSaida WHERE cdCarga = :pCdCarga)) x"
                       " WHERE %1 LIKE :pAtivo"
                       " GROUP BY x.cdCliente, x.nmCliente, x.cdRota, x.OrdemRota"
                       " ORDER BY x.OrdemRota, x.nmCliente")
            .arg(dialeto().InteiroComoTexto(QStringLiteral("x.Ativo"))));
}

// Lists only sectors that have at least one address of cdEnderecoTipo 1. Ativo is 1 when
// tbCargaSetor holds the sector for this load.
TConsulta TdmCarga::qryListarSetores()
{
    return TConsulta(QStringLiteral("qryListarSetores"),
                     QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCargaSetor cs WHERE cs.cdCarga = :pCdCarga"
                                    " AND cs.cdEnderecoSetor = s.cdEnderecoSetor) THEN 1 ELSE 0 END AS Ativo,"
                                    " s.cdEnderecoSetor, s.nmEnderecoSetor"
                                    " FROM tbEnderecoSetor s"
                                    " WHERE EXISTS (SELECT 1 FROM tbEndereco e WHERE e.cdEnderecoSetor = s.cdEnderecoSetor"
                                    " AND e.cdEnderecoTipo = 1)"
                                    " ORDER BY s.nmEnderecoSetor"));
}

// Every order type, with Ativo 1 for those stored for the load, in code order.
TConsulta TdmCarga::qryListarTipos()
{
    return TConsulta(QStringLiteral("qryListarTipos"),
                     QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCargaSaidaTipo ct WHERE ct.cdCarga = :pCdCarga"
                                    " AND ct.cdSaidaTipo = t.cdSaidaTipo) THEN 1 ELSE 0 END AS Ativo, t.cdSaidaTipo, t.nmSaidaTipo"
                                    " FROM tbSaidaTipo t ORDER BY t.cdSaidaTipo"));
}

// A volume whose current status has no history row is left out by the inner join, and so is a
// customer with no such volume. COUNT DISTINCT is needed because a volume can have several history
// rows of its status. Rows are grouped per customer and ordered by name.
TConsulta TdmCarga::qryListarClientesRegistroEntrega()
{
    // DtSaida: the minute the customer's volumes reached the status they are in (their latest
    // history row of that status); DtEntrega: now, by the server's clock.
    const Dialeto &d = dialeto();
    return TConsulta(QStringLiteral("qryListarClientesRegistroEntrega"),
                     QStringLiteral("SELECT cli.cdCliente,"
                                    " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                                    " COUNT(DISTINCT sai.cdSaida) AS qtSaidas, COUNT(DISTINCT vol.cdVolume) AS qtVolumes,"
                                    " %1 AS DtSaida, %2 AS DtEntrega"
                                    " FROM tbSaida sai"
                                    " JOIN tbCliente cli ON cli.cdCliente = sai.cdCliente"
                                    " JOIN tbSaidaVolume vol ON vol.cdSaida = sai.cdSaida AND vol.cdVolumeStatus <> 11"
                                    " JOIN tbSaidaVolumeHistorico his ON his.cdVolume = vol.cdVolume"
                                    " AND his.cdVolumeStatus = vol.cdVolumeStatus"
                                    " WHERE sai.cdCarga = :pCdCarga"
                                    " GROUP BY cli.cdCliente, cli.nmCliente"
                                    " ORDER BY cli.nmCliente")
                         .arg(d.TruncarAoMinuto(QStringLiteral("MAX(his.DataHora)")), d.Agora()));
}

// Each filter list gets numbered placeholders that the caller binds one by one. Types and sectors
// are filtered only when their count is above 0. The date range is half-open, from :pDtInicial up
// to but excluding :pDtFinal. Ativo is 1 for orders already in load :pCdCarga. The volume count is
// the number of measured volumes (tot.qtMedidos). Rows are ordered by route order, then order
// code.
TConsulta TdmCarga::qryFiltrarSaidas(int clientes, int tipos, int setores)
{
    // For example, ("Cliente", 3) gives ":pCliente0, :pCliente1, :pCliente2".
    auto lista = [](const char *nome, int quantos) {
        QStringList parametros;
        for (int i = 0; i < quantos; ++i)
            parametros << QStringLiteral(":p%1%2").arg(QString::fromLatin1(nome)).arg(i);
        return parametros.join(QStringLiteral(", "));
    };
    // The customer filter is added whatever the counts are.
    QString selecao = QStringLiteral(" AND sai.cdCliente IN (%1)").arg(lista("Cliente", clientes));
    if (tipos > 0)
        selecao += QStringLiteral(" AND sai.cdSaidaTipo IN (%1)").arg(lista("Tipo", tipos));
    // A sector takes every order with at least one product stored in it.
    if (setores > 0)
        selecao += QStringLiteral(" AND EXISTS (SELECT 1 FROM tbSaidaProduto sp JOIN vwProduto prd ON prd.cdProduto = sp.cdProduto"
                                  " WHERE sp.cdSaida = sai.cdSaida AND prd.cdEnderecoSetor IN (%1))")
                       .arg(lista("Setor", setores));
    TConsulta consulta(
        QStringLiteral("qryFiltrarSaidas"),
        saidasMedidas(QStringLiteral("SELECT sai.cdSaida FROM tbSaida sai"
                                     " WHERE sai.dtSaida >= :pDtInicial AND sai.dtSaida < :pDtFinal AND sai.cdSaidaStatus IN (4, 5)"
                                     // Written so that no plan starts from the load index: the orders in no
                                     // load are a large part of a long history, the week's orders a small one.
                                     " AND COALESCE(sai.cdCarga, 0) IN (0, :pCdCarga)")
                          + selecao,
                      QStringLiteral("CASE WHEN :pCdCarga <> 0 AND sai.cdCarga = :pCdCarga THEN 1 ELSE 0 END"),
                      QStringLiteral("tot.qtMedidos"), QStringLiteral("qtVolumes"), QStringLiteral("cli.OrdemRota, sai.cdSaida")));
    // The customers and dates of one load and of another want different plans.
    consulta.PlanoACadaExecucao();
    return consulta;
}

namespace {

// The loading monitor's base rows (CTE b), narrowed by `selecao` over tbCarga c and tbSaida s.
// A volume has at most one loading row, so counting the rows counts distinct volumes.
QString basesCarregamento(const QString &selecao)
{
    // base yields one row per order of each load with cdCargaStatus up to 5. It counts the order's
    // volumes with status other than 11 and, of those, the ones with a check row for that load. b
    // sets Carregada to 1 when the load is at 5, or at 4 with every volume read.
    // qtVolumesCarregados is all volumes at 5, the read ones at 4, and NULL below. For example, at
    // status 4 with 10 volumes and 7 read, Carregada is 0 and 7 are loaded. The selecao text is
    // appended to the WHERE and must start with " AND".
    return QStringLiteral(
               "WITH base AS ("
               " SELECT c.cdCarga, c.cdCargaStatus, c.cdRota, s.cdCliente, s.cdSaida,"
               " COUNT(*) AS qtVolumes, COUNT(cc.cdVolume) AS qtVolumesLidos"
               " FROM tbCarga c"
               " JOIN tbSaida s ON s.cdCarga = c.cdCarga"
               " JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida"
               " LEFT JOIN tbCargaConferencia cc ON cc.cdVolume = v.cdVolume AND cc.cdCarga = c.cdCarga"
               " WHERE c.cdCargaStatus <= 5 AND v.cdVolumeStatus <> 11%1"
               " GROUP BY c.cdCarga, c.cdCargaStatus, c.cdRota, s.cdCliente, s.cdSaida),"
               " b AS ("
               " SELECT cdCarga, cdCargaStatus, cdRota, cdCliente, cdSaida, qtVolumes,"
               " CASE WHEN cdCargaStatus = 5 OR (cdCargaStatus = 4 AND qtVolumes = qtVolumesLidos) THEN 1 ELSE 0 END"
               " AS Carregada,"
               " CASE WHEN cdCargaStatus = 5 THEN qtVolumes WHEN cdCargaStatus = 4 THEN qtVolumesLidos END"
               " AS qtVolumesCarregados"
               " FROM base)")
        .arg(selecao);
}

// Distinct values of `coluna`, all of them and those of loaded orders.
QString contarCarregados(const char *coluna, const char *nome, const char *nomeCarregados)
{
    // The CASE gives NULL for rows that are not loaded, and COUNT skips NULLs. So a customer with
    // two orders, one of them loaded, counts 1 in qtClientes and 1 in qtClientesCarregados.
    return QStringLiteral("COUNT(DISTINCT b.%1) AS %2, COUNT(DISTINCT CASE WHEN b.Carregada = 1 THEN b.%1 END) AS %3")
        .arg(QLatin1String(coluna), QLatin1String(nome), QLatin1String(nomeCarregados));
}

// The volumes and loaded volumes of a group of base rows (the loaded ones NULL when no row
// contributes), then the loaded share.
const char *volumesCarregados = "CAST(SUM(b.qtVolumes) AS BIGINT) AS qtVolumes,"
                                " CAST(SUM(b.qtVolumesCarregados) AS BIGINT) AS qtVolumesCarregados,"
                                " CAST(CASE WHEN SUM(b.qtVolumes) < 1 THEN 0"
                                " ELSE COALESCE(SUM(b.qtVolumesCarregados), 0) * 100.0 / SUM(b.qtVolumes) END"
                                " AS DOUBLE PRECISION) AS prcConferencia";

} // namespace

// One row per route. qtCargasCarregadas counts only loads at status 5. The loaded share is loaded
// volumes * 100 / volumes, so 7 of 10 gives 70.0. It is 0 when the route has no volumes.
TConsulta TdmCarga::qryAcompanharCarregamento()
{
    return TConsulta(QStringLiteral("qryAcompanharCarregamento"),
                     basesCarregamento(QString())
                         + QStringLiteral(" SELECT r.cdRota, r.nmRota, %1,"
                                          " COUNT(DISTINCT CASE WHEN b.cdCargaStatus = 5 THEN b.cdCarga END) AS qtCargasCarregadas,"
                                          " %2, %3, %4"
                                          " FROM b JOIN tbRota r ON r.cdRota = b.cdRota"
                                          " GROUP BY r.cdRota, r.nmRota")
                               .arg(QStringLiteral("COUNT(DISTINCT b.cdCarga) AS qtCargas"),
                                    contarCarregados("cdCliente", "qtClientes", "qtClientesCarregados"),
                                    contarCarregados("cdSaida", "qtSaidas", "qtSaidasCarregadas"),
                                    QLatin1String(volumesCarregados)));
}

// One row per load of route :pCdRota, with its status name and the same customer, order and volume
// counts.
TConsulta TdmCarga::qryAcompanharCarregamentoRota()
{
    return TConsulta(QStringLiteral("qryAcompanharCarregamentoRota"),
                     basesCarregamento(QStringLiteral(" AND c.cdRota = :pCdRota"))
                         + QStringLiteral(" SELECT b.cdCarga, b.cdCargaStatus, st.nmCargaStatus, %1, %2, %3"
                                          " FROM b JOIN tbCargaStatus st ON st.cdCargaStatus = b.cdCargaStatus"
                                          " GROUP BY b.cdCarga, b.cdCargaStatus, st.nmCargaStatus")
                               .arg(contarCarregados("cdCliente", "qtClientes", "qtClientesCarregados"),
                                    contarCarregados("cdSaida", "qtSaidas", "qtSaidasCarregadas"),
                                    QLatin1String(volumesCarregados)));
}

// One row per customer of load :pCdCarga. :pExibirCliente = 0 hides the names.
TConsulta TdmCarga::qryAcompanharCarregamentoCarga()
{
    return TConsulta(
        QStringLiteral("qryAcompanharCarregamentoCarga"),
        basesCarregamento(QStringLiteral(" AND c.cdCarga = :pCdCarga"))
            + QStringLiteral(" SELECT cli.cdCliente,"
                             " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                             " %1, %2"
                             " FROM b JOIN tbCliente cli ON cli.cdCliente = b.cdCliente"
                             " GROUP BY cli.cdCliente, cli.nmCliente")
                  .arg(contarCarregados("cdSaida", "qtSaidas", "qtSaidasCarregadas"), QLatin1String(volumesCarregados)));
}

// One row per order of the customer in the load. Since b already holds one row per order, the sums
// are that row's own figures.
TConsulta TdmCarga::qryAcompanharCarregamentoCliente()
{
    return TConsulta(QStringLiteral("qryAcompanharCarregamentoCliente"),
                     basesCarregamento(QStringLiteral(" AND c.cdCarga = :pCdCarga AND s.cdCliente = :pCdCliente"))
                         + QStringLiteral(" SELECT s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaTipo, t.nmSaidaTipo, %1"
                                          " FROM b JOIN tbSaida s ON s.cdSaida = b.cdSaida"
                                          " JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo"
                                          " GROUP BY s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaTipo, t.nmSaidaTipo")
                               .arg(QLatin1String(volumesCarregados)));
}

// One row per volume of the order, for loads up to status 5 and volumes with status other than 11.
// The inner join with product lines drops volumes that have none. MAX picks the alphabetically
// last sector when the products sit in several. Conferido is 1 when the load is at 5 or the volume
// has a check row for it.
TConsulta TdmCarga::qryAcompanharCarregamentoSaida()
{
    return TConsulta(QStringLiteral("qryAcompanharCarregamentoSaida"),
                     QStringLiteral("SELECT v.cdVolume, v.nrVolume, v.cdCaixa, v.cdCaixaTipo, ct.nmCaixaTipo,"
                                    " MAX(p.nmEnderecoSetor) AS nmEnderecoSetor,"
                                    " CASE WHEN c.cdCargaStatus = 5 OR MAX(cc.cdCarga) IS NOT NULL THEN 1 ELSE 0 END AS Conferido"
                                    " FROM tbSaida s"
                                    " JOIN tbCarga c ON c.cdCarga = s.cdCarga"
                                    " JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida"
                                    " JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo"
                                    " JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume"
                                    " JOIN vwProduto p ON p.cdProduto = vp.cdProduto"
                                    " LEFT JOIN tbCargaConferencia cc ON cc.cdVolume = v.cdVolume AND cc.cdCarga = c.cdCarga"
                                    " WHERE s.cdSaida = :pCdSaida AND c.cdCargaStatus <= 5 AND v.cdVolumeStatus <> 11"
                                    " GROUP BY v.cdVolume, v.nrVolume, v.cdCaixa, v.cdCaixaTipo, ct.nmCaixaTipo, c.cdCargaStatus"));
}
