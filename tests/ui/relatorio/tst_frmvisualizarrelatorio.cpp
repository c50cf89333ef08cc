/*
 * Drives the report preview window and the report template base through simulated clicks and keys.
 * Before each test, init builds a fresh PrincipalRelatorio whose message, file-dialog and printing
 * services let a test set answers (file chosen, print accepted) and read back what happened
 * (messages shown, files proposed, print requests). previa() lays out the route report from
 * DescricaoRotas and SaidasPorRota and opens the preview with those services. The tests then
 * compare labels, page counts and the services' records, and read written PDFs back with TextoPdf.
 */
#include "dadosrotas.h"
#include "../janelasteste.h"
#include "principalrelatorio.h"
#include "ui/relatorio/areapaginarelatorio.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/frmrelbase.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "util/versao.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

using namespace apoio;

// A report template as the report windows derive from the base: its caption, its title and
// its columns, read from CdsRelBase.
class TFrmQrpSaidasRota : public TFrmRelBase
{
    Q_OBJECT

public:
    // Builds a template window the way report windows extend the base: only the caption, title and
    // sections are set here, so the module, version and user variables checked in
    // relBaseMostraAVisualizacao come from the base and its context.
    explicit TFrmQrpSaidasRota(const TContextoJanela &contexto) : TFrmRelBase(contexto)
    {
        // The caption becomes the proposed PDF name, with the slash turned into a dash: "Saídas /
        // Rota" gives "Saídas - Rota.Pdf".
        setWindowTitle(QStringLiteral("Saídas / Rota"));
        const TDescricaoRelatorio modelo = DescricaoRotas();
        Relatorio.titulo = modelo.titulo;
        Relatorio.secoes = modelo.secoes;
    }
};

// The preview, driven as a person does, and the report window base that opens it.
class TstFrmVisualizarRelatorio : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrincipalRelatorio> vlPrincipal;
    // One folder serves every test function of this object; init makes it the program's folder,
    // and the preview's report folder is its Relatorio subfolder.
    QTemporaryDir vlDir;

    PrincipalRelatorio &principal() { return *vlPrincipal; }

    // Returns nullptr when the window never gets exposed, which is why every caller checks the
    // pointer before using it.
    TfrmVisualizarRelatorio *previa(int porRota, const QString &drillDown)
    {
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), drillDown);
        auto relatorio =
            std::make_unique<TLayoutRelatorio>(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(porRota)}});
        TfrmVisualizarRelatorio *janela = TfrmVisualizarRelatorio::Abrir(
            std::move(relatorio), {QStringLiteral("Saídas / Rota"), vlDir.filePath(QStringLiteral("Relatorio")), {}, nullptr},
            TServicosRelatorio{principal().mensagens, principal().arquivos, principal().impressao}, &principal());
        janela->showNormal();
        // A fixed size keeps the viewport width, and with it the page-width zoom and the click
        // positions, the same from run to run.
        janela->resize(1000, 760);
        if (!QTest::qWaitForWindowExposed(janela))
            return nullptr;
        return janela;
    }

    // Where the preview shows an item of its current page.
    static QPoint ondeEsta(const TfrmVisualizarRelatorio &janela, const TItemPagina &item)
    {
        const TAreaPaginaRelatorio *area = janela.pnlPagina;
        // Turns the item's centre from millimetres on the sheet into widget pixels. For example, a
        // sheet at (12, 12), an item centred at (50, 40) mm and 3 pixels per mm give (162, 132).
        // The result holds only for the current page and zoom.
        return (area->RetanguloFolha().topLeft() + item.retangulo.center() * area->PixelsPorMm()).toPoint();
    }

    static const TItemPagina *itemDoGrupo(const TfrmVisualizarRelatorio &janela, int grupo)
    {
        // Searches only the current page and returns the first text item of the group, a pointer
        // into the report's pages; a new layout after a fold makes it stale, so callers look it up
        // again.
        for (const TItemPagina &item : janela.Relatorio().Paginas().at(janela.PaginaAtual()).itens) {
            if (item.grupo == grupo && item.tipo == TItemPagina::Tipo::Texto)
                return &item;
        }
        return nullptr;
    }

    static QAction *acaoExportar(const TfrmVisualizarRelatorio &janela, const QString &titulo)
    {
        // Matches the visible text exactly; the tests that trigger the result without checking it
        // rely on these captions.
        for (QAction *acao : janela.mnuExportar->actions()) {
            if (acao->text() == titulo)
                return acao;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        // A new PrincipalRelatorio per test keeps one test's messages, proposed files and print
        // requests out of the next test's checks.
        vlPrincipal = std::make_unique<PrincipalRelatorio>();
        // The trailing slash is kept because the program folder is given as a prefix.
        principal().diretorio = vlDir.path() + QLatin1Char('/');
    }

    void cleanup()
    {
        vlPrincipal.reset();
    }

    void navegaPelasPaginas()
    {
        TfrmVisualizarRelatorio *janela = previa(40, QStringLiteral("1"));
        QVERIFY(janela);
        QCOMPARE(janela->windowTitle(), QStringLiteral("Vexo WMS - Visualização"));
        // With vDrillDown "1" and 40 orders per route, the routes open across three pages.
        QCOMPARE(janela->lblPagina->text(), QStringLiteral("Página 1 de 3"));
        QVERIFY(!janela->btnAnterior->isEnabled());

        QTest::mouseClick(janela->btnProxima, Qt::LeftButton);
        QCOMPARE(janela->lblPagina->text(), QStringLiteral("Página 2 de 3"));
        QVERIFY(janela->btnAnterior->isEnabled());
        QTest::mouseClick(janela->btnUltima, Qt::LeftButton);
        QCOMPARE(janela->lblPagina->text(), QStringLiteral("Página 3 de 3"));
        QVERIFY(!janela->btnProxima->isEnabled());
        QTest::mouseClick(janela->btnAnterior, Qt::LeftButton);
        // PaginaAtual counts from 0, so index 1 is the page the label calls "Página 2".
        QCOMPARE(janela->PaginaAtual(), 1);
        QTest::keyClick(janela, Qt::Key_Home);
        QCOMPARE(janela->lblPagina->text(), QStringLiteral("Página 1 de 3"));
        // From the first page, PageDown moves one page forward, to index 1.
        QTest::keyClick(janela, Qt::Key_PageDown);
        QCOMPARE(janela->PaginaAtual(), 1);

        // Zoom to the page's width: the sheet fills the view across.
        janela->cbxZoom->setCurrentIndex(janela->cbxZoom->findText(QStringLiteral("Largura da página")));
        const int vista = janela->scrPagina->viewport()->width();
        // The sheet plus one border on each side matches the viewport width, within 2 pixels of
        // rounding.
        QVERIFY(qAbs(janela->pnlPagina->RetanguloFolha().width() + 2 * TAreaPaginaRelatorio::Borda - vista) <= 2);
        janela->cbxZoom->setCurrentIndex(janela->cbxZoom->findText(QStringLiteral("50%")));
        QCOMPARE(janela->pnlPagina->Zoom(), 0.5);
    }

    // Folded routes share one page; a click on the second route's line opens it over two
    // pages, and a click on it again folds it back.
    void cliqueNoGrupoAbreEFecha()
    {
        // With all routes folded, 60 orders per route still fit on one page as three route lines.
        TfrmVisualizarRelatorio *janela = previa(60, QStringLiteral("0"));
        QVERIFY(janela);
        QCOMPARE(janela->QuantidadePaginas(), 1);
        janela->DefinirZoom(TfrmVisualizarRelatorio::Ajuste::LarguraPagina);
        const TItemPagina *rota = itemDoGrupo(*janela, 1);
        QVERIFY(rota);
        QTest::mouseClick(janela->pnlPagina, Qt::LeftButton, {}, ondeEsta(*janela, *rota));
        QVERIFY(!janela->Relatorio().Dobrado(1));
        // Opening route 2 prints its 60 orders, which need a second page.
        QCOMPARE(janela->QuantidadePaginas(), 2);
        QCOMPARE(janela->lblPagina->text(), QStringLiteral("Página 1 de 2"));
        QVERIFY(SalvarImagem(janela, QStringLiteral("frmvisualizarrelatorio")));

        // The first click laid the report out again, so the item and its position are fetched anew
        // before the second click.
        rota = itemDoGrupo(*janela, 1);
        QVERIFY(rota);
        QTest::mouseClick(janela->pnlPagina, Qt::LeftButton, {}, ondeEsta(*janela, *rota));
        QVERIFY(janela->Relatorio().Dobrado(1));
        QCOMPARE(janela->QuantidadePaginas(), 1);
        // A click beside the groups changes nothing.
        QTest::mouseClick(janela->pnlPagina, Qt::LeftButton, {}, QPoint(2, 2));
        // The point near the top-left corner hits no group line, so no fold changes.
        QCOMPARE(janela->QuantidadePaginas(), 1);
    }

    // The PDF export proposes the caption's name in the report folder and writes the file the
    // user chose; a file that cannot be written is reported in the error box with its reason.
    void exportaPdfPeloMenu()
    {
        TfrmVisualizarRelatorio *janela = previa(5, QStringLiteral("1"));
        QVERIFY(janela);
        QAction *pdf = acaoExportar(*janela, QStringLiteral("Arquivo PDF"));
        QVERIFY(pdf);
        // The stubbed file dialog answers with this path; the path it was offered is recorded in
        // propostos.
        principal().arquivos.resposta = vlDir.filePath(QStringLiteral("escolhido.pdf"));
        pdf->trigger();
        QCOMPARE(principal().arquivos.propostos, QStringList{vlDir.filePath(QStringLiteral("Relatorio/Saídas - Rota.Pdf"))});
        QCOMPARE(principal().mensagens.Textos(QStringLiteral("Informacao")), QStringList{"Exportação realizada com sucesso!"});
        QVERIFY(TextoPdf(principal().arquivos.resposta).contains(QStringLiteral("Cliente 3-5")));

        principal().mensagens.Limpar();
        // The "sem" folder does not exist, so the CSV cannot be written; the error box must show
        // the reason and no success message may appear.
        principal().arquivos.resposta = vlDir.filePath(QStringLiteral("sem/pasta.csv"));
        acaoExportar(*janela, QStringLiteral("Texto separado por \";\" (CSV)"))->trigger();
        QCOMPARE(principal().mensagens.Textos(QStringLiteral("Informacao")), QStringList());
        const QStringList erros = principal().mensagens.Textos(QStringLiteral("Erro"));
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + principal().arquivos.resposta),
                 qPrintable(erros.first()));

        // Cancelling the file dialog exports nothing and says nothing.
        principal().mensagens.Limpar();
        // An empty answer stands for the user cancelling the dialog.
        principal().arquivos.resposta.clear();
        acaoExportar(*janela, QStringLiteral("Planilha XML"))->trigger();
        QVERIFY(principal().mensagens.mensagens.isEmpty());
    }

    // "Imprimir" asks for the printer and prints every page on it.
    void imprimeNaImpressoraEscolhida()
    {
        TfrmVisualizarRelatorio *janela = previa(40, QStringLiteral("1"));
        QVERIFY(janela);
        // The stubbed printer writes to this PDF, and each request records its page count, so {3}
        // means one request of three pages.
        principal().impressao.arquivo = vlDir.filePath(QStringLiteral("impresso.pdf"));
        QTest::mouseClick(janela->btnImprimir, Qt::LeftButton);
        QCOMPARE(principal().impressao.pedidos, QList<int>{3});
        const QString texto = TextoPdf(principal().impressao.arquivo);
        QCOMPARE(texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 3);
        QVERIFY(texto.contains(QStringLiteral("Pág: 3")));

        // With printing declined, the file is removed first so its absence afterwards shows the
        // second click printed nothing.
        principal().impressao.imprime = false;
        QVERIFY(QFile::remove(principal().impressao.arquivo));
        QTest::mouseClick(janela->btnImprimir, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(principal().impressao.arquivo));
        QVERIFY(principal().mensagens.mensagens.isEmpty());
    }

    // The base: caption in the hidden header, the variables of the session, Button1 opens the
    // preview of CdsRelBase, whose PDF is proposed in the program's Relatorio folder.
    void relBaseMostraAVisualizacao()
    {
        // The factory gives the template window the session's context, where the user name
        // "D'Ávila" and the module come from.
        std::unique_ptr<TFrmQrpSaidasRota> janela = principal().fabrica.Criar<TFrmQrpSaidasRota>();
        QCOMPARE(janela->LblForm->text(), QStringLiteral("Saídas / Rota"));
        QVERIFY(janela->PnHeader->isHidden());
        QCOMPARE(janela->Button1->text(), QStringLiteral("Im&primir"));
        QCOMPARE(janela->Button2->text(), QStringLiteral("&Fechar"));
        QCOMPARE(janela->Relatorio.Variavel(QStringLiteral("vModulo")), QStringLiteral("Vexo WMS - Expedição"));
        QCOMPARE(janela->Relatorio.Variavel(QStringLiteral("vVersao")), VersaoExe());
        QCOMPARE(janela->Relatorio.Variavel(QStringLiteral("vUsuario")), QStringLiteral("D'Ávila"));

        janela->CdsRelBase = SaidasPorRota(2);
        // Rows and vDrillDown must be set before Button1, since the preview reads them when it
        // opens: two orders per route give three unfolded groups.
        janela->DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
        janela->Button1->click();
        // The QPointer turns null once the preview is destroyed, which lets the test show it
        // outlives the template and goes away after close.
        QPointer<TfrmVisualizarRelatorio> previa = janela->Visualizacao();
        QVERIFY(previa);
        // The caller frees the template window; the preview lives on.
        janela.reset();
        QVERIFY(previa);
        QVERIFY(previa->isVisible());
        QCOMPARE(previa->Relatorio().QuantidadeGrupos(), 3);
        QVERIFY(!previa->Relatorio().Dobrado(0));

        // The answer equals the proposal, so the PDF is written exactly where the base proposes
        // it.
        const QString proposto = vlDir.filePath(QStringLiteral("Relatorio/Saídas - Rota.Pdf"));
        principal().arquivos.resposta = proposto;
        acaoExportar(*previa, QStringLiteral("Arquivo PDF"))->trigger();
        QCOMPARE(principal().arquivos.propostos, QStringList{proposto});
        QVERIFY(TextoPdf(proposto).contains(QStringLiteral("Usuário: D'Ávila")));
        previa->close();
        // Deletion after close may be deferred, so the check retries until the pointer clears.
        QTRY_VERIFY(!previa);
    }

    // Enter moves to the next control; Esc closes the template window.
    void relBaseTeclado()
    {
        std::unique_ptr<TFrmQrpSaidasRota> janela = principal().fabrica.Criar<TFrmQrpSaidasRota>();
        janela->show();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        janela->Button1->setFocus();
        // Enter moves focus to Button2 instead of pressing Button1; the empty message list shows
        // no preview or error came of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), janela->Button2);
        QVERIFY(principal().mensagens.mensagens.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!janela->isVisible());
    }
};

VEXO_TESTE_JANELA(TstFrmVisualizarRelatorio)
#include "tst_frmvisualizarrelatorio.moc"
