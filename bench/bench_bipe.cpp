// vexo-bench-bipe: the operator's wait at the registration window, from the Enter of a scan to
// the window showing the refreshed list, on the demo database and on a large one, on SQLite and
// (when VEXO_BENCH_PG names a server) on PostgreSQL.
//   vexo-bench-bipe [--volumes 1000000] [--amostras 100] [--pasta DIR]
// Databases are made in DIR (a temporary folder by default) and reused when present; the
// large one is the same vexo-bench-registro builds there.

#include "util/plataforma.h"
#include "app/criadordemo.h"
#include "bancosbench.h"
#include "programabench.h"
#include "outbound/dmsaida.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "outbound/saida.h"
#include "ui/aplicacaovexo.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream saida(stdout);

void medirBipes(TAplicacaoVexo &app, const QString &dir, const QString &nome, int amostras)
{
    ProgramaDoBench programa(app, dir);
    TdmPrincipal &dm = programa.dm;
    const MensagensContadas &mensagens = programa.mensagens;
    TfrmPrincipal &principal = *programa.principal;

    // Volumes checked and waiting, spread over the orders.
    const RowSet prontos = dm.GetDataSet(
        QStringLiteral("SELECT cdVolume FROM tbSaidaVolume WHERE cdVolumeStatus = 6 ORDER BY cdVolume DESC"), {});
    std::unique_ptr<TfrmSaidaRegistrarExpedicao> janela = principal.Fabrica().Criar<TfrmSaidaRegistrarExpedicao>();
    janela->resize(1000, 600);
    janela->show();
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela.get()))
        saida << "Aviso: a janela não ficou ativa; as teclas vão direto ao campo." << Qt::endl;

    QList<double> bipes, recargas;
    const int total = qMin(amostras, prontos.QuantidadeLinhas());
    for (int i = 0; i < total; ++i) {
        janela->edtCodigo->setText(QString::number(prontos.Inteiro(i, QStringLiteral("cdVolume"))));
        QElapsedTimer relogio;
        relogio.start();
        QTest::keyClick(janela->edtCodigo, Qt::Key_Return);
        // Painted: what the operator sees.
        QCoreApplication::processEvents();
        bipes.append(relogio.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        janela->Pesquisar();
        QCoreApplication::processEvents();
        recargas.append(relogio.nsecsElapsed() / 1e6);
    }
    // The same statement read bare, each value taken once and nothing kept: what the database
    // and its driver cost, next to which the list's reading by the program is weighed (on a
    // shared machine both move together).
    QList<double> nuas;
    {
        const TConsulta lista = TdmSaida::qryListarVolumesEmExpedicao(false);
        QSqlQuery q(dm.cntPrincipal());
        q.setForwardOnly(true);
        q.prepare(lista.Sql());
        q.bindValue(QStringLiteral(":pExibirCliente"), 1);
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer relogio;
            relogio.start();
            q.exec();
            const int colunas = q.record().count();
            while (q.next()) {
                for (int c = 0; c < colunas; ++c)
                    q.value(c);
            }
            q.finish();
            nuas.append(relogio.nsecsElapsed() / 1e6);
        }
    }
    const Medida b = medir(bipes);
    const Medida r = medir(recargas);
    const Medida n = medir(nuas);
    saida << QStringLiteral("%1: %2 bipes, %3 recusados; Enter até a lista atualizada: mediana %4 ms, p95 %5 ms; "
                            "recarga da lista (%6 pedidos): mediana %7 ms; o mesmo comando lido nu: mediana %8 ms")
                 .arg(nome)
                 .arg(total)
                 .arg(mensagens.erros.size())
                 .arg(b.mediana, 0, 'f', 2)
                 .arg(b.p95, 0, 'f', 2)
                 .arg(janela->cdsSaidas->rowCount())
                 .arg(r.mediana, 0, 'f', 2)
                 .arg(n.mediana, 0, 'f', 2)
          << Qt::endl;
    janela.reset();
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PostgreSQL warehouse is the bare demo (users without passwords): any key reads it.
    if (qEnvironmentVariableIsEmpty("VEXO_CHAVE_SENHA"))
        qputenv("VEXO_CHAVE_SENHA", QByteArray::number(QRandomGenerator::system()->generate64(), 16));
    TAplicacaoVexo app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 grande = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const int amostras = argumento(args, QStringLiteral("--amostras"), QStringLiteral("100")).toInt();
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    try {
        for (const QString &banco : bancosDoBench()) {
            for (const qint64 volumes : {qint64(0), grande}) {
                const QString dir = pasta + QStringLiteral("/%1-%2").arg(banco.toLower(),
                                                                       volumes ? QString::number(volumes) : QStringLiteral("demo"));
                // The demo is made again on every run (its few waiting volumes are used up by one run);
                // the large warehouse has enough for many runs and takes minutes to make.
                if (volumes == 0)
                    QDir(dir).removeRecursively();
                prepararBanco(banco, dir, volumes);
                medirBipes(app, dir,
                           volumes ? QStringLiteral("%1, demo + %2 volumes").arg(banco).arg(volumes)
                                   : QStringLiteral("%1, demo").arg(banco),
                           amostras);
            }
        }
    } catch (const std::exception &erro) {
        saida << "Falha: " << QString::fromUtf8(erro.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
