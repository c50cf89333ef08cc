/*
 * Tests UnidadeTransacao, the scoped transaction unit over the data module. Only the outermost
 * unit begins a transaction, an inner Confirmar commits nothing, and leaving through an exception
 * rolls everything back. Rows are written on the main connection by inserir and counted by
 * confirmados on the secondary connection, which sees only committed rows, so each check tells
 * pending writes from committed ones. Each test starts on a fresh database from init. Further
 * tests check each dialect's classification of native error codes as conflicts, and SQLite's wait
 * for a writer at another station.
 */
#include "data/dialetopostgres.h"
#include "data/dialetosqlite.h"
#include "data/dialetosqlserver.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "testebancos.h"

#include <QElapsedTimer>
#include <QFile>

class TstUnidadeTransacao : public QObject
{
    Q_OBJECT

public:
    explicit TstUnidadeTransacao(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    // Inserts a module with the given code and the name "Módulo N" through the main connection,
    // inside whatever unit is open.
    static void inserir(int codigo)
    {
        TConsulta q(QStringLiteral("qryInserir"),
                    QStringLiteral("insert into TbModulo (cdModulo, nmModulo) values (:pCd, :pNm)"));
        q.Param(QStringLiteral("pCd"), codigo).Param(QStringLiteral("pNm"), QStringLiteral("Módulo %1").arg(codigo));
        dmPrincipal->Executar(q);
    }

    // Counted on the second connection: it sees only what was committed.
    static int confirmados(const QList<int> &codigos)
    {
        QStringList lista;
        for (int c : codigos)
            lista << QString::number(c);
        // The codes are joined as literals into the IN list. Running on the secondary connection
        // keeps the count outside the main connection's transaction.
        TConsulta q(QStringLiteral("qryContar"),
                    QStringLiteral("select count(*) as Qtd from TbModulo where cdModulo in (%1)").arg(lista.join(QLatin1Char(','))),
                    TConexao::Secundaria);
        return int(dmPrincipal->Abrir(q).Inteiro(0, QStringLiteral("Qtd")));
    }

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void unidadeQueIniciaConfirma()
    {
        {
            UnidadeTransacao unidade;
            QVERIFY(unidade.Iniciou());
            QVERIFY(dmPrincipal->EmTransacao());
            inserir(100);
            // The row exists only inside the open transaction, so the secondary connection does
            // not see it yet.
            QCOMPARE(confirmados({100}), 0);
            unidade.Confirmar();
        }
        // The unit committed when its scope ended, so no transaction remains open and the row is
        // visible.
        QVERIFY(!dmPrincipal->EmTransacao());
        QCOMPARE(confirmados({100}), 1);
    }

    void falhaDentroDeDuasUnidadesAninhadasNaoDeixaNada()
    {
        try {
            UnidadeTransacao externa;
            inserir(100);
            {
                UnidadeTransacao interna;
                // Iniciou is false because the outer unit already holds the transaction.
                QVERIFY(!interna.Iniciou());
                inserir(101);
                // Code 1 already exists, so the exception leaves both scopes unconfirmed and rolls
                // back 100 and 101 together.
                inserir(1); // the key exists: the database refuses
                interna.Confirmar();
            }
            externa.Confirmar();
            QFAIL("a chave repetida deveria ser recusada");
        } catch (const ErroBanco &erro) {
            QVERIFY(!erro.Mensagem().isEmpty());
        }
        QVERIFY(!dmPrincipal->EmTransacao());
        QCOMPARE(confirmados({100, 101}), 0);
        // Counted on the main connection as well, to show the rows were rolled back and not just
        // left uncommitted.
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("select count(*) from TbModulo where cdModulo in (100, 101)"), -1, {})
                     .toInt(),
                 0);
    }

    void confirmarDaInternaNaoConfirmaADoChamador()
    {
        try {
            UnidadeTransacao externa;
            inserir(100);
            {
                UnidadeTransacao interna;
                inserir(101);
                interna.Confirmar();
            }
            // The inner Confirmar committed nothing: the rows wait for the outer unit.
            QCOMPARE(confirmados({100, 101}), 0);
            // Leaving the outer unit by exception rolls back both inserts.
            throw ErroVexo(QStringLiteral("falha depois da unidade interna"));
        } catch (const ErroVexo &) {
        }
        QCOMPARE(confirmados({100, 101}), 0);
        // The connection is usable again for a new unit.
        UnidadeTransacao nova;
        QVERIFY(nova.Iniciou());
        inserir(102);
        nova.Confirmar();
        QCOMPARE(confirmados({102}), 1);
    }

    void logInacessivelNaoDeixaTransacaoAberta()
    {
        try {
            UnidadeTransacao unidade;
            inserir(100);
            // With the log file gone, the next statement fails before it runs; the unit must still
            // roll back the insert of 100.
            QVERIFY(QFile::remove(vlBanco->ArquivoLog()));
            inserir(101); // its log line cannot be written: the statement fails before it runs
            unidade.Confirmar();
            QFAIL("sem o arquivo de log o comando deveria falhar");
        } catch (const ErroVexo &) {
        }
        QVERIFY(!dmPrincipal->EmTransacao());
        // Recreating an empty log file lets the statements below log again.
        QFile log(vlBanco->ArquivoLog());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.close();
        // Had the failed unit stayed open, this commit would carry its row along.
        UnidadeTransacao nova;
        QVERIFY(nova.Iniciou());
        inserir(102);
        nova.Confirmar();
        // The count of 0 shows that the failed unit's insert of 100 was rolled back and not
        // committed with 102.
        QCOMPARE(confirmados({100, 101}), 0);
        QCOMPARE(confirmados({102}), 1);
    }

    void conflitoPorCodigoNativo_data()
    {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("conflito");
        QTest::newRow("SQLite ocupado") << "sqlite" << "5" << true;
        QTest::newRow("SQLite travado") << "sqlite" << "6" << true;
        QTest::newRow("SQLite ocupado estendido") << "sqlite" << "517" << true;
        QTest::newRow("SQLite restrição") << "sqlite" << "19" << false;
        QTest::newRow("PostgreSQL deadlock") << "pg" << "40P01" << true;
        QTest::newRow("PostgreSQL serialização") << "pg" << "40001" << true;
        QTest::newRow("PostgreSQL chave única") << "pg" << "23505" << false;
        QTest::newRow("SQL Server deadlock") << "mssql" << "1205" << true;
        // A list of codes separated by ';' counts as a conflict when any of them is one; here it
        // is 1205.
        QTest::newRow("SQL Server vários códigos") << "mssql" << "3621;1205" << true;
        QTest::newRow("SQL Server chave") << "mssql" << "2627" << false;
    }

    void conflitoPorCodigoNativo()
    {
        QFETCH(QString, banco);
        QFETCH(QString, codigo);
        QFETCH(bool, conflito);
        std::unique_ptr<Dialeto> dialeto;
        if (banco == QLatin1String("sqlite"))
            dialeto = std::make_unique<DialetoSqlite>();
        else if (banco == QLatin1String("pg"))
            dialeto = std::make_unique<DialetoPostgres>();
        else
            dialeto = std::make_unique<DialetoSqlServer>();
        // Only the native code varies across the rows, and the dialect is expected to decide from
        // it.
        const QSqlError erro(QStringLiteral("driver"), QStringLiteral("banco"), QSqlError::StatementError, codigo);
        QCOMPARE(dialeto->EhConflito(erro), conflito);
    }

    void escritorOcupadoEmOutraEstacaoEConflito()
    {
        if (vlTipo != TipoBancoTeste::Sqlite)
            QSKIP("a espera por outro escritor é do SQLite");
        // A second data module, connected on its own, stands in for another station writing to the
        // same database.
        TdmPrincipal outra(QStringLiteral("_estacao2"));
        outra.Conectar();
        UnidadeTransacao primeira;
        inserir(100);
        QElapsedTimer relogio;
        relogio.start();
        try {
            // Starting a unit while the first unit holds the write lock must fail as a conflict
            // once the busy wait runs out.
            UnidadeTransacao segunda(outra);
            QFAIL("a segunda estação deveria encontrar o banco ocupado");
        } catch (const ErroBanco &erro) {
            QVERIFY2(erro.Conflito(), qPrintable(erro.CodigoNativo() + QLatin1Char(' ') + erro.Mensagem()));
        }
        // The wait must have lasted at least the busy timeout, less a 100 ms tolerance.
        QVERIFY(relogio.elapsed() >= DialetoSqlite::TempoEsperaOcupadoMs - 100);
        // The failed start leaves the other module outside any transaction.
        QVERIFY(!outra.EmTransacao());
        // Commits the first unit so the test ends with no transaction left open.
        primeira.Confirmar();
    }
};

VEXO_TESTE_BANCOS(TstUnidadeTransacao)
#include "tst_unidadetransacao.moc"
