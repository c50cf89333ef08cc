#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "data/dmprincipal.h"
#include "log/loggersingleton.h"
#include "relogiofalso.h"
#include "servicomensagemgravador.h"
#include "util/diretorioprograma.h"
#include "util/versao.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The main window as the program shows it after start-up on the demo installation.
class TstFrmPrincipal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mostraVersaoBancoERelogio()
    {
        QTemporaryDir dir;
        TCriadorDemo::Criar(dir.path());
        DefinirDiretorioPrograma(dir.path());
        TLoggerSingleton::Liberar();
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        TInicializacao inicio(mensagens, relogio);
        QVERIFY(inicio.Executar({QStringLiteral("-vexo")}, false));

        TfrmPrincipal janela(*inicio.dm());
        janela.resize(1280, 800);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Vexo WMS - Expedição"));
        QCOMPARE(janela.TextoPainel(0), QStringLiteral("Versão: ") + VersaoExe());
        QCOMPARE(janela.TextoPainel(1), QStringLiteral("Servidor/Banco: SQLite / VexoWMS.sqlite"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}h$"))
                    .match(janela.TextoPainel(3))
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(VersaoExe()).hasMatch());

        const QString saida = qEnvironmentVariable("VEXO_TESTE_SAIDA");
        if (!saida.isEmpty()) {
            QDir().mkpath(saida);
            QVERIFY(janela.grab().save(saida + QStringLiteral("/frmprincipal.png")));
        }
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }
};

QTEST_MAIN(TstFrmPrincipal)
#include "tst_frmprincipal.moc"
