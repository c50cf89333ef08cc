#include "boxes/labels/portaimpressao.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <thread>

// What the port names of the workstation settings lead to, and the delivery to the mapped
// devices and to CUPS. Files, FIFOs and TCP are delivered to in tst_impressora.
class TstPortaImpressao : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;
    QString vlPrograma;     // the program directory, with "/"
    QString vlDispositivos; // stands for /dev, with "/"
    QByteArray vlPathOriginal;

    static void gravar(const QString &caminho, const QByteArray &bytes)
    {
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }

    static QByteArray ler(const QString &caminho)
    {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
    }

    // An lp of our own first on the PATH: it keeps its arguments and its input beside itself,
    // or complains like the CUPS client does and fails.
    QString instalarLp(bool recusar)
    {
        const QString pasta = vlDir.filePath(QStringLiteral("bin"));
        QDir().mkpath(pasta);
        const QByteArray corpo = recusar ? QByteArray("cat >/dev/null\n"
                                                      "echo 'lp: The printer or class does not exist.' >&2\n"
                                                      "exit 1\n")
                                         : QByteArray("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argumentos\"\n"
                                                      "cat > \"$(dirname \"$0\")/entrada\"\n");
        gravar(pasta + QStringLiteral("/lp"), "#!/bin/sh\n" + corpo);
        QFile::setPermissions(pasta + QStringLiteral("/lp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(pasta) + ':' + vlPathOriginal);
        return pasta + QLatin1Char('/');
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(vlDir.isValid());
        vlPrograma = vlDir.filePath(QStringLiteral("programa/"));
        vlDispositivos = vlDir.filePath(QStringLiteral("dev/"));
        QVERIFY(QDir().mkpath(vlPrograma + QStringLiteral("saida")));
        QVERIFY(QDir().mkpath(vlDispositivos + QStringLiteral("usb")));
        DefinirDiretorioPrograma(vlPrograma);
        TLoggerSingleton::Liberar();
        PortaImpressao::DefinirDiretorioDispositivos(vlDispositivos);
        // LPT1 has a USB and a parallel printer, LPT2 only a parallel one, LPT3 none.
        gravar(vlDispositivos + QStringLiteral("usb/lp0"), {});
        gravar(vlDispositivos + QStringLiteral("lp0"), {});
        gravar(vlDispositivos + QStringLiteral("lp1"), {});
        vlPathOriginal = qgetenv("PATH");
    }

    void cleanupTestCase()
    {
        qputenv("PATH", vlPathOriginal);
        PortaImpressao::DefinirDiretorioDispositivos(QString());
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    void cleanup() { qputenv("PATH", vlPathOriginal); }

    // <prog> and <dev> stand for the program and device folders; <PROG> for the program folder
    // typed in capitals, as the settings window types it.
    void destino_data()
    {
        using T = PortaImpressao::Tipo;
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("portaTcp");

        QTest::newRow("LPT1: USB antes da paralela") << "LPT1" << int(T::Dispositivo) << "<dev>usb/lp0" << 0;
        QTest::newRow("lpt2: só a paralela") << "lpt2" << int(T::Dispositivo) << "<dev>lp1" << 0;
        QTest::newRow("LPT3: nenhuma") << "LPT3:" << int(T::Invalida)
                                       << "nenhum dispositivo de impressora (<dev>usb/lp2, <dev>lp2)" << 0;
        QTest::newRow("COM1") << "COM1" << int(T::Dispositivo) << "<dev>ttyS0" << 0;
        QTest::newRow("COM12") << "COM12" << int(T::Dispositivo) << "<dev>ttyS11" << 0;
        QTest::newRow("IPv4 e porta") << "192.168.0.50:9100" << int(T::Tcp) << "192.168.0.50" << 9100;
        QTest::newRow("nome de máquina") << "ZEBRA-EXPEDICAO:9100" << int(T::Tcp) << "ZEBRA-EXPEDICAO" << 9100;
        QTest::newRow("IPv6") << "[::1]:6101" << int(T::Tcp) << "::1" << 6101;
        QTest::newRow("fila CUPS") << "CUPS:ZEBRA01" << int(T::Cups) << "ZEBRA01" << 0;
        QTest::newRow("fila CUPS padrão") << "cups:" << int(T::Cups) << "" << 0;
        QTest::newRow("compartilhamento Windows") << "\\\\SERVIDOR\\ZEBRA" << int(T::Arquivo)
                                                  << "<prog>\\\\SERVIDOR\\ZEBRA" << 0;
        QTest::newRow("caminho Windows com unidade") << "C:\\ETIQUETA.PRN" << int(T::Arquivo) << "<prog>C:\\ETIQUETA.PRN"
                                                     << 0;
        QTest::newRow("caminho relativo") << "saida/etiqueta.prn" << int(T::Arquivo) << "<prog>saida/etiqueta.prn" << 0;
        QTest::newRow("caminho absoluto com dois-pontos") << "/var/spool/etiqueta:9100" << int(T::Arquivo)
                                                          << "/var/spool/etiqueta:9100" << 0;
        QTest::newRow("porta TCP fora da faixa") << "ETIQUETA:99999" << int(T::Arquivo) << "<prog>ETIQUETA:99999" << 0;
        QTest::newRow("caminho em maiúsculas") << "<PROG>SAIDA/ETIQUETA.PRN" << int(T::Arquivo)
                                               << "<prog>saida/ETIQUETA.PRN" << 0;
        QTest::newRow("dispositivo por caminho") << "<dev>usb/lp0" << int(T::Dispositivo) << "<dev>usb/lp0" << 0;
        QTest::newRow("vazia") << "  " << int(T::Invalida) << "porta da impressora não configurada" << 0;
    }

    void destino()
    {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        QFETCH(QString, destino);
        QFETCH(int, portaTcp);
        const auto local = [this](QString texto) {
            return texto.replace(QStringLiteral("<PROG>"), vlPrograma.toUpper())
                .replace(QStringLiteral("<prog>"), vlPrograma)
                .replace(QStringLiteral("<dev>"), vlDispositivos);
        };
        const PortaImpressao porta(local(nome));
        QCOMPARE(int(porta.TipoDestino()), tipo);
        QCOMPARE(porta.Destino(), local(destino));
        QCOMPARE(int(porta.PortaTcp()), portaTcp);
    }

    // LPT1 reaches the device it maps to; the old content of a file standing for the device
    // is replaced, not appended to.
    void lptEntregaAoDispositivo()
    {
        gravar(vlDispositivos + QStringLiteral("usb/lp0"), QByteArray(100, 'x'));
        QString erro;
        QVERIFY2(PortaImpressao(QStringLiteral("LPT1")).Enviar("^XA\r\n^XZ\r\n\r\n", erro), qPrintable(erro));
        QCOMPARE(ler(vlDispositivos + QStringLiteral("usb/lp0")), QByteArray("^XA\r\n^XZ\r\n\r\n"));
    }

    // A serial port or a device path that is not there is a failure, not a new file.
    void dispositivoAusenteNaoECriado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("COM2") << "COM2" << "ttyS1";
        QTest::newRow("caminho") << "<dev>usb/lp7" << "usb/lp7";
    }

    void dispositivoAusenteNaoECriado()
    {
        QFETCH(QString, nome);
        QFETCH(QString, caminho);
        QString erro;
        const QString porta = QString(nome).replace(QStringLiteral("<dev>"), vlDispositivos);
        QVERIFY(!PortaImpressao(porta).Enviar("N\r\r\n", erro));
        QVERIFY2(erro.startsWith(QStringLiteral("Porta \"%1\": %2").arg(porta, vlDispositivos + caminho)), qPrintable(erro));
        QVERIFY(!QFile::exists(vlDispositivos + caminho));
    }

    // A FIFO whose reader leaves without reading: more than the pipe holds is written, so the
    // write always meets the closed end. The port fails with the system's reason; the program
    // is not ended by SIGPIPE.
    void fifoSemLeitorFalhaSemDerrubarPrograma()
    {
        const QString fifo = vlDir.filePath(QStringLiteral("fifo-abandonada"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::thread leitor([fifo] {
            QFile arquivo(fifo);
            if (arquivo.open(QIODevice::ReadOnly))
                arquivo.close();
        });
        QString erro;
        const bool enviado = PortaImpressao(fifo).Enviar(QByteArray(4 * 1024 * 1024, 'x'), erro);
        leitor.join();
        QVERIFY(!enviado);
        QVERIFY2(erro.startsWith(QStringLiteral("Porta \"%1\": %1: ").arg(fifo)) && erro.contains(QStringLiteral("pipe")),
                 qPrintable(erro));
    }

    void cupsRecebeEtiquetaCrua_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("argumentos");
        QTest::newRow("fila") << "CUPS:ZEBRA01" << QByteArray("-d\nZEBRA01\n-o\nraw\n");
        QTest::newRow("fila padrão") << "cups:" << QByteArray("-o\nraw\n");
    }

    void cupsRecebeEtiquetaCrua()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, argumentos);
        const QString pasta = instalarLp(false);
        const QByteArray etiqueta("\x02L\r\r\nQ0001\r\r\nE\r\r\n\r\n");
        QString erro;
        QVERIFY2(PortaImpressao(nome).Enviar(etiqueta, erro), qPrintable(erro));
        QCOMPARE(ler(pasta + QStringLiteral("argumentos")), argumentos);
        QCOMPARE(ler(pasta + QStringLiteral("entrada")), etiqueta);
    }

    // What lp says when it refuses, or that it is missing, is the reason given.
    void cupsRecusada_data()
    {
        QTest::addColumn<bool>("lpInstalado");
        QTest::addColumn<QString>("erro");
        QTest::newRow("fila inexistente") << true
                                          << "Porta \"CUPS:NADA\": lp -d NADA -o raw: lp: The printer or class does not exist.";
        QTest::newRow("sem lp") << false << "Porta \"CUPS:NADA\": lp: ";
    }

    void cupsRecusada()
    {
        QFETCH(bool, lpInstalado);
        QFETCH(QString, erro);
        if (lpInstalado)
            instalarLp(true);
        else
            qputenv("PATH", QFile::encodeName(vlDir.filePath(QStringLiteral("vazia"))));
        QString motivo;
        QVERIFY(!PortaImpressao(QStringLiteral("CUPS:NADA")).Enviar("P1\r\r\n", motivo));
        QVERIFY2(motivo.startsWith(erro), qPrintable(motivo));
    }
};

QTEST_GUILESS_MAIN(TstPortaImpressao)
#include "tst_portaimpressao.moc"
