// The searches of the outbound report windows timed on a small and a large warehouse, on SQLite
// and (when VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-relatorios [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pasta DIR]
//
// Each search as its window calls it, on the newest day of the data (a window opens on today):
// the order status list for the day and for the seven days up to it; the volume status report
// for the day, for the day and a route of it, for the day in the closed cartons, and for one
// order of any day; the analysis by customer (every route, type, status, sector and customer)
// and the analysis by user (every user, and the one with most registrations that day), each for
// the day and for the seven days up to it. PASS when the large median is under 1 s and at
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

    // The user with most registrations in expedition on the newest day.
    const RowSet usuarios = dmPrincipal->GetDataSet(
        QStringLiteral("SELECT cdUsuario, COUNT(*) AS n FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 7 "
                       "AND DataHora >= :pInicio AND DataHora < :pFim GROUP BY cdUsuario ORDER BY n DESC, cdUsuario"),
        {dmPrincipal->dialeto().ParaParametro(ultimo.startOfDay()),
         dmPrincipal->dialeto().ParaParametro(ultimo.addDays(1).startOfDay())});
    const int usuario = usuarios.Vazio() ? 3 : int(usuarios.Inteiro(0, QStringLiteral("cdUsuario")));
    // As the windows pass them: "dd/mm/yy" to the analysis by customer, "dd/mm/yyyy" by user.
    for (const auto &[periodo, inicio] :
         {std::pair{QStringLiteral("dia"), ultimo}, std::pair{QStringLiteral("sete dias"), ultimo.addDays(-6)}}) {
        TSaida::FiltroAnalise filtro;
        filtro.dataInicial = inicio.toString(QStringLiteral("dd/MM/yy"));
        filtro.dataFinal = ultimo.toString(QStringLiteral("dd/MM/yy"));
        cronometrar(medidas, QStringLiteral("análise por cliente: %1").arg(periodo), amostras,
                    [&] { return TSaida::RelAnalisePorCliente(filtro); });
        const QString de = inicio.toString(QStringLiteral("dd/MM/yyyy")), ate = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
        cronometrar(medidas, QStringLiteral("análise por usuário, todos: %1").arg(periodo), amostras,
                    [&] { return TSaidaVolume::RelatorioAnaliseUsuario(0, de, ate); });
        cronometrar(medidas, QStringLiteral("análise por usuário, um: %1").arg(periodo), amostras,
                    [&] { return TSaidaVolume::RelatorioAnaliseUsuario(usuario, de, ate); });
    }
    return medidas;
}

} // namespace

int main(int argc, char **argv)
{
    return executarComparacao(argc, argv, LimiteMs, medirBanco);
}
