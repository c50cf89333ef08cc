// The search of the order status list ("Relatório de Saída - Status") timed on a small and a
// large warehouse, on SQLite and (when VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-relatoriosaida [--volumes 1000000] [--pequeno 10000] [--amostras 10] [--pasta DIR]
//
// The search runs as the window runs it: TSaida::Pesquisar with the two dates typed in the
// window's "dd/mm/yy" and every other filter blank ("Todos" in the lists), for the newest day of
// the warehouse (the window opens on today) and for the seven days up to it. A working day holds
// as many orders at any size, so both sizes find about the same rows. For each database and
// size: the median and 95th percentile and the rows found; then the ratio of the large to the
// small median and the verdict: PASS when the large median is under 1 s and at most 1.5 times the
// small one (a median under 10 ms may exceed that by a few milliseconds of noise). The databases
// stay in DIR and are reused.

#include "util/plataforma.h"
#include "bancosbench.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/saida.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream saida(stdout);

constexpr double LimiteMs = 1000;   // the large warehouse's median
constexpr double RazaoMaxima = 1.5; // large median over small median
constexpr double PequenoMs = 10;    // below this a median is mostly noise...
constexpr double FolgaMs = 3;       // ...and may pass the ratio by this much

struct Pesquisa
{
    QString nome;
    Medida medida;
    int linhas = 0;
};

// The window's search between two dates: one run unmeasured (the statement is prepared), then
// `amostras` runs.
Pesquisa cronometrar(const QString &nome, const QDate &inicio, const QDate &fim, int amostras)
{
    TSaida::Filtro filtro;
    filtro.dataInicial = inicio.toString(QStringLiteral("dd/MM/yy"));
    filtro.dataFinal = fim.toString(QStringLiteral("dd/MM/yy"));
    RowSet linhas = TSaida::Pesquisar(filtro);
    QList<double> tempos;
    for (int i = 0; i < amostras; ++i) {
        QElapsedTimer t;
        t.start();
        linhas = TSaida::Pesquisar(filtro);
        tempos << t.nsecsElapsed() / 1e6;
    }
    return {nome, medir(tempos), linhas.QuantidadeLinhas()};
}

QList<Pesquisa> medirBanco(const QString &pasta, int amostras)
{
    DefinirDiretorioPrograma(pasta);
    TLoggerSingleton::Liberar();
    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.Conectar();
    const RowSet tamanho = dm.GetDataSet(QStringLiteral("SELECT (SELECT COUNT(*) FROM tbSaida) AS saidas,"
                                                        " (SELECT COUNT(*) FROM tbSaidaVolume) AS volumes,"
                                                        " (SELECT MAX(dtSaida) FROM tbSaida) AS ultima"),
                                         {});
    const QDate dia = tamanho.DataHora(0, QStringLiteral("ultima")).date();
    saida << QStringLiteral("  %1 saídas, %2 volumes; último dia %3")
                 .arg(tamanho.Inteiro(0, QStringLiteral("saidas")))
                 .arg(tamanho.Inteiro(0, QStringLiteral("volumes")))
                 .arg(dia.toString(QStringLiteral("dd/MM/yyyy")))
          << Qt::endl;
    QList<Pesquisa> pesquisas{cronometrar(QStringLiteral("um dia"), dia, dia, amostras),
                              cronometrar(QStringLiteral("sete dias"), dia.addDays(-6), dia, amostras)};
    for (const Pesquisa &p : std::as_const(pesquisas))
        saida << QStringLiteral("    %1: mediana %2 ms, p95 %3 ms (%4 saídas)")
                     .arg(p.nome, -10).arg(p.medida.mediana, 8, 'f', 2).arg(p.medida.p95, 8, 'f', 2).arg(p.linhas)
              << Qt::endl;
    dmPrincipal = nullptr;
    return pesquisas;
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
            QList<Pesquisa> r[2];
            const qint64 tamanhos[2] = {pequeno, grande};
            for (int i = 0; i < 2; ++i) {
                const QString dir = pasta + QStringLiteral("/%1-%2").arg(nome.toLower()).arg(tamanhos[i]);
                QElapsedTimer criacao;
                criacao.start();
                prepararBanco(nome, dir, tamanhos[i]);
                saida << nome << ", " << tamanhos[i] << " volumes: banco pronto em " << criacao.elapsed() / 1000.0 << " s"
                      << Qt::endl;
                r[i] = medirBanco(dir, amostras);
            }
            saida << nome
                  << QStringLiteral(": %1/%2 volumes; PASS quando a mediana grande fica abaixo de %3 ms e até %4 vezes a pequena "
                                    "(abaixo de %5 ms, até %6 ms acima disso, pelo ruído)")
                         .arg(grande).arg(pequeno).arg(LimiteMs).arg(RazaoMaxima).arg(PequenoMs).arg(FolgaMs)
                  << Qt::endl;
            for (int p = 0; p < r[1].size() && p < r[0].size(); ++p) {
                const double m0 = r[0].at(p).medida.mediana, m1 = r[1].at(p).medida.mediana;
                double limite = RazaoMaxima * m0;
                if (m1 < PequenoMs)
                    limite += FolgaMs;
                const bool passou = m1 < LimiteMs && m1 <= limite;
                falhas += passou ? 0 : 1;
                saida << QStringLiteral("    %1: %2 ms (p95 %3, %4 saídas) -> %5 ms (p95 %6, %7 saídas), razão %8  %9")
                             .arg(r[1].at(p).nome, -10)
                             .arg(m0, 7, 'f', 2).arg(r[0].at(p).medida.p95, 7, 'f', 2).arg(r[0].at(p).linhas)
                             .arg(m1, 7, 'f', 2).arg(r[1].at(p).medida.p95, 7, 'f', 2).arg(r[1].at(p).linhas)
                             .arg(m0 > 0 ? m1 / m0 : 0, 5, 'f', 2)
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
