/*
 * Exercises the main data module, reached through the global dmPrincipal, against the test
 * database type the class is built with. Before each test, init creates a fresh BancoTeste and
 * connects it, and cleanup destroys it, so each test starts on a new database with both
 * connections open. The tests cover scalar queries and their defaults, binding values to named
 * markers, log lines that carry statement text without values, and database refusals turned into
 * ErroBanco. They also cover reopening lost connections, ODBC row counts, version registration,
 * clock synchronisation and server-side statement reuse. ServidorMudo gives the reconnection test
 * a port that completes TCP handshakes but never speaks.
 */
#include "data/arquivoudl.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "relogiofalso.h"
#include "testebancos.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A server that takes connections and never answers: a socket that listens and never accepts
// (the system completes the handshake for it). The port, or 0.
struct ServidorMudo
{
    // Descriptor of the listening socket, or -1 when creation failed; the destructor closes it
    // only when it is non-negative.
    int socket = -1;
    // Stays 0 unless bind, listen and getsockname all succeed, which is why the test requires it
    // to be positive.
    int porta = 0;
    ServidorMudo()
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Value-initialised, so sin_port is 0 and bind lets the system choose a free loopback
        // port, which getsockname reads back.
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        // The && chain stops at the first failing call and leaves porta at 0. The backlog of 8
        // lets the kernel finish handshakes that are never accepted, so a client connects and then
        // waits for a reply that never comes.
        if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0
            && ::listen(socket, 8) == 0 && ::getsockname(socket, reinterpret_cast<sockaddr *>(&endereco), &tamanho) == 0)
            porta = ntohs(endereco.sin_port);
    }
    ~ServidorMudo()
    {
        if (socket >= 0)
            ::close(socket);
    }
};

} // namespace

class TstDmPrincipal : public QObject
{
    Q_OBJECT

public:
    explicit TstDmPrincipal(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    // The database kind under test; the PostgreSQL-only and SQLite-only tests check it before
    // running.
    TipoBancoTeste vlTipo;
    // Owned per test: created in init and released in cleanup, so rows written by one test never
    // reach the next.
    std::unique_ptr<BancoTeste> vlBanco;

    // The text after the prefix of the last log line.
    QString ultimaLinhaLog() const
    {
        const QStringList linhas = vlBanco->LinhasLog();
        // section from field 2 to the end drops the first two "]"-terminated prefixes, so "[time]
        // [DEBUG] select 1" gives "select 1". An empty log gives a null string.
        return linhas.isEmpty() ? QString() : linhas.last().section(QStringLiteral("] "), 2);
    }

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void asDuasConexoesAbertas()
    {
        QVERIFY(dmPrincipal->cntPrincipal().isOpen());
        QVERIFY(dmPrincipal->FDConnection1().isOpen());
        QVERIFY(dmPrincipal->cntPrincipal().connectionName() != dmPrincipal->FDConnection1().connectionName());
        // The module's path must be the test database's directory, because the connection file is
        // read from there.
        QCOMPARE(dmPrincipal->vlPath, vlBanco->Diretorio());
    }

    void executeScalar_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("nenhuma linha dá o padrão")
            << "select cdModulo from TbModulo where cdModulo = :pCdModulo" << QVariantList{999} << QVariant(-1);
        QTest::newRow("NULL dá o padrão")
            << "select Versao from TbModulo where cdModulo = :pCdModulo" << QVariantList{8} << QVariant(-1);
        QTest::newRow("valor") << "select nmModulo from TbModulo where cdModulo = :pCdModulo" << QVariantList{2}
                               << QVariant(QStringLiteral("Recebimento"));
        // The repeated marker :pCd takes the values in order, 1 and then 2, so both rows match and
        // count(*) is 2. The two rows above show that both no row and a NULL column give the
        // default of -1.
        QTest::newRow("marcador repetido recebe cada valor")
            << "select count(*) from TbModulo where cdModulo = :pCd or cdModulo = :pCd" << QVariantList{1, 2}
            << QVariant(2);
    }

    void executeScalar()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        QFETCH(QVariant, esperado);
        const QVariant valor = dmPrincipal->ExecuteScalar(sql, -1, valores);
        // Compared as text so that drivers returning int, qint64 or string for the same column
        // still agree.
        QCOMPARE(valor.toString(), esperado.toString());
    }

    void maisValoresQueMarcadoresFalhaAntesDeExecutar()
    {
        // "select :pA" has one marker but two values; the unchanged log size shows the error is
        // raised before the statement is logged or run.
        const int linhasAntes = int(vlBanco->LinhasLog().size());
        QVERIFY_THROWS_EXCEPTION(ErroVexo, dmPrincipal->ExecuteScalar(QStringLiteral("select :pA"), 0, {1, 2}));
        QCOMPARE(int(vlBanco->LinhasLog().size()), linhasAntes);
    }

    void logADOQuery()
    {
        TConsulta consulta(QStringLiteral("qryTeste"),
                           QStringLiteral("select cdModulo from TbModulo\n where cdModulo = :pCdModulo and nmModulo = :pNmModulo  \r\n"));
        consulta.Param(QStringLiteral("pCdModulo"), 1);
        dmPrincipal->LogADOQuery(consulta);
        QCOMPARE(ultimaLinhaLog(), QStringLiteral("select cdModulo from TbModulo\n where cdModulo = :pCdModulo and "
                                                  "nmModulo = :pNmModulo | [pCdModulo=1, pNmModulo=NULL]"));
        QVERIFY(vlBanco->LinhasLog().last().contains(QStringLiteral("] [DEBUG] select")));

        // A statement without markers is logged with no value list at all.
        dmPrincipal->LogADOQuery(TConsulta(QStringLiteral("qryData"), QStringLiteral("select 1 as Data ")));
        QCOMPARE(ultimaLinhaLog(), QStringLiteral("select 1 as Data"));
    }

    // Every statement goes to the log as its text alone: values carry customer and driver data.
    void cadaComandoVaiAoLogSemValores()
    {
        TConsulta consulta(QStringLiteral("qrySenha"),
                           QStringLiteral("select count(*) as Qtd from TbModulo where nmModulo = :pNovaSenha or cdModulo = :pCd  "));
        consulta.Param(QStringLiteral("pNovaSenha"), QStringLiteral("segredo123")).Param(QStringLiteral("pCd"), 3);
        const RowSet linhas = dmPrincipal->Abrir(consulta);
        // Qtd is 1 because the row with cdModulo 3 matches, which shows both values were bound.
        // The log line checked next still shows only the trimmed text.
        QCOMPARE(linhas.Inteiro(0, QStringLiteral("Qtd")), 1);
        QCOMPARE(ultimaLinhaLog(), QStringLiteral("select count(*) as Qtd from TbModulo where nmModulo = :pNovaSenha or cdModulo = :pCd"));
        for (const QString &linha : vlBanco->LinhasLog())
            QVERIFY(!linha.contains(QStringLiteral("segredo123")) && !linha.contains(QStringLiteral("pCd=3")));
    }

    void recusaDoBancoViraErroBanco()
    {
        try {
            dmPrincipal->ExecutarTexto(QStringLiteral("select * from TabelaQueNaoExiste"));
            QFAIL("o comando deveria falhar");
        } catch (const ErroBanco &erro) {
            QVERIFY(erro.Mensagem().contains(QStringLiteral("TabelaQueNaoExiste"), Qt::CaseInsensitive));
            // A missing table is an ordinary refusal, not a concurrency conflict, so Conflito is
            // false.
            QVERIFY(!erro.Conflito());
        }
        // The connection goes on working.
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("select count(*) from TbModulo"), 0, {}).toInt(), 8);
    }

    // A connection lost during work is opened again at the next statement, both of them, from
    // the connection file as it then is. A server that does not answer is given up after the
    // reconnection's limit (not the start-up's), with the lost-connection message and the wait
    // indicator shown meanwhile; the statement after that finds the server again.
    void reconexaoAbreAsDuasConexoesEDesisteNoLimite()
    {
        if (vlTipo != TipoBancoTeste::Postgres)
            QSKIP("a conexão perdida é provocada no servidor PostgreSQL");
        const QString arquivoUdl = vlBanco->Diretorio() + QStringLiteral("cntPrincipal.udl");
        const ParametrosConexao original = TArquivoUdl::Ler(arquivoUdl);
        // A connection string template with %1 to %4 for server, port, catalog and user; the
        // original provider is kept.
        const QString inicializacao = original.provedor + QStringLiteral(";Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4");
        QList<bool> avisos;
        // Records every call of the wait indicator: true when the wait starts and false when it
        // ends.
        dmPrincipal->AvisoReconexao = [&avisos](bool comecando) { avisos << comecando; };
        // SegundosReconexao is static, so its value is saved here and put back before the final
        // statement.
        const int limiteAntes = TdmPrincipal::SegundosReconexao;
        TdmPrincipal::SegundosReconexao = 2;
        auto consultar = [] { return dmPrincipal->ExecuteScalar(QStringLiteral("select count(*) from TbModulo"), 0, {}).toInt(); };

        vlBanco->DerrubarConexoes();
        // The statement that meets the dropped sessions fails with the lost-connection message and
        // shows no wait indicator yet.
        QCOMPARE(MensagemDe(consultar), MensagemSemConexao);
        QCOMPARE(avisos, QList<bool>());

        ServidorMudo mudo;
        QVERIFY(mudo.porta > 0);
        // The file now points at the mute server, so the next reconnection reads this address and
        // hangs on the handshake.
        TArquivoUdl::Gravar(arquivoUdl, inicializacao.arg(QStringLiteral("127.0.0.1")).arg(mudo.porta).arg(original.banco, original.usuario));
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(MensagemDe(consultar), MensagemSemConexao);
        const qint64 esperou = relogio.elapsed();
        // With the limit set to 2 s, an elapsed time of at least 1.5 s and under 15 s shows that
        // the shorter reconnection limit ended the wait.
        QVERIFY2(esperou >= 1500 && esperou < 15000, qPrintable(QString::number(esperou)));
        QCOMPARE(avisos, (QList<bool>{true, false}));

        // Restores the real server in the file; the next statement reconnects from it, now under
        // the restored limit.
        TArquivoUdl::Gravar(arquivoUdl, inicializacao.arg(original.servidor, original.porta, original.banco, original.usuario));
        TdmPrincipal::SegundosReconexao = limiteAntes;
        QCOMPARE(consultar(), 8);
        // Four entries: the true/false pair from the failed attempt plus another pair from the
        // successful one.
        QCOMPARE(avisos.size(), 4);
        // The second connection was opened again too.
        TConsulta segunda(QStringLiteral("qrySegunda"), QStringLiteral("select count(*) as Qtd from TbModulo where cdModulo > :pCd"),
                          TConexao::Secundaria);
        segunda.Param(QStringLiteral("pCd"), 0);
        QCOMPARE(dmPrincipal->Abrir(segunda).Inteiro(0, QStringLiteral("Qtd")), 8);
        // The restored message is logged exactly once, for the reconnection that succeeded.
        QVERIFY(vlBanco->LinhasLog().filter(QStringLiteral("Conexão com o Banco de Dados restabelecida.")).size() == 1);
    }

    // Qt's ODBC driver reports how many rows a statement changed (prepared, values bound by name,
    // as the data layer runs them): the decisions taken on row counts hold through ODBC.
    void odbcContaAsLinhasAfetadas()
    {
        if (vlTipo != TipoBancoTeste::Postgres)
            QSKIP("o driver ODBC do PostgreSQL fala com o servidor de teste");
        QHash<QString, QString> pg;
        // VEXO_TEST_PG holds space-separated key=value items. Each is split at its first '=', so a
        // password that contains '=' keeps the rest.
        for (const QString &item : qEnvironmentVariable("VEXO_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            pg.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
        {
            // A separately named connection leaves the module's connections untouched. The inner
            // block destroys odbc and q before removeDatabase, because Qt warns when a connection
            // is removed while still in use.
            QSqlDatabase odbc = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("odbcPg"));
            odbc.setDatabaseName(QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5")
                                     .arg(pg.value(QStringLiteral("host")), pg.value(QStringLiteral("port"), QStringLiteral("5432")),
                                          dmPrincipal->NomeBanco(), pg.value(QStringLiteral("user"), QStringLiteral("postgres")),
                                          pg.value(QStringLiteral("password"))));
            QVERIFY2(odbc.open(), qPrintable(odbc.lastError().text()));
            QSqlQuery q(odbc);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE tbContagem (cd INTEGER PRIMARY KEY, st INTEGER NOT NULL)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO tbContagem VALUES (1, 6), (2, 6), (3, 7)")));
            // Returns -100 when prepare fails and -200 when exec fails, so neither can be mistaken
            // for a real row count.
            auto afetadas = [&odbc](const QString &sql, const QVariantMap &valores) {
                QSqlQuery p(odbc);
                if (!p.prepare(sql))
                    return -100;
                for (auto it = valores.cbegin(); it != valores.cend(); ++it)
                    p.bindValue(QLatin1Char(':') + it.key(), it.value());
                return p.exec() ? p.numRowsAffected() : -200;
            };
            // The first run changes rows 1 and 2 (st 6 becomes 7). On the second run no row has st
            // 6 left, so it reports 0, which the row-count decisions rely on.
            const QString mudar = QStringLiteral("UPDATE tbContagem SET st = :pNovo WHERE st = :pVelho AND st <> :pNovo");
            QCOMPARE(afetadas(mudar, {{QStringLiteral("pNovo"), 7}, {QStringLiteral("pVelho"), 6}}), 2);
            QCOMPARE(afetadas(mudar, {{QStringLiteral("pNovo"), 7}, {QStringLiteral("pVelho"), 6}}), 0);
            const QString inserirSeAusente = QStringLiteral("INSERT INTO tbContagem (cd, st) SELECT :pCd, 1 "
                                                            "WHERE NOT EXISTS (SELECT 1 FROM tbContagem WHERE cd = :pCd)");
            // Inserts cd 4 once (1 row); the second run finds it present and inserts 0 rows.
            QCOMPARE(afetadas(inserirSeAusente, {{QStringLiteral("pCd"), 4}}), 1);
            QCOMPARE(afetadas(inserirSeAusente, {{QStringLiteral("pCd"), 4}}), 0);
            // Rows 1, 2 and 3 now have st 7 and row 4 has st 1, so the delete reports 3.
            QCOMPARE(afetadas(QStringLiteral("DELETE FROM tbContagem WHERE st = :pSt"), {{QStringLiteral("pSt"), 7}}), 3);
            odbc.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("odbcPg"));
    }

    void registrarVersao()
    {
        // RegistrarVersao returns the version it stored; reading it back with a QString() default
        // shows it was committed, and no transaction is left open.
        QCOMPARE(dmPrincipal->RegistrarVersao(8, QStringLiteral("1.2.3.4")), QStringLiteral("1.2.3.4"));
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("select Versao from TbModulo where cdModulo = :p"), QString(), {8})
                     .toString(),
                 QStringLiteral("1.2.3.4"));
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    void relogioDaEstacaoAcertadoPeloServidor()
    {
        RelogioFalso relogio;
        // The fake clock records every request; refusing it checks that SyncServerDateTime neither
        // throws nor retries.
        relogio.aceitar = false; // a refusal of the system is ignored
        dmPrincipal->SyncServerDateTime(relogio);
        QCOMPARE(relogio.pedidos.size(), 1);
        QVERIFY(relogio.pedidos.first().isValid());
        // The requested time must be within 5 seconds of the local clock, since the test server
        // runs alongside the test.
        QVERIFY(qAbs(relogio.pedidos.first().secsTo(QDateTime::currentDateTime())) < 5);
    }

    void planoACadaExecucao_data()
    {
        QTest::addColumn<bool>("aCadaExecucao");
        QTest::addColumn<int>("execucoesNoServidor");
        // Reused, the one server statement runs all 7 times; prepared on each run, only the latest
        // statement exists and it has run once.
        QTest::newRow("reutilizada") << false << 7;
        QTest::newRow("preparada a cada execução") << true << 1;
    }

    // A statement kept for reuse runs again on its server statement (where PostgreSQL may give it
    // a generic plan from the sixth run on); one planned on each run is prepared afresh each time.
    void planoACadaExecucao()
    {
        QFETCH(bool, aCadaExecucao);
        QFETCH(int, execucoesNoServidor);
        // A distinct literal per data row keeps the two texts apart, so the pg_prepared_statements
        // lookup finds only this row's statement.
        const int marca = aCadaExecucao ? 71 : 72;
        TConsulta consulta(
            QStringLiteral("qryTeste"),
            QStringLiteral("select count(*) as n from TbModulo where cdModulo >= :pDe and %1 = %1").arg(marca));
        if (aCadaExecucao)
            consulta.PlanoACadaExecucao();
        consulta.Param(QStringLiteral("pDe"), 2);
        const QString contagem = QStringLiteral("select count(*) from TbModulo where cdModulo >= 2");
        // Computed with a separate plain statement, so the loop's results are checked against an
        // independent count.
        const qint64 esperado = dmPrincipal->ExecuteScalar(contagem, -1, {}).toLongLong();
        QVERIFY(esperado > 0);
        // Seven runs go past the sixth, where PostgreSQL may switch a reused statement to a
        // generic plan.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(dmPrincipal->Abrir(consulta).Inteiro(0, QStringLiteral("n")), esperado);
        if (vlTipo != TipoBancoTeste::Postgres)
            return;
        const RowSet servidor = dmPrincipal->GetDataSet(
            QStringLiteral("select count(*) as n, coalesce(sum(generic_plans + custom_plans), 0) as execucoes "
                           "from pg_prepared_statements where statement like :pTexto"),
            {QStringLiteral("%and %1 = %1%").arg(marca)});
        // Exactly one server statement with this text remains, so the earlier per-run preparations
        // were not left behind.
        QCOMPARE(servidor.Inteiro(0, QStringLiteral("n")), 1);
        QCOMPARE(servidor.Inteiro(0, QStringLiteral("execucoes")), execucoesNoServidor);
    }

    void executeSqlEGetDataSet()
    {
        // Values bind to the markers in order: 90 to :pCd and "Teste" to :pNm.
        dmPrincipal->ExecuteSql(QStringLiteral("insert into TbModulo (cdModulo, nmModulo) values (:pCd, :pNm)"),
                                {90, QStringLiteral("Teste")});
        const RowSet linhas = dmPrincipal->GetDataSet(
            QStringLiteral("select cdModulo, nmModulo from TbModulo where cdModulo >= :pDe order by cdModulo"), {8});
        // cdModulo >= 8 matches the existing module 8 and the new 90, ordered so the new row is at
        // index 1.
        QCOMPARE(linhas.QuantidadeLinhas(), 2);
        QCOMPARE(linhas.Texto(1, QStringLiteral("nmModulo")), QStringLiteral("Teste"));
    }
};

VEXO_TESTE_BANCOS(TstDmPrincipal)
#include "tst_dmprincipal.moc"
