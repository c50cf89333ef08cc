#include "data/dialetosqlserver.h"
#include "data/scriptsql.h"

#include <QDir>
#include <QTest>

class TstScriptSql : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dividir_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("comandos");
        QTest::newRow("simples") << "CREATE TABLE a (x INT);\nINSERT INTO a VALUES (1);"
                                 << QStringList{"CREATE TABLE a (x INT)", "INSERT INTO a VALUES (1)"};
        QTest::newRow("ponto e vírgula em texto") << "INSERT INTO a VALUES ('x;y''z');"
                                                  << QStringList{"INSERT INTO a VALUES ('x;y''z')"};
        QTest::newRow("comentários") << "-- cabeçalho; com ponto e vírgula\nSELECT 1; /* a;b */ SELECT 2;\n-- fim"
                                     << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("corpo com cifrões")
            << "CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN UPDATE a SET x = 1; END $$;\nSELECT 1;"
            << QStringList{"CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN UPDATE a SET x = 1; END $$", "SELECT 1"};
        QTest::newRow("gatilho SQLite")
            << "CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET y = 1; DELETE FROM c; END;\nSELECT 1;"
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET y = 1; DELETE FROM c; END", "SELECT 1"};
        QTest::newRow("GO do SQL Server") << "CREATE TABLE a (x INT);\nINSERT INTO a VALUES (1);\nGO\nSELECT 2\ngo\n"
                                          << QStringList{"CREATE TABLE a (x INT);\nINSERT INTO a VALUES (1);", "SELECT 2"};
    }

    void dividir()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, comandos);
        QCOMPARE(TScriptSql::Dividir(script), comandos);
    }

    // Every area has its schema and demo file in each of the three databases.
    void scriptsDosTresBancosEstaoNoPrograma()
    {
        const QStringList sqlite = QDir(QStringLiteral(":/db/sqlite")).entryList(QDir::Files, QDir::Name);
        QVERIFY(sqlite.contains(QStringLiteral("schema.sql")) && sqlite.contains(QStringLiteral("demo.sql")));
        for (const char *pasta : {"sqlite", "postgresql", "sqlserver"}) {
            const QDir dir(QStringLiteral(":/db/%1").arg(QLatin1String(pasta)));
            QCOMPARE(dir.entryList(QDir::Files, QDir::Name), sqlite);
            for (const QString &arquivo : sqlite)
                QVERIFY2(!TScriptSql::Dividir(TScriptSql::LerRecurso(dir.filePath(arquivo))).isEmpty(), qPrintable(arquivo));
        }
    }

    // A SQL Server database built from these scripts can release orders to the ERP: the
    // procedure is created when absent, never altered where the suite already has its own, and
    // refuses an unknown order with a message of its own.
    void sqlServerGanhaProcedimentoDeIntegracaoSoSeAusente()
    {
        const QStringList comandos = TScriptSql::Dividir(TScriptSql::LerRecurso(QStringLiteral(":/db/sqlserver/schema-erp.sql")));
        const QStringList procedimento = comandos.filter(QStringLiteral("PROCEDURE"), Qt::CaseInsensitive);
        QCOMPARE(procedimento.size(), 1);
        const QString texto = procedimento.first();
        QVERIFY2(texto.startsWith(QStringLiteral("IF OBJECT_ID('dbo.spIntegrarSaidaComERP', 'P') IS NULL")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("CREATE PROCEDURE dbo.spIntegrarSaidaComERP @pCdSaida BIGINT")));
        QVERIFY(texto.contains(QStringLiteral("não encontrada para integração com o ERP.")));
        QVERIFY(texto.contains(QStringLiteral("RAISERROR(@Mensagem, 16, 1)")));
        QVERIFY(texto.contains(QStringLiteral("INSERT INTO dbo.tbSaidaIntegracaoERP")));
        for (const QString &comando : comandos) {
            for (const char *proibido : {"ALTER PROCEDURE", "DROP PROCEDURE", "CREATE OR ALTER"})
                QVERIFY2(!comando.contains(QLatin1String(proibido), Qt::CaseInsensitive), proibido);
        }
        // The call the program makes is the procedure's.
        QCOMPARE(DialetoSqlServer().ChamadaIntegracaoERP(), QStringLiteral("exec spIntegrarSaidaComERP :pCdSaida"));
    }
};

QTEST_GUILESS_MAIN(TstScriptSql)
#include "tst_scriptsql.moc"
