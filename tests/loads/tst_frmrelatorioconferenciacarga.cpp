/*
 * Tests the load checking sheet window against a seeded database, with printing sent to PDF files
 * in a temporary folder. init adds load 8 and swaps the application's printing service for
 * ImpressoraArquivo, and cleanup undoes it, so each test starts from the same data. Each test
 * opens the window through abrir, searches with pesquisar, ticks rows with marcar and checks the
 * result through listadas. It then reads the text of the exported or printed PDFs through texto.
 * One ticked load goes to the preview, and several go straight to the printer, one file per load.
 */
#include "../outbound/apoiosaida.h"
#include "../ui/relatorio/dadosrotas.h"
#include "../ui/testejanelabanco.h"
#include "data/dmprincipal.h"
#include "loads/carga.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmrelatorioconferenciacarga.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/servicoimpressao.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;

namespace {

// The workstation's default printer as a file printer: each report sent straight to print
// becomes a PDF file of its own, in the order they were printed. The print dialog is never
// expected.
class ImpressoraArquivo : public IServicoImpressao
{
public:
    explicit ImpressoraArquivo(QString pasta) : vlPasta(std::move(pasta)) {}
    // Counts each request for the print dialog so that tests can assert it was never shown; it
    // returns false without touching the printer.
    bool EscolherImpressora(QPrinter &, int, QWidget *) override
    {
        ++dialogos;
        return false;
    }
    void ImpressoraPadrao(QPrinter &impressora) override
    {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        // The name comes from how many files already exist: the first print becomes impressao1.pdf
        // and the third impressao3.pdf, so arquivos.at(i) is the (i+1)th sheet printed.
        impressora.setOutputFileName(vlPasta + QStringLiteral("/impressao%1.pdf").arg(arquivos.size() + 1));
        arquivos << impressora.outputFileName();
    }
    QStringList arquivos;
    int dialogos = 0;

private:
    // Folder where the PDFs are written, the test's temporary directory.
    QString vlPasta;
};

} // namespace

// The checking sheet window on the demo as ADMINISTRADOR. The demo's loads 1 to 4 are pending
// (statuses 1 to 4), 5 to 7 loaded or gone. Each test adds load 8 of route 1 from 10 to 13/12/26
// with orders 100005 (customer 5, FARMACIA SANTA LUZIA, 5th stop of its route, NF-480052) and
// 100006 (customer 6, SUPERMERCADO IRMAOS FERREIRA, 2nd stop, NF-480065). The report project is
// the one the program ships.
class TstFrmRelatorioConferenciaCarga : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set by abrir; owned by the main window, so cleanup only forgets it.
    TfrmRelatorioConferenciaCarga *vlJanela = nullptr;
    std::unique_ptr<QTemporaryDir> vlPasta;
    std::unique_ptr<ImpressoraArquivo> vlImpressora;

    void abrir()
    {
        AbrirPrincipal(1, {1300, 760});
        // Points the main window's directory at the temporary folder, where init copied the
        // shipped report project VexoWMS.rav; the trailing slash is kept so paths can be appended
        // directly.
        vlPrincipal->diretorio = vlPasta->path() + QLatin1Char('/');
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioConferenciaCarga>();
        vlJanela->parentWidget()->setGeometry(10, 10, 1260, 660);
    }

    // Rewrites one row of tbParametro by name, for example expTipoConferencia to "0" or "1"; it
    // must run before abrir for the window to see it.
    static void parametro(const char *nome, const QString &valor)
    {
        dmPrincipal->ExecutarTexto(
            QStringLiteral("UPDATE tbParametro SET vlParametro = '%1' WHERE nmParametro = '%2'").arg(valor, QLatin1String(nome)));
    }

    // An empty code searches for every pending load; the date field is always cleared so that only
    // the code filters.
    void pesquisar(const QString &codigo = QString())
    {
        Digitar(vlJanela->pnlFiltro->edtCodigoCarga, codigo, Qt::Key_unknown);
        Digitar(vlJanela->pnlFiltro->edtDataSaida, QString(), Qt::Key_unknown);
        clicar(aPesquisar);
    }

    // Load codes in the window's row order, read from the cdCarga column of cdsCargas.
    QList<qint64> listadas() const
    {
        QList<qint64> cargas;
        for (int i = 0; i < vlJanela->cdsCargas->rowCount(); ++i)
            cargas << vlJanela->cdsCargas->Valor(i, QStringLiteral("cdCarga")).toLongLong();
        return cargas;
    }

    // Ticks a load by clicking the centre of its first column, the "." tick column; a load not
    // listed fails the check, naming the code, and leaves the helper without clicking.
    void marcar(qint64 carga)
    {
        const int linha = int(listadas().indexOf(carga));
        QVERIFY2(linha >= 0, qPrintable(QString::number(carga)));
        const QRect celula = vlJanela->dbgCargas->visualRect(vlJanela->cdsCargas->index(linha, 0));
        QTest::mouseClick(vlJanela->dbgCargas->viewport(), Qt::LeftButton, {}, celula.center());
    }

    // When the PDF yields no text, the extraction error is returned instead, so a failing
    // contains() prints why.
    static QString texto(const QString &pdf)
    {
        QString erro;
        const QString t = apoio::TextoPdf(pdf, &erro);
        return t.isEmpty() ? erro : t;
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh database, folder and printer; the report project is copied so the
        // window reads it from vlPasta.
        PrepararBanco();
        vlPasta = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(QStringLiteral(VEXO_DIR_RELATORIOS "/VexoWMS.rav"), vlPasta->filePath(QStringLiteral("VexoWMS.rav"))));
        vlImpressora = std::make_unique<ImpressoraArquivo>(vlPasta->path());
        // Every print in the application now goes through the file printer until cleanup resets
        // it.
        DefinirImpressaoDaAplicacao(vlImpressora.get());
        TCarga carga;
        carga.DataInicial = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        carga.DataFinal = QDateTime(QDate(2026, 12, 13), QTime(0, 0));
        THistorico h = historico();
        carga.Salvar(1, 1, 1, lista("cdSaidaTipo", {1}, {}), lista("cdEnderecoSetor", {1}, {}), lista("cdCliente", {5, 6}, {5, 6}),
                     lista("cdSaida", {100005, 100006}, {100005, 100006}), h);
        // The demo has loads 1 to 7, so the new load must receive code 8; later tests tick it by
        // that code.
        QCOMPARE(carga.Codigo, 8);
    }

    void cleanup()
    {
        Liberar();
        // The service is cleared before the printer is destroyed, so the application never holds a
        // pointer to a deleted object.
        DefinirImpressaoDaAplicacao(nullptr);
        vlImpressora.reset();
        vlPasta.reset();
        vlJanela = nullptr;
    }

    // Only the loads not yet loaded, in code order, whatever the search finds; a loaded load's
    // code finds nothing.
    void pesquisarPendentes()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório Conferência de Carga"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir}));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgCargas),
                 (QStringList{".", "Código", "Dt. Inicial", "Dt. Final", "Qt. Saídas", "Qt. Volumes", "Status", "Cód. Rota",
                              "Transportadora", "Motorista", "Caminhão", "Placa"}));
        pesquisar();
        // Load 8 is pending too and follows 4 in code order, while 5 to 7 are left out.
        QTRY_COMPARE(listadas(), (QList<qint64>{1, 2, 3, 4, 8}));
        // Load 5 is already loaded, so searching its code lists nothing, and no error is raised.
        pesquisar(QStringLiteral("5"));
        QTRY_COMPARE(listadas(), QList<qint64>{});
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // "Todos" ticks every listed load, and unticks them.
    void todos()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(listadas().size(), 5);
        // The first click sets Ativo to 1 on all five rows and the second sets it back to 0.
        QTest::mouseClick(vlJanela->chkTodos, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(vlJanela->cdsCargas->Valor(i, QStringLiteral("Ativo")).toInt(), 1);
        QTest::mouseClick(vlJanela->chkTodos, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(vlJanela->cdsCargas->Valor(i, QStringLiteral("Ativo")).toInt(), 0);
    }

    // One ticked load opens the sheet in the preview: its customers from the last stop to the
    // first, its orders only when the load is checked by order.
    void umaCargaNaVisualizacao_data()
    {
        QTest::addColumn<QString>("unidade");
        // 0 checks by customer and 1 by order, as stored in expTipoConferencia.
        QTest::newRow("por cliente") << "0";
        QTest::newRow("por saída") << "1";
    }

    void umaCargaNaVisualizacao()
    {
        QFETCH(QString, unidade);
        parametro("expTipoConferencia", unidade);
        abrir();
        pesquisar();
        QTRY_COMPARE(listadas().size(), 5);
        marcar(8);
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        // The preview opens asynchronously as a child of the main window, so the lookup is retried
        // until it appears.
        QTRY_VERIFY((previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()) != nullptr);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        // Going through the preview prints nothing.
        QVERIFY(vlImpressora->arquivos.isEmpty());
        // The export saves to the path given in arquivos.resposta, one file per case so the two
        // rows do not overwrite each other.
        vlPrincipal->arquivos.resposta = vlPasta->filePath(QStringLiteral("ConferenciaCarga-%1.pdf").arg(unidade));
        TExportadorPdf pdf;
        previa->Exportar(pdf);
        apoio::GuardarParaVer(vlPrincipal->arquivos.resposta);
        previa->close();
        // Deleted so a later findChild cannot find a stale preview.
        delete previa;
        const QString folha = texto(vlPrincipal->arquivos.resposta);
        for (const char *esperado : {"Conferência de Carga", "BARREIRO", "QRT-4A17", "JOSE CARLOS DA SILVA", "Módulo: Expedicao",
                                     "Usuário: 1 - ADMINISTRADOR", "Conferido", "Carregado", "Total de Volumes"})
            QVERIFY2(folha.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + QStringLiteral("\n") + folha));
        // Customer 5 is the 5th stop and customer 6 the 2nd, so last-stop-first puts FARMACIA
        // SANTA LUZIA ahead of SUPERMERCADO IRMAOS FERREIRA.
        QVERIFY2(folha.indexOf(QStringLiteral("FARMACIA SANTA LUZIA")) >= 0
                     && folha.indexOf(QStringLiteral("FARMACIA SANTA LUZIA")) < folha.indexOf(QStringLiteral("SUPERMERCADO IRMAOS FERREIRA")),
                 qPrintable(folha));
        // Invoice numbers appear only when the load is checked by order.
        const bool porSaida = unidade == QLatin1String("1");
        QCOMPARE(folha.contains(QStringLiteral("NF-480052")), porSaida);
        QCOMPARE(folha.contains(QStringLiteral("NF-480065")), porSaida);
        // The list as it was, its tick kept.
        QCOMPARE(listadas(), (QList<qint64>{1, 2, 3, 4, 8}));
        // Painting must be back on after the report is built.
        QVERIFY(vlJanela->dbgCargas->updatesEnabled());
    }

    // Three ticked loads go straight to the printer, one sheet each, without a preview or a dialog.
    void tresCargasNaImpressora()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(listadas().size(), 5);
        for (const qint64 carga : {1, 3, 8})
            marcar(carga);
        clicar(aImprimir);
        QTRY_COMPARE(vlImpressora->arquivos.size(), 3);
        // The main window is disabled while printing; waiting for it to be enabled means the whole
        // batch has ended.
        QTRY_VERIFY(vlPrincipal->isEnabled());
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
        QCOMPARE(vlImpressora->dialogos, 0);
        // Files follow the ticked loads in code order: impressao1 is load 1, impressao2 load 3 and
        // impressao3 load 8.
        const QList<QPair<QString, QString>> esperadas{{"CENTRO-SUL", "DROGARIA SAO JOSE"},
                                                       {"PAMPULHA", "ACOUGUE BOI GORDO"},
                                                       {"BARREIRO", "FARMACIA SANTA LUZIA"}};
        for (int i = 0; i < 3; ++i) {
            apoio::GuardarParaVer(vlImpressora->arquivos.at(i));
            const QString folha = texto(vlImpressora->arquivos.at(i));
            QVERIFY2(folha.contains(QStringLiteral("Conferência de Carga")), qPrintable(folha));
            QVERIFY2(folha.contains(esperadas.at(i).first) && folha.contains(esperadas.at(i).second), qPrintable(folha));
        }
        QCOMPARE(listadas(), (QList<qint64>{1, 2, 3, 4, 8}));
    }

    // A load deleted meanwhile stops the printing there: the sheets before it stay printed, the
    // message says why, and the list is the pending loads again.
    void cargaExcluidaParaAImpressao()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(listadas().size(), 5);
        for (const qint64 carga : {1, 2, 3})
            marcar(carga);
        // Load 2 is removed after being ticked, child rows first and tbCarga last, so the window
        // still lists it when printing starts.
        for (const char *sql : {"UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = 2", "DELETE FROM tbCargaCliente WHERE cdCarga = 2",
                                "DELETE FROM tbCargaSaidaTipo WHERE cdCarga = 2", "DELETE FROM tbCargaConferencia WHERE cdCarga = 2",
                                "DELETE FROM tbCarga WHERE cdCarga = 2"})
            dmPrincipal->ExecutarTexto(QString::fromLatin1(sql));
        clicar(aImprimir);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("Código da Carga não encontrado!")});
        // Load 1 printed before the failure on load 2, and load 3 was never reached.
        QCOMPARE(vlImpressora->arquivos.size(), 1);
        QVERIFY(texto(vlImpressora->arquivos.first()).contains(QStringLiteral("DROGARIA SAO JOSE")));
        QTRY_VERIFY(vlPrincipal->isEnabled());
        QCOMPARE(listadas(), (QList<qint64>{1, 2, 3, 4, 8}));
        QVERIFY(vlJanela->dbgCargas->updatesEnabled());
    }

    void nadaMarcadoNadaImprime()
    {
        abrir();
        pesquisar();
        QTRY_COMPARE(listadas().size(), 5);
        clicar(aImprimir);
        // Nothing is expected to appear, so the test waits a fixed time for any wrong print or
        // preview before checking.
        QTest::qWait(100);
        QVERIFY(vlImpressora->arquivos.isEmpty());
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioConferenciaCarga)
#include "tst_frmrelatorioconferenciacarga.moc"
