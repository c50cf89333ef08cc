/*
 * Drives the load registration window through its whole life against a demo database that init
 * prepares again before each test function and each data row. Each test opens the main window and
 * the load window through abrir, or through AbrirPrincipal for another user. It then acts as a
 * person would, with typed codes, clicks on tick cells and arrow keys in drop-downs. The checks
 * read widget state, the messages the test main window collects by kind, and table rows fetched
 * with escalar or GetDataSet. Answers to questions, the supervisor code and the file name for a
 * save dialog must be queued on vlPrincipal before the action that asks for them.
 */
#include "../outbound/apoiosaida.h"
#include "../ui/testejanelabanco.h"
#include "../ui/relatorio/dadosrotas.h"
#include "loads/carga.h"
#include "loads/frmcargacadastrar.h"
#include "transport/rota.h"
#include "ui/frmpadraopesquisar.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/rowsetmodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>

using namespace apoiosaida;

// The load window on the demo as ADMINISTRADOR (function 29). Loads 1 to 7 have statuses 1 to
// 7: load 1 of route 2 (driver 2, truck 2 RHX-2B45 TOCO BAU) holds order 100014 of customer 2
// and was saved with types 1 and 2; 5 (driver 8, truck 8), 6 (driver 1, truck 1) and 7
// (driver 2, truck 2) hold 100020, 100021 and 100022. Route 1 (driver 1, truck 1 of the first
// carrier) has customers 1, 6, 11, 14, 18, 27, 29 and 40; 100006 (11/12, customer 6) and
// 100011 (12/12, customer 11) wait for a load.
class TstFrmCargaCadastrar : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set again by every abrir, and by salvarAcimaDaCapacidade, so it always points at the window
    // of the current test; it is not valid before the first call.
    TfrmCargaCadastrar *vlJanela = nullptr;

    // An empty diretorio keeps the main window's default folder; only manifesto passes one, so the
    // report project it copied there can be found.
    void abrir(const QString &diretorio = QString())
    {
        // The main window is built for user 1, the ADMINISTRADOR that the manifest test later
        // finds printed in the PDF.
        vlPrincipal = std::make_unique<PrincipalTeste>(1);
        if (!diretorio.isEmpty())
            vlPrincipal->diretorio = diretorio + QLatin1Char('/');
        vlPrincipal->resize(1150, 760);
        vlPrincipal->show();
        // The window must be active before the load window is opened inside it, or the later focus
        // and key checks would run against an inactive window.
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
        vlJanela = vlPrincipal->Abrir<TfrmCargaCadastrar>();
        // Access is checked right after opening, so the toolbar starts in the state that the
        // function's permissions give, as tested in ocioso.
        vlJanela->ValidarAcesso();
        // The load window's parent frame is sized to fit inside the 1150 by 760 main window, so
        // every grid and label is on screen for the mouse clicks and the saved images.
        vlJanela->parentWidget()->setGeometry(10, 10, 1100, 680);
    }

    // Opening goes through the code field as a person types it, not through a direct call, so the
    // same path that validates the code is used.
    void abrirCarga(int codigo)
    {
        Digitar(vlJanela->edtCodigoCarga, QString::number(codigo));
        // The load is read after the code field reacts, so the check polls until vgCarga holds the
        // requested code or the default timeout ends.
        QTRY_VERIFY(vlJanela->vgCarga && vlJanela->vgCarga->Codigo == codigo);
    }

    // Values come in the order the proxy shows its rows, with no sorting; tests that compare grid
    // order, such as dadosDoManifesto, rely on that.
    static QList<qint64> coluna(const TProxyRowSet &linhas, const QString &nome)
    {
        QList<qint64> valores;
        // Every value is read as a 64-bit integer, so a key stored as text or double still
        // compares with the qint64 lists in the checks.
        for (int i = 0; i < linhas.rowCount(); ++i)
            valores << linhas.Valor(i, nome).toLongLong();
        return valores;
    }
    // Only rows whose Ativo column holds 1 count as ticked; any other value, null included, counts
    // as unticked.
    static QList<qint64> marcados(const TGradeLista *grade, const QString &chave)
    {
        QList<qint64> valores;
        const TProxyRowSet &linhas = *grade->Proxy();
        for (int i = 0; i < linhas.rowCount(); ++i) {
            if (linhas.Valor(i, QStringLiteral("Ativo")).toInt() == 1)
                valores << linhas.Valor(i, chave).toLongLong();
        }
        // Sorting lets the checks compare the ticked keys as a set, whatever order the grid shows
        // them in.
        std::sort(valores.begin(), valores.end());
        return valores;
    }

    // A click on the tick cell of the row whose key holds the value.
    void marcar(TGradeLista *grade, const QString &chave, qint64 valor)
    {
        // indexOf gives -1 when the key is not listed, which the next check reports with the
        // missing value.
        const int linha = int(coluna(*grade->Proxy(), chave).indexOf(valor));
        QVERIFY2(linha >= 0, qPrintable(QString::number(valor)));
        QTableView *visao = grade->Visao();
        // Scrolling first matters because visualRect of a row outside the viewport lies off
        // screen, and the click would land on nothing.
        visao->scrollTo(grade->Proxy()->index(linha, 0));
        const QRect celula = visao->visualRect(grade->Proxy()->index(linha, 0));
        // Column 0 is the tick cell, so the click toggles the row, ticking an unticked one and
        // unticking a ticked one.
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
    }

    // A drop-down opened and the item clicked, as the person chooses it.
    void escolher(QComboBox *lista, const QString &texto)
    {
        const int item = lista->findText(texto);
        // The check stops the helper when the text is missing; without it findText's -1 would
        // never be reached and the key loop below would not end.
        QVERIFY2(item >= 0, qPrintable(texto));
        lista->setFocus();
        // The index moves one arrow key at a time, so the drop-down raises its change signals for
        // every step in between, as under a person's keyboard.
        while (lista->currentIndex() != item)
            QTest::keyClick(lista, lista->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }

    // Only pure red counts; any other colour, including the default text colour, is read as not
    // red.
    static bool vermelho(const QLabel *rotulo) { return rotulo->palette().color(QPalette::WindowText) == QColor(Qt::red); }

    // A new load of route 1 from 10 to 13/12/26 with customers 6 and 11 ticked, filtered.
    void novaCargaFiltrada()
    {
        // Novo has to come before the route code, since the route field only takes input while a
        // load is being made.
        clicar(aNovo);
        QTRY_VERIFY(vlJanela->edtCodigoRota->hasFocus());
        Digitar(vlJanela->edtCodigoRota, QStringLiteral("1"));
        // The route name is filled in after the code is typed, so the check waits for it instead
        // of reading it at once.
        QTRY_COMPARE(vlJanela->edtNomeRota->text(), QStringLiteral("BARREIRO"));
        // Dates are typed as ddMMyy digits and the field shows them as dd/MM/yy, for example
        // 101226 as 10/12/26.
        Digitar(vlJanela->edtDataInicial, QStringLiteral("101226"));
        Digitar(vlJanela->edtDataFinal, QStringLiteral("131226"));
        marcar(vlJanela->grdClientes, QStringLiteral("cdCliente"), 6);
        marcar(vlJanela->grdClientes, QStringLiteral("cdCliente"), 11);
        // A filter that passes moves the tab control to the orders page, which is the sign that
        // the helper got this far.
        QTest::mouseClick(vlJanela->btnFiltrar, Qt::LeftButton);
        QCOMPARE(vlJanela->pgcCarga->currentWidget(), vlJanela->tbsSaidas);
    }

private Q_SLOTS:
    // A fresh database for each test function and each data row keeps loads saved or deleted by
    // one test from changing the codes another expects.
    void init() { PrepararBanco(); }

    void cleanup() { Liberar(); }

    // Idle: only the load code and its search; Novo and Pesquisar.
    void ocioso()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Cadastrar Carga"));
        QCOMPARE(vlJanela->vgCodigoFuncao, 29);
        // The list is compared in order, so the toolbar must report its enabled buttons in this
        // exact sequence.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aPesquisar}));
        QVERIFY(vlJanela->edtCodigoCarga->isEnabled() && vlJanela->btnPesquisarCarga->isEnabled());
        for (QWidget *w : QList<QWidget *>{vlJanela->edtCodigoRota, vlJanela->cbbTransportadora, vlJanela->btnFiltrar,
                                           vlJanela->grdSaidas, vlJanela->chkTodosClientes})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The start date defaults to today, formatted the way the field shows dates.
        QCOMPARE(vlJanela->edtDataInicial->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(vlJanela->dbgSaidas->columnWidth(0), 45);
        SalvarImagem(vlJanela, QStringLiteral("frmcargacadastrar-ocioso"));
        // A blank code left does nothing; a missing one is refused.
        Digitar(vlJanela->edtCodigoCarga, QString());
        // Nothing is expected to happen here, so there is no condition to poll; the short wait
        // gives any queued reaction the time to show before the check.
        QTest::qWait(50);
        QVERIFY(!vlJanela->vgCarga);
        Digitar(vlJanela->edtCodigoCarga, QStringLiteral("999"));
        // The error text must be the only one collected, so no other message may come from the
        // failed lookup.
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("Código da Carga não encontrado!")});
    }

    // A loaded, departed or delivered load is shown with its own orders, all ticked, and its
    // ticks cannot change; the truck's measures are those frozen when it was loaded.
    void visualizar_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<qint64>("motorista");
        QTest::addColumn<QString>("caminhao");
        QTest::addColumn<QString>("capacidade");
        QTest::addColumn<QList<TAtalhos>>("atalhos");
        // Only the loaded load, status 5, offers Excluir; the departed and delivered ones offer
        // Exportar instead. The capacities use the thousands dot and decimal comma of the locale.
        QTest::newRow("carregada") << 5 << qint64(100020) << qint64(8) << "SDF-1J76 | VUC BAU REFRIGERADO"
                                   << "Capacidade do Caminhão: 2.950,750kg" << QList<TAtalhos>{aCancelar, aExcluir, aImprimir};
        QTest::newRow("em trânsito") << 6 << qint64(100021) << qint64(1) << "QRT-4A17 | CAMINHAO 3/4 BAU"
                                     << "Capacidade do Caminhão: 4.000,000kg" << QList<TAtalhos>{aCancelar, aImprimir, aExportar};
        QTest::newRow("entregue") << 7 << qint64(100022) << qint64(2) << "RHX-2B45 | TOCO BAU"
                                  << "Capacidade do Caminhão: 6.500,000kg" << QList<TAtalhos>{aCancelar, aImprimir, aExportar};
    }

    void visualizar()
    {
        QFETCH(int, carga);
        QFETCH(qint64, saida);
        QFETCH(qint64, motorista);
        QFETCH(QString, caminhao);
        QFETCH(QString, capacidade);
        QFETCH(QList<TAtalhos>, atalhos);
        abrir();
        abrirCarga(carga);
        // The toolbar is updated after the load is read, so the check polls until it matches.
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), atalhos);
        // The orders grid lists only the load's own order, so a loaded, departed or delivered load
        // never shows orders still waiting.
        QCOMPARE(coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida")), QList<qint64>{saida});
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), QList<qint64>{saida});
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), motorista);
        QCOMPARE(vlJanela->cbbCaminhao->currentText(), caminhao);
        QCOMPARE(vlJanela->lblCapacidadeCaminhao->text(), capacidade);
        // The weight comes from the frozen measures of the load's order, so it is above zero
        // without any tick made in this test.
        QVERIFY(vlJanela->Ocupacao().PesoCarga > 0);
        QVERIFY(vlJanela->lblPesoCarga->text().endsWith(QStringLiteral("kg")));
        for (QWidget *w : QList<QWidget *>{vlJanela->edtCodigoCarga, vlJanela->edtCodigoRota, vlJanela->cbbCaminhao,
                                           vlJanela->btnFiltrar, vlJanela->chkTodosSaidas, vlJanela->edtDataInicial})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The grid stays enabled so it can still be scrolled and read, while its ticks are refused
        // by the checks below.
        QVERIFY(vlJanela->grdSaidas->isEnabled());
        // The click on the tick and the space bar are refused.
        vlJanela->pgcCarga->setCurrentWidget(vlJanela->tbsSaidas);
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), saida);
        // The space bar goes to the grid view itself, the other way a person could try to untick
        // the current row.
        QTest::keyClick(vlJanela->dbgSaidas, Qt::Key_Space);
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), QList<qint64>{saida});
        SalvarImagem(vlJanela, QStringLiteral("carga-%1").arg(carga));
    }

    // A load still open for changes shows its stored ticks: customers, sectors, types and orders,
    // and its own driver and truck found by code.
    void editar()
    {
        abrir();
        abrirCarga(1);
        // A load with status Cadastrada can still be saved and deleted, and Pesquisar stays on for
        // the route search.
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aExcluir, aPesquisar}));
        QCOMPARE(vlJanela->edtStatusCarga->text(), QStringLiteral("Cadastrada"));
        QCOMPARE(vlJanela->edtNomeRota->text(), QStringLiteral("CENTRO-SUL"));
        QCOMPARE(vlJanela->edtDataInicial->text(), QStringLiteral("11/12/26"));
        QCOMPARE(vlJanela->edtDataFinal->text(), QStringLiteral("13/12/26"));
        QCOMPARE(marcados(vlJanela->grdTipos, QStringLiteral("cdSaidaTipo")), (QList<qint64>{1, 2}));
        // Load 1 was saved with no sector, so an empty list here means no sector was ticked by
        // default.
        QVERIFY(marcados(vlJanela->grdSetores, QStringLiteral("cdEnderecoSetor")).isEmpty());
        QCOMPARE(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")), QList<qint64>{2});
        // contains is used because the list may also hold orders of the route that are still
        // waiting for a load.
        QVERIFY(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")).contains(100014));
        QCOMPARE(vlJanela->cbbTransportadora->currentText(), QStringLiteral("TRANSPORTADORA RIO VERDE LTDA"));
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), qint64(2));
        QCOMPARE(vlJanela->cbbCaminhao->currentData().toLongLong(), qint64(2));
        QVERIFY(vlJanela->edtCodigoRota->isEnabled() && vlJanela->btnFiltrar->isEnabled());
        // Typing the route the load already has changes nothing.
        Digitar(vlJanela->edtCodigoRota, QStringLiteral("2"));
        QTRY_COMPARE(vlJanela->edtNomeRota->text(), QStringLiteral("CENTRO-SUL"));
        QCOMPARE(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")), QList<qint64>{2});
        SalvarImagem(vlJanela, QStringLiteral("carga-1"));
        // Load 3 was saved with sector 1 ticked: it comes back ticked.
        vlPrincipal->mensagens.respostas = {true};
        clicar(aCancelar);
        QTRY_VERIFY(vlJanela->edtCodigoCarga->isEnabled());
        abrirCarga(3);
        // Sector 1 is found ticked only because it was stored with load 3, not from any default.
        QCOMPARE(marcados(vlJanela->grdSetores, QStringLiteral("cdEnderecoSetor")), QList<qint64>{1});
        QCOMPARE(marcados(vlJanela->grdTipos, QStringLiteral("cdSaidaTipo")), QList<qint64>{1});
        QCOMPARE(vlJanela->cbbTransportadora->currentText(), QStringLiteral("EXPRESSO CAMPOS GERAIS"));
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), qint64(4));
    }

    // The "..." beside the load code and the toolbar's Pesquisar open the load search while the
    // load code is open to typing; once a load is being made, both open the route search.
    void botoesDePesquisa_data()
    {
        QTest::addColumn<bool>("nova");
        QTest::addColumn<bool>("pelaBarra");
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("codigo");
        // Each row names the search field, the text typed in it and the code expected: route 2
        // leads to load 7, driver 8 to load 5, BARR to route 1 BARREIRO and CENTRO to route 2
        // CENTRO-SUL.
        QTest::newRow("carga pelo botão") << false << false << "Código da Rota" << "2" << qint64(7);
        QTest::newRow("carga pela barra") << false << true << "Motorista" << "8" << qint64(5);
        QTest::newRow("rota pelo botão") << true << false << "Nome" << "BARR" << qint64(1);
        QTest::newRow("rota pela barra") << true << true << "Nome" << "CENTRO" << qint64(2);
    }

    void botoesDePesquisa()
    {
        QFETCH(bool, nova);
        QFETCH(bool, pelaBarra);
        QFETCH(QString, escolha);
        QFETCH(QString, texto);
        QFETCH(qint64, codigo);
        abrir();
        if (nova) {
            clicar(aNovo);
            // The route button is enabled only after Novo takes effect, so the choice is queued
            // after that.
            QTRY_VERIFY(vlJanela->btnPesquisarRota->isEnabled());
        }
        // The key column is cdRota for a new load and cdCarga otherwise, matching which search
        // each button is expected to open.
        EscolherNaProximaPesquisa(escolha, texto, nova ? QStringLiteral("cdRota") : QStringLiteral("cdCarga"), codigo);
        if (pelaBarra)
            clicar(aPesquisar);
        else
            QTest::mouseClick(nova ? vlJanela->btnPesquisarRota : vlJanela->btnPesquisarCarga, Qt::LeftButton);
        if (nova) {
            QTRY_VERIFY(vlJanela->vgRota && vlJanela->vgRota->Codigo == codigo);
            QCOMPARE(vlJanela->edtCodigoRota->text(), QString::number(codigo));
            QVERIFY(vlJanela->grdClientes->Proxy()->rowCount() > 0);
            // The route is set on an unsaved load, whose code is still 0.
            QCOMPARE(vlJanela->vgCarga->Codigo, 0);
        } else {
            QTRY_VERIFY(vlJanela->vgCarga && vlJanela->vgCarga->Codigo == codigo);
            QCOMPARE(vlJanela->edtCodigoCarga->text(), QString::number(codigo));
            // Loads 5 and 7 each hold exactly one order in the demo, so one row shows that the
            // whole load was read.
            QCOMPARE(coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida")).size(), 1);
        }
        // Both paths must finish without any error collected.
        QVERIFY(mensagens(QStringLiteral("Erro")).isEmpty());
    }

    // Novo, the route with its defaults, the refusals of the filter, the swapped dates, the ticks
    // with their totals, the other carrier chosen, the route's colour.
    void novaCarga()
    {
        abrir();
        clicar(aNovo);
        QCOMPARE(vlJanela->edtStatusCarga->text(), QStringLiteral("Cadastrando"));
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aPesquisar}));
        QTRY_VERIFY(vlJanela->edtCodigoRota->hasFocus());
        // Without a route the filter is refused.
        QTest::mouseClick(vlJanela->btnFiltrar, Qt::LeftButton);
        // The prefix names the window class in brackets, so this refusal comes from the window and
        // not from the load itself.
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmCargaCadastrar] Selecione uma Rota!")});
        Digitar(vlJanela->edtCodigoRota, QStringLiteral("1"));
        QTRY_COMPARE(vlJanela->edtNomeRota->text(), QStringLiteral("BARREIRO"));
        // The route's default carrier, driver and truck are filled in at once with the route,
        // before any filter.
        QCOMPARE(vlJanela->cbbTransportadora->currentText(), QStringLiteral("TRANSPORTADORA RIO VERDE LTDA"));
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), qint64(1));
        QCOMPARE(vlJanela->cbbCaminhao->currentText(), QStringLiteral("QRT-4A17 | CAMINHAO 3/4 BAU"));
        // Truck 1: 33,12 m³ at 85 % usable, 4.000 kg.
        QCOMPARE(vlJanela->lblVolumeCaminhao->text(), QStringLiteral("Volume do Caminhão: 28,152m3"));
        QCOMPARE(vlJanela->lblCapacidadeCaminhao->text(), QStringLiteral("Capacidade do Caminhão: 4.000,000kg"));
        // Worked out from the comment above: 33,12 m³ times 0,85 is 28,152 m³. Route 1 then lists
        // exactly its eight customers, all unticked.
        QCOMPARE(coluna(*vlJanela->grdClientes->Proxy(), QStringLiteral("cdCliente")).size(), 8);
        QVERIFY(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")).isEmpty());
        // No customer ticked: refused; the dates typed the wrong way round are swapped first.
        Digitar(vlJanela->edtDataInicial, QStringLiteral("131226"));
        Digitar(vlJanela->edtDataFinal, QStringLiteral("101226"));
        // Earlier messages are dropped so the next comparison sees only the refusal of this
        // filter.
        vlPrincipal->mensagens.mensagens.clear();
        QTest::mouseClick(vlJanela->btnFiltrar, Qt::LeftButton);
        // The text breaks its line with a bare carriage return, and its prefix names the load
        // class, not the window.
        QCOMPARE(mensagens(QStringLiteral("Erro")),
                 QStringList{QStringLiteral("[TCarga] Operação não permitida!\rSelecione pelo menos "
                                            "um Cliente para filtrar as Saídas.")});
        QCOMPARE(vlJanela->edtDataInicial->text(), QStringLiteral("10/12/26"));
        QCOMPARE(vlJanela->edtDataFinal->text(), QStringLiteral("13/12/26"));
        // "Todos" ticks every customer; then the person unticks all but 6 and 11.
        QTest::mouseClick(vlJanela->chkTodosClientes, Qt::LeftButton);
        QCOMPARE(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")).size(), 8);
        // Each click toggles a ticked customer off: eight ticked minus these six leaves 6 and 11.
        for (const qint64 cliente : {1, 14, 18, 27, 29, 40})
            marcar(vlJanela->grdClientes, QStringLiteral("cdCliente"), cliente);
        QCOMPARE(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")), (QList<qint64>{6, 11}));
        QTest::mouseClick(vlJanela->btnFiltrar, Qt::LeftButton);
        QCOMPARE(vlJanela->pgcCarga->currentWidget(), vlJanela->tbsSaidas);
        // The listed orders are sorted here because the grid's own order is not part of what is
        // checked.
        QList<qint64> listadas = coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida"));
        std::sort(listadas.begin(), listadas.end());
        QCOMPARE(listadas, (QList<qint64>{100006, 100011}));
        // Filtering ticks no order, so the load's totals start at zero.
        QCOMPARE(vlJanela->lblVolumeCarga->text(), QStringLiteral("Volume da Carga: 0,000m3"));
        QCOMPARE(vlJanela->pbPeso->value(), 0);
        // Each tick moves the totals and the bars at once.
        const TProxyRowSet &saidas = *vlJanela->cdsSaidas;
        const int linha = int(coluna(saidas, QStringLiteral("cdSaida")).indexOf(100006));
        const double peso = saidas.Valor(linha, QStringLiteral("Peso")).toDouble();
        const double volume = saidas.Valor(linha, QStringLiteral("Volume")).toDouble();
        QVERIFY(peso > 0 && volume > 0);
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100006);
        // Both totals use the current locale with three decimals, so the check builds its text the
        // same way instead of hard-coding a decimal mark.
        QCOMPARE(vlJanela->lblPesoCarga->text(), QStringLiteral("Peso da Carga: ") + QLocale().toString(peso, 'f', 3)
                                                     + QStringLiteral("kg"));
        QCOMPARE(vlJanela->lblVolumeCarga->text(), QStringLiteral("Volume da Carga: ") + QLocale().toString(volume, 'f', 3)
                                                       + QStringLiteral("m3"));
        // The bar holds the weight as a whole percent of the 4000 kg capacity; for a 100 kg order
        // 100 / 4000 * 100 is 2.5, which lround turns into 3.
        QCOMPARE(vlJanela->pbPeso->value(), int(std::lround(peso / 4000.0 * 100.0)));
        // The bar's own text starts with the same percent kept to one decimal, for example 2,5 for
        // the 100 kg order.
        QVERIFY(vlJanela->pbPeso->text().startsWith(QLocale().toString(peso / 4000.0 * 100.0, 'f', 1)));
        QVERIFY(!vermelho(vlJanela->lblPesoCarga));
        // The space bar on the current row: both ticked, then "Todos" unticks both.
        QTest::mouseClick(vlJanela->chkTodosSaidas, Qt::LeftButton);
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), (QList<qint64>{100006, 100011}));
        QTest::mouseClick(vlJanela->chkTodosSaidas, Qt::LeftButton);
        QVERIFY(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")).isEmpty());
        // With nothing ticked the computed weight goes back to exactly zero, not to a rounding
        // remainder.
        QCOMPARE(vlJanela->Ocupacao().PesoCarga, 0.0);
        // The other carrier: its drivers and trucks, and the truck's figures.
        escolher(vlJanela->cbbTransportadora, QStringLiteral("EXPRESSO CAMPOS GERAIS"));
        QCOMPARE(vlJanela->cbbMotorista->currentText(), QStringLiteral("FRANCISCO DAS CHAGAS LIMA"));
        QCOMPARE(vlJanela->cbbCaminhao->count(), 2);
        escolher(vlJanela->cbbCaminhao, QStringLiteral("PQL-3E58 | TRUCK BAU"));
        // The capacity label follows the truck chosen, here the 12 tonne truck of the second
        // carrier.
        QCOMPARE(vlJanela->lblCapacidadeCaminhao->text(), QStringLiteral("Capacidade do Caminhão: 12.000,000kg"));
        SalvarImagem(vlJanela, QStringLiteral("nova-carga"));
    }

    // A customer moved to another route since the load was saved is painted in the legend's
    // colour, and so are its orders; the route's own customers are not.
    void rotaAlterada()
    {
        // Customer 2 is moved before the window opens, so load 1 of route 2 is read with a
        // customer that now belongs to route 3.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCliente SET cdRota = 3 WHERE cdCliente = 2"));
        abrir();
        abrirCarga(1);
        const TProxyRowSet &clientes = *vlJanela->grdClientes->Proxy();
        QVERIFY(clientes.rowCount() > 1);
        for (int i = 0; i < clientes.rowCount(); ++i) {
            // Column 2 of the customers grid is the painted one; a cell with no background gives
            // an invalid value, read as not painted.
            const QVariant cor = clientes.index(i, 2).data(Qt::BackgroundRole);
            const bool pintada = cor.isValid() && cor.value<QBrush>().color() == TfrmCargaCadastrar::CorRotaAlterada;
            // The comparison holds in both directions: customer 2 must be painted and every other
            // customer must not.
            QCOMPARE(pintada, clientes.Valor(i, QStringLiteral("cdCliente")).toInt() == 2);
        }
        const int saida = int(coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida")).indexOf(100014));
        QVERIFY(saida >= 0);
        // In the orders grid the colour is on column 1 of the order's row.
        QCOMPARE(vlJanela->cdsSaidas->index(saida, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
                 TfrmCargaCadastrar::CorRotaAlterada);
    }

    // Ticking past the truck's capacity turns the weight label and bar red; unticking, black.
    // A truck of capacity 0 never does.
    void capacidade_data()
    {
        QTest::addColumn<qint64>("gramas");
        QTest::addColumn<bool>("excede");
        QTest::newRow("1 g") << qint64(1) << true;
        // With capacity 0 the weight is never flagged as too high and the bar stays at 0.
        QTest::newRow("sem capacidade") << qint64(0) << false;
    }

    void capacidade()
    {
        QFETCH(qint64, gramas);
        QFETCH(bool, excede);
        // With 1 stored as capacity, any order with weight goes over it.
        dmPrincipal->ExecutarTexto(
            QStringLiteral("UPDATE tbTransportadoraCaminhao SET Capacidade = %1 WHERE cdCaminhao = 1").arg(gramas));
        abrir();
        novaCargaFiltrada();
        // Ticking order 100011 alone is enough to pass a capacity of 1.
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        QCOMPARE(vermelho(vlJanela->lblPesoCarga), excede);
        QCOMPARE(vlJanela->Ocupacao().PesoExcedido(), excede);
        QCOMPARE(vlJanela->pbPeso->styleSheet().contains(QStringLiteral("#d62828")), excede);
        // Over capacity the bar is expected to stay at 100, and with capacity 0 at 0, not at a
        // percent of a zero division.
        QCOMPARE(vlJanela->pbPeso->value(), excede ? 100 : 0);
        // Only weight is tested against the truck here; the volume label stays black.
        QVERIFY(!vermelho(vlJanela->lblVolumeCarga));
        SalvarImagem(vlJanela, QStringLiteral("capacidade-%1").arg(gramas));
        // A second click on the same row unticks it, and the weight label turns back from red.
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        QVERIFY(!vermelho(vlJanela->lblPesoCarga));
    }

    // A new load saved: its code and status in the window, its orders and selections stored,
    // idle again; opened again it shows what was saved.
    void salvarNova()
    {
        abrir();
        novaCargaFiltrada();
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100006);
        clicar(aSalvar);
        // QTRY_COMPARE is used because the save reports its success after the click returns.
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QVERIFY(mensagens(QStringLiteral("Erro")).isEmpty());
        const qint64 codigo = escalar(QStringLiteral("SELECT MAX(cdCarga) FROM tbCarga"));
        // The demo holds loads 1 to 7, so a new code has to be above 7.
        QVERIFY(codigo > 7);
        QCOMPARE(vlJanela->edtCodigoCarga->text(), QString::number(codigo));
        QCOMPARE(vlJanela->edtStatusCarga->text(), QStringLiteral("Cadastrada"));
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aPesquisar}));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCarga FROM tbSaida WHERE cdSaida = 100006")), codigo);
        // Order 100011 was listed but not ticked, so the save leaves it without a load.
        QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100011")), qint64(0));
        QCOMPARE(escalar(QStringLiteral("SELECT cdMotorista FROM tbCarga WHERE cdCarga = :p"), {codigo}), qint64(1));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCaminhao FROM tbCarga WHERE cdCarga = :p"), {codigo}), qint64(1));
        // Both ticked customers are stored, even customer 11, whose order did not go on the load.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaCliente WHERE cdCarga = :p"), {codigo}), qint64(2));
        Digitar(vlJanela->edtCodigoCarga, QString::number(codigo));
        // Reopened, the new load has status Cadastrada, so it can still be saved and deleted.
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aExcluir, aPesquisar}));
        // Customers come back ticked by the orders the load holds.
        QCOMPARE(marcados(vlJanela->grdClientes, QStringLiteral("cdCliente")), QList<qint64>{6});
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), QList<qint64>{100006});
    }

    // Over the truck's capacity the save asks first; No saves nothing.
    // Saving over the truck's capacity asks first. Yes as a user without the function that
    // allows it asks for a supervisor, whom the audit row then names after its own text.
    void salvarAcimaDaCapacidade_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("supervisor");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("observacao");
        // Each row gives the user, the queued answers, the supervisor code the authorizer returns,
        // the error expected and the audit text expected; user 3 has one answer more queued than
        // user 1, and supervisor code 0 means no authorization is given.
        QTest::newRow("não") << 1 << QList<bool>{false} << 0 << "Operação cancelada!" << "";
        QTest::newRow("sim") << 1 << QList<bool>{true} << 0 << "" << "Cadastro de nova Carga";
        QTest::newRow("sim, com o supervisor") << 3 << QList<bool>{true, true} << 2 << ""
                                               << "Cadastro de nova Carga - Autorizado por: 2 - MARIA APARECIDA SOUZA";
        QTest::newRow("sim, sem autorização") << 3 << QList<bool>{true, true} << 0
                                              << "Operação cancelada!\rUsuário sem permissão." << "";
    }

    void salvarAcimaDaCapacidade()
    {
        QFETCH(int, usuario);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, supervisor);
        QFETCH(QString, erro);
        QFETCH(QString, observacao);
        // A capacity of 1 makes the single order ticked below enough to go over the truck's
        // capacity.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbTransportadoraCaminhao SET Capacidade = 1 WHERE cdCaminhao = 1"));
        // JOAO PEREIRA (profile 3) may make loads, but not above the truck's capacity.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (3, 29)"));
        // The main window is opened for the row's user, so abrir, which always uses user 1, is not
        // used here.
        AbrirPrincipal(usuario, {1150, 760});
        vlJanela = vlPrincipal->Abrir<TfrmCargaCadastrar>();
        vlJanela->ValidarAcesso();
        novaCargaFiltrada();
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        // Answers, supervisor code and the save must come in this order, since the question and
        // the authorization are asked during the save.
        vlPrincipal->mensagens.respostas = respostas;
        vlPrincipal->autorizador.codigo = supervisor;
        clicar(aSalvar);
        // Only the first question is compared, through value(0), which gives an empty text if no
        // question was asked.
        QTRY_COMPARE(mensagens(QStringLiteral("Pergunta")).value(0),
                     QStringLiteral("Operação não permitida!\r\nO Peso da Carga está acima da capacidade do "
                                    "Caminhão.\r\nDeseja salvar a Carga assim mesmo?"));
        // Only the user without the function that allows it triggers an authorization request;
        // user 1 never does.
        QCOMPARE(vlPrincipal->autorizador.pedidos, usuario == 1 ? 0 : 1);
        if (erro.isEmpty()) {
            QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
            const qint64 carga = escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100011"));
            QVERIFY(carga > 7);
            RowSet historico = dmPrincipal->GetDataSet(
                QStringLiteral("SELECT cdUsuario, Observacao FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = %1").arg(carga), {});
            // Exactly one audit row is written for function 29 and the new load, and it names the
            // user who saved, not the supervisor.
            QCOMPARE(historico.QuantidadeLinhas(), 1);
            QCOMPARE(historico.Inteiro(0, QStringLiteral("cdUsuario")), qint64(usuario));
            QCOMPARE(historico.Texto(0, QStringLiteral("Observacao")), observacao);
        } else {
            QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmCargaCadastrar] ") + erro});
            // A refused save stores nothing, so the demo's 7 loads are still the only ones.
            QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), qint64(7));
            // The window stays in the making state, so the person can change the load and save
            // again.
            QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aPesquisar}));
        }
    }

    // An order another workstation put in its load meanwhile: the save is refused, nothing is
    // stored, and the list is read again without it, the other tick kept.
    void saidaTomadaPorOutraCarga()
    {
        abrir();
        novaCargaFiltrada();
        // Both orders are ticked before the other workstation's change, so the refusal must come
        // from the database's state at save time.
        QTest::mouseClick(vlJanela->chkTodosSaidas, Qt::LeftButton);
        // Putting 100006 in load 1 directly in the table plays the part of another workstation.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 1 WHERE cdSaida = 100006"));
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        // The error names the order taken, so the person can tell which one was dropped.
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().contains(QStringLiteral("100006")),
                 qPrintable(mensagens(QStringLiteral("Erro")).first()));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), qint64(7));
        QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100011")), qint64(0));
        // After the refusal the list is read again: only 100011 remains, and its tick is kept.
        QCOMPARE(coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida")), QList<qint64>{100011});
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), QList<qint64>{100011});
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aPesquisar}));
        // The person saves again what is left.
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        // The second save needs no other action and puts 100011 on a new load with a code above 7.
        QVERIFY(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100011")) > 7);
    }

    // Deleting an open load, and a loaded one whose volumes go back to the expedition.
    void excluir_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<qint64>("saida");
        QTest::newRow("cadastrada") << 1 << qint64(100014);
        QTest::newRow("carregada") << 5 << qint64(100020);
    }

    void excluir()
    {
        QFETCH(int, carga);
        QFETCH(qint64, saida);
        abrir();
        abrirCarga(carga);
        // The queued Yes answers the delete confirmation.
        vlPrincipal->mensagens.respostas = {true};
        clicar(aExcluir);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro excluído com sucesso!")});
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga WHERE cdCarga = :p"), {carga}), qint64(0));
        // Deleting the load frees its order, which goes back to having no load.
        QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :p"), {saida}), qint64(0));
        // Only the loaded load's two volumes have their status checked; both must read 7
        // afterwards.
        if (carga == 5)
            QCOMPARE(statusDosVolumes(saida), (QList<int>{7, 7}));
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aPesquisar}));
        QVERIFY(vlJanela->edtCodigoCarga->text().isEmpty());
        // After the delete the window is idle again, with the code field and the orders grid
        // emptied.
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
    }

    // The manifest of a delivered load: its row with the frozen measures, its customers from the
    // route's last stop to the first, its orders by code; the grids keep their own order.
    void dadosDoManifesto()
    {
        // Order 100014 (customer 2, the route's first stop) also went on load 7 (customer 19, stop 7).
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 7 WHERE cdSaida = 100014"));
        abrir();
        abrirCarga(7);
        // The grid's order is taken before the report data is built, so the last check can show
        // that building it leaves the grid's order as it was.
        const QList<qint64> ordemDaGrade = coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida"));
        const TDadosRelatorio dados = vlJanela->DadosDoManifesto();
        const RowSet &carga = *dados.Procurar(QStringLiteral("dscCargaCarga"));
        QCOMPARE(carga.QuantidadeLinhas(), 1);
        QCOMPARE(carga.Inteiro(0, QStringLiteral("cdCarga")), qint64(7));
        QCOMPARE(carga.Texto(0, QStringLiteral("nmRota")), QStringLiteral("CENTRO-SUL"));
        QCOMPARE(carga.Texto(0, QStringLiteral("nmTransportadora")), QStringLiteral("TRANSPORTADORA RIO VERDE LTDA"));
        QCOMPARE(carga.Texto(0, QStringLiteral("Placa")), QStringLiteral("RHX-2B45"));
        QCOMPARE(carga.Texto(0, QStringLiteral("nmCaminhao")), QStringLiteral("TOCO BAU"));
        // These are the load's frozen measures, not sums of the current orders; QCOMPARE on
        // doubles compares them with a fuzzy tolerance.
        QCOMPARE(carga.Real(0, QStringLiteral("VolumeCarga")), 0.18756);
        QCOMPARE(carga.Real(0, QStringLiteral("PesoCarga")), 149.64);
        const RowSet &clientes = *dados.Procurar(QStringLiteral("dscCargaClientes"));
        QList<qint64> codigos;
        for (int i = 0; i < clientes.QuantidadeLinhas(); ++i)
            codigos << clientes.Inteiro(i, QStringLiteral("cdCliente"));
        // Customer 19, at the route's seventh stop, comes before customer 2, at its first.
        QCOMPARE(codigos, (QList<qint64>{19, 2}));
        const RowSet &saidas = *dados.Procurar(QStringLiteral("dscCargaSaidas"));
        QCOMPARE(saidas.QuantidadeLinhas(), 2);
        // The orders come by code ascending, 100014 before 100022, whatever order the grid shows.
        QCOMPARE(saidas.Inteiro(0, QStringLiteral("cdSaida")), qint64(100014));
        QCOMPARE(saidas.Inteiro(1, QStringLiteral("cdSaida")), qint64(100022));
        QCOMPARE(coluna(*vlJanela->cdsSaidas, QStringLiteral("cdSaida")), ordemDaGrade);
    }

    // Imprimir shows the manifest of a delivered load in the preview; its PDF holds the load's
    // frozen measures, its customers from the route's last stop to the first, its orders by code.
    void manifesto()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 7 WHERE cdSaida = 100014"));
        // The program's folder with the report project it ships.
        QTemporaryDir pasta;
        // The macro gives the folder holding the report project, which is copied so the window
        // finds it in the folder passed to abrir.
        QVERIFY(QFile::copy(QStringLiteral(VEXO_DIR_RELATORIOS "/VexoWMS.rav"), pasta.filePath(QStringLiteral("VexoWMS.rav"))));
        abrir(pasta.path());
        abrirCarga(7);
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        // The preview is created after the click returns, so the check polls for it, and on
        // timeout it prints any errors collected.
        QTRY_VERIFY2((previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()) != nullptr,
                     qPrintable(mensagens(QStringLiteral("Erro")).join(QLatin1Char('\n'))));
        QVERIFY(previa->isVisible());
        SalvarImagem(previa, QStringLiteral("manifesto-previa"));
        // The file name is queued before the export, as the answer the save dialog will give.
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("manifesto.pdf"));
        TExportadorPdf pdf;
        previa->Exportar(pdf);
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        apoio::GuardarParaVer(vlPrincipal->arquivos.resposta);
        QString erro;
        // An empty text means the PDF could not be read, and the reason comes back in erro.
        const QString texto = apoio::TextoPdf(vlPrincipal->arquivos.resposta, &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        QVERIFY(texto.contains(QStringLiteral("Manifesto de Carga")));
        // The frozen volume 0,18756 m³ prints with three decimals as 0,188, and the weight 149,64
        // kg as 149,640.
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Volume \\(m³\\):\\s+0,188"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Peso \\(kg\\):\\s+149,640"))));
        QVERIFY(texto.contains(QStringLiteral("Usuário: 1 - ADMINISTRADOR")));
        // Customer 19 (stop 7) before customer 2 (stop 1); order 100014 before 100022.
        const qsizetype ultimaParada = texto.indexOf(QRegularExpression(QStringLiteral("\\b19\\s")));
        const qsizetype primeiraParada = texto.indexOf(QRegularExpression(QStringLiteral("\\s2\\s+DROGARIA")));
        // Requiring a position above 0 also fails the check when the last stop's code is not found
        // at all.
        QVERIFY2(ultimaParada > 0 && primeiraParada > ultimaParada, qPrintable(texto));
        QVERIFY(texto.indexOf(QStringLiteral("100014")) < texto.indexOf(QStringLiteral("100022")));
        previa->close();
    }

    // A departed load's orders go to the spreadsheet the person names.
    void exportar()
    {
        QTemporaryDir pasta;
        abrir();
        abrirCarga(6);
        // The spreadsheet path is queued as the save dialog's answer before Exportar asks for it.
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("carga6.xls"));
        clicar(aExportar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        QFile arquivo(vlPrincipal->arquivos.resposta);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The file is read as UTF-16 little endian text, and both the order code and a column
        // title must appear in it.
        const QString texto = QStringDecoder(QStringDecoder::Utf16LE).decode(arquivo.readAll());
        QVERIFY(texto.contains(QStringLiteral("100021")));
        QVERIFY(texto.contains(QStringLiteral("Qtd. Volumes")));
        // After the export the grid's current row is expected to be the first row.
        QCOMPARE(vlJanela->dbgSaidas->currentIndex().row(), 0);
    }

    // Cancelar asks; Yes returns to idle with the window cleared.
    void cancelar()
    {
        abrir();
        novaCargaFiltrada();
        vlPrincipal->mensagens.respostas = {true};
        clicar(aCancelar);
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aPesquisar}));
        // Exactly one question is asked, the cancel confirmation, before the window clears.
        QCOMPARE(mensagens(QStringLiteral("Pergunta")), QStringList{QStringLiteral("Deseja CANCELAR a digitação?")});
        QVERIFY(vlJanela->edtCodigoRota->text().isEmpty() && vlJanela->edtNomeRota->text().isEmpty());
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
        QCOMPARE(vlJanela->grdClientes->Proxy()->rowCount(), 0);
        // Cancel also empties the carrier list, which is filled again only when a route is typed.
        QCOMPARE(vlJanela->cbbTransportadora->count(), 0);
        QCOMPARE(vlJanela->pgcCarga->currentWidget(), vlJanela->tbsFiltros);
        QCOMPARE(vlJanela->lblPesoCarga->text(), QStringLiteral("Peso da Carga: "));
        // Idle again means the load code is open to typing and the route field is closed.
        QVERIFY(vlJanela->edtCodigoCarga->isEnabled() && !vlJanela->edtCodigoRota->isEnabled());
    }

    // Two drivers of the carrier with the same name: the one the person picks is the one saved,
    // and the load opened again shows that one.
    void motoristasComOMesmoNome()
    {
        // Driver 9 belongs to carrier 1 and carries the same name as driver 1, so the two entries
        // can only be told apart by their stored code.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, "
                                                  "cdTransportadora, nmMotorista, CPF) VALUES (9, 1, 1, "
                                                  "'JOSE CARLOS DA SILVA', '11144477735')"));
        abrir();
        novaCargaFiltrada();
        // The route's default driver is still driver 1, the first of the two equal names.
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), qint64(1));
        // The second of the two equal names, as the person moves down to it.
        vlJanela->cbbMotorista->setFocus();
        // The entry is found by its code because searching by text would stop at the first of the
        // two equal names.
        const int segundo = vlJanela->cbbMotorista->findData(QVariant::fromValue(qint64(9)));
        QVERIFY(segundo >= 0);
        QCOMPARE(vlJanela->cbbMotorista->itemText(segundo), QStringLiteral("JOSE CARLOS DA SILVA"));
        // The arrow keys reach the entry as a person would, so the window's own handling of the
        // choice is what the save sees.
        while (vlJanela->cbbMotorista->currentIndex() != segundo)
            QTest::keyClick(vlJanela->cbbMotorista, vlJanela->cbbMotorista->currentIndex() < segundo ? Qt::Key_Down : Qt::Key_Up);
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        const qint64 codigo = escalar(QStringLiteral("SELECT MAX(cdCarga) FROM tbCarga"));
        // The stored driver is 9, so the choice was kept by code and not matched again by name.
        QCOMPARE(escalar(QStringLiteral("SELECT cdMotorista FROM tbCarga WHERE cdCarga = :p"), {codigo}), qint64(9));
        Digitar(vlJanela->edtCodigoCarga, QString::number(codigo));
        QTRY_VERIFY(vlJanela->vgCarga && vlJanela->vgCarga->Codigo == codigo);
        // Reopened, the drop-down lands on driver 9, not on the first entry with that name.
        QCOMPARE(vlJanela->cbbMotorista->currentData().toLongLong(), qint64(9));
    }

    // A plate of seven characters (the newer plates have no dash): the truck picked is the one
    // saved, and the load opened again shows it.
    void placaDeSeteCaracteres()
    {
        // The truck's volume is its three sides multiplied: 260 × 245 × 750 = 47775000; the plate
        // has no dash.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbTransportadoraCaminhao (cdCaminhao, cdCaminhaoStatus, "
                                                  "cdTransportadora, nmCaminhao, Placa, Altura, Largura, Comprimento, "
                                                  "Volume, Aproveitamento, Capacidade) VALUES (9, 1, 1, 'TOCO BAU', "
                                                  "'ABC1D23', 260.0, 245.0, 750.0, 47775000, 85, 6500000)"));
        abrir();
        novaCargaFiltrada();
        vlJanela->cbbCaminhao->setFocus();
        const int novo = vlJanela->cbbCaminhao->findData(QVariant::fromValue(qint64(9)));
        QVERIFY(novo >= 0);
        // The entry text is the plate and the truck name joined by " | ", the same form as for the
        // dashed plates.
        QCOMPARE(vlJanela->cbbCaminhao->itemText(novo), QStringLiteral("ABC1D23 | TOCO BAU"));
        while (vlJanela->cbbCaminhao->currentIndex() != novo)
            QTest::keyClick(vlJanela->cbbCaminhao, vlJanela->cbbCaminhao->currentIndex() < novo ? Qt::Key_Down : Qt::Key_Up);
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        const qint64 codigo = escalar(QStringLiteral("SELECT MAX(cdCarga) FROM tbCarga"));
        // The stored truck is 9, the one picked by code in the drop-down.
        QCOMPARE(escalar(QStringLiteral("SELECT cdCaminhao FROM tbCarga WHERE cdCarga = :p"), {codigo}), qint64(9));
        Digitar(vlJanela->edtCodigoCarga, QString::number(codigo));
        QTRY_VERIFY(vlJanela->vgCarga && vlJanela->vgCarga->Codigo == codigo);
        QCOMPARE(vlJanela->cbbCaminhao->currentData().toLongLong(), qint64(9));
        // The reopened load shows the seven-character plate in full.
        QCOMPARE(vlJanela->cbbCaminhao->currentText(), QStringLiteral("ABC1D23 | TOCO BAU"));
    }

    // A driver or truck made inactive after it was chosen: the save is refused, its list is read
    // again without it and the focus goes to it.
    void transporteInativado_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<qint64>("inativado");
        QTest::addColumn<QString>("erro");
        // Each row gives the update that makes the driver or truck inactive, the drop-down's
        // object name, the code made inactive and the start of the expected error.
        QTest::newRow("motorista") << "UPDATE tbTransportadoraMotorista SET cdMotoristaStatus = 2 WHERE cdMotorista = 1"
                                   << "cbbMotorista" << qint64(1) << "Motorista inválido!";
        QTest::newRow("caminhão") << "UPDATE tbTransportadoraCaminhao SET cdCaminhaoStatus = 2 WHERE cdCaminhao = 1"
                                  << "cbbCaminhao" << qint64(1) << "Caminhão inválido!";
    }

    void transporteInativado()
    {
        QFETCH(QString, sql);
        QFETCH(QString, lista);
        QFETCH(qint64, inativado);
        QFETCH(QString, erro);
        abrir();
        novaCargaFiltrada();
        marcar(vlJanela->grdSaidas, QStringLiteral("cdSaida"), 100011);
        // The status changes after the order is ticked, so the driver or truck was valid when
        // chosen and is inactive only at save time.
        dmPrincipal->ExecutarTexto(sql);
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().contains(erro), qPrintable(mensagens(QStringLiteral("Erro")).first()));
        // The drop-down is found by its object name, given in the data row.
        auto *combo = vlJanela->findChild<QComboBox *>(lista);
        // findData gives -1 because the list was read again without the inactive entry.
        QCOMPARE(combo->findData(QVariant::fromValue(inativado)), -1);
        // Focus moves to the drop-down after the error is shown, so the check polls for it.
        QTRY_VERIFY(combo->hasFocus());
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), qint64(7));
        // The refusal keeps the ticked order, so only the driver or truck has to be picked again.
        QCOMPARE(marcados(vlJanela->grdSaidas, QStringLiteral("cdSaida")), QList<qint64>{100011});
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaCadastrar)
#include "tst_frmcargacadastrar.moc"
