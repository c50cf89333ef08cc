/*
 * Each test starts from a fresh database, opens the window and points it at a TImpressora whose
 * port is a local QTcpServer, then clicks Imprimir and reads back what arrived on that server, one
 * connection per label. The received bytes are compared with TImpressora::Bytes for the same
 * codes, so the check follows whichever printer model the row sets. Messages and questions go
 * through vlPrincipal->mensagens, where queued answers in respostas decide each question, and
 * CancelarNoMeio acts on the progress dialog while a run is going on.
 */
#include "../ui/testejanelabanco.h"
#include "apoiocaixa.h"
#include "boxes/frmrelatorioetiquetacaixa.h"
#include "boxes/labels/etiquetacaixaseparacao.h"
#include "boxes/labels/impressora.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

using namespace apoiocaixa;

namespace {

// The labels the printer received on its TCP port, one connection each, in arrival order.
QList<QByteArray> receberEtiquetas(QTcpServer &servidor, int esperadas)
{
    QList<QByteArray> etiquetas;
    // Connections already waiting are taken first; while fewer labels than expected have come,
    // each further wait lasts up to 3 s, and after that only 300 ms, so an extra label is still
    // caught without a long wait. With esperadas 0 every wait is 300 ms, so an empty list means
    // nothing arrived in that time.
    while (servidor.hasPendingConnections() || servidor.waitForNewConnection(esperadas > etiquetas.size() ? 3000 : 300)) {
        // The unique_ptr deletes each socket at the end of its iteration, so connections do not
        // pile up over a long run.
        std::unique_ptr<QTcpSocket> conexao(servidor.nextPendingConnection());
        QByteArray recebido = conexao->readAll();
        // Keeps reading until the sender closes the connection or 3 s pass with no data, since one
        // label can arrive in several pieces.
        while (conexao->state() == QAbstractSocket::ConnectedState && conexao->waitForReadyRead(3000))
            recebido += conexao->readAll();
        // A last readAll picks up bytes that arrived together with the disconnect.
        etiquetas.append(recebido + conexao->readAll());
    }
    return etiquetas;
}

} // namespace

// Lets TImpressoraModelo be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TImpressoraModelo)

// The label window on the demo as ADMINISTRADOR (function 27), printing to a label printer that
// is a TCP listener of the test. Boxes 1000038 to 1000041 are at a store, 1000042 and 1000043
// withdrawn.
class TstFrmRelatorioEtiquetaCaixa : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    QPointer<TfrmRelatorioEtiquetaCaixa> vlJanela;
    // Recreated in init and reset in cleanup, so each test gets its own port.
    std::unique_ptr<QTcpServer> vlServidor;
    // The window keeps only a pointer to this member, so changes to Modelo or Porta after opening
    // reach the window's next print.
    TImpressora vlImpressora;

    void abrir()
    {
        AbrirPrincipal(1);
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioEtiquetaCaixa>();
        vlJanela->ValidarAcesso();
        // Set after ValidarAcesso so the window prints through the test's printer and not another
        // one.
        vlJanela->vgImpressora = &vlImpressora;
        vlJanela->parentWidget()->setGeometry(10, 10, 420, 330);
        QTRY_VERIFY(vlJanela->isActiveWindow());
    }

    void intervalo(const QString &inicial, const QString &final)
    {
        // The start code is closed with Tab, as a user moving on to the final field.
        Digitar(vlJanela->edtCodigoInicial, inicial, Qt::Key_Tab);
        Digitar(vlJanela->edtCodigoFinal, final, Qt::Key_unknown);
    }

    void imprimir()
    {
        QToolButton *botao = vlPrincipal->Botao(aImprimir);
        QVERIFY(botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    QByteArray bytesDe(qint64 codigo) const
    {
        // Only Codigo is set, so the expected bytes depend on the code and the current
        // vlImpressora model alone.
        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = codigo;
        return vlImpressora.Bytes(etiqueta);
    }

    static void criarCaixas(qint64 quantas)
    {
        // The recursive CTE inserts codes 1 to quantas, type 1, status 1; for 1234 that gives
        // boxes 1 to 1234, below the demo boxes from 1000026.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) "
                                                  "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                                                  "SELECT x, 1, 1 FROM n")
                                       .arg(quantas));
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        // The server must listen before the printer is built, because the port is known only after
        // listen picks a free one.
        vlServidor = std::make_unique<QTcpServer>();
        QVERIFY(vlServidor->listen(QHostAddress::LocalHost));
        // Zebra EPL2 is the model for every test that does not set its own.
        vlImpressora = TImpressora(imZebraEPL2, QStringLiteral("127.0.0.1:%1").arg(vlServidor->serverPort()));
        // Opened last, so the window takes a printer that already has its address.
        abrir();
    }

    void cleanup()
    {
        // The window is released before the server goes away.
        Liberar();
        vlServidor.reset();
    }

    // A range typed backwards is put in order; every registered box of it (a withdrawn one too)
    // gets its label, in code order, in the printer's language, byte for byte.
    void imprimirIntervalo_data()
    {
        QTest::addColumn<TImpressoraModelo>("modelo");
        QTest::newRow("DataMax") << imDataMax;
        QTest::newRow("Zebra EPL2") << imZebraEPL2;
        QTest::newRow("Zebra ZPL2") << imZebraZPL2;
    }

    void imprimirIntervalo()
    {
        QFETCH(TImpressoraModelo, modelo);
        vlImpressora.Modelo = modelo;
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório Etiqueta de Caixa de Saparação"));
        QCOMPARE(vlJanela->vgCodigoFuncao, 27);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aImprimir});
        QCOMPARE(vlJanela->lblProcesso->text(), QStringLiteral("..."));
        // Typed backwards (1000043 then 1000041); the fields below show it swapped into 1000041 to
        // 1000043.
        intervalo(QStringLiteral("1000043"), QStringLiteral("1000041"));
        QVERIFY(!vlJanela->imgEtiqueta->pixmap().isNull());
        SalvarImagem(vlJanela, QStringLiteral("etiqueta-caixa"));
        imprimir();
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Impressão realizada com sucesso!")});
        QCOMPARE(vlPrincipal->mensagens.mensagens.last().titulo, QStringLiteral("Sucesso"));
        QCOMPARE(vlJanela->edtCodigoInicial->text(), QStringLiteral("1000041"));
        QCOMPARE(vlJanela->edtCodigoFinal->text(), QStringLiteral("1000043"));
        // The progress text stays at the last label, 3 of 3, after the run ends.
        QCOMPARE(vlJanela->lblProcesso->text(), QStringLiteral("Imprimindo Caixa nº 3 de 3"));
        QTRY_VERIFY(vlJanela->edtCodigoInicial->hasFocus());
        const QList<QByteArray> recebidas = receberEtiquetas(*vlServidor, 3);
        // Three labels, the withdrawn 1000042 included, in ascending code order.
        QCOMPARE(recebidas, (QList<QByteArray>{bytesDe(1000041), bytesDe(1000042), bytesDe(1000043)}));
        const QByteArray primeira = recebidas.value(0);
        // Each language's first label is also pinned to fixed bytes, so a change in
        // TImpressora::Bytes, which bytesDe would follow, still fails here.
        switch (modelo) {
        case imDataMax:
            QCOMPARE(primeira, QByteArray("\x02L\r\r\n4911S0100400030P005P005Vexo WMS\r\r\n1E1108000150050001000041\r\r\n"
                                          "Q0001\r\r\nE\r\r\n\r\n"));
            break;
        case imZebraEPL2:
            QCOMPARE(primeira, QByteArray("N\r\r\nB50,50,0,1,2,3,150,B,\"001000041\"\r\r\nP1\r\r\n\r\n"));
            break;
        case imZebraZPL2:
            QCOMPARE(primeira, QByteArray("^XA\r\n^MMT\r\n^FO100,80^BY2^BCN,160,Y,N,N^FD001000041^FS\r\n"
                                          "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n^XZ\r\n\r\n"));
            break;
        }
    }

    // One code alone prints one label and fills the other field; refusals print nothing.
    void umCodigoERecusas_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<qint64>("impressa");
        QTest::newRow("só o inicial") << "1000040" << "" << "" << qint64(1000040);
        QTest::newRow("só o final") << "" << "1000040" << "" << qint64(1000040);
        // Both fields blank is refused before any lookup.
        QTest::newRow("em branco") << "" << "" << "Informe o intervalo de códigos das Caixas!" << qint64(0);
        // A valid range holding no registered box.
        QTest::newRow("sem caixas")
            << "500" << "900"
            << "Códigos de Caixa inválidos!\rNão foi encontrada nenhuma Caixa com os códigos informados." << qint64(0);
        // A start code beyond qint64 fails as an integer conversion error and not as an unknown
        // box.
        QTest::newRow("além de 64 bits") << "99999999999999999999" << ""
                                         << "'99999999999999999999' não é um valor inteiro válido" << qint64(0);
    }

    void umCodigoERecusas()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(QString, erro);
        QFETCH(qint64, impressa);
        intervalo(inicial, final);
        imprimir();
        if (erro.isEmpty()) {
            QTRY_COMPARE(mensagens(QStringLiteral("Informacao")).size(), 1);
            // With one code given, both fields end with that code.
            QCOMPARE(vlJanela->edtCodigoInicial->text(), QString::number(impressa));
            QCOMPARE(vlJanela->edtCodigoFinal->text(), QString::number(impressa));
            QCOMPARE(receberEtiquetas(*vlServidor, 1), QList<QByteArray>{bytesDe(impressa)});
            return;
        }
        // Errors carry the window's class name in brackets before the text.
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmRelatorioEtiquetaCaixa] ") + erro});
        QVERIFY(vlJanela->edtCodigoInicial->hasFocus());
        // With 0 expected, the wait is only 300 ms and must end empty.
        QVERIFY(receberEtiquetas(*vlServidor, 0).isEmpty());
    }

    // A printer that cannot be reached stops the run at the first box: the progress keeps its
    // number and no success is shown.
    void falhaDaImpressora()
    {
        // Listening and then closing at once gives a local port where nothing accepts connections,
        // so the first label cannot be sent.
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        const quint16 porta = fechado.serverPort();
        fechado.close();
        vlImpressora.Porta = QStringLiteral("127.0.0.1:%1").arg(porta);
        intervalo(QStringLiteral("1000041"), QStringLiteral("1000043"));
        imprimir();
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TImpressora] Falha ao imprimir etiqueta!\rVerifique as configurações da "
                                                "estação em:\r\rConfigurar \\ Estação")});
        // The progress keeps 1 of 3, where the run stopped.
        QCOMPARE(vlJanela->lblProcesso->text(), QStringLiteral("Imprimindo Caixa nº 1 de 3"));
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
    }

    // More than 100 labels are printed only after the count is confirmed; the progress counts
    // with thousands separators; "Cancelar" stops after the current label, and what was printed
    // is reported and stays printed.
    void muitasEtiquetasECancelar()
    {
        // 1234 labels is over the limit of 100 that asks for confirmation.
        criarCaixas(1234);
        intervalo(QStringLiteral("1"), QStringLiteral("1234"));
        imprimir();
        QTRY_COMPARE(mensagens(QStringLiteral("Pergunta")), QStringList{QStringLiteral("Confirmar a impressão de 1.234 etiquetas?")});
        // No answer was queued, so the question is not confirmed and nothing is printed.
        QVERIFY(receberEtiquetas(*vlServidor, 0).isEmpty());

        vlPrincipal->mensagens.respostas = {true};
        // During the run the callback saves the dialog, calls Imprimir directly, which must start
        // no second run or ask again, and then clicks the dialog's button to cancel.
        CancelarNoMeio pessoa(2, [this](QProgressDialog *dialogo) {
            SalvarImagem(dialogo, QStringLiteral("etiqueta-progresso"));
            // Print again while the run goes on (the shortcut reaching the window): refused at once.
            vlJanela->Imprimir();
            QTest::mouseClick(dialogo->findChild<QPushButton *>(), Qt::LeftButton);
        });
        imprimir();
        QTRY_COMPARE(mensagens(QStringLiteral("Aviso")).size(), 1);
        QVERIFY(pessoa.Visto());
        // Two questions in all, one per click; the Imprimir made during the run adds none.
        QCOMPARE(mensagens(QStringLiteral("Pergunta")).size(), 2);
        // The count in the progress text uses a thousands separator, as in 1.234.
        QVERIFY2(QRegularExpression(QStringLiteral("^Imprimindo Caixa nº [0-9]+ de 1\\.234$")).match(pessoa.TextoAoCancelar()).hasMatch(),
                 qPrintable(pessoa.TextoAoCancelar()));
        const QList<QByteArray> recebidas = receberEtiquetas(*vlServidor, 2);
        QVERIFY2(recebidas.size() >= 2 && recebidas.size() < 1234, qPrintable(QString::number(recebidas.size())));
        // Labels arrive in code order from box 1, so the i-th received is box i + 1.
        for (int i = 0; i < recebidas.size(); ++i)
            QCOMPARE(recebidas.at(i), bytesDe(i + 1));
        QCOMPARE(mensagens(QStringLiteral("Aviso")).value(0),
                 QStringLiteral("Impressão cancelada!\r%1 de 1.234 etiquetas foram impressas.").arg(recebidas.size()));
        // The progress keeps the number of labels actually sent.
        QCOMPARE(vlJanela->lblProcesso->text(), QStringLiteral("Imprimindo Caixa nº %1 de 1.234").arg(recebidas.size()));
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
    }

    // The window closed while labels print: the run stops after the current label and the
    // window goes away once it has.
    void fecharDuranteAImpressao()
    {
        // Twelve demo boxes, 1000026 to 1000037.
        intervalo(QStringLiteral("1000026"), QStringLiteral("1000037"));
        // Closing the main window's child frame in the middle of the run.
        CancelarNoMeio pessoa(1, [this](QProgressDialog *) { vlJanela->parentWidget()->close(); });
        imprimir();
        QTRY_VERIFY(vlJanela.isNull());
        const QList<QByteArray> recebidas = receberEtiquetas(*vlServidor, 1);
        // At least one label went out, and fewer than all twelve.
        QVERIFY2(!recebidas.isEmpty() && recebidas.size() < 12, qPrintable(QString::number(recebidas.size())));
        // Closing during printing shows no message and asks nothing.
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioEtiquetaCaixa)
#include "tst_frmrelatorioetiquetacaixa.moc"
