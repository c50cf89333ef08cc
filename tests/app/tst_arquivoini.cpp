/*
 * Tests TArquivoIni and the TConfiguracao readers and writers against VexoWMS.ini. The file sits
 * in a temporary folder set as the program directory for the whole class, and init deletes it
 * before each test. escrever and ler work in raw bytes, so the tests fix exact line endings,
 * encoding and line order. Covered cases are defaults with no file, case-insensitive section, key
 * and file names, trimmed values, integer parsing with a fallback, and writing that keeps comments
 * and other lines.
 */
#include "util/arquivoini.h"
#include "log/diretorioprograma.h"
#include "util/configuracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstArquivoIni : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;

    QString caminho() const { return vlDir.filePath(QStringLiteral("VexoWMS.ini")); }

    void escrever(const QByteArray &bytes)
    {
        QFile f(caminho());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray ler() const
    {
        QFile f(caminho());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { DefinirDiretorioPrograma(vlDir.path()); }
    void cleanupTestCase() { DefinirDiretorioPrograma(QString()); }
    void init() { QFile::remove(caminho()); }

    void semArquivoValemOsPadroes()
    {
        // The readers return defaults and must not create the file.
        QCOMPARE(TConfiguracao::ModeloImpressora(), 0);
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("LPT1"));
        QCOMPARE(TConfiguracao::NivelLog(), QStringLiteral("INFO"));
        QVERIFY(!QFile::exists(caminho()));
    }

    void secaoEChaveSemDiferencaDeCaixa()
    {
        escrever("; estação da doca 3\r\n[estacao]\r\nPORTA = \\\\srv-exp\\zebra01 \r\nimpressora=2\r\n"
                 "[LOG]\r\nlevel=warn\r\n");
        // Spaces around the key and the value are trimmed, including the one after zebra01, and
        // the backslashes are kept as written.
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("\\\\srv-exp\\zebra01"));
        QCOMPARE(TConfiguracao::ModeloImpressora(), 2);
        QCOMPARE(TConfiguracao::NivelLog(), QStringLiteral("warn"));
    }

    void chaveDeOutraSecaoNaoVale()
    {
        // Porta under [OUTRA] is ignored, so the default LPT1 applies, while Impressora under a
        // later [ESTACAO] still reads as 1.
        escrever("[OUTRA]\r\nPorta=COM3\r\n[ESTACAO]\r\nImpressora=1\r\n");
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("LPT1"));
        QCOMPARE(TConfiguracao::ModeloImpressora(), 1);
    }

    void inteiros_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<int>("esperado");
        QTest::newRow("decimal") << QByteArray("2") << 2;
        // Both "$" and "0x" mark hexadecimal: $1F gives 31 and 0x10 gives 16. Non-numeric text and
        // an empty value both give the default 7 passed to LerInteiro.
        QTest::newRow("hexadecimal $") << QByteArray("$1F") << 31;
        QTest::newRow("hexadecimal 0x") << QByteArray("0x10") << 16;
        QTest::newRow("texto") << QByteArray("dois") << 7;
        QTest::newRow("vazio") << QByteArray("") << 7;
    }

    void inteiros()
    {
        QFETCH(QByteArray, valor);
        QFETCH(int, esperado);
        escrever("[ESTACAO]\r\nImpressora=" + valor + "\r\n");
        QCOMPARE(TArquivoIni(caminho()).LerInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 7), esperado);
    }

    void gravarCriaOArquivo()
    {
        // With no file present, writing creates it with the section header, the keys in this order
        // and CRLF line endings.
        TConfiguracao::GravarImpressora(2, QStringLiteral("192.168.0.40:9100"));
        QCOMPARE(ler(), QByteArray("[ESTACAO]\r\nImpressora=2\r\nPorta=192.168.0.40:9100\r\n"));
        QCOMPARE(TConfiguracao::ModeloImpressora(), 2);
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("192.168.0.40:9100"));
    }

    void gravarMantemAsOutrasLinhas()
    {
        escrever("; comentário\r\n[estacao]\r\nPORTA=LPT1\r\n\r\n[Log]\r\nLevel=DEBUG\r\n");
        const TArquivoIni ini(caminho());
        ini.GravarTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), QStringLiteral("Impressão"));
        ini.GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 1);
        ini.GravarTexto(QStringLiteral("Nova"), QStringLiteral("Chave"), QStringLiteral("x"));
        // PORTA keeps its spelling and is updated in place, and the new Impressora follows it
        // before the blank line. [Nova] is appended after a blank line. Non-ASCII text is written
        // as Latin-1 bytes (á is E1, ã is E3).
        QCOMPARE(ler(), QByteArray("; coment\xE1rio\r\n[estacao]\r\nPORTA=Impress\xE3o\r\nImpressora=1\r\n\r\n"
                                   "[Log]\r\nLevel=DEBUG\r\n\r\n[Nova]\r\nChave=x\r\n"));
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("Impressão"));
    }

    void arquivoComNomeEmOutraCaixa()
    {
        QFile f(vlDir.filePath(QStringLiteral("vexowms.INI")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file name in other case with LF-only line endings must still be read.
        f.write("[ESTACAO]\nPorta=COM2\n");
        f.close();
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("COM2"));
        // Removed here because init deletes only VexoWMS.ini, which on a case-sensitive file
        // system is a different file.
        QVERIFY(f.remove());
    }
};

QTEST_GUILESS_MAIN(TstArquivoIni)
#include "tst_arquivoini.moc"
