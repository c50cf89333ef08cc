// The searches of the outbound report windows timed on a small and a large warehouse, on SQLite
// and (when VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-relatorios [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pasta DIR]
//
// Each search as its window calls it, on the newest day of the data (a window opens on today):
// the order status list for the day and for the seven days up to it; the volume status report
// for the day, for the day and a route of it, for the day in the closed cartons, and for one
// order of any day. PASS when the large median is under 1 s and at
// most 1.5 times the small one. The databases stay in DIR and are reused.

#include "bancosbench.h"
#include "data/dmprincipal.h"
#include "data/rowset.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"


namespace {

constexpr double LimiteMs = 1000; // the large warehouse's median

QList<MedidaNomeada> medirBanco(int amostras)
{
    const RowSet dados = dmPrincipal->GetDataSet(
        QStringLiteral("SELECT s.dtSaida, s.cdSaida, c.cdRota FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                       "WHERE s.dtSaida = (SELECT MAX(dtSaida) FROM tbSaida)"),
        {});
    const QString dia = dados.DataHora(0, QStringLiteral("dtSaida")).date().toString(QStringLiteral("dd/MM/yy"));
    const QString saida = dados.Texto(0, QStringLiteral("cdSaida"));
    const QString rota = dados.Texto(0, QStringLiteral("cdRota"));
    QList<MedidaNomeada> medidas;
    // The order status list between two days, as its window passes them.
    const QDate ultimo = dados.DataHora(0, QStringLiteral("dtSaida")).date();
    auto saidas = [&](const QString &nome, const QDate &inicio) {
        TSaida::Filtro filtro;
        filtro.dataInicial = inicio.toString(QStringLiteral("dd/MM/yy"));
        filtro.dataFinal = ultimo.toString(QStringLiteral("dd/MM/yy"));
        cronometrar(medidas, nome, amostras, [&] { return TSaida::Pesquisar(filtro); });
    };
    saidas(QStringLiteral("status das saídas: dia"), ultimo);
    saidas(QStringLiteral("status das saídas: sete dias"), ultimo.addDays(-6));
    cronometrar(medidas, QStringLiteral("status dos volumes: dia"), amostras,
                [&] { return TSaidaVolume::RelatorioStatus(dia, QString(), QString(), QString(), QString()); });
    cronometrar(medidas, QStringLiteral("status dos volumes: dia e rota"), amostras,
                [&] { return TSaidaVolume::RelatorioStatus(dia, QString(), QString(), QString(), rota); });
    cronometrar(medidas, QStringLiteral("status dos volumes: dia, caixas fechadas"), amostras,
                [&] { return TSaidaVolume::RelatorioStatus(dia, QString(), QStringLiteral("0"), QString(), QString()); });
    cronometrar(medidas, QStringLiteral("status dos volumes: uma saída, todas as datas"), amostras,
                [&] { return TSaidaVolume::RelatorioStatus(QString(), saida, QString(), QString(), QString()); });
    return medidas;
}

} // namespace

int main(int argc, char **argv)
{
    return executarComparacao(argc, argv, LimiteMs, medirBanco);
}
