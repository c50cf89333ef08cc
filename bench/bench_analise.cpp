// The two analysis searches timed on a small and a large warehouse, on SQLite and (when
// VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-analise [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pasta DIR]
//
// Each search through the operation its window calls, with the arguments the window passes:
// the analysis by customer (every route, type, status, sector and customer) of the newest day of
// the data and of the seven days up to it; the analysis by user of the same day and week, for
// every user and for the user with most registrations that day. For each database and size: the
// median and 95th percentile of each search; then the ratio of the large to the small median and
// the verdict: PASS when the large median is under 1 s and at most 1.5 times the small one (a
// median under 10 ms may exceed that by a few milliseconds of noise). The databases stay in DIR
// and are reused.

#include "util/plataforma.h"
#include "bancosbench.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

QTextStream saida(stdout);

constexpr double LimiteMs = 1000;   // the large warehouse's median
constexpr double RazaoMaxima = 1.5; // large median over small median
constexpr double PequenoMs = 10;    // below this a median is mostly noise...
constexpr double FolgaMs = 3;       // ...and may pass the ratio by this much

struct Busca
{
    QString nome;
    Medida medida;
    int linhas = 0;
};

// Times a search: one run unmeasured (the statement is prepared), then `amostras` runs.
void cronometrar(QList<Busca> &buscas, const QString &nome, int amostras, const std::function<RowSet()> &operacao)
{
    RowSet linhas = operacao();
    QList<double> tempos;
    for (int i = 0; i < amostras; ++i) {
        QElapsedTimer t;
        t.start();
        linhas = operacao();
        tempos << t.nsecsElapsed() / 1e6;
    }
    buscas.append({nome, medir(tempos), linhas.QuantidadeLinhas()});
}

QList<Busca> medirBanco(const QString &pasta, int amostras)
{
    DefinirDiretorioPrograma(pasta);
    TLoggerSingleton::Liberar();
    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.Conectar();
    QList<Busca> buscas;

    const QDate ultimo =
        dm.GetDataSet(QStringLiteral("SELECT MAX(dtSaida) AS d FROM tbSaida"), {}).DataHora(0, QStringLiteral("d")).date();
    const QDate semana = ultimo.addDays(-6);
    // The user with most registrations in expedition on the newest day.
    const RowSet usuarios = dm.GetDataSet(
        QStringLiteral("SELECT cdUsuario, COUNT(*) AS n FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 7 "
                       "AND DataHora >= :pInicio AND DataHora < :pFim GROUP BY cdUsuario ORDER BY n DESC, cdUsuario"),
        {dm.dialeto().ParaParametro(ultimo.startOfDay()), dm.dialeto().ParaParametro(ultimo.addDays(1).startOfDay())});
    const int usuario = usuarios.Vazio() ? 3 : int(usuarios.Inteiro(0, QStringLiteral("cdUsuario")));
    saida << QStringLiteral("  dia %1, semana desde %2, usuário %3")
                 .arg(ultimo.toString(QStringLiteral("dd/MM/yyyy")), semana.toString(QStringLiteral("dd/MM/yyyy")))
                 .arg(usuario)
          << Qt::endl;

    // As the windows pass them: "dd/mm/yy" to the analysis by customer, "dd/mm/yyyy" by user.
    for (const auto &[periodo, inicio] : {std::pair{QStringLiteral("dia"), ultimo}, std::pair{QStringLiteral("semana"), semana}}) {
        TSaida::FiltroAnalise filtro;
        filtro.dataInicial = inicio.toString(QStringLiteral("dd/MM/yy"));
        filtro.dataFinal = ultimo.toString(QStringLiteral("dd/MM/yy"));
        cronometrar(buscas, QStringLiteral("por cliente (%1)").arg(periodo), amostras,
                    [&] { return TSaida::RelAnalisePorCliente(filtro); });
        const QString de = inicio.toString(QStringLiteral("dd/MM/yyyy")), ate = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
        cronometrar(buscas, QStringLiteral("por usuário, todos (%1)").arg(periodo), amostras,
                    [&] { return TSaidaVolume::RelatorioAnaliseUsuario(0, de, ate); });
        cronometrar(buscas, QStringLiteral("por usuário, um (%1)").arg(periodo), amostras,
                    [&] { return TSaidaVolume::RelatorioAnaliseUsuario(usuario, de, ate); });
    }

    for (const Busca &b : std::as_const(buscas))
        saida << QStringLiteral("    %1: mediana %2 ms, p95 %3 ms (%4 linhas)")
                     .arg(b.nome, -34).arg(b.medida.mediana, 8, 'f', 2).arg(b.medida.p95, 8, 'f', 2).arg(b.linhas)
              << Qt::endl;
    dmPrincipal = nullptr;
    return buscas;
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
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    int falhas = 0;
    try {
        for (const QString &nome : bancosDoBench()) {
            QList<Busca> r[2];
            const qint64 tamanhos[2] = {pequeno, grande};
            for (int i = 0; i < 2; ++i) {
                const QString dir = pasta + QStringLiteral("/%1-%2").arg(nome.toLower()).arg(tamanhos[i]);
                prepararBanco(nome, dir, tamanhos[i]);
                saida << nome << ", " << tamanhos[i] << " volumes:" << Qt::endl;
                r[i] = medirBanco(dir, amostras);
            }
            saida << nome
                  << QStringLiteral(": %1/%2 volumes; PASS quando a mediana grande fica abaixo de %3 ms e até %4 vezes a pequena "
                                    "(abaixo de %5 ms, até %6 ms acima disso, pelo ruído)")
                         .arg(grande).arg(pequeno).arg(LimiteMs).arg(RazaoMaxima).arg(PequenoMs).arg(FolgaMs)
                  << Qt::endl;
            for (const Busca &g : std::as_const(r[1])) {
                const auto p = std::find_if(r[0].cbegin(), r[0].cend(), [&](const Busca &b) { return b.nome == g.nome; });
                if (p == r[0].cend())
                    continue;
                const double m0 = p->medida.mediana, m1 = g.medida.mediana;
                double limite = RazaoMaxima * m0;
                if (m1 < PequenoMs)
                    limite += FolgaMs;
                const bool passou = m1 < LimiteMs && m1 <= limite;
                falhas += passou ? 0 : 1;
                saida << QStringLiteral("    %1: %2 ms (p95 %3) -> %4 ms (p95 %5), razão %6  %7")
                             .arg(g.nome, -34).arg(m0, 7, 'f', 2).arg(p->medida.p95, 7, 'f', 2).arg(m1, 7, 'f', 2)
                             .arg(g.medida.p95, 7, 'f', 2).arg(m0 > 0 ? m1 / m0 : 0, 5, 'f', 2)
                             .arg(passou ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                      << Qt::endl;
            }
        }
    } catch (const std::exception &erro) {
        QTextStream(stderr) << erro.what() << Qt::endl;
        return 1;
    }
    return falhas == 0 ? 0 : 2;
}
