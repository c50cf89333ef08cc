/*
 * Tests the logger singleton and its formatting helpers, writing the day's log under a temporary
 * program directory. reiniciar frees the singleton, deletes the day file and rewrites the
 * Log/Level key in VexoWMS.ini, so the next log call builds a new writer that reads that level.
 * The tests cover how the level is parsed, the line layout and the file's single-byte encoding
 * with CRLF endings. They also cover the threshold, failure on a deleted file, the class-name
 * prefix added by TPadrao's routines, and the printf-like Formatar.
 */
#include "util/arquivoini.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "log/padrao.h"
#include "log/threadatual.h"
#include "util/configuracao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Exists only to give TPadrao a class whose name, TCargaExemplo, prefixes the logged and raised
// messages.
class TCargaExemplo : public TPadrao<TCargaExemplo>
{
};

class TstLoggerSingleton : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;

    QString arquivoDoDia() const
    {
        // The path of today's log, for example Log/Log20240131.txt on 31 January 2024.
        return vlDir.filePath(QStringLiteral("Log/Log") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                              + QStringLiteral(".txt"));
    }

    QByteArray conteudo() const
    {
        QFile f(arquivoDoDia());
        // A missing file reads as empty, so the tests can check for absent lines.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fresh writer with the given threshold in VexoWMS.ini and an empty day file.
    void reiniciar(const QString &nivel)
    {
        // Freed first so that the next ObterInstancia reads the new level and opens a new file.
        TLoggerSingleton::Liberar();
        QFile::remove(arquivoDoDia());
        TArquivoIni(vlDir.filePath(QStringLiteral("VexoWMS.ini")))
            .GravarTexto(QStringLiteral("Log"), QStringLiteral("Level"), nivel);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(vlDir.isValid());
        // Every log path in these tests resolves under the temporary directory.
        DefinirDiretorioPrograma(vlDir.path());
        TConfiguracao::LigarAoLog();
    }

    void cleanupTestCase()
    {
        // Frees the singleton before the program directory is cleared.
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    void nivelDoArquivoDeConfiguracao_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("nivel");
        // The level is matched ignoring case and surrounding blanks, and unknown words or an empty
        // value fall back to INFO.
        QTest::newRow("DEBUG") << "DEBUG" << int(llDebug);
        QTest::newRow("warn em minúsculas") << "warn" << int(llWarn);
        QTest::newRow("Debug entre brancos") << "  Debug  " << int(llDebug);
        QTest::newRow("ERROR") << "ERROR" << int(llError);
        QTest::newRow("palavra desconhecida") << "TRACE" << int(llInfo);
        QTest::newRow("vazio") << "" << int(llInfo);
    }

    void nivelDoArquivoDeConfiguracao()
    {
        QFETCH(QString, valor);
        QFETCH(int, nivel);
        reiniciar(valor);
        QCOMPARE(int(TLoggerSingleton::ObterInstancia().LogLevel()), nivel);
    }

    void niveisNaOrdemComSeusNomes()
    {
        QCOMPARE(int(llDebug), 0);
        QCOMPARE(int(llInfo), 1);
        QCOMPARE(int(llWarn), 2);
        QCOMPARE(int(llError), 3);
        QCOMPARE(NomeNivelLog(llDebug), QStringLiteral("DEBUG"));
        QCOMPARE(NomeNivelLog(llInfo), QStringLiteral("INFO"));
        QCOMPARE(NomeNivelLog(llWarn), QStringLiteral("WARN"));
        QCOMPARE(NomeNivelLog(llError), QStringLiteral("ERROR"));
    }

    void formatoDaLinha()
    {
        const QDateTime momento(QDate(2024, 1, 31), QTime(14, 5, 9, 123));
        // Date in dd/MM/yyyy, time with milliseconds, then the thread id and level in brackets.
        QCOMPARE(TLoggerSingleton::FormatarLinha(momento, 4412, llInfo, QStringLiteral("Form aberto.")),
                 QStringLiteral("[31/01/2024 14:05:09.123 - 4412] [INFO] Form aberto."));
    }

    void arquivoDoDiaEmWindows1252ComCrLf()
    {
        reiniciar(QStringLiteral("INFO"));
        // reiniciar removed the file, so this write must create it.
        QVERIFY(!QFile::exists(arquivoDoDia()));
        LogInfo(QStringLiteral("Expedição € ok"));
        QCOMPARE(TLoggerSingleton::ObterInstancia().LogFilePath(), arquivoDoDia());
        // The logger also creates the Relatorio folder beside Log.
        QVERIFY(QDir(vlDir.filePath(QStringLiteral("Relatorio"))).exists());

        const QByteArray bytes = conteudo();
        const QRegularExpression linha(QStringLiteral("^\\[\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} - (\\d+)\\] "
                                                      "\\[INFO\\] Expedi\\x{E7}\\x{E3}o \\x{80} ok\\r\\n$"));
        // Decoding as Latin-1 maps each byte to one character, so the pattern checks the exact
        // bytes written.
        const auto achado = linha.match(QString::fromLatin1(bytes));
        QVERIFY2(achado.hasMatch(), bytes.constData());
        // The number after the time is the id of the thread that wrote the line.
        QCOMPARE(achado.captured(1).toLongLong(), IdThreadAtual());
        QVERIFY(bytes.contains("Expedi\xE7\xE3o \x80 ok\r\n"));
    }

    void limiarDescartaLinhasDeNivelMenor()
    {
        reiniciar(QStringLiteral("WARN"));
        // At WARN, DEBUG and INFO lines are dropped, and WARN and ERROR are kept.
        LogDebug(QStringLiteral("linha debug"));
        LogInfo(QStringLiteral("linha info"));
        LogWarn(QStringLiteral("linha warn"));
        LogError(QStringLiteral("linha error"));
        const QByteArray bytes = conteudo();
        QVERIFY(!bytes.contains("linha debug"));
        QVERIFY(!bytes.contains("linha info"));
        QVERIFY(bytes.contains("[WARN] linha warn\r\n"));
        QVERIFY(bytes.contains("[ERROR] linha error\r\n"));

        reiniciar(QStringLiteral("ERROR"));
        LogInfo(QStringLiteral("descartada"));
        LogError(QStringLiteral("gravada"));
        QVERIFY(!conteudo().contains("descartada"));
        QVERIFY(conteudo().contains("[ERROR] gravada"));
    }

    void quebraDeLinhaContinuaSemPrefixo()
    {
        reiniciar(QStringLiteral("INFO"));
        LogInfo(QStringLiteral("primeira\nsegunda"));
        // An embedded newline stays a bare \n with no new prefix, and only the end of the entry
        // gets CRLF.
        QVERIFY(conteudo().endsWith("[INFO] primeira\nsegunda\r\n"));
    }

    void arquivoApagadoNaoERecriadoEAFalhaChegaAoChamador()
    {
        reiniciar(QStringLiteral("INFO"));
        LogInfo(QStringLiteral("antes"));
        // After the file is removed, the next write throws an ErroVexo containing "não encontrado"
        // and does not recreate the file.
        QVERIFY(QFile::remove(arquivoDoDia()));
        try {
            LogInfo(QStringLiteral("depois"));
            QFAIL("a gravação num arquivo apagado deveria falhar");
        } catch (const ErroVexo &erro) {
            QVERIFY(erro.Mensagem().contains(QStringLiteral("não encontrado")));
        }
        QVERIFY(!QFile::exists(arquivoDoDia()));
        // A line below the threshold touches nothing, so it does not fail.
        LogDebug(QStringLiteral("abaixo do limiar"));
    }

    void logErrorAndRaiseGravaELevanta()
    {
        reiniciar(QStringLiteral("INFO"));
        try {
            // Writes an ERROR line and then throws an ErroVexo with the same message.
            LogErrorAndRaise(QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(x)"));
            QFAIL("deveria levantar o erro");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(x)"));
        }
        QVERIFY(conteudo().contains("[ERROR] Ocorreu um erro ao atualizar o controle de Vers\xE3o(x)\r\n"));
    }

    void rotinasDoPadraoPrefixamAClasse()
    {
        reiniciar(QStringLiteral("DEBUG"));
        TCargaExemplo::RegistrarInfoFmt(QStringLiteral("Carga %d com %s volumes"), 12, QStringLiteral("3"));
        TCargaExemplo::RegistrarAvisoFmt(QStringLiteral("aviso %s"), QStringLiteral("a"));
        TCargaExemplo::RegistrarDebugFmt(QStringLiteral("rastro %d"), 7);
        TCargaExemplo::RegistrarErro(QStringLiteral("recusa"));
        LogInfoFmt(QStringLiteral("%s encerrou a aplicação."), "ANA");
        try {
            // The raised message carries the same class prefix as the logged one.
            TCargaExemplo::GerarErroFmt(QStringLiteral("Carga %d não encontrada!"), 99);
            QFAIL("GerarErroFmt deveria levantar o erro");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("[TCargaExemplo] Carga 99 não encontrada!"));
        }
        const QByteArray bytes = conteudo();
        QVERIFY(bytes.contains("[INFO] [TCargaExemplo] Carga 12 com 3 volumes\r\n"));
        QVERIFY(bytes.contains("[WARN] [TCargaExemplo] aviso a\r\n"));
        QVERIFY(bytes.contains("[DEBUG] [TCargaExemplo] rastro 7\r\n"));
        QVERIFY(bytes.contains("[ERROR] [TCargaExemplo] recusa\r\n"));
        QVERIFY(bytes.contains("[INFO] ANA encerrou a aplica\xE7\xE3o.\r\n"));
        QVERIFY(bytes.contains("[ERROR] [TCargaExemplo] Carga 99 n\xE3o encontrada!\r\n"));
    }

    void formatar_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantList>("argumentos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("texto e inteiro") << "%s: %d" << QVariantList{"Saída", 42} << "Saída: 42";
        // Width pads on the left, and a '-' flag pads on the right.
        QTest::newRow("largura") << "[%5d|%-4s]" << QVariantList{7, "ab"} << "[    7|ab  ]";
        QTest::newRow("zeros à esquerda") << "%.3d" << QVariantList{7} << "007";
        // %f with no precision gives two decimals here.
        QTest::newRow("real com 2 casas") << "%f" << QVariantList{2.5} << "2.50";
        QTest::newRow("precisão") << "%.1f" << QVariantList{2.46} << "2.5";
        QTest::newRow("porcento") << "100%% %s" << QVariantList{"ok"} << "100% ok";
        // %x prints uppercase hexadecimal.
        QTest::newRow("hexadecimal") << "%x" << QVariantList{255} << "FF";
    }

    void formatar()
    {
        QFETCH(QString, formato);
        QFETCH(QVariantList, argumentos);
        QFETCH(QString, esperado);
        QCOMPARE(Formatar(formato, argumentos), esperado);
    }

    void formatarSemArgumentoFalha()
    {
        // A format asking for more arguments than given throws ErroVexo.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, Formatar(QStringLiteral("%s e %s"), {QStringLiteral("um")}));
    }
};

QTEST_GUILESS_MAIN(TstLoggerSingleton)
#include "tst_loggersingleton.moc"
