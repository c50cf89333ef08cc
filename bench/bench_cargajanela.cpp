// vexo-bench-cargajanela: the dispatcher's waits in the load window on a large warehouse, on
// SQLite and (when VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-cargajanela [--volumes 1000000] [--amostras 10] [--pasta DIR]
//
// "Filtrar" for route 1 over the warehouse's last week, all its customers, sectors and types ticked, until the grid shows the orders; and a
// click on an order's tick cell, until the totals and the capacity bars follow. The databases are
// the ones vexo-bench-bipe makes in DIR (reused when present).

#include "util/plataforma.h"
#include "bancosbench.h"
#include "programabench.h"
#include "loads/frmcargacadastrar.h"
#include "ui/aplicacaovexo.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream saida(stdout);

void medirJanela(TAplicacaoVexo &app, const QString &dir, const QString &nome, int amostras)
{
    ProgramaDoBench programa(app, dir);
    TdmPrincipal &dm = programa.dm;
    const MensagensContadas &mensagens = programa.mensagens;
    TfrmPrincipal &principal = *programa.principal;

    const QDate ultimo =
        dm.GetDataSet(QStringLiteral("SELECT MAX(dtSaida) AS d FROM tbSaida"), {}).DataHora(0, QStringLiteral("d")).date();
    std::unique_ptr<TfrmCargaCadastrar> janela = principal.Fabrica().Criar<TfrmCargaCadastrar>();
    janela->resize(1100, 700);
    janela->show();
    janela->activateWindow();
    QTest::qWaitForWindowActive(janela.get());
    janela->Proteger([&] {
        janela->Novo();
        janela->SelecionarRota(QStringLiteral("1"));
    });
    // Every customer, sector and order type of the route, as "Todos" ticks them.
    for (QCheckBox *todos : {janela->chkTodosClientes, janela->chkTodosSetores, janela->chkTodosTipos}) {
        if (!todos->isChecked())
            todos->click();
    }
    janela->edtDataInicial->setText(ultimo.addDays(-6).toString(QStringLiteral("dd/MM/yy")));
    janela->edtDataFinal->setText(ultimo.toString(QStringLiteral("dd/MM/yy")));

    QList<double> filtros;
    for (int i = 0; i < amostras; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        janela->Proteger([&] { janela->Filtrar(); });
        QCoreApplication::processEvents();
        filtros.append(relogio.nsecsElapsed() / 1e6);
    }
    // A click on the tick cell of each of the first rows, as the dispatcher ticks them.
    QTableView *visao = janela->grdSaidas->Visao();
    TProxyRowSet *linhas = janela->grdSaidas->Proxy();
    const int coluna = linhas->ColunaDoModelo(QStringLiteral("Ativo"));
    QList<double> marcas;
    const int total = qMin(40, linhas->rowCount());
    for (int i = 0; i < total; ++i) {
        const QModelIndex celula = linhas->index(i, coluna);
        visao->scrollTo(celula);
        const QPoint ponto = visao->visualRect(celula).center();
        QElapsedTimer relogio;
        relogio.start();
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, ponto);
        QCoreApplication::processEvents();
        marcas.append(relogio.nsecsElapsed() / 1e6);
    }
    const Medida f = medir(filtros);
    const Medida m = medir(marcas);
    saida << QStringLiteral("%1: Filtrar (rota 1, %2 a %3, %4 saídas): mediana %5 ms, p95 %6 ms; "
                            "marcar uma saída até totais e barras: mediana %7 ms, p95 %8 ms (%9 cliques; %10; %11)")
                 .arg(nome, ultimo.addDays(-6).toString(QStringLiteral("dd/MM")), ultimo.toString(QStringLiteral("dd/MM")))
                 .arg(linhas->rowCount())
                 .arg(f.mediana, 0, 'f', 2)
                 .arg(f.p95, 0, 'f', 2)
                 .arg(m.mediana, 0, 'f', 2)
                 .arg(m.p95, 0, 'f', 2)
                 .arg(total)
                 .arg(janela->pbVolume->text(), janela->pbPeso->text())
          << Qt::endl;
    for (const QString &erro : std::as_const(mensagens.erros))
        saida << QStringLiteral("  recusa: ") << erro << Qt::endl;
    janela.reset();
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VEXO_CHAVE_SENHA"))
        qputenv("VEXO_CHAVE_SENHA", QByteArray::number(QRandomGenerator::system()->generate64(), 16));
    TAplicacaoVexo app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 volumes = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const int amostras = argumento(args, QStringLiteral("--amostras"), QStringLiteral("10")).toInt();
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    try {
        for (const QString &banco : bancosDoBench()) {
            const QString dir = pasta + QStringLiteral("/%1-%2").arg(banco.toLower()).arg(volumes);
            prepararBanco(banco, dir, volumes);
            medirJanela(app, dir, QStringLiteral("%1, demo + %2 volumes").arg(banco).arg(volumes), amostras);
        }
    } catch (const std::exception &erro) {
        saida << "Falha: " << QString::fromUtf8(erro.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
