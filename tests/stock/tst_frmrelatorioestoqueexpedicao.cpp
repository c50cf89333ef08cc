/*
 * Tests the expedition stock report window against a small fixture of four lots that `init` writes
 * over a freshly prepared database before every test. Each test calls `abrir` first: it opens the
 * main window, pins its clock to a fixed moment and opens the report window into `vlJanela`, which
 * every other helper reads. `pesquisar`, `imprimir` and the keyboard paths first bring the main
 * window back to the front and then act through its toolbar actions. Results are read back from
 * the grid's model `cdsEstoque` by lot name, from the total labels, from the exported file and
 * from the laid-out and rendered print preview. `cleanup` releases the windows and clears
 * `vlJanela`, so no test reaches a window left by the one before.
 */
#include "../outbound/apoioanalise.h"
#include "../ui/testejanelabanco.h"
#include "data/dmprincipal.h"
#include "stock/frmqprestoque.h"
#include "stock/frmrelatorioestoqueexpedicao.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/pintorrelatorio.h"
#include "util/versao.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoioanalise;

// The expedition stock of a small fixture of its own (the demo's expedition stock and its
// reservations emptied), seen on 15/12/2026 at 10:30 by the windows' clock:
//   lot VENCE-HOJE-01   of ARROZ (1001): expires today at midnight, 10 in stock, 5 + 7 reserved;
//   lot CINCO-MESES-02  of ARROZ (1001): expires 15/05/2027, 1500 in stock, a picking
//                                         reservation only (not of the expedition stock);
//   lot SETE-MESES-03   of FEIJÃO (1002): expires 15/07/2027, 20 in stock, 5 reserved;
//   lot VENCIDO-04      of AÇÚCAR (1003): expired yesterday, 3 in stock.
class TstFrmRelatorioEstoqueExpedicao : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set only by `abrir` from the main window's `Abrir`; null until a test calls `abrir` and
    // again after `cleanup`.
    TfrmRelatorioEstoqueExpedicao *vlJanela = nullptr;
    // One temporary directory for the test object's whole run; the exported spreadsheet and the
    // PDF text are written here, and `QTemporaryDir` removes it when the object is destroyed.
    QTemporaryDir vlPasta;

    static QDateTime momento(const QString &texto)
    {
        // The format has seconds and no time zone, so every data row must be written like
        // "2026-12-15 10:30:00"; text in any other shape gives an invalid `QDateTime`.
        return QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Rebuilds the expedition stock from scratch. Worked totals: stock 10 + 1500 + 20 + 3 = 1533,
    // type-5 reservations 5 + 7 + 5 = 17, balance 1533 - 17 = 1516. Lot 9001 has 12 reserved
    // against 10, giving a balance of -2.
    static void prepararEstoque()
    {
        // Every statement here has no bound values, so the lambda always passes an empty list.
        const auto sql = [](const QString &texto) { dmPrincipal->ExecuteSql(texto, {}); };
        // The demo's type-5 reservations and all of its expedition stock go first, so the totals
        // and row counts the tests expect come from this fixture alone.
        sql(QStringLiteral("DELETE FROM tbEstoqueReserva WHERE cdEstoqueTipo = 5"));
        sql(QStringLiteral("DELETE FROM tbEstoqueExpedicao"));
        // VENCE-HOJE-01 expires at midnight on the pinned day and VENCIDO-04 at midnight the day
        // before. The manufacture dates reappear in the printed report's "Fabric." column.
        sql(QStringLiteral("INSERT INTO tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES "
                           "(9001, 1001, 'VENCE-HOJE-01', '2026-01-10 00:00:00', '2026-12-15 00:00:00'), "
                           "(9002, 1001, 'CINCO-MESES-02', '2026-02-10 00:00:00', '2027-05-15 00:00:00'), "
                           "(9003, 1002, 'SETE-MESES-03', '2026-03-10 00:00:00', '2027-07-15 00:00:00'), "
                           "(9004, 1003, 'VENCIDO-04', '2025-12-01 00:00:00', '2026-12-14 00:00:00')"));
        sql(QStringLiteral("INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (9001, 10), (9002, 1500), (9003, 20), (9004, 3)"));
        // The type-7 row on lot 9002 is not of the expedition stock, so the report must show 0
        // reserved for CINCO-MESES-02 even though 40 are reserved here.
        sql(QStringLiteral("INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, "
                           "cdRegistro, qtReservada) VALUES "
                           "(NULL, 5, NULL, 9001, 1, 5000001, 5), (NULL, 5, NULL, 9001, 1, 5000002, 7), "
                           "(NULL, 7, NULL, 9002, 1, 5000003, 40), (NULL, 5, NULL, 9003, 1, 5000004, 5)"));
    }

    // The clock is pinned before the report window is opened, so every expiry colour is judged
    // against the moment given here and never against the real time.
    void abrir(const QDateTime &agora = momento(QStringLiteral("2026-12-15 10:30:00")))
    {
        AbrirPrincipal(1, {1200, 760});
        vlPrincipal->relogio.agora = agora;
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioEstoqueExpedicao>();
        // A fixed size keeps the saved screenshot and the header-click coordinates in
        // `ordenarEAtalho` the same from run to run.
        vlJanela->parentWidget()->setGeometry(0, 0, 1150, 640);
    }

    // The person back in the main window after a dialog or the preview closed.
    void voltar()
    {
        // A closed dialog or preview can leave another window active; toolbar clicks and key
        // presses sent after this go to the main window.
        vlPrincipal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
    }

    void pesquisar()
    {
        // Going back first means a search can follow a search dialog or preview without the click
        // being lost.
        voltar();
        clicar(aPesquisar);
    }

    // The lots listed, in the grid's order.
    QStringList lotes() const
    {
        // Reads `cdsEstoque` row by row. `ordenarEAtalho` expects this order to change after a
        // header click, so sorting reorders the model itself.
        QStringList nomes;
        for (int i = 0; i < vlJanela->cdsEstoque->rowCount(); ++i)
            nomes << vlJanela->cdsEstoque->Valor(i, QStringLiteral("nmLote")).toString();
        return nomes;
    }

    // What a cell of the lot's row shows, and its background.
    QModelIndex celula(const QString &lote, const QString &coluna) const
    {
        // Looks the row up by lot name; each lot name appears only once in the fixture.
        const int linha = vlJanela->cdsEstoque->Localizar(QStringLiteral("nmLote"), lote);
        return vlJanela->cdsEstoque->index(linha, vlJanela->cdsEstoque->ColunaDoModelo(coluna));
    }
    QColor fundo(const QString &lote, const QString &coluna) const
    {
        // A cell with no background role gives an invalid `QColor`, which never compares equal to
        // white or to the expiry colours.
        return celula(lote, coluna).data(Qt::BackgroundRole).value<QColor>();
    }

    // Returns the preview opened by Imprimir, or null if none appeared within the wait.
    TfrmVisualizarRelatorio *imprimir()
    {
        voltar();
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        // `QTRY_VERIFY2` returns from the enclosing function when it fails, which would not
        // compile in a function returning a pointer; the lambda takes that return. On failure the
        // report's error messages become the failure text and `previa` stays null.
        [&] { QTRY_VERIFY2((previa = previaAberta(*vlPrincipal)), qPrintable(mensagens(QStringLiteral("Erro")).join('\n'))); }();
        return previa;
    }

private Q_SLOTS:
    void init()
    {
        // The fixture is written after the database is prepared, so each test starts from the same
        // four lots.
        PrepararBanco();
        prepararEstoque();
    }

    void cleanup()
    {
        Liberar();
        // Cleared after `Liberar`, so the next test cannot use a pointer to a window from this
        // one.
        vlJanela = nullptr;
    }

    // Every lot of the expedition stock, its balance and the three totals; an empty list totals 0.
    void pesquisarTudo()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório Estoque de Expedição"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
        // Before any search the labels already read 0.
        QCOMPARE(vlJanela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: 0"));
        QCOMPARE(vlJanela->lblEstoqueReservado->text(), QStringLiteral("Estoque Reservado: 0"));
        QCOMPARE(vlJanela->lblSaldoTotal->text(), QStringLiteral("Saldo Total: 0"));

        pesquisar();
        // `QTRY_COMPARE` waits until the search has filled the grid, rather than reading it
        // straight after the click.
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 4);
        QCOMPARE(TitulosVisiveis(vlJanela->dbgEstoque),
                 (QStringList{"Código", "Produto", "Lote", "Vencimento", "Qtd. Lote", "Qtd. Reserv.", "Qtd. Saldo"}));
        // Reserved 12 of 10: the balance is -2; a picking reservation is not the expedition's.
        QCOMPARE(celula(QStringLiteral("VENCE-HOJE-01"), QStringLiteral("qtReservada")).data().toString(), QStringLiteral("12"));
        QCOMPARE(celula(QStringLiteral("VENCE-HOJE-01"), QStringLiteral("qtSaldo")).data().toString(), QStringLiteral("-2"));
        // Quantities are shown with a dot for thousands, so 1500 reads "1.500".
        QCOMPARE(celula(QStringLiteral("CINCO-MESES-02"), QStringLiteral("qtLote")).data().toString(), QStringLiteral("1.500"));
        QCOMPARE(celula(QStringLiteral("CINCO-MESES-02"), QStringLiteral("qtReservada")).data().toString(), QStringLiteral("0"));
        QCOMPARE(celula(QStringLiteral("CINCO-MESES-02"), QStringLiteral("qtSaldo")).data().toString(), QStringLiteral("1.500"));
        // The grid shows the expiry date as dd/MM/yy; the printed report below uses four-digit
        // years.
        QCOMPARE(celula(QStringLiteral("SETE-MESES-03"), QStringLiteral("dtVencimento")).data().toString(), QStringLiteral("15/07/27"));
        // 1533, 17 and 1516 are the fixture's totals worked out at `prepararEstoque`.
        QCOMPARE(vlJanela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: 1.533"));
        QCOMPARE(vlJanela->lblEstoqueReservado->text(), QStringLiteral("Estoque Reservado: 17"));
        QCOMPARE(vlJanela->lblSaldoTotal->text(), QStringLiteral("Saldo Total: 1.516"));
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatorioestoqueexpedicao"));

        // Nothing found: an empty list, totalled 0, and no message.
        Digitar(vlJanela->edtLote, QStringLiteral("NENHUM"), Qt::Key_unknown);
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 0);
        QCOMPARE(vlJanela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: 0"));
        QCOMPARE(vlJanela->lblSaldoTotal->text(), QStringLiteral("Saldo Total: 0"));
        // An empty result must not raise a message of any kind.
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 0);
    }

    void coresDoVencimento_data()
    {
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QColor>("cor");
        // The expected colours are taken from the base report class, so these rows follow any
        // change to them.
        const QColor vencido = TfrmPadraoRelatorioEstoque::CorVencido;
        const QColor preVencido = TfrmPadraoRelatorioEstoque::CorPreVencido;
        const QColor branco(Qt::white);
        // Lot 9001 expires at 2026-12-15 00:00: at that moment or after it, it counts as expired.
        QTest::newRow("vence hoje, de manhã") << "2026-12-15 10:30:00" << "VENCE-HOJE-01" << vencido;
        QTest::newRow("vence hoje, à meia-noite") << "2026-12-15 00:00:00" << "VENCE-HOJE-01" << vencido;
        // One second before the expiry moment the lot is only pre-expired, so the expiry moment
        // itself already counts as expired.
        QTest::newRow("vence amanhã: um segundo antes") << "2026-12-14 23:59:59" << "VENCE-HOJE-01" << preVencido;
        QTest::newRow("venceu ontem") << "2026-12-15 10:30:00" << "VENCIDO-04" << vencido;
        QTest::newRow("cinco meses") << "2026-12-15 10:30:00" << "CINCO-MESES-02" << preVencido;
        QTest::newRow("sete meses") << "2026-12-15 10:30:00" << "SETE-MESES-03" << branco;
        // Six calendar months from 15/01/2027 reach 15/07/2027 itself.
        QTest::newRow("seis meses de calendário") << "2027-01-15 00:00:00" << "SETE-MESES-03" << preVencido;
        // One second before 2027-01-15 00:00 the expiry on 15/07/2027 lies more than six months
        // ahead, so the cells stay white.
        QTest::newRow("seis meses e um dia") << "2027-01-14 23:59:59" << "SETE-MESES-03" << branco;
    }

    // The cells of a lot by its expiry against now; the balance green and the reservation
    // silver whatever the expiry; the legend names the two colours.
    void coresDoVencimento()
    {
        QFETCH(QString, agora);
        QFETCH(QString, lote);
        QFETCH(QColor, cor);
        // Each data row opens the window with its own moment, so the colours are decided against
        // that moment.
        abrir(momento(agora));
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 4);
        // These five columns follow the expiry colour.
        for (const char *coluna : {"cdProduto", "nmProduto", "nmLote", "dtVencimento", "qtLote"})
            QCOMPARE(fundo(lote, QString::fromLatin1(coluna)), cor);
        QCOMPARE(fundo(lote, QStringLiteral("qtSaldo")), QColor(0x35, 0xFF, 0x35));
        QCOMPARE(fundo(lote, QStringLiteral("qtReservada")), QColor(0xC0, 0xC0, 0xC0));
        // The text stays black whatever the background.
        QCOMPARE(celula(lote, QStringLiteral("nmLote")).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QStringList legenda;
        // The legend is looked for among every label in the window, wherever it is laid out.
        for (const QLabel *rotulo : vlJanela->findChildren<QLabel *>())
            legenda << rotulo->text();
        QVERIFY(legenda.contains(QStringLiteral("Produto Pré-Vencido")));
        QVERIFY(legenda.contains(QStringLiteral("Produto Vencido")));
    }

    // A lot text without a product: the matching lots of every product (typed in lower case, the
    // field writes capitals).
    void loteSemProduto()
    {
        abrir();
        Digitar(vlJanela->edtLote, QStringLiteral("meses"), Qt::Key_unknown);
        // The field turns the typed lower case into capitals before the search reads it.
        QCOMPARE(vlJanela->edtLote->text(), QStringLiteral("MESES"));
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 2);
        QCOMPARE(lotes(), (QStringList{"CINCO-MESES-02", "SETE-MESES-03"}));
        // 1520 = 1500 from CINCO-MESES-02 + 20 from SETE-MESES-03; only lots whose name contains
        // "MESES" are summed.
        QCOMPARE(vlJanela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: 1.520"));
    }

    void produtoPorCodigoOuEan_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("lista");
        // The rows cover both leaving keys, an EAN padded with extra leading zeros and one with
        // spaces around and inside it. Each must still resolve to the product code shown in
        // `codigo`.
        QTest::newRow("código, Enter") << "1001" << int(Qt::Key_Return) << "1001" << "ARROZ TIPO 1 5KG BOM DIA"
                                       << QStringList{"VENCE-HOJE-01", "CINCO-MESES-02"};
        QTest::newRow("EAN, Tab") << "7890000010023" << int(Qt::Key_Tab) << "1002" << "FEIJÃO CARIOCA 1KG BOM DIA"
                                  << QStringList{"SETE-MESES-03"};
        QTest::newRow("EAN com zeros a mais") << "0007890000010023" << int(Qt::Key_Return) << "1002"
                                              << "FEIJÃO CARIOCA 1KG BOM DIA" << QStringList{"SETE-MESES-03"};
        QTest::newRow("EAN com espaços") << " 789 0000 010030 " << int(Qt::Key_Tab) << "1003" << "AÇÚCAR CRISTAL 5KG BOM DIA"
                                         << QStringList{"VENCIDO-04"};
    }

    // The code or EAN read when the field is left: the product's code written back and its
    // name shown; Pesquisar lists its lots only.
    void produtoPorCodigoOuEan()
    {
        QFETCH(QString, digitado);
        QFETCH(int, tecla);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QStringList, lista);
        abrir();
        Digitar(vlJanela->edtCodigo, digitado, Qt::Key(tecla));
        // The lookup runs when the field is left, so the name is waited for rather than read at
        // once.
        QTRY_COMPARE(vlJanela->edtProduto->text(), nome);
        QCOMPARE(vlJanela->edtCodigo->text(), codigo);
        QVERIFY(vlJanela->vgProduto);
        pesquisar();
        QTRY_COMPARE(lotes(), lista);
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 0);

        // The code edited: the product is no longer chosen.
        vlJanela->edtCodigo->setFocus();
        // A single edit to the code is enough to drop the chosen product and clear its name.
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Backspace);
        QCOMPARE(vlJanela->edtProduto->text(), QString());
        QVERIFY(!vlJanela->vgProduto);
    }

    // An unknown product is refused with the window's message, the field emptied; Pesquisar
    // straight after typing reads the code itself, and refuses it as well.
    void produtoNaoEncontrado()
    {
        abrir();
        Digitar(vlJanela->edtCodigo, QStringLiteral("999999"));
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TfrmRelatorioEstoqueExpedicao] Produto não encontrado!")});
        // Both fields are emptied after the refusal.
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QCOMPARE(vlJanela->edtProduto->text(), QString());
        QVERIFY(!vlJanela->vgProduto);

        // Emptied so the next check sees only messages raised from here on.
        vlPrincipal->mensagens.Limpar();
        vlJanela->edtCodigo->setFocus();
        // `keyClicks` types without leaving the field, so it is Pesquisar that has to read the
        // code 1001 and fill in its name.
        QTest::keyClicks(vlJanela->edtCodigo, QStringLiteral("1001"));
        clicar(aPesquisar);
        QTRY_COMPARE(lotes(), (QStringList{"VENCE-HOJE-01", "CINCO-MESES-02"}));
        QCOMPARE(vlJanela->edtProduto->text(), QStringLiteral("ARROZ TIPO 1 5KG BOM DIA"));

        voltar();
        // The unknown code is typed without a leaving key, so the refusal here comes from
        // Pesquisar rather than from leaving the field.
        Digitar(vlJanela->edtCodigo, QStringLiteral("123456"), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TfrmRelatorioEstoqueExpedicao] Produto não encontrado!")});
        // The refused search leaves the grid empty and the totals at 0.
        QCOMPARE(vlJanela->cdsEstoque->rowCount(), 0);
        QCOMPARE(vlJanela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: 0"));
    }

    // The "..." opens the product search; the product chosen there is read as if typed.
    void pesquisaDeProduto()
    {
        abrir();
        // The choice is set up before the click, because the search dialog opens on the click; it
        // is given "Nome", the text "FEIJÃO CARIOCA", the column `cdProduto` and the value 1002.
        EscolherNaProximaPesquisa(QStringLiteral("Nome"), QStringLiteral("FEIJÃO CARIOCA"), QStringLiteral("cdProduto"), 1002);
        QTest::mouseClick(vlJanela->btnPesquisar, Qt::LeftButton);
        QTRY_COMPARE(vlJanela->edtCodigo->text(), QStringLiteral("1002"));
        QCOMPARE(vlJanela->edtProduto->text(), QStringLiteral("FEIJÃO CARIOCA 1KG BOM DIA"));
        pesquisar();
        QTRY_COMPARE(lotes(), QStringList{QStringLiteral("SETE-MESES-03")});
    }

    // A click on a title sorts by its column: the balance from -2 up; F5 on the keyboard searches.
    void ordenarEAtalho()
    {
        abrir();
        vlJanela->edtLote->setFocus();
        // F5 goes to the main window while the focus is in the lot field, so the shortcut is
        // handled there and not by the field.
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 4);
        QHeaderView *titulos = vlJanela->dbgEstoque->horizontalHeader();
        const int coluna = vlJanela->cdsEstoque->ColunaDoModelo(QStringLiteral("qtSaldo"));
        // Clicks the middle of the `qtSaldo` header section; its position comes from the header,
        // so hidden or resized columns do not change the target.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2, titulos->height() / 2));
        // Balances ascending: VENCE-HOJE-01 -2, VENCIDO-04 3, SETE-MESES-03 20 - 5 = 15,
        // CINCO-MESES-02 1500.
        QCOMPARE(lotes(), (QStringList{"VENCE-HOJE-01", "VENCIDO-04", "SETE-MESES-03", "CINCO-MESES-02"}));
    }

    void exportar()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 4);
        // The file's contents are checked as text: a column title and a lot name, each as a whole
        // XML text node.
        const QString conteudo = exportarPlanilha(vlPasta.filePath(QStringLiteral("estoque.xml")));
        QVERIFY(conteudo.contains(QStringLiteral(">Qtd. Saldo<")));
        QVERIFY(conteudo.contains(QStringLiteral(">VENCE-HOJE-01<")));
    }

    // The printed list: headings, captions, a line per lot, the session's footer; the expiry in
    // bold, red once expired, on light yellow within 180 days, plain beyond; lines alternate
    // white and light grey. "Entrada" stays blank (the expedition stock keeps no entry date).
    void relatorioImpresso()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(vlJanela->cdsEstoque->rowCount(), 4);
        TfrmVisualizarRelatorio *previa = imprimir();
        QVERIFY(previa);
        QString erro;
        // The preview is saved as a PDF in the temporary directory and its text read back; when
        // nothing can be read, `erro` says why.
        const QString texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("estoque.pdf")), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        // Only the file name is compared, so the folder the save proposes does not matter.
        QCOMPARE(QFileInfo(vlPrincipal->arquivos.proposto).fileName(), QStringLiteral("Relatório - Estoque Área de Espera.Pdf"));
        for (const QString &esperado :
             {QStringLiteral("Estoque Área de Espera"), QStringLiteral("Módulo: Vexo WMS - Expedição"),
              QStringLiteral("Versão: ") + VersaoExe(), QStringLiteral("Usuário: ADMINISTRADOR")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral("\n") + texto));
        // The `\s+` between titles accepts any spacing the PDF text extraction produces.
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("Produto\\s+Lote\\s+Estoq\\s+Reserva\\s+Fabric\\.\\s+Vencto\\s+Entrada"))),
                 qPrintable(texto));
        // The line must end right after the expiry date, which shows that "Entrada" is blank; the
        // print shows the 12 reserved, not the balance.
        QVERIFY2(texto.contains(QRegularExpression(
                     QStringLiteral("1001\\s+ARROZ TIPO 1 5KG BOM DIA\\s+VENCE-HOJE-01\\s+10\\s+12\\s+10/01/2026\\s+15/12/2026\\s*\\n"))),
                 qPrintable(texto));
        QVERIFY(texto.contains(QRegularExpression(
            QStringLiteral("1001\\s+ARROZ TIPO 1 5KG BOM DIA\\s+CINCO-MESES-02\\s+1.500\\s+0\\s+10/02/2026\\s+15/05/2027"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("1002\\s+FEIJÃO CARIOCA 1KG BOM DIA\\s+SETE-MESES-03\\s+20\\s+5\\s+"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("1003\\s+AÇÚCAR CRISTAL 5KG BOM DIA\\s+VENCIDO-04\\s+3\\s+0\\s+"))));

        // The expiry cells and the grey lines, as laid out: a cell's background is a box under
        // its text.
        QHash<QString, TEstiloTexto> vencimentos;
        QHash<QString, QColor> fundos;
        int cinzas = 0;
        const QList<TItemPagina> &itens = previa->Relatorio().Paginas().at(0).itens;
        for (const TItemPagina &item : itens) {
            // The four lines alternate, so two grey boxes are expected on the single page.
            if (item.tipo == TItemPagina::Tipo::Caixa && item.estilo.fundo == QColor(235, 235, 235))
                ++cinzas;
            // Keeps only expiry texts: any 2027 date, or 14 or 15 December 2026. The 2026
            // manufacture dates fall in other months, so they are left out.
            if (item.tipo != TItemPagina::Tipo::Texto || !item.texto.contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/2027$|^1[45]/12/2026$"))))
                continue;
            vencimentos.insert(item.texto, item.estilo);
            for (const TItemPagina &caixa : itens) {
                // A cell's own box holds the centre of its text and is less than 30 wide.
                // Full-line stripes are wider, so they are never taken as the cell's background.
                if (caixa.tipo == TItemPagina::Tipo::Caixa && caixa.retangulo.contains(item.retangulo.center()) &&
                    caixa.retangulo.width() < 30)
                    fundos.insert(item.texto, caixa.estilo.fundo);
            }
        }
        QCOMPARE(previa->Relatorio().Paginas().size(), 1);
        QCOMPARE(cinzas, 2);
        const TEstiloTexto hoje = vencimentos.value(QStringLiteral("15/12/2026"));
        const TEstiloTexto cincoMeses = vencimentos.value(QStringLiteral("15/05/2027"));
        const TEstiloTexto seteMeses = vencimentos.value(QStringLiteral("15/07/2027"));
        QVERIFY(hoje.negrito && cincoMeses.negrito && seteMeses.negrito);
        QCOMPARE(hoje.cor, QColor(Qt::red));
        QCOMPARE(vencimentos.value(QStringLiteral("14/12/2026")).cor, QColor(Qt::red));
        // The expired date is in red with no box behind it; only the pre-expired date gets the
        // yellow box.
        QVERIFY(!fundos.contains(QStringLiteral("15/12/2026")));
        QCOMPARE(fundos.value(QStringLiteral("15/05/2027")), QColor(255, 255, 168));
        QCOMPARE(cincoMeses.cor, QColor(Qt::black));
        QVERIFY(!fundos.contains(QStringLiteral("15/07/2027")));
        QCOMPARE(seteMeses.cor, QColor(Qt::black));
        // And on the page as printed: the yellow behind the five months' expiry.
        const QImage pagina = TPintorRelatorio::Imagem(previa->Relatorio(), 0, 150);
        SalvarImagem(QPixmap::fromImage(pagina), QStringLiteral("qprestoque"));
        bool amarelo = false;
        for (const TItemPagina &item : previa->Relatorio().Paginas().at(0).itens) {
            if (item.tipo == TItemPagina::Tipo::Texto && item.texto == QLatin1String("15/05/2027")) {
                // The layout is in millimetres, so 150 / 25.4 turns it into pixels. Moving 2
                // pixels into the corner samples the box behind the text and not a glyph.
                const QPointF canto = item.retangulo.topLeft() * (150 / 25.4) + QPointF(2, 2);
                amarelo = pagina.pixelColor(canto.toPoint()) == QColor(255, 255, 168);
            }
        }
        QVERIFY(amarelo);
        // Closing the preview must raise no error either.
        Fechar(previa);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // Nothing listed: Imprimir and Exportar do nothing.
    void semLinhas()
    {
        abrir();
        // Imprimir and Exportar are called directly on an empty grid; `Proteger` has to return
        // true, and neither call may open a preview or raise a message.
        QVERIFY(vlJanela->Proteger([this] {
            vlJanela->Imprimir();
            vlJanela->Exportar();
        }));
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 0);
        QVERIFY(!previaAberta(*vlPrincipal));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioEstoqueExpedicao)
#include "tst_frmrelatorioestoqueexpedicao.moc"
