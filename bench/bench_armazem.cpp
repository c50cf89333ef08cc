// Builds a small and a large warehouse (SQLite) and times reading one volume by its code on
// each: an indexed lookup should cost about the same whatever the size. Prints the time to build
// each database and the ratio of the lookups.
//
//   vexo-bench [--volumes 1000000] [--pequeno 10000] [--pasta DIR]
//
// The databases stay in DIR (a temporary folder when none is given) and are reused when present.

#include "util/plataforma.h"
#include "app/criadordemo.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream saida(stdout);

// This follows the same rule as the shared argumento: the argument after the first occurrence of
// nome, otherwise padrao.
QString argumento(const QStringList &args, const QString &nome, const QString &padrao)
{
    const qsizetype i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
}

// Microseconds per lookup of one volume with its order, the median of five rounds.
double leituraDeVolume(const QString &pasta, int repeticoes)
{
    // The program directory and the logger are reset for each folder before this local data module
    // connects.
    DefinirDiretorioPrograma(pasta);
    TLoggerSingleton::Liberar();
    TdmPrincipal dm;
    dm.Conectar();
    // Codes are drawn from the whole MIN..MAX range of cdVolume, so every code in that range must
    // have a row, or qFatal ends the run.
    const qint64 primeiro = dm.ExecuteScalar(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume"), 0, {}).toLongLong();
    const qint64 ultimo = dm.ExecuteScalar(QStringLiteral("SELECT MAX(cdVolume) FROM tbSaidaVolume"), 0, {}).toLongLong();
    TConsulta consulta(QStringLiteral("qryPegarVolume"),
                       QStringLiteral("SELECT vol.cdVolume, vol.cdSaida, vol.nrVolume, vol.cdVolumeStatus, vol.cdCaixaTipo, "
                                      "sai.cdSaidaStatus, sai.cdCliente FROM tbSaidaVolume vol "
                                      "JOIN tbSaida sai ON sai.cdSaida = vol.cdSaida WHERE vol.cdVolume = :pCdVolume"));
    // The fixed seed 7 gives both sizes the same sequence of draws, so runs can be repeated.
    QRandomGenerator aleatorio(7);
    QList<double> rodadas;
    for (int rodada = 0; rodada < 5; ++rodada) {
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < repeticoes; ++i) {
            // bounded(double) returns a value in [0, span), which qint64 truncates. For codes
            // 1..10000, the span is 10000 and the offsets run from 0 to 9999.
            consulta.Param(QStringLiteral("pCdVolume"), primeiro + qint64(aleatorio.bounded(double(ultimo - primeiro + 1))));
            if (dm.Abrir(consulta).Vazio())
                qFatal("volume não encontrado");
        }
        // The time per lookup is in microseconds: 5000 lookups in 40 ms give 40,000,000 ns / 1000
        // / 5000 = 8 µs.
        rodadas << double(relogio.nsecsElapsed()) / 1000.0 / repeticoes;
    }
    std::sort(rodadas.begin(), rodadas.end());
    // After sorting five rounds, index 2 is the median, so one slow round does not move the
    // result.
    return rodadas.at(2);
}

double criar(const QString &pasta, qint64 volumes)
{
    // This returns -1 when the installation already exists, meaning it is reused and nothing is
    // timed. Otherwise it returns the build time in seconds, converted from elapsed milliseconds.
    if (QFileInfo::exists(pasta + QStringLiteral("/cntPrincipal.udl")))
        return -1;
    QElapsedTimer relogio;
    relogio.start();
    TCriadorDemo::Criar(pasta, volumes);
    return relogio.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 grande = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const qint64 pequeno = argumento(args, QStringLiteral("--pequeno"), QStringLiteral("10000")).toLongLong();
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());

    struct Tamanho
    {
        qint64 volumes;
        QString pasta;
        double criacao = 0;
        double leitura = 0;
    };
    // Each size gets its own folder, such as v10000 under pasta, and leituraDeVolume connects to
    // it after the build.
    QList<Tamanho> tamanhos{{pequeno, pasta + QStringLiteral("/v%1").arg(pequeno)},
                            {grande, pasta + QStringLiteral("/v%1").arg(grande)}};
    try {
        for (Tamanho &t : tamanhos) {
            saida << "Criando armazém de " << t.volumes << " volumes em " << t.pasta << "..." << Qt::endl;
            t.criacao = criar(t.pasta, t.volumes);
            if (t.criacao < 0)
                saida << "  já existe: reaproveitado" << Qt::endl;
            else
                saida << "  criado em " << QString::number(t.criacao, 'f', 1) << " s" << Qt::endl;
            t.leitura = leituraDeVolume(t.pasta, 5000);
            saida << "  leitura de um volume pelo código: " << QString::number(t.leitura, 'f', 1) << " µs" << Qt::endl;
        }
    } catch (const std::exception &erro) {
        QTextStream(stderr) << erro.what() << Qt::endl;
        return 1;
    }
    // The ratio is the large lookup time over the small one. A value near 1 means the lookup cost
    // did not grow with the warehouse.
    saida << "Razão (" << grande << " / " << pequeno << " volumes): "
          << QString::number(tamanhos.at(1).leitura / tamanhos.at(0).leitura, 'f', 2) << Qt::endl;
    return 0;
}
