/*
 * Tests the order status report window against the prepared demo database, driving it the way a
 * person would: filters typed or chosen with the keyboard, the toolbar's buttons clicked, rows
 * double-clicked. Each test opens the main window as user 1 and the report inside it through
 * abrir, then checks the listed orders, the totals and legend, row colours, which toolbar buttons
 * are enabled, the spreadsheet export, the jump to the order inquiry, the customer picker and both
 * printed reports read back from PDF. init rebuilds the database before every test and cleanup
 * releases the windows, so data written by one test never reaches the next.
 */
#include "../ui/relatorio/dadosrotas.h"
#include "../ui/testejanelabanco.h"
#include "apoiosaida.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidastatus.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/rowsetmodel.h"
#include "util/versao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;

// The order status list on the demo as ADMINISTRADOR. The demo's orders are dated 8 to 13
// December 2026; order 100010 has every volume cancelled and is never listed, so with the dates
// emptied the list holds the other 21. Route 1 (BARREIRO) holds customer 1's orders 100001 (3
// volumes: 2 in box type 1, 1 closed carton) and 100013 (5: 3 and 2), 100006 (2: 1 and 1),
// 100011 (2: 1 and 1, the carton cancelled), 100017 (2 cartons) and 100021 (4: 2 and 2).
class TstFrmRelatorioSaidaStatus : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set only by abrir and cleared in cleanup, so every helper below needs abrir to have run
    // earlier in the same test.
    TfrmRelatorioSaidaStatus *vlJanela = nullptr;

    void abrir()
    {
        AbrirPrincipal(1, {1200, 760});
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioSaidaStatus>();
        // The report is placed inside the 1200x760 main window at a fixed size, so the grid's
        // visible area is the same in every run and clicks at row positions land on rows.
        vlJanela->parentWidget()->setGeometry(10, 10, 1160, 660);
    }

    // What a person does to a filter: a field's text typed over (digits only into a date, whose
    // mask puts the bars), or the item of a list chosen with the arrow keys.
    void preencher(const QString &nome, const QString &valor)
    {
        // A combo box of that name is tried first; any other name must be a line edit, or the
        // QVERIFY2 fails with the name.
        if (auto *lista = vlJanela->findChild<QComboBox *>(nome)) {
            lista->setFocus();
            // Home selects the first item, then Down moves one item per press until the text
            // matches; for "Em Expedição", the fifth entry of cbbStatus, that is Home and four
            // Downs. A text not in the list stops on the last item and the QCOMPARE fails.
            QTest::keyClick(lista, Qt::Key_Home);
            for (int i = 0; i < lista->count() && lista->currentText() != valor; ++i)
                QTest::keyClick(lista, Qt::Key_Down);
            QCOMPARE(lista->currentText(), valor);
            return;
        }
        auto *campo = vlJanela->findChild<QLineEdit *>(nome);
        QVERIFY2(campo, qPrintable(nome));
        // A masked date gets only its digits, so "10/12/26" is typed as "101226"; an empty value
        // clears the field.
        Digitar(campo, campo->inputMask().isEmpty() ? valor : SomenteDigitos(valor), Qt::Key_unknown);
    }

    // Every non-digit is removed: "31/02/26" becomes "310226".
    static QString SomenteDigitos(QString texto) { return texto.remove(QRegularExpression(QStringLiteral("\\D"))); }

    // The dates emptied, then the toolbar's search.
    void pesquisarTodas()
    {
        // Without this the dates keep today's value, and the "hoje" row of filtros shows today
        // lists nothing.
        preencher(QStringLiteral("edtDataInicial"), QString());
        preencher(QStringLiteral("edtDataFinal"), QString());
        clicar(aPesquisar);
    }

    // The cdSaida of every row, sorted ascending, so the expected lists do not depend on the
    // grid's order.
    QList<qint64> listadas() const
    {
        QList<qint64> saidas;
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            saidas << vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdSaida")).toLongLong();
        std::sort(saidas.begin(), saidas.end());
        return saidas;
    }

    void duploClique(qint64 saida)
    {
        // Localizar gives the row holding that code; a negative result means the order is not
        // listed.
        const int linha = vlJanela->cdsSaidas->Localizar(QStringLiteral("cdSaida"), saida);
        QVERIFY(linha >= 0);
        // Scrolling first keeps the row inside the viewport; a row below the visible area would
        // have a rectangle outside it and the clicks would miss.
        vlJanela->dbgSaidas->scrollTo(vlJanela->cdsSaidas->index(linha, 0));
        const QPoint centro = vlJanela->dbgSaidas->visualRect(vlJanela->cdsSaidas->index(linha, 0)).center();
        QTest::mouseClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, centro);
    }

    // "Imprimir" on the toolbar; the preview it opens written to PDF by its export, read back.
    QString imprimirEmPdf(const QTemporaryDir &pasta, const QString &nome, TfrmVisualizarRelatorio **aberta = nullptr)
    {
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        // qWaitFor polls until the preview exists or its timeout passes; with no preview the
        // result is "sem visualização: " followed by the errors shown, which the caller prints
        // when it fails.
        if (!QTest::qWaitFor([&] { return (previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()) != nullptr; }))
            return QStringLiteral("sem visualização: ") + mensagens(QStringLiteral("Erro")).join(QLatin1Char('\n'));
        if (aberta)
            *aberta = previa;
        // The file name the main window answers with when the export asks for one: a PDF named
        // after the row, inside the temporary folder.
        vlPrincipal->arquivos.resposta = pasta.filePath(nome + QStringLiteral(".pdf"));
        TExportadorPdf pdf;
        previa->Exportar(pdf);
        apoio::GuardarParaVer(vlPrincipal->arquivos.resposta);
        QString erro;
        const QString texto = apoio::TextoPdf(vlPrincipal->arquivos.resposta, &erro);
        // The extracted text, or the extraction error when no text came out.
        return texto.isEmpty() ? erro : texto;
    }

private Q_SLOTS:
    // A fresh database for every test, so the status written by coresPorStatus is gone for the
    // next row.
    void init() { PrepararBanco(); }

    void cleanup()
    {
        // vlJanela is cleared after release so no test can reach the window of the previous one.
        Liberar();
        vlJanela = nullptr;
    }

    // The filters as typed, each name=value (a list by the text of its item); the orders found,
    // or the error shown.
    void filtros_data()
    {
        QTest::addColumn<QStringList>("filtros");
        QTest::addColumn<QList<qint64>>("saidas");
        QTest::addColumn<QString>("erro");
        // Two entries with empty values, which clear both dates.
        const QStringList todas{"edtDataInicial=", "edtDataFinal="};
        // The dates stay today's (a day without orders) unless a row says otherwise.
        QTest::newRow("código ignora as datas") << QStringList{"edtCodigoSaida=100001"} << QList<qint64>{100001} << "";
        QTest::newRow("documento ignora as datas") << QStringList{"edtDocumento=480013"} << QList<qint64>{100002} << "";
        QTest::newRow("hoje") << QStringList{} << QList<qint64>{} << "";
        // All 22 demo codes except 100010, whose volumes are all cancelled: 21 orders.
        QTest::newRow("datas sem dígitos: todas")
            << todas
            << QList<qint64>{100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100011, 100012,
                             100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020, 100021, 100022}
            << "";
        QTest::newRow("um dia") << QStringList{"edtDataInicial=10/12/26", "edtDataFinal=10/12/26"}
                                << QList<qint64>{100001, 100005, 100009, 100013} << "";
        // An empty final date gives the same four orders as 10/12 to 10/12, not every order from
        // that day on, though orders up to 13/12 exist.
        QTest::newRow("só a data inicial") << QStringList{"edtDataInicial=10/12/26", "edtDataFinal="}
                                           << QList<qint64>{100001, 100005, 100009, 100013} << "";
        QTest::newRow("dois dias") << QStringList{"edtDataInicial=11/12/26", "edtDataFinal=12/12/26"}
                                   << QList<qint64>{100002, 100003, 100006, 100007, 100011, 100014, 100015, 100017, 100018,
                                                    100019, 100020}
                                   << "";
        QTest::newRow("status") << todas + QStringList{"cbbStatus=Em Expedição"}
                                << QList<qint64>{100005, 100006, 100011, 100014, 100017, 100018, 100019} << "";
        QTest::newRow("tipo") << todas + QStringList{"cbbTipo=Cross-Docking"} << QList<qint64>{100004, 100009, 100014, 100019}
                              << "";
        // Both ends of the range are included: routes 4 and 5.
        QTest::newRow("rotas") << todas + QStringList{"edtRotaInicial=4", "edtRotaFinal=5"}
                               << QList<qint64>{100004, 100005, 100009, 100016, 100019, 100020} << "";
        QTest::newRow("uma rota") << todas + QStringList{"edtRotaInicial=2"}
                                  << QList<qint64>{100002, 100007, 100012, 100014, 100022} << "";
        QTest::newRow("cliente") << todas + QStringList{"edtCodigoCliente=5"} << QList<qint64>{100005} << "";
        // The box code finds the one order whose volume is in that box.
        QTest::newRow("caixa") << todas + QStringList{"edtCaixa=1000008"} << QList<qint64>{100005} << "";
        // 31/02 is not a date; only "Data Inicial inválida!" is checked, and the grid stays empty.
        QTest::newRow("data inválida") << QStringList{"edtDataInicial=31/02/26"} << QList<qint64>{} << "Data Inicial inválida!";
        // A letter in the customer code is refused with its own message before any search.
        QTest::newRow("cliente com letra") << todas + QStringList{"edtCodigoCliente=5a"} << QList<qint64>{} << "Código inválido!";
    }

    void filtros()
    {
        QFETCH(QStringList, filtros);
        QFETCH(QList<qint64>, saidas);
        QFETCH(QString, erro);
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório de Saída - Status"));
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
        QCOMPARE(vlJanela->edtDataInicial->text(), hoje);
        QCOMPARE(vlJanela->edtDataFinal->text(), hoje);
        // Before the first search only Pesquisar is enabled.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        for (const QString &filtro : std::as_const(filtros)) {
            // Split at the first '=', so "edtDataFinal=" gives an empty value and clears the
            // field.
            const qsizetype igual = filtro.indexOf(QLatin1Char('='));
            preencher(filtro.left(igual), filtro.mid(igual + 1));
        }
        clicar(aPesquisar);
        if (!erro.isEmpty()) {
            QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
            // Only the end of the message is compared, so any text before the reason does not
            // matter.
            QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(erro), qPrintable(mensagens(QStringLiteral("Erro")).first()));
            QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
            return;
        }
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(listadas(), saidas);
        // Imprimir and Exportar are enabled only when the search listed at least one order.
        QCOMPARE(vlPrincipal->BotoesHabilitados(),
                 saidas.isEmpty() ? QList<TAtalhos>{aPesquisar} : (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
    }

    // The lists start on "Todos", then the names: types and sectors by name, statuses by code.
    void listasDosFiltros()
    {
        abrir();
        auto itens = [](const QComboBox *lista) {
            QStringList textos;
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->itemText(i);
            return textos;
        };
        QCOMPARE(itens(vlJanela->cbbTipo), (QStringList{"Todos", "Cross-Docking", "Pedido"}));
        QCOMPARE(itens(vlJanela->cbbStatus), (QStringList{"Todos", "Não Impressa", "Impressa", "Em Separação", "Em Expedição",
                                                          "Finalizado", "Cancelado"}));
        const QStringList setores = itens(vlJanela->cbbSetor);
        QCOMPARE(setores.first(), QStringLiteral("Todos"));
        QVERIFY(setores.size() > 2);
        QVERIFY(std::is_sorted(setores.cbegin() + 1, setores.cend(),
                               [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; }));
        for (const QComboBox *lista : {vlJanela->cbbTipo, vlJanela->cbbStatus, vlJanela->cbbSetor})
            QCOMPARE(lista->currentText(), QStringLiteral("Todos"));
    }

    // The grid's columns, the totals of every order but 100010 (49 volumes of the demo less its
    // 2; loaded or delivered ones: 100007's 3, 100020's 2, 100021's 4, 100022's 6; cancelled:
    // 100011's carton) and the legend.
    void colunasETotais()
    {
        abrir();
        pesquisarTodas();
        QCOMPARE(TitulosVisiveis(vlJanela->dbgSaidas),
                 (QStringList{"Saída", "Data", "Tipo", "Cd.Cliente", "Cliente", "Volumes", "Vol.Exp", "Vol.Fin", "Vol.Can",
                              "Volume(m3)", "Peso(Kg)", "Cd.Rota", "Rota"}));
        QVERIFY(vlJanela->dbgSaidas->columnWidth(0) >= 55);
        QCOMPARE(vlJanela->lblTotalSaidas->text(), QStringLiteral("Total Saídas: 21"));
        // Every volume of the other orders, read from the database: the 49 of the demo less
        // 100010's 2, that is 47.
        const qint64 volumes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume WHERE cdSaida <> 100010"));
        QCOMPARE(vlJanela->lblTotalVolumes->text(), QStringLiteral("Total Volumes: %1").arg(volumes));
        // 3 + 2 + 4 + 6 loaded or delivered volumes, from 100007, 100020, 100021 and 100022: 15.
        QCOMPARE(vlJanela->lblFinalizados->text(), QStringLiteral("Finalizados: 15"));
        // Only 100011's cancelled carton counts; 100010 is not listed, so its cancelled volumes
        // are left out.
        QCOMPARE(vlJanela->lblCancelados->text(), QStringLiteral("Cancelados: 1"));
        // Cubic metres and kilograms with three decimals, the sums of the orders' columns.
        double m3 = 0, kg = 0;
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i) {
            m3 += vlJanela->cdsSaidas->Valor(i, QStringLiteral("Volume")).toDouble();
            kg += vlJanela->cdsSaidas->Valor(i, QStringLiteral("Peso")).toDouble();
        }
        QVERIFY(m3 > 0 && kg > 0);
        // Formatted with the default QLocale, the same way the label is expected to be, so the
        // separator follows the machine's locale.
        QCOMPARE(vlJanela->lblVolume->text(), QLocale().toString(m3, 'f', 3) + QStringLiteral(" m3"));
        QCOMPARE(vlJanela->lblPeso->text(), QLocale().toString(kg, 'f', 3) + QStringLiteral(" kg"));
        // Shown as the statement gives them: six decimals of cubic metres, three of kilograms.
        const int linha = vlJanela->cdsSaidas->Localizar(QStringLiteral("cdSaida"), 100001);
        // A comma and exactly six decimals are required in the shown text of order 100001's volume
        // cell.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+,\\d{6}$"))
                    .match(vlJanela->cdsSaidas->index(linha, vlJanela->cdsSaidas->ColunaDoModelo(QStringLiteral("Volume")))
                               .data()
                               .toString())
                    .hasMatch());
        QStringList textos;
        // Every label of the window is gathered; the six status names of the legend and the two
        // measure captions must each be one of them.
        for (const QLabel *rotulo : vlJanela->findChildren<QLabel *>())
            textos << rotulo->text();
        for (const char *legenda : {"Não Impressa", "Impressa", "Em Separação", "Em Expedição", "Finalizado", "Cancelado"})
            QVERIFY2(textos.contains(QString::fromUtf8(legenda)), legenda);
        QVERIFY(textos.contains(QStringLiteral("Vol(cm3): ")) && textos.contains(QStringLiteral("Peso(Kg): ")));
    }

    // A new order code or customer code empties the list and its measures; only the search stays.
    void codigoNovoFechaOResultado_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("saída") << "edtCodigoSaida";
        QTest::newRow("cliente") << "edtCodigoCliente";
    }

    void codigoNovoFechaOResultado()
    {
        QFETCH(QString, campo);
        abrir();
        pesquisarTodas();
        QVERIFY(vlJanela->cdsSaidas->rowCount() > 0);
        QVERIFY(!vlJanela->lblVolume->text().isEmpty());
        auto *edit = vlJanela->findChild<QLineEdit *>(campo);
        edit->setFocus();
        // One character in either code field is enough; no search follows.
        QTest::keyClicks(edit, QStringLiteral("1"));
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
        QCOMPARE(vlJanela->lblVolume->text(), QString());
        QCOMPARE(vlJanela->lblPeso->text(), QString());
        QCOMPARE(vlJanela->lblTotalSaidas->text(), QStringLiteral("Total Saídas: 0"));
        // Clearing the result also disables Imprimir and Exportar.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
    }

    // Each row takes the colour of its order's status.
    void coresPorStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QColor>("cor");
        // Status 1 is plain white; the others are given as RGB triples.
        QTest::newRow("1 não impressa") << 1 << QColor(Qt::white);
        QTest::newRow("2 impressa: ciano claro") << 2 << QColor(157, 255, 255);
        QTest::newRow("3 em separação") << 3 << QColor(255, 255, 168);
        QTest::newRow("4 em expedição: pêssego") << 4 << QColor(255, 202, 149);
        QTest::newRow("5 finalizado") << 5 << QColor(174, 255, 174);
        QTest::newRow("6 cancelado") << 6 << QColor(254, 129, 122);
    }

    void coresPorStatus()
    {
        QFETCH(int, status);
        QFETCH(QColor, cor);
        // Written before the window opens, so the search reads the new status from the database.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = %1 WHERE cdSaida = 100001").arg(status));
        abrir();
        preencher(QStringLiteral("edtCodigoSaida"), QStringLiteral("100001"));
        clicar(aPesquisar);
        QCOMPARE(listadas(), QList<qint64>{100001});
        const TProxyRowSet &linhas = *vlJanela->cdsSaidas;
        // Every column of the row has the colour, not only the first.
        for (int coluna = 0; coluna < linhas.columnCount(); ++coluna)
            QCOMPARE(linhas.index(0, coluna).data(Qt::BackgroundRole).value<QColor>(), cor);
    }

    // Exports every listed order to the file the main window answers with, then reads the sheet
    // back.
    void exportar()
    {
        QTemporaryDir pasta;
        abrir();
        pesquisarTodas();
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("saidas.xml"));
        clicar(aExportar);
        // Retried until the success message appears, since it can arrive from the event loop after
        // the click.
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        const QString conteudo = LerPlanilhaExportada(vlPrincipal->arquivos.resposta);
        // The grid's column title, the highest order code and a customer name must each be a whole
        // cell value, between '>' and '<'.
        QVERIFY(conteudo.contains(QStringLiteral(">Vol.Exp<")));
        QVERIFY(conteudo.contains(QStringLiteral(">100022<")));
        QVERIFY(conteudo.contains(QStringLiteral(">SUPERMERCADO BOM PRECO<")));
    }

    // A double-click shows the row's order in the order inquiry; another reuses that window.
    void duploCliqueAbreASaida()
    {
        abrir();
        pesquisarTodas();
        duploClique(100005);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        // TrazerJanela finds the inquiry by its key, so it is the window the double-click opened.
        auto *consulta = qobject_cast<TfrmRelatorioSaida *>(vlPrincipal->TrazerJanela(TfrmRelatorioSaida::ChaveJanela()));
        QVERIFY(consulta);
        QCOMPARE(consulta->edtCodigoSaida->text(), QStringLiteral("100005"));
        QCOMPARE(consulta->edtCliente->text(), QStringLiteral("FARMACIA SANTA LUZIA"));
        // The status window is made active again; afterwards the inquiry is active, so the second
        // double-click brought it back to the front.
        vlPrincipal->area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(vlJanela->parentWidget()));
        duploClique(100013);
        // Still two subwindows: the second double-click reused the inquiry rather than opening
        // another.
        QCOMPARE(vlPrincipal->area->subWindowList().size(), 2);
        QCOMPARE(consulta->edtCodigoSaida->text(), QStringLiteral("100013"));
        QCOMPARE(vlPrincipal->area->activeSubWindow()->widget(), consulta);
    }

    // "..." finds the customer by name; the search then lists only its orders.
    void clientePeloDialogo()
    {
        abrir();
        // The next search dialog is set to search "Nome" for "SANTA LUZIA" and return the row
        // whose cdCliente is 5.
        EscolherNaProximaPesquisa(QStringLiteral("Nome"), QStringLiteral("SANTA LUZIA"), QStringLiteral("cdCliente"), 5);
        QTest::mouseClick(vlJanela->btnPesquisarCliente, Qt::LeftButton);
        // Waited for, since the choice is applied after the dialog's own event loop ends.
        QTRY_COMPARE(vlJanela->edtCliente->text(), QStringLiteral("FARMACIA SANTA LUZIA"));
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QStringLiteral("5"));
        // The dialog gone, the desktop gives the keyboard back to the main window.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        vlPrincipal->activateWindow();
        pesquisarTodas();
        // pesquisarTodas clears only the dates, so the customer chosen above still filters.
        QCOMPARE(listadas(), QList<qint64>{100005});
    }

    // The two printed reports of every order, as PDF. The consolidated one by customer code:
    // customer 1's line (2 orders, 8 volumes, none finished or cancelled) with its orders only
    // when "Gerar Relatório Analítico" is ticked. The forecast by route, landscape: route 1 closed
    // by its 16 volumes, 9 of them closed cartons and 7 in boxes, with two decimals. In both a
    // customer's orders go by date: customer 6's 100017 (11/12 08:10) before 100006 (13:35).
    void imprimir_data()
    {
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<bool>("analitico");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QStringList>("ordem");
        const QStringList consolidado{"Saídas - Status (Análise Consolidada)", "Cliente", "Rota", "Saídas", "Vlm(s)", "Finaliz",
                                      "Cancelado", "Vol(m3)", "Peso(kg)", "FARMACIA SANTA LUZIA"};
        QTest::newRow("consolidado dobrado") << false << false << consolidado << QStringList{"100001", "100013", "Em Separação"}
                                             << "\\b1\\s+SUPERMERCADO BOM PRECO\\s+BARREIRO\\s+2\\s+8\\s+0\\s+0\\s"
                                             << QStringList{"SUPERMERCADO BOM PRECO", "DROGARIA SAO JOSE", "PADARIA PAO DOURADO"};
        QTest::newRow("consolidado analítico") << false << true << consolidado + QStringList{"100001", "100013", "Em Separação"}
                                               << QStringList{} << "100013\\s+10/12/26\\s+Pedido\\s+Em Separação\\s+5\\s+0\\s+0\\s+0\\s"
                                               << QStringList{"100001", "100013", "DROGARIA SAO JOSE", "100002", "100017", "100006"};
        QTest::newRow("previsão") << true << false
                                  << QStringList{"Previsão para Geração de Cargas", "Total por Saída", "Cxa Fechada", "Fracionados",
                                                 "Rota:", "100001", "100022", "Fechamento da Rota: CENTRO-SUL"}
                                  << QStringList{"Análise Consolidada"}
                                  << "Fechamento da Rota: BARREIRO\\s+18,00\\s+\\S+\\s+\\S+\\s+9,00\\s+\\S+\\s+\\S+\\s+9,00\\s"
                                  << QStringList{"100001", "100013", "100017", "100006", "100011", "100021", "Fechamento da Rota: BARREIRO",
                                                 "100002"};
    }

    void imprimir()
    {
        QFETCH(bool, previsao);
        QFETCH(bool, analitico);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        QFETCH(QString, linha);
        QFETCH(QStringList, ordem);
        QTemporaryDir pasta;
        abrir();
        pesquisarTodas();
        if (previsao)
            QTest::mouseClick(vlJanela->ChkPrevGerarCarga, Qt::LeftButton);
        if (analitico)
            QTest::mouseClick(vlJanela->ChkSintetico, Qt::LeftButton);
        TfrmVisualizarRelatorio *previa = nullptr;
        // The PDF is named after the data row, so each row leaves its own file.
        const QString texto = imprimirEmPdf(pasta, QString::fromUtf8(QTest::currentDataTag()), &previa);
        QVERIFY2(previa, qPrintable(texto));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        // The page orientation is read from the report's description, not from the PDF.
        QCOMPARE(previa->Relatorio().Descricao().pagina.orientacao,
                 previsao ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Every page: the product line and title on top, module, version and user at the foot.
        const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(!paginas.isEmpty());
        for (const QString &pagina : paginas) {
            QVERIFY(pagina.contains(QStringLiteral("Norv - W.M.S.")));
            QVERIFY(pagina.contains(previsao ? QStringLiteral("Previsão para Geração de Cargas")
                                             : QStringLiteral("Saídas - Status (Análise Consolidada)")));
            QVERIFY(pagina.contains(QStringLiteral("Módulo: Vexo WMS - Expedição")));
            QVERIFY(pagina.contains(QStringLiteral("Versão: ") + VersaoExe()));
            QVERIFY(pagina.contains(QStringLiteral("Usuário: ADMINISTRADOR")));
        }
        for (const QString &presente : std::as_const(presentes))
            QVERIFY2(texto.contains(presente), qPrintable(presente + QStringLiteral("\n") + texto));
        for (const QString &ausente : std::as_const(ausentes))
            QVERIFY2(!texto.contains(ausente), qPrintable(ausente + QStringLiteral("\n") + texto));
        QVERIFY2(texto.contains(QRegularExpression(linha)), qPrintable(linha + QStringLiteral("\n") + texto));
        qsizetype onde = 0;
        // Each string is searched from where the previous one was found, so it must appear at or
        // after that point; one missing or out of place fails with the full text.
        for (const QString &proximo : std::as_const(ordem)) {
            onde = texto.indexOf(proximo, onde);
            QVERIFY2(onde >= 0, qPrintable(proximo + QStringLiteral(" fora de ordem\n") + texto));
        }
        previa->close();
    }

    // A report that cannot be prepared is reported with its reason, not passed over: here the
    // list's rows have lost the customer's volume total that the consolidated report prints.
    void erroAoImprimirEMostrado()
    {
        abrir();
        pesquisarTodas();
        // A copy of the grid's rows is built with every column except TotVolCli, matched without
        // regard to case, each row keeping its other values in the same order.
        const RowSet &linhas = vlJanela->grdSaidas->Modelo()->rowSet();
        RowSet sem;
        QList<int> colunas;
        for (int c = 0; c < linhas.QuantidadeColunas(); ++c) {
            if (linhas.Coluna(c).nome.compare(QStringLiteral("TotVolCli"), Qt::CaseInsensitive) != 0) {
                sem.AdicionarColuna(linhas.Coluna(c));
                colunas << c;
            }
        }
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            QList<QVariant> valores;
            for (const int c : std::as_const(colunas))
                valores << linhas.Valor(i, c);
            sem.AdicionarLinha(valores);
        }
        // The reduced copy replaces the grid's rows, so printing reads rows without that column.
        vlJanela->grdSaidas->Carregar(sem);
        clicar(aImprimir);
        // Exactly one error, and it names the missing column.
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().contains(QStringLiteral("TotVolCli")),
                 qPrintable(mensagens(QStringLiteral("Erro")).first()));
        // No preview was opened after the failure.
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
        // The wait window is gone and the list can be used again.
        QTRY_VERIFY(vlPrincipal->isEnabled());
        clicar(aPesquisar);
        // A new search fills the grid with all 21 orders again.
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 21);
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioSaidaStatus)
#include "tst_frmrelatoriosaidastatus.moc"
