// The load operations timed on a small and a large warehouse, on SQLite and (when VEXO_BENCH_PG
// names a server) on PostgreSQL:
//
//   vexo-bench-carga [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pedidos 80] [--pasta DIR]
//
// For each database and size: the order filter of a route over one week; the save of a new load
// of `pedidos` orders waiting in expedition, against a bare transaction making the same row
// writes; the loading finish (volumes loaded, measures frozen) and the departure (volumes in
// transit, stock out, reservations gone) of such a load. Median and 95th percentile of each,
// and the ratio of the large to the small median. The databases stay in DIR and are reused;
// each departure uses up its orders.

#include "util/plataforma.h"
#include "access/historico.h"
#include "app/criadordemo.h"
#include "bancosbench.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "loads/carga.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream saida(stdout);

// This is the audit context for every program call: user 3 and station BENCH. salvarNu and
// etapaNua write the same user, station, module and version as literals.
THistorico historico()
{
    THistorico h;
    h.CodigoUsuario = 3;
    h.CodigoFuncao = TCarga::FuncaoHistorico;
    h.Estacao = QStringLiteral("BENCH");
    h.Modulo = QStringLiteral("Expedicao");
    h.Versao = QStringLiteral("1");
    return h;
}

// Builds the checked-list RowSet the load operations take: an Ativo column set to 1 on each row,
// plus a code column named by coluna. For example, marcados("cdSaida", {5, 9}) gives rows (1, 5)
// and (1, 9).
RowSet marcados(const char *coluna, const QList<qint64> &codigos)
{
    RowSet rs;
    rs.AdicionarColuna({QStringLiteral("Ativo"), QMetaType(QMetaType::Int)});
    rs.AdicionarColuna({QString::fromLatin1(coluna), QMetaType(QMetaType::LongLong)});
    for (const qint64 codigo : codigos)
        rs.AdicionarLinha({1, codigo});
    return rs;
}

// The writes of a load save made directly: the load row, its customers, its orders, the audit.
void salvarNu(TdmPrincipal &dm, int codigo, const QList<qint64> &saidas, const QList<qint64> &clientes)
{
    QSqlDatabase db = dm.cntPrincipal();
    QSqlQuery q(db);
    const QVariant hoje = dm.dialeto().ParaParametro(QDate::currentDate().startOfDay());
    // All the writes go in one transaction, begun as the program begins one. The load gets route,
    // driver and truck 1, and today's date at both ends.
    iniciarTransacaoNua(db);
    executar(q, QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal) "
                            "VALUES (?, 1, 1, 1, 1, ?, ?)"),
             {codigo, hoje, hoje});
    for (const qint64 cliente : clientes)
        executar(q, QStringLiteral("INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (?, ?)"), {codigo, cliente});
    for (const qint64 s : saidas)
        executar(q, QStringLiteral("UPDATE tbSaida SET cdCarga = ? WHERE cdSaida = ? AND cdCarga IS NULL"), {codigo, s});
    executar(q, QStringLiteral("INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) "
                            "VALUES (3, 29, ?, ?, 'Cadastro de nova Carga', 'BENCH', 'Expedicao', '1')"),
             {codigo, hoje});
    // The commit comes before the undo, so the commit is part of the sample. The undo below runs
    // outside the transaction but still inside the caller's timer.
    db.commit();
    // Undone for the next sample.
    executar(q, QStringLiteral("UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = ?"), {codigo});
    // Orders are released before the load row is deleted, so no tbSaida row still refers to the
    // load when it goes.
    executar(q, QStringLiteral("DELETE FROM tbCargaCliente WHERE cdCarga = ?"), {codigo});
    executar(q, QStringLiteral("DELETE FROM tbCarga WHERE cdCarga = ?"), {codigo});
}

// The writes of a loading finish or of a departure made directly, row by row as the program
// makes them: each volume's status and history row (and, leaving, its box and its reservations),
// each lot's stock and movement (leaving), each order's status, the load's status (and its
// measures when loaded) and one audit row. `etapa` 8 loads, 9 leaves.
void etapaNua(TdmPrincipal &dm, int carga, const QList<qint64> &saidas, int etapa)
{
    QSqlDatabase db = dm.cntPrincipal();
    QSqlQuery q(db);
    // Agora is SQL text spliced into the statements with arg, not a bound value.
    const QString agora = dm.dialeto().Agora();
    iniciarTransacaoNua(db);
    for (const qint64 s : saidas) {
        // The volume codes are copied into a list before the updates, because each executar call
        // below prepares q again and its result set is lost.
        executar(q, QStringLiteral("SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = ? AND cdVolumeStatus <> 11"), {s});
        QList<qint64> volumes;
        while (q.next())
            volumes << q.value(0).toLongLong();
        for (const qint64 v : std::as_const(volumes)) {
            executar(q, QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = ? WHERE cdVolume = ?"), {etapa, v});
            executar(q, QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                                    "VALUES (?, ?, 4, %1)").arg(agora),
                     {v, etapa});
            // Only a departure (etapa 9) also frees the volume's box and deletes its reservations.
            if (etapa == 9) {
                executar(q, QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 5 WHERE cdCaixa = "
                                        "(SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = ?)"), {v});
                executar(q, QStringLiteral("DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = ?"), {v});
            }
        }
        if (etapa == 9) {
            // Quantities are summed per lot across the order's volumes, so each lot is decremented
            // and logged once per order.
            executar(q, QStringLiteral("SELECT l.cdLote, SUM(l.qtAtendida) FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l "
                                    "ON l.cdVolume = v.cdVolume WHERE v.cdSaida = ? GROUP BY l.cdLote"), {s});
            QList<QPair<qint64, qint64>> lotes;
            while (q.next())
                lotes << qMakePair(q.value(0).toLongLong(), q.value(1).toLongLong());
            for (const auto &[lote, qt] : std::as_const(lotes)) {
                executar(q, QStringLiteral("UPDATE tbEstoqueExpedicao SET qtLote = qtLote - ? WHERE cdLote = ?"), {qt, lote});
                executar(q, QStringLiteral("INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, DataHora, Origem, Destino, "
                                        "qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) "
                                        "VALUES (3, ?, NULL, %1, 'Expedição', 'x', ?, 0, 0, 3, 0)").arg(agora),
                         {lote, qt});
            }
        }
        executar(q, QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = 5 WHERE cdSaida = ?"), {s});
    }
    // The load's status is derived from etapa: 8 sets 5, and 9 sets 6.
    executar(q, QStringLiteral("UPDATE tbCarga SET cdCargaStatus = ? WHERE cdCarga = ?"), {etapa - 3, carga});
    executar(q, QStringLiteral("INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) "
                            "VALUES (3, 29, ?, %1, 'x', 'BENCH', 'Expedicao', '1')").arg(agora),
             {carga});
    db.commit();
}

struct Resultado
{
    // There is one Medida per timed path, with the program's path and the bare path side by side.
    Medida filtrar, salvar, nu, carregar, carregarNu, saida, saidaNu;
    // This is the average number of rows the route filter returned per sample.
    double saidasFiltradas = 0;
};

Resultado medirBanco(const QString &pasta, int amostras, int pedidos)
{
    DefinirDiretorioPrograma(pasta);
    TLoggerSingleton::Liberar();
    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.Conectar();
    Resultado r;
    // Orders waiting in expedition in no load, newest first, in blocks of `pedidos`.
    const RowSet livres = dm.GetDataSet(
        QStringLiteral("SELECT s.cdSaida, s.cdCliente FROM tbSaida s WHERE s.cdSaidaStatus = 4 AND s.cdCarga IS NULL "
                       "AND NOT EXISTS (SELECT 1 FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida AND v.cdVolumeStatus NOT IN (7, 11)) "
                       "ORDER BY s.cdSaida DESC"),
        {});
    // Fills block n from livres with rows n*pedidos up to (n+1)*pedidos; with pedidos 80 and n 1,
    // that is rows 80 to 159. Customers are kept distinct. It returns false when fewer than
    // pedidos rows remain, so a short block is never used.
    auto bloco = [&](int n, QList<qint64> &saidas, QList<qint64> &clientes) {
        saidas.clear();
        clientes.clear();
        for (int i = n * pedidos; i < (n + 1) * pedidos && i < livres.QuantidadeLinhas(); ++i) {
            saidas << livres.Inteiro(i, QStringLiteral("cdSaida"));
            if (!clientes.contains(livres.Inteiro(i, QStringLiteral("cdCliente"))))
                clientes << livres.Inteiro(i, QStringLiteral("cdCliente"));
        }
        return saidas.size() == pedidos;
    };
    // The week ends at the newest order date rather than today, so the filter finds orders
    // whenever the data was generated.
    const QDate ultimo = dm.GetDataSet(QStringLiteral("SELECT MAX(dtSaida) AS d FROM tbSaida"), {}).DataHora(0, QStringLiteral("d")).date();
    // All customers of route 1 are passed checked to the filter.
    const RowSet clientesDaRota = dm.GetDataSet(QStringLiteral("SELECT cdCliente FROM tbCliente WHERE cdRota = 1"), {});
    QList<qint64> rota;
    for (int i = 0; i < clientesDaRota.QuantidadeLinhas(); ++i)
        rota << clientesDaRota.Inteiro(i, QStringLiteral("cdCliente"));

    QList<double> filtrar, salvar, nu, carregar, carregarNu, partida, partidaNu;
    qint64 filtradas = 0;
    for (int i = 0; i < amostras; ++i) {
        TCarga nova;
        nova.DataInicial = ultimo.addDays(-6).startOfDay();
        nova.DataFinal = ultimo.startOfDay();
        QElapsedTimer t;
        t.start();
        // The row counts are summed here and divided by the number of samples after the loop.
        filtradas += nova.FiltrarSaidas({}, {}, marcados("cdCliente", rota)).QuantidadeLinhas();
        filtrar << t.nsecsElapsed() / 1e6;
    }
    // Save (and its bare writes), then loading finish, each on the same orders and undone.
    QList<qint64> saidas, clientes;
    // Every save and loading-finish sample reuses block 0, because each sample deletes its loads
    // again. When livres has fewer than pedidos rows, these samples are skipped and their Medidas
    // stay zero.
    if (bloco(0, saidas, clientes)) {
        for (int i = 0; i < amostras; ++i) {
            TCarga carga;
            carga.DataInicial = carga.DataFinal = QDate::currentDate().startOfDay();
            THistorico h = historico();
            QElapsedTimer t;
            t.start();
            carga.Salvar(1, 1, 1, {}, {}, marcados("cdCliente", clientes), marcados("cdSaida", saidas), h);
            salvar << t.nsecsElapsed() / 1e6;
            t.restart();
            // The loading finish is timed separately, on the load that was just saved.
            carga.RegistrarConferencia(TCargaStatus::Carregada, h);
            carregar << t.nsecsElapsed() / 1e6;
            TCarga::Excluir(carga.Codigo, h);
            // The same finish made bare, on the load saved again, then undone by its deletion.
            TCarga outra;
            outra.DataInicial = outra.DataFinal = carga.DataInicial;
            // The bare finish needs a load in the program's saved state, so one is saved again
            // without timing.
            outra.Salvar(1, 1, 1, {}, {}, marcados("cdCliente", clientes), marcados("cdSaida", saidas), h);
            t.restart();
            etapaNua(dm, outra.Codigo, saidas, 8);
            carregarNu << t.nsecsElapsed() / 1e6;
            TCarga::Excluir(outra.Codigo, h);
            // The history rows from the bare finish carry user 4, and that value is how they are
            // deleted here.
            dm.ExecuteSql(QStringLiteral("DELETE FROM tbSaidaVolumeHistorico WHERE cdUsuario = 4"), {});
            // The bare insert names cdCarga itself, so it takes MAX+1, which is 1 on an empty
            // table.
            const int codigo = int(dm.ExecuteScalar(QStringLiteral("SELECT COALESCE(MAX(cdCarga), 0) + 1 FROM tbCarga"), 0, {}).toLongLong());
            t.restart();
            salvarNu(dm, codigo, saidas, clientes);
            nu << t.nsecsElapsed() / 1e6;
        }
    }
    // Departures use their orders up: a block of orders each, by the program and bare in turn.
    for (int n = 1; partidaNu.size() < amostras && bloco(n, saidas, clientes); ++n) {
        TCarga carga;
        carga.DataInicial = carga.DataFinal = QDate::currentDate().startOfDay();
        THistorico h = historico();
        carga.Salvar(1, 1, 1, {}, {}, marcados("cdCliente", clientes), marcados("cdSaida", saidas), h);
        carga.RegistrarConferencia(TCargaStatus::Carregada, h);
        QElapsedTimer t;
        t.start();
        // The two paths alternate: the program runs when it has no more samples than the bare
        // path. For example, counts 0/0 run the program, 1/0 run the bare path, and 1/1 run the
        // program again. Both paths start from a load that was saved and finished without timing.
        if (partida.size() <= partidaNu.size()) {
            carga.RegistrarSaida(h);
            partida << t.nsecsElapsed() / 1e6;
        } else {
            etapaNua(dm, carga.Codigo, saidas, 9);
            partidaNu << t.nsecsElapsed() / 1e6;
        }
    }
    r.filtrar = medir(filtrar);
    // The average is guarded against zero samples.
    r.saidasFiltradas = filtrar.isEmpty() ? 0 : double(filtradas) / filtrar.size();
    r.salvar = medir(salvar);
    r.nu = medir(nu);
    r.carregar = medir(carregar);
    r.carregarNu = medir(carregarNu);
    r.saida = medir(partida);
    r.saidaNu = medir(partidaNu);
    saida << QStringLiteral("  filtro de uma rota numa semana: mediana %1 ms, p95 %2 ms (%3 saídas)")
                 .arg(r.filtrar.mediana, 0, 'f', 2).arg(r.filtrar.p95, 0, 'f', 2).arg(r.saidasFiltradas, 0, 'f', 0)
          << Qt::endl;
    saida << QStringLiteral("  salvar carga de %1 pedidos: mediana %2 ms, p95 %3 ms; escrita nua %4 ms; razão %5 (%6 amostras)")
                 .arg(pedidos).arg(r.salvar.mediana, 0, 'f', 2).arg(r.salvar.p95, 0, 'f', 2).arg(r.nu.mediana, 0, 'f', 2)
                 .arg(r.nu.mediana > 0 ? r.salvar.mediana / r.nu.mediana : 0, 0, 'f', 2).arg(salvar.size())
          << Qt::endl;
    // The ratio is 0 when the bare median is 0.
    auto razao = [](const Medida &a, const Medida &b) { return b.mediana > 0 ? a.mediana / b.mediana : 0; };
    saida << QStringLiteral("  fim do carregamento: mediana %1 ms, p95 %2 ms; escrita nua %3 ms; razão %4")
                 .arg(r.carregar.mediana, 0, 'f', 2).arg(r.carregar.p95, 0, 'f', 2).arg(r.carregarNu.mediana, 0, 'f', 2)
                 .arg(razao(r.carregar, r.carregarNu), 0, 'f', 2)
          << Qt::endl;
    saida << QStringLiteral("  saída da carga: mediana %1 ms, p95 %2 ms; escrita nua %3 ms; razão %4 (%5 e %6 amostras)")
                 .arg(r.saida.mediana, 0, 'f', 2).arg(r.saida.p95, 0, 'f', 2).arg(r.saidaNu.mediana, 0, 'f', 2)
                 .arg(razao(r.saida, r.saidaNu), 0, 'f', 2).arg(partida.size()).arg(partidaNu.size())
          << Qt::endl;
    // dmPrincipal is cleared before dm is destroyed on return.
    dmPrincipal = nullptr;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 grande = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const qint64 pequeno = argumento(args, QStringLiteral("--pequeno"), QStringLiteral("10000")).toLongLong();
    const int amostras = argumento(args, QStringLiteral("--amostras"), QStringLiteral("10")).toInt();
    const int pedidos = argumento(args, QStringLiteral("--pedidos"), QStringLiteral("80")).toInt();
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    try {
        for (const QString &nome : bancosDoBench()) {
            Resultado r[2];
            const qint64 tamanhos[2] = {pequeno, grande};
            for (int i = 0; i < 2; ++i) {
                // The folder naming matches compararTamanhos, so with the same --pasta the
                // installations are shared, including the orders the departures use up.
                const QString dir = pasta + QStringLiteral("/%1-%2").arg(nome.toLower()).arg(tamanhos[i]);
                prepararBanco(nome, dir, tamanhos[i]);
                saida << nome << ", " << tamanhos[i] << " volumes:" << Qt::endl;
                r[i] = medirBanco(dir, amostras, pedidos);
            }
            // Each ratio is large over small. Only the departure ratio checks for a zero small
            // median.
            saida << nome
                  << QStringLiteral(": razão %1/%2 volumes: filtro %3, salvar %4, fim do carregamento %5, saída %6")
                         .arg(grande).arg(pequeno)
                         .arg(r[1].filtrar.mediana / r[0].filtrar.mediana, 0, 'f', 2)
                         .arg(r[1].salvar.mediana / r[0].salvar.mediana, 0, 'f', 2)
                         .arg(r[1].carregar.mediana / r[0].carregar.mediana, 0, 'f', 2)
                         .arg(r[0].saida.mediana > 0 ? r[1].saida.mediana / r[0].saida.mediana : 0, 0, 'f', 2)
                  << Qt::endl;
        }
    } catch (const std::exception &erro) {
        QTextStream(stderr) << erro.what() << Qt::endl;
        return 1;
    }
    return 0;
}
