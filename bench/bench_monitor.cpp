// The two monitors timed on a small and a large warehouse, on SQLite and (when VEXO_BENCH_PG
// names a server) on PostgreSQL:
//
//   vexo-bench-monitor [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pasta DIR]
//
// Every level a monitor window refreshes, through the operation the window calls: the checking
// monitor's routes, customers of a route and orders of a customer with every date and with the
// newest day of the data, each without and with a sector, and the volumes of an order; the
// loading monitor's routes, loads of a route, customers of a load, a customer's orders in that
// load and the volumes of an order. Each drill-down opens the largest row (most volumes) of the
// level above, as a user watching the busiest route would. For each database and size: the
// median and 95th percentile of each level; then the ratio of the large to the small median and
// the verdict: PASS when the large median is under 300 ms and at most 1.5 times the small one
// (a median under 10 ms may exceed that by a few milliseconds of noise). The databases stay in
// DIR and are reused.

#include "bancosbench.h"
#include "data/dmprincipal.h"
#include "loads/carga.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/saida.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

QTextStream saida(stdout);

constexpr double LimiteMs = 300; // the large warehouse's median

// The row with the most volumes (the first of equals), -1 when there is none.
int maior(const RowSet &rs)
{
    int escolhida = -1;
    for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
        if (escolhida < 0 || rs.Inteiro(i, QStringLiteral("qtVolumes")) > rs.Inteiro(escolhida, QStringLiteral("qtVolumes")))
            escolhida = i;
    }
    return escolhida;
}

QList<MedidaNomeada> medirBanco(int amostras)
{
    TdmPrincipal &dm = *dmPrincipal;
    QList<MedidaNomeada> niveis;

    // What the monitors have to count.
    const RowSet carga = dm.GetDataSet(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus <= 8) AS abertos,"
                       " (SELECT COUNT(*) FROM tbSaidaVolumeConferencia) AS conferencias,"
                       " (SELECT COUNT(*) FROM tbCarga WHERE cdCargaStatus <= 5) AS cargas,"
                       " (SELECT COUNT(*) FROM tbCargaConferencia) AS lidos,"
                       " (SELECT MAX(dtSaida) FROM tbSaida) AS ultima"),
        {});
    const QString dia = carga.DataHora(0, QStringLiteral("ultima")).date().toString(QStringLiteral("dd/MM/yyyy"));
    // The sector of most products.
    const RowSet setores = dm.GetDataSet(QStringLiteral("SELECT cdEnderecoSetor, COUNT(*) AS n FROM vwProduto WHERE cdEnderecoSetor "
                                                        "IS NOT NULL GROUP BY cdEnderecoSetor ORDER BY n DESC, cdEnderecoSetor"),
                                         {});
    const QString setor = setores.Vazio() ? QStringLiteral("1") : setores.Texto(0, QStringLiteral("cdEnderecoSetor"));
    saida << QStringLiteral("  %1 volumes até carregados (%2 linhas de conferência), %3 cargas abertas (%4 volumes lidos); "
                            "dia %5, setor %6")
                 .arg(carga.Inteiro(0, QStringLiteral("abertos")))
                 .arg(carga.Inteiro(0, QStringLiteral("conferencias")))
                 .arg(carga.Inteiro(0, QStringLiteral("cargas")))
                 .arg(carga.Inteiro(0, QStringLiteral("lidos")))
                 .arg(dia, setor)
          << Qt::endl;

    // The checking monitor, down from the busiest route of each date and sector.
    qint64 saidaConferencia = 0;
    for (const QString &data : {QString(), dia}) {
        for (const QString &s : {QString(), setor}) {
            const QString filtro = QStringLiteral("%1, %2").arg(data.isEmpty() ? QStringLiteral("todas as datas") : QStringLiteral("dia"),
                                                               s.isEmpty() ? QStringLiteral("todos os setores") : QStringLiteral("setor"));
            const RowSet rotas = cronometrar(niveis, QStringLiteral("conferência: rotas (%1)").arg(filtro), amostras,
                                             [&] { return TSaida::AcompanharConferencia(data, s); });
            const int r = maior(rotas);
            if (r < 0)
                continue;
            const int rota = int(rotas.Inteiro(r, QStringLiteral("cdRota")));
            const RowSet clientes = cronometrar(niveis, QStringLiteral("conferência: clientes da rota (%1)").arg(filtro), amostras,
                                                [&] { return TSaida::AcompanharConferenciaRota(data, s, rota); });
            const int c = maior(clientes);
            if (c < 0)
                continue;
            const int cliente = int(clientes.Inteiro(c, QStringLiteral("cdCliente")));
            const RowSet saidas = cronometrar(niveis, QStringLiteral("conferência: saídas do cliente (%1)").arg(filtro), amostras,
                                              [&] { return TSaida::AcompanharConferenciaCliente(data, s, cliente); });
            if (data.isEmpty() && s.isEmpty() && maior(saidas) >= 0)
                saidaConferencia = saidas.Inteiro(maior(saidas), QStringLiteral("cdSaida"));
        }
    }
    cronometrar(niveis, QStringLiteral("conferência: volumes da saída"), amostras,
                [&] { return TSaida::AcompanharConferenciaSaida(saidaConferencia); });

    // The loading monitor, down from the busiest route.
    const RowSet rotas = cronometrar(niveis, QStringLiteral("carregamento: rotas"), amostras, [] { return TCarga::AcompanharCarregamento(); });
    const int rota = maior(rotas) < 0 ? 0 : int(rotas.Inteiro(maior(rotas), QStringLiteral("cdRota")));
    const RowSet cargas = cronometrar(niveis, QStringLiteral("carregamento: cargas da rota"), amostras,
                                      [&] { return TCarga::AcompanharCarregamentoRota(rota); });
    const int cdCarga = maior(cargas) < 0 ? 0 : int(cargas.Inteiro(maior(cargas), QStringLiteral("cdCarga")));
    const RowSet clientes = cronometrar(niveis, QStringLiteral("carregamento: clientes da carga"), amostras,
                                        [&] { return TCarga::AcompanharCarregamentoCarga(cdCarga); });
    const int cliente = maior(clientes) < 0 ? 0 : int(clientes.Inteiro(maior(clientes), QStringLiteral("cdCliente")));
    const RowSet saidas = cronometrar(niveis, QStringLiteral("carregamento: saídas do cliente"), amostras,
                                      [&] { return TCarga::AcompanharCarregamentoCliente(cliente, cdCarga); });
    const qint64 cdSaida = maior(saidas) < 0 ? 0 : saidas.Inteiro(maior(saidas), QStringLiteral("cdSaida"));
    cronometrar(niveis, QStringLiteral("carregamento: volumes da saída"), amostras,
                [&] { return TCarga::AcompanharCarregamentoSaida(cdSaida); });

    return niveis;
}

} // namespace

int main(int argc, char **argv)
{
    return executarComparacao(argc, argv, LimiteMs, medirBanco);
}
