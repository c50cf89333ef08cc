#include "util/configuracao.h"
#include "boxes/labels/etiquetacaixaseparacao.h"
#include "boxes/labels/impressora.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "log/windows1252.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString verificarEstacao = QStringLiteral("\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação");
const QString falhaImpressao = QStringLiteral("[TImpressora] Falha ao imprimir etiqueta!") + verificarEstacao;

QByteArray ler(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
}

// Reads what is written into a FIFO, on a thread of its own: the printer's open waits until a
// reader is there. A reader still waiting at the end (the printer never came) is let go.
class LeitorFifo
{
public:
    explicit LeitorFifo(const QString &caminho)
        : vlCaminho(caminho), vlLido(std::async(std::launch::async, [caminho] {
              QFile fifo(caminho);
              return fifo.open(QIODevice::ReadOnly) ? fifo.readAll() : QByteArray("<erro>");
          }))
    {
    }

    ~LeitorFifo()
    {
        if (vlLido.valid() && vlLido.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(vlCaminho).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray Lido()
    {
        return vlLido.wait_for(std::chrono::seconds(10)) == std::future_status::ready ? vlLido.get() : QByteArray("<nada>");
    }

private:
    QString vlCaminho;
    std::future<QByteArray> vlLido;
};

// Everything the one connection of a label brought, up to the printer closing it.
QByteArray receberTcp(QTcpServer &servidor)
{
    if (!servidor.waitForNewConnection(5000))
        return "<sem conexão>";
    std::unique_ptr<QTcpSocket> conexao(servidor.nextPendingConnection());
    QByteArray recebido = conexao->readAll();
    while (conexao->state() == QAbstractSocket::ConnectedState && conexao->waitForReadyRead(5000))
        recebido += conexao->readAll();
    return recebido + conexao->readAll();
}
} // namespace

// Printing a label: the bytes reach a real file, FIFO or TCP listener in one piece, a port that
// cannot be opened gives the fixed message with its reason in the log, and the settings read
// from VexoWMS.ini and changed in place rule the next label.
class TstImpressora : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;

    QString caminho(const QString &nome) const { return vlDir.filePath(nome); }

    QString arquivoLog() const
    {
        return caminho(QStringLiteral("Log/Log") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                       + QStringLiteral(".txt"));
    }

    QStringList linhasLog() const
    {
        return DecodificarWindows1252(ler(arquivoLog())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    static QString mensagemDe(const TImpressora &impressora, const TEtiqueta &etiqueta)
    {
        try {
            impressora.Imprimir(etiqueta);
        } catch (const ErroVexo &erro) {
            return erro.Mensagem();
        }
        return QStringLiteral("<impressa>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(vlDir.isValid());
        DefinirDiretorioPrograma(vlDir.path());
    }

    void cleanupTestCase()
    {
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    // Each test reads only its own log lines.
    void init()
    {
        TLoggerSingleton::Liberar();
        QFile::remove(arquivoLog());
    }

    void entregaOsBytesInteiros_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("modelo");
        QTest::newRow("arquivo com conteúdo antigo") << "arquivo" << int(imDataMax);
        QTest::newRow("FIFO") << "fifo" << int(imZebraEPL2);
        QTest::newRow("TCP") << "tcp" << int(imZebraZPL2);
    }

    void entregaOsBytesInteiros()
    {
        QFETCH(QString, destino);
        QFETCH(int, modelo);
        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = 4321;
        TImpressora impressora{TImpressoraModelo(modelo), QString()};

        QTemporaryDir pasta;
        QTcpServer servidor;
        std::unique_ptr<LeitorFifo> fifo;
        if (destino == QLatin1String("arquivo")) {
            impressora.Porta = pasta.filePath(QStringLiteral("etiqueta.prn"));
            QFile antigo(impressora.Porta);
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write(QByteArray(1000, 'x'));
        } else if (destino == QLatin1String("fifo")) {
            impressora.Porta = pasta.filePath(QStringLiteral("impressora"));
            QCOMPARE(::mkfifo(QFile::encodeName(impressora.Porta).constData(), 0600), 0);
            fifo = std::make_unique<LeitorFifo>(impressora.Porta);
        } else {
            QVERIFY(servidor.listen(QHostAddress::LocalHost));
            impressora.Porta = QStringLiteral("127.0.0.1:%1").arg(servidor.serverPort());
        }

        QElapsedTimer relogio;
        relogio.start();
        impressora.Imprimir(etiqueta);
        QVERIFY2(relogio.elapsed() >= 500, "a impressora recebe a etiqueta antes da próxima");

        const QByteArray recebido = destino == QLatin1String("tcp")    ? receberTcp(servidor)
                                    : destino == QLatin1String("fifo") ? fifo->Lido()
                                                                       : ler(impressora.Porta);
        QCOMPARE(recebido, impressora.Bytes(etiqueta));
        QVERIFY(!servidor.hasPendingConnections());
    }

    // The user reads the fixed message with the class in front; the log has the system's
    // reason first, then that message, both at error level.
    void portaQueNaoAbre_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("pasta inexistente") << "<dir>/nao-existe/etiqueta.prn"
                                           << "<dir>/nao-existe/etiqueta.prn: No such file or directory";
        QTest::newRow("porta TCP fechada") << "127.0.0.1:<fechada>" << "127.0.0.1:<fechada>: Connection refused";
        QTest::newRow("porta vazia") << "" << "porta da impressora não configurada";
    }

    void portaQueNaoAbre()
    {
        QFETCH(QString, porta);
        QFETCH(QString, motivo);
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        const QString fechada = QString::number(servidor.serverPort());
        servidor.close();
        for (QString *texto : {&porta, &motivo})
            texto->replace(QStringLiteral("<dir>"), vlDir.path()).replace(QStringLiteral("<fechada>"), fechada);

        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = 55;
        QCOMPARE(mensagemDe(TImpressora(imZebraEPL2, porta), etiqueta), falhaImpressao);

        const QStringList linhas = linhasLog();
        QCOMPARE(linhas.size(), 2);
        QVERIFY2(linhas[0].endsWith(QStringLiteral("[ERROR] [TImpressora] Porta \"%1\": %2").arg(porta, motivo)),
                 qPrintable(linhas[0]));
        QVERIFY2(linhas[1].endsWith(QStringLiteral("[ERROR] ") + falhaImpressao), qPrintable(linhas[1]));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("nao-existe"))));
    }

    // The printer of the workstation settings; when it fails, the settings window changes its
    // model and port in place and the very next label goes out in the new language.
    void configuracaoDaEstacaoValeNaProximaEtiqueta()
    {
        const QString arquivo = caminho(QStringLiteral("etiqueta.prn"));
        TConfiguracao::GravarImpressora(imZebraEPL2, caminho(QStringLiteral("nao-existe/etiqueta.prn")));
        TImpressora impressora = TImpressora::CriarDaEstacao();
        QCOMPARE(int(impressora.Modelo), int(imZebraEPL2));
        QCOMPARE(impressora.Porta, caminho(QStringLiteral("nao-existe/etiqueta.prn")));

        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = 1234;
        QCOMPARE(mensagemDe(impressora, etiqueta), falhaImpressao);

        impressora.Modelo = imZebraZPL2;
        impressora.Porta = arquivo;
        impressora.Imprimir(etiqueta);
        QCOMPARE(ler(arquivo), QByteArray("^XA\r\n^MMT\r\n^FO100,80^BY2^BCN,160,Y,N,N^FD000001234^FS\r\n"
                                          "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n^XZ\r\n\r\n"));

        impressora.Modelo = imDataMax;
        impressora.Imprimir(etiqueta);
        QVERIFY(ler(arquivo).startsWith("\x02L\r\r\n4911S0100400030P005P005Vexo WMS\r\r\n1E1108000150050000001234\r\r\n"));
    }

    // A model number that no language has (a hand-edited VexoWMS.ini) is refused before the
    // port is touched, and sends the user to the settings.
    void modeloDesconhecidoRecusado_data()
    {
        QTest::addColumn<int>("valor");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }

    void modeloDesconhecidoRecusado()
    {
        QFETCH(int, valor);
        const QString arquivo = caminho(QStringLiteral("desconhecido.prn"));
        TConfiguracao::GravarImpressora(valor, arquivo);
        const TImpressora impressora = TImpressora::CriarDaEstacao();

        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = 9;
        const QString modelo = QStringLiteral("Modelo de impressora inválido (%1)!").arg(valor);
        QCOMPARE(mensagemDe(impressora, etiqueta), QStringLiteral("[TImpressora] ") + modelo + verificarEstacao);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY_THROWS_EXCEPTION(ErroVexo, etiqueta.Comandos(impressora.Modelo));

        const QStringList linhas = linhasLog();
        QVERIFY2(linhas.value(0).endsWith(
                     QStringLiteral("[WARN] [TImpressora] Modelo de impressora %1 desconhecido em VexoWMS.ini; "
                                    "as etiquetas serão recusadas.").arg(valor)),
                 qPrintable(linhas.value(0)));
        QVERIFY(linhas.value(2).endsWith(QStringLiteral("[ERROR] [TEtiqueta] ") + modelo));
    }
};

QTEST_GUILESS_MAIN(TstImpressora)
#include "tst_impressora.moc"
