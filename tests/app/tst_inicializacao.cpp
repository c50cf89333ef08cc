/*
 * Tests TInicializacao, the start-up sequence, on each test database type: the execution-switch
 * rule, the report-project lookup, the early exits for a missing switch or a missing or broken
 * connection file, a full start on the demo installation with its daily log, the default-password
 * warning, and the demo creator's user passwords. Each test prepares a BancoTeste or a temporary
 * demo folder, then hands a message recorder and a fake clock to TInicializacao. It checks what
 * was recorded, how often the clock was set, and the files left behind. Tests that move the
 * program folder or the logger singleton put both back before they end.
 */
#include "util/arquivoini.h"
#include "app/criadordemo.h"
#include "app/inicializacao.h"
#include "data/arquivoudl.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "util/criptografia.h"
#include "relogiofalso.h"
#include "servicomensagemgravador.h"
#include "testebancos.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Expected start-up texts, compared word for word with the recorder, so any change of wording in
// start-up must be made here too.
const QString msgConexao = QStringLiteral("Erro de conexão com Banco de Dados.");
const QString msgChave = QStringLiteral(
    "Operação não permitida!\rEste aplicativo deve ser executado através do atualizador da Norv.");
const QString msgRelatorio = QStringLiteral("Não foi possível encontrar o arquivo de relatórios VexoWMS.rav");

// Creates an empty file at the path, which is enough for the checks that only look for the file's
// existence.
void tocar(const QString &caminho)
{
    // QFile does not create folders, and paths such as a/Comum/VexoWMS.rav have none yet.
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
}
} // namespace

class TstInicializacao : public QObject
{
    Q_OBJECT

public:
    // The database engine the whole class runs on; demo tests skip unless it is SQLite.
    explicit TstInicializacao(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;

private Q_SLOTS:
    // Rows for the switch rule: only an exact, case-sensitive "-vexo" as the first argument
    // passes, and arguments after it are allowed; with depuracao true, any list passes, even an
    // empty one.
    void chaveDeExecucao_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("depuracao");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("-vexo") << QStringList{"-vexo"} << false << true;
        QTest::newRow("sem argumento") << QStringList{} << false << false;
        QTest::newRow("em maiúsculas") << QStringList{"-VEXO"} << false << false;
        QTest::newRow("branco à frente") << QStringList{" -vexo"} << false << false;
        QTest::newRow("como segundo argumento") << QStringList{"-x", "-vexo"} << false << false;
        QTest::newRow("seguido de outros") << QStringList{"-vexo", "a", "b"} << false << true;
        QTest::newRow("desenvolvimento sem argumento") << QStringList{} << true << true;
        QTest::newRow("desenvolvimento com outro") << QStringList{"-x"} << true << true;
    }

    void chaveDeExecucao()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, depuracao);
        QFETCH(bool, aceita);
        QCOMPARE(TInicializacao::ChaveExecucaoValida(argumentos, depuracao), aceita);
    }

    // Lookup from a/b/c/bin. It finds nothing at first, and a folder named like the project is not
    // taken. Then it finds the copy under a/Comum, and finally prefers the file beside the
    // program.
    void projetoDeRelatorios()
    {
        QTemporaryDir raiz;
        const QString programa = raiz.filePath(QStringLiteral("a/b/c/bin"));
        QDir().mkpath(programa);
        QCOMPARE(TInicializacao::LocalizarProjetoRelatorio(programa), QString());
        // A folder of that name is no project.
        QVERIFY(QDir(programa).mkdir(QStringLiteral("VexoWMS.rav")));
        QCOMPARE(TInicializacao::LocalizarProjetoRelatorio(programa), QString());
        QVERIFY(QDir(programa).rmdir(QStringLiteral("VexoWMS.rav")));

        const QString comum = raiz.filePath(QStringLiteral("a/Comum/VexoWMS.rav"));
        tocar(comum);
        // Canonical paths, so the check does not depend on how the found path is spelled.
        QCOMPARE(QFileInfo(TInicializacao::LocalizarProjetoRelatorio(programa)).canonicalFilePath(),
                 QFileInfo(comum).canonicalFilePath());

        const QString aoLado = programa + QStringLiteral("/VexoWMS.rav");
        tocar(aoLado);
        // With both files present, the one beside the program wins, returned as folder +
        // "/VexoWMS.rav".
        QCOMPARE(TInicializacao::LocalizarProjetoRelatorio(programa), aoLado);
    }

    void semChaveDeExecucaoTerminaAntesDoLogin()
    {
        BancoTeste banco(vlTipo);
        // The project is put in place so that its own message does not join the one under test.
        tocar(banco.Diretorio() + QStringLiteral("VexoWMS.rav"));
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        TInicializacao inicio(mensagens, relogio);

        // Empty arguments with depuracao false: Executar returns false and asks to terminate.
        QVERIFY(!inicio.Executar({}, false));
        QVERIFY(inicio.TerminoSolicitado());
        // A nonzero code, so a caller exiting with it reports failure.
        QVERIFY(TInicializacao::CodigoSaidaInterrompida != 0);
        QCOMPARE(mensagens.Textos(), QStringList{msgChave});
        QCOMPARE(mensagens.mensagens.first().titulo, QStringLiteral("Erro"));
        // The database is reached before the switch is checked: the clock was set.
        QCOMPARE(relogio.pedidos.size(), 1);
    }

    void semArquivoDeConexaoTermina()
    {
        BancoTeste banco(vlTipo);
        // Without the connection file, start-up stops at the connection step.
        QVERIFY(QFile::remove(banco.Diretorio() + QStringLiteral("cntPrincipal.udl")));
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        TInicializacao inicio(mensagens, relogio);

        QVERIFY(!inicio.Executar({QStringLiteral("-vexo")}, false));
        QVERIFY(inicio.TerminoSolicitado());
        // One message only: the clock step does not run after a failed connection.
        QCOMPARE(mensagens.Textos(), QStringList{msgConexao});
        QVERIFY(relogio.pedidos.isEmpty());
    }

    void arquivoDeConexaoInvalidoTermina()
    {
        BancoTeste banco(vlTipo);
        QFile udl(banco.Diretorio() + QStringLiteral("cntPrincipal.udl"));
        QVERIFY(udl.open(QIODevice::WriteOnly));
        // Bytes that are no connection description: reported like a missing file, not as a
        // separate error.
        udl.write("lixo\x01\x02 sem provedor");
        udl.close();
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        TInicializacao inicio(mensagens, relogio);
        QVERIFY(!inicio.Executar({QStringLiteral("-vexo")}, false));
        QCOMPARE(mensagens.Textos(), QStringList{msgConexao});
    }

    // The demo installation brings its (empty) report project: start-up says nothing. Without
    // it, the message, and start-up goes on.
    void comOsArquivosDemoIniciaEGravaOLogDoDia_data()
    {
        QTest::addColumn<bool>("semProjeto");
        QTest::addColumn<QStringList>("mensagensEsperadas");
        QTest::newRow("projeto da demonstração") << false << QStringList();
        QTest::newRow("projeto apagado") << true << QStringList{msgRelatorio};
    }

    void comOsArquivosDemoIniciaEGravaOLogDoDia()
    {
        // The demo creator writes a SQLite database only.
        if (vlTipo != TipoBancoTeste::Sqlite)
            QSKIP("a instalação de demonstração é SQLite");
        QFETCH(bool, semProjeto);
        QFETCH(QStringList, mensagensEsperadas);
        QTemporaryDir dir;
        TCriadorDemo::Criar(dir.path());
        const QString projeto = dir.filePath(QStringLiteral("VexoWMS.rav"));
        QVERIFY(QFileInfo(projeto).isFile());
        if (semProjeto)
            QVERIFY(QFile::remove(projeto));
        // Start-up and the logger resolve their files against this folder. The logger is freed
        // first so it opens its log there.
        DefinirDiretorioPrograma(dir.path());
        TLoggerSingleton::Liberar();
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        {
            // The inner block destroys TInicializacao before the logger is freed and the program
            // folder is cleared.
            TInicializacao inicio(mensagens, relogio);
            QVERIFY(inicio.Executar({QStringLiteral("-vexo")}, false));
            QVERIFY(!inicio.TerminoSolicitado());
            QVERIFY(inicio.dm()->cntPrincipal().isOpen());
            QVERIFY(inicio.dm()->FDConnection1().isOpen());
            // The data module start-up returns is the global dmPrincipal that the windows use.
            QCOMPARE(inicio.dm(), dmPrincipal);
            QCOMPARE(mensagens.Textos(), mensagensEsperadas);
            QCOMPARE(QFileInfo(inicio.ProjetoRelatorio()).canonicalFilePath(),
                     semProjeto ? QString() : QFileInfo(projeto).canonicalFilePath());
            QCOMPARE(relogio.pedidos.size(), 1);
            // The clock was set once, with the current time give or take five seconds.
            QVERIFY(qAbs(relogio.pedidos.first().secsTo(QDateTime::currentDateTime())) < 5);
            // Daily log name: Log/Log followed by the date as yyyyMMdd, with .txt.
            const QString log = dir.filePath(QStringLiteral("Log/Log%1.txt").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
            QVERIFY(QFile::exists(log));
            QCOMPARE(TLoggerSingleton::ObterInstancia().LogFilePath(), log);
        }
        // Freed again, and the folder cleared, so later tests do not log into the temporary folder
        // being removed.
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    // Without a default password no user is recognised as new: start-up warns in the log, and
    // says nothing to the operator.
    void semSenhaPadraoAvisaNoLog_data()
    {
        QTest::addColumn<QString>("senhaPadrao");
        QTest::addColumn<int>("avisos");
        QTest::newRow("sem senha padrão") << "" << 1;
        QTest::newRow("com senha padrão") << "123" << 0;
    }

    void semSenhaPadraoAvisaNoLog()
    {
        QFETCH(QString, senhaPadrao);
        // The variable is cleared so that only the ini file decides whether a default password
        // exists.
        qunsetenv("VEXO_SENHA_PADRAO");
        BancoTeste banco(vlTipo);
        tocar(banco.Diretorio() + QStringLiteral("VexoWMS.rav"));
        // An empty row value writes nothing, leaving the setting absent.
        if (!senhaPadrao.isEmpty())
            TArquivoIni(banco.Diretorio() + QStringLiteral("VexoWMS.ini"))
                .GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("SenhaPadrao"), senhaPadrao);
        ServicoMensagemGravador mensagens;
        RelogioFalso relogio;
        TInicializacao inicio(mensagens, relogio);

        QVERIFY(inicio.Executar({QStringLiteral("-vexo")}, false));

        const QStringList avisos = banco.LinhasLog().filter(QStringLiteral("Senha padrão não configurada"));
        // QTEST compares against the current row's "avisos" column: one warning without a
        // password, none with one.
        QTEST(int(avisos.size()), "avisos");
        for (const QString &linha : avisos)
            QVERIFY2(linha.contains(QStringLiteral("] [WARN] ")) && linha.contains(QStringLiteral("primeiro acesso")),
                     qPrintable(linha));
        QCOMPARE(mensagens.Textos(), QStringList());
    }

    // The passwords the demo creator hands back are the ones its users log in with, and they
    // stay in no file of the installation.
    void criadorDemoNaoSobrescreve()
    {
        if (vlTipo != TipoBancoTeste::Sqlite)
            QSKIP("a instalação de demonstração é SQLite");
        QTemporaryDir dir;
        // The first returned line is skipped below. Each further line is a code and a password
        // separated by a tab.
        const QStringList linhas = TCriadorDemo::Criar(dir.path()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(linhas.size() > 2);
        const QString chave = TArquivoIni(dir.filePath(QStringLiteral("VexoWMS.ini")))
                                  .LerTexto(QStringLiteral("SEGURANCA"), QStringLiteral("ChaveSenha"), QString());
        QVERIFY(!chave.isEmpty());
        {
            // A named connection, so the default connection of other tests is untouched. It is
            // removed only after the block ends and db and the query are gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("credenciais"));
            db.setDatabaseName(dir.filePath(QString::fromLatin1(TCriadorDemo::CaminhoBanco)));
            QVERIFY(db.open());
            QSqlQuery usuarios(QStringLiteral("SELECT cdUsuario, Senha FROM tbUsuario ORDER BY cdUsuario"), db);
            for (const QString &linha : linhas.mid(1)) {
                const QStringList campos = linha.split(QLatin1Char('\t'));
                QVERIFY(usuarios.next());
                QCOMPARE(campos.value(0), usuarios.value(0).toString());
                // The stored password is the handed-back one encrypted with the ini's ChaveSenha.
                QCOMPARE(Criptografar(campos.value(1), chave), usuarios.value(1).toString());
            }
            // As many users in the table as lines returned, no more.
            QVERIFY(!usuarios.next());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("credenciais"));
        // The installation, and no list of passwords beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"VexoWMS.ini", "VexoWMS.rav", "cntPrincipal.udl"}));
        // The database in a folder of its own, which the file dialogs do not open on.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Dados"))).entryList(QDir::Files, QDir::Name).value(0),
                 QStringLiteral("VexoWMS.sqlite"));
        // The connection file points at the database by a path relative to the installation.
        QCOMPARE(TArquivoUdl::Ler(dir.filePath(QStringLiteral("cntPrincipal.udl"))).servidor,
                 QStringLiteral("Dados/VexoWMS.sqlite"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cntPrincipal.udl"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("VexoWMS.ini"))));
        // A second run on the same folder throws instead of overwriting.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, TCriadorDemo::Criar(dir.path()));
    }
};

VEXO_TESTE_BANCOS(TstInicializacao)
#include "tst_inicializacao.moc"
