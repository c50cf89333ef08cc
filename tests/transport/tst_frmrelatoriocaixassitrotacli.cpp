/*
 * Tests the box situation report by route and customer: the window opened in the main form, its
 * route and customer lookups by code, the date checks, the result grid, the printed preview read
 * back as PDF text, the spreadsheet export, and the separate status tracking report. Each slot
 * reaches the window through abrir, which fixes the size of the main form and of the window's
 * parent. pesquisar and imprimir first reactivate the main form and wait for it before typing or
 * clicking. init adds one box and one volume on top of the report fixture, and vlPasta holds the
 * PDF and export files the slots write.
 */
#include "../boxes/apoiorelatoriocaixas.h"
#include "../outbound/apoioanalise.h"
#include "boxes/caixa.h"
#include "boxes/frmqrpcaixastatus.h"
#include "transport/frmrelatoriocaixassitrotacli.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "util/versao.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoioanalise;

// The box reports on the demo with the boxes of the reports' fixture, and one more at the store
// of customer 9211 (box 9900009, order 992101), so that route 921 prints two customers: 9211
// with one box and 9212 with two; route 922 prints 9221 with one box in transit.
class TstFrmRelatorioCaixasSitRotaCli : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set by abrir and cleared in cleanup; every slot that uses it calls abrir first, while
    // rastreamento never touches it.
    TFrmRelatorioCaixasSitRotaCli *vlJanela = nullptr;
    // Temporary folder for the PDF and spreadsheet files; it lives as long as the test object, so
    // all slots write into the same folder under distinct file names.
    QTemporaryDir vlPasta;

    void abrir()
    {
        AbrirPrincipal(1, {1300, 760});
        vlJanela = vlPrincipal->Abrir<TFrmRelatorioCaixasSitRotaCli>();
        // The window is sized through its parent, at a fixed 1250 by 640 from the origin, which
        // gives a set size for the column width check and the saved images.
        vlJanela->parentWidget()->setGeometry(0, 0, 1250, 640);
    }

    void voltar()
    {
        vlPrincipal->activateWindow();
        // A failed wait here returns only from voltar; the QVERIFY records the failure but the
        // caller goes on with its typing and clicks.
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
    }

    // The fixture's period (its orders are of March 2027; the demo's are older), then Pesquisar.
    void pesquisar(const QString &inicio = QStringLiteral("01032027"), const QString &fim = QString())
    {
        voltar();
        // An empty fim leaves the final date empty; the defaults search from the fixture's first
        // day, 01/03/2027, with no end.
        Digitar(vlJanela->edtDataInicial, inicio, Qt::Key_unknown);
        Digitar(vlJanela->edtDataFinal, fim, Qt::Key_unknown);
        clicar(aPesquisar);
    }

    TfrmVisualizarRelatorio *imprimir()
    {
        voltar();
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        // QTRY_VERIFY2 returns from the function it sits in when it fails, so it is wrapped in a
        // lambda called at once: on timeout only the lambda returns, previa stays null and the
        // caller's QVERIFY(previa) reports it, with the error messages shown meanwhile as the
        // failure text.
        [&] { QTRY_VERIFY2((previa = previaAberta(*vlPrincipal)), qPrintable(mensagens(QStringLiteral("Erro")).join('\n'))); }();
        return previa;
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        apoiorelatoriocaixas::montarCenario();
        // Inserted after montarCenario so that order 992101 already exists; the volume row below
        // ties the new box to that order as its volume number 4.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (9900009, 1, 3)"));
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, "
                                               "cdCaixa) VALUES (9921014, 992101, 4, 1, 10, 9900009)"));
    }

    void cleanup()
    {
        Liberar();
        // Cleared so that no slot can reach the window of an earlier test after Liberar.
        vlJanela = nullptr;
    }

    // Route and customer read by their codes when the field is left; a new route code clears
    // the customer and the result; the search lists the boxes by route, customer, day and status.
    void pesquisaPorRotaECliente()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatórios - Caixas - Situação por Rota/Cliente"));
        // Before any search only Pesquisar is enabled; a result with rows also enables Imprimir
        // and Exportar.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        Digitar(vlJanela->EdtCdRota, QStringLiteral("921"));
        // QTRY because the route name is only read when the code field is left, after events are
        // processed.
        QTRY_COMPARE(vlJanela->EdtRota->text(), QStringLiteral("ZZ CAIXAS A"));
        pesquisar();
        // Three rows for route 921 from 01/03/2027 on: one for 9211 and two for 9212, whose two
        // boxes fall on different days, as the print test shows.
        QTRY_COMPARE(vlJanela->cdsSitCaixa->rowCount(), 3);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgSitCaixa),
                 (QStringList{"Cód.Rota", "Rota", "Cód.Cliente", "Cliente", "Dt.Saída", "Status", "Qtd.Caixas"}));
        QVERIFY(vlJanela->dbgSitCaixa->columnWidth(0) >= 50);
        QCOMPARE(vlJanela->cdsSitCaixa->Valor(0, QStringLiteral("NmCliente")).toString(), QStringLiteral("ZZ LOJA A1"));

        Digitar(vlJanela->EdtCdCliente, QStringLiteral("9212"));
        QTRY_COMPARE(vlJanela->edtCliente->text(), QStringLiteral("ZZ LOJA A2"));
        // Choosing a customer empties the previous result before any new search.
        QCOMPARE(vlJanela->cdsSitCaixa->rowCount(), 0);
        // Now only the final date 01/03/2027 is given, so just the first day counts: one row, with
        // one box, for customer 9212.
        pesquisar(QString(), QStringLiteral("01032027"));
        QTRY_COMPARE(vlJanela->cdsSitCaixa->rowCount(), 1);
        QCOMPARE(vlJanela->cdsSitCaixa->Valor(0, QStringLiteral("QtdCxa")).toInt(), 1);

        // Another route: the customer goes with the old one.
        Digitar(vlJanela->EdtCdRota, QStringLiteral("922"));
        // Checked without waiting: the customer code and name are already empty once the new route
        // code is typed, while the new route name is only read after.
        QCOMPARE(vlJanela->EdtCdCliente->text(), QString());
        QCOMPARE(vlJanela->edtCliente->text(), QString());
        QTRY_COMPARE(vlJanela->EdtRota->text(), QStringLiteral("ZZ CAIXAS B"));
        QCOMPARE(vlJanela->cdsSitCaixa->rowCount(), 0);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // A date that is no date is named, with the focus back in it; nothing found says so and
    // clears the route (and with it the customer).
    void recusas_data()
    {
        // The data rows: an empty mensagem marks a case with no error, and an empty campo marks a
        // case where no field gets the focus and the route code is cleared instead.
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        // Read as day, month and year, as 01032027 is 1 March 2027, this date has day 32 and month
        // 13.
        QTest::newRow("data inicial") << "921" << "32132027" << "" << "Data Inicial inválida!" << "edtDataInicial";
        QTest::newRow("data final") << "921" << "01032027" << "310227" << "Data Final inválida!" << "edtDataFinal";
        // A start in 2030 lies after every fixture order, so the search finds nothing and shows
        // the message with the window's class name.
        QTest::newRow("nada encontrado") << "921" << "01012030" << ""
                                         << "[TFrmRelatorioCaixasSitRotaCli] Não encontramos dados da pesquisa!!!" << "";
        // A code with a letter reads no route name, and the search then runs over every route.
        QTest::newRow("rota com letras") << "9x1" << "01032027" << "" << "" << "";
    }

    void recusas()
    {
        QFETCH(QString, rota);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        abrir();
        Digitar(vlJanela->EdtCdRota, rota);
        // Only 921 names a route in these rows; for every other code the route name must stay
        // empty.
        QTRY_VERIFY(vlJanela->EdtRota->text().isEmpty() == (rota != QStringLiteral("921")));
        pesquisar(inicio, fim);
        if (mensagem.isEmpty()) {
            // Letters are no route: every route.
            QTRY_COMPARE(vlJanela->cdsSitCaixa->rowCount(), 4);
            return;
        }
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{mensagem});
        if (!campo.isEmpty()) {
            // The focus goes back to the rejected date field, and the route code typed stays as it
            // was.
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), campo);
            QCOMPARE(vlJanela->EdtCdRota->text(), rota);
        } else {
            // Nothing found clears the route code too, and with it the customer.
            QCOMPARE(vlJanela->EdtCdRota->text(), QString());
        }
        QCOMPARE(vlJanela->cdsSitCaixa->rowCount(), 0);
        // A rejected or empty search leaves only Pesquisar enabled, as before any search.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
    }

    // The printed situation: a sheet per route numbered from 1, a page per customer with its
    // boxes and total, and the blocks the store manager and the carrier sign.
    void imprimirSituacao()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsSitCaixa->rowCount(), 4);
        TfrmVisualizarRelatorio *previa = imprimir();
        QVERIFY(previa);
        QString erro;
        // TextoDoPdf writes the preview to a PDF in vlPasta and gives back its text; an empty text
        // means failure, with erro saying why.
        const QString texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("situacao.pdf")), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        // Pages split on form feeds, and trailing blank pieces are dropped so the count below is
        // of printed pages only.
        QStringList paginas = texto.split(QLatin1Char('\f'));
        while (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
            paginas.removeLast();
        // Three pages, one per customer: 9211 and 9212 on route 921, 9221 on route 922.
        QCOMPARE(paginas.size(), 3);
        // Page numbers restart at 1 on route 922, since each route has its own sheet.
        const QList<QPair<QString, QString>> esperadas = {{"Pág: 1", "9211 ZZ LOJA A1"}, {"Pág: 2", "9212 ZZ LOJA A2"},
                                                          {"Pág: 1", "9221 ZZ LOJA B1"}};
        // Runs of whitespace collapse to one space, so phrases match across the line breaks and
        // column gaps of the extracted text.
        auto simples = [](QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); };
        for (int p = 0; p < paginas.size(); ++p) {
            const QString pagina = simples(paginas.at(p));
            for (const QString &parte :
                 {esperadas.at(p).first, esperadas.at(p).second, QStringLiteral("Caixas - Situação por Rota/Cliente"),
                  QStringLiteral("Data Status Qtd.Caixas"), QStringLiteral("Ciência das informações, _____"),
                  QStringLiteral("Gerente da Loja"), QStringLiteral("Devolução de ______ Caixas nesta data."),
                  QStringLiteral("________________________________ Transportador(a)"), QStringLiteral("Módulo: Vexo WMS - Expedição"),
                  QStringLiteral("Versão: ") + VersaoExe(), QStringLiteral("Usuário: ADMINISTRADOR")})
                QVERIFY2(pagina.contains(parte), qPrintable(parte + QStringLiteral("\n---\n") + paginas.at(p)));
            // One customer per page.
            QCOMPARE(pagina.count(QStringLiteral("ZZ LOJA")), 1);
        }
        // The route's header on its first page, with the customers' column titles.
        QVERIFY(simples(paginas.at(0)).contains(QStringLiteral("Rota: 921 ZZ CAIXAS A Cliente Qtd.Caixas")));
        // Route 922's header opens the third page, the first of its own sheet.
        QVERIFY(simples(paginas.at(2)).contains(QStringLiteral("Rota: 922 ZZ CAIXAS B")));
        // Customer 9212: two boxes in all, one per day.
        QVERIFY2(simples(paginas.at(1)).contains(QStringLiteral("9212 ZZ LOJA A2 2")), qPrintable(paginas.at(1)));
        // Each of customer 9212's two days lists one box in the Em Loja status.
        QVERIFY(simples(paginas.at(1)).contains(QStringLiteral("01/03/2027 Em Loja 1")));
        QVERIFY(simples(paginas.at(1)).contains(QStringLiteral("02/03/2027 Em Loja 1")));
        // Customer 9221's single box shows as in transit, as the fixture describes.
        QVERIFY(simples(paginas.at(2)).contains(QStringLiteral("05/03/2027 Em Trânsito 1")));
        SalvarImagem(previa, QStringLiteral("qrpcaixassitrotacli"));
        Fechar(previa);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    void imprimirSemResultado()
    {
        abrir();
        conferirImprimirSemDados(*vlJanela, QStringLiteral("Relatório - Caixas Situação por Rota/Cliente."));
    }

    void exportar()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsSitCaixa->rowCount(), 4);
        const QString conteudo = exportarPlanilha(vlPasta.filePath(QStringLiteral("caixas.xml")));
        // Searching between tags requires the column title and the customer name to appear as
        // whole cell values in the written file.
        QVERIFY(conteudo.contains(QStringLiteral(">Qtd.Caixas<")));
        QVERIFY(conteudo.contains(QStringLiteral(">ZZ LOJA B1<")));
    }

    // The tracking report as the menu prints it: the statuses folded, each with its count; a
    // click opens one to its boxes. No box at all: the person is told.
    void rastreamento()
    {
        AbrirPrincipal(1, {1300, 760});
        // The tracking report form is made by the main form's factory and fed rows directly,
        // without the search window of this file.
        const std::unique_ptr<TFrmQrpCaixaStatus> modelo = vlPrincipal->fabrica.Criar<TFrmQrpCaixaStatus>();
        const RowSet linhas = TCaixa::RelRastreamentoStatus(QDate(), QDate(), 0, 0, 0);
        // Proteger's result is checked, so a false from it fails the test here.
        QVERIFY(modelo->Proteger([&] {
            modelo->ImprimirLinhas(linhas, false, QStringLiteral("Relatório - Rastreamento de Caixas(Status)"));
        }));
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = previaAberta(*vlPrincipal)));
        const int grupos = previa->Relatorio().QuantidadeGrupos();
        // Five groups, one per status name listed below, and each starts folded.
        QCOMPARE(grupos, 5);
        for (int g = 0; g < grupos; ++g)
            QVERIFY(previa->Relatorio().Dobrado(g));
        QString erro;
        QString texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("rastreamento.pdf")), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        // The expected Ocupada count is read from the database when the test runs, counting boxes
        // with status code 2, so it follows the demo data instead of a fixed number.
        const QString ocupadas = QString::number(
            dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixaStatus = 2"), 0, {}).toLongLong());
        for (const QString &parte : {QStringLiteral("Rastreamento de Caixas(Status)"), QStringLiteral("Caixa"),
                                     QStringLiteral("Dt.Saída"), QStringLiteral("Cod.Saída"), QStringLiteral("Cliente")})
            QVERIFY2(texto.contains(parte), qPrintable(parte));
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("Status:\\s+Ocupada\\s+Quant:\\s+") + ocupadas)), qPrintable(texto));
        // Folded groups print only their counts, so no box number of the fixture appears yet.
        QVERIFY(!texto.contains(QStringLiteral("9900003")));
        // "Ocupada" is the fourth status by name (Disponível, Em Loja, Em Trânsito, Ocupada, Retirada).
        QVERIFY(ClicarNoGrupo(*previa, 3));
        // After the click the preview is read again; the opened group now lists box 9900003 with
        // its date, order 992101, customer and route on one line.
        texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("rastreamento-aberto.pdf")), &erro);
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("9900003\\s+01/03/2027\\s+992101\\s+2\\s+ZZ LOJA A1\\s+ZZ CAIXAS A"))),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("9900004")));
        SalvarImagem(previa, QStringLiteral("qrpcaixastatus"));
        Fechar(previa);

        // Cleared so that the count below sees only the message of the empty print.
        vlPrincipal->mensagens.Limpar();
        QVERIFY(modelo->Proteger([&] {
            // An empty RowSet makes no preview: a single message with the report title as its
            // title, while Proteger still returns true.
            modelo->ImprimirLinhas(RowSet(), false, QStringLiteral("Relatório - Rastreamento de Caixas(Status)"));
        }));
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().texto, QStringLiteral("Não há dados para gerar relatório..."));
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().titulo, QStringLiteral("Relatório - Rastreamento de Caixas(Status)"));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioCaixasSitRotaCli)
#include "tst_frmrelatoriocaixassitrotacli.moc"
