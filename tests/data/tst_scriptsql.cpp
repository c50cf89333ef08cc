#include "data/dialetosqlite.h"
#include "data/dialetosqlserver.h"
#include "data/geradoresquema.h"
#include "data/scriptsql.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The tables a list of statements creates, by name.
QStringList tabelas(const QStringList &comandos)
{
    static const QRegularExpression criarTabela(QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?(?:dbo\\.)?(\\w+)"));
    QStringList nomes;
    for (const QString &comando : comandos) {
        if (const QRegularExpressionMatch m = criarTabela.match(comando); m.hasMatch())
            nomes.append(m.captured(1));
    }
    return nomes;
}

// A SQL Server batch without the comment lines above its statement.
QString semComentarios(const QString &lote)
{
    QStringList linhas = lote.split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.first().startsWith(QLatin1String("--")))
        linhas.removeFirst();
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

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

    // Every database gets a schema and the demo rows from the scripts the program carries: the
    // same tables and the same rows on each, in statements the script splitter finds.
    void scriptsDosTresBancosEstaoNoPrograma()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/db/esquema/schema.sql")));
        QVERIFY(QFile::exists(QStringLiteral(":/db/demo/demo.sql")));
        const QStringList tabelasSqlite = tabelas(TScriptSql::Dividir(TGeradorEsquema(DialetoSqlite()).Esquema()));
        const qsizetype linhasSqlite = TScriptSql::Dividir(TGeradorEsquema(DialetoSqlite()).Demo()).size();
        QVERIFY(tabelasSqlite.size() > 50);
        QVERIFY(linhasSqlite > 40);
        for (const char *pasta : {"postgresql", "sqlserver"}) {
            const std::unique_ptr<Dialeto> dialeto = Dialeto::PelaPasta(QLatin1String(pasta));
            const TGeradorEsquema gerador(*dialeto);
            QCOMPARE(tabelas(TScriptSql::Dividir(gerador.Esquema())), tabelasSqlite);
            QCOMPARE(TScriptSql::Dividir(gerador.Demo()).size(), linhasSqlite);
        }
    }

    // A SQL Server database built from these scripts can release orders to the ERP: the
    // procedure is created when absent, never altered where the suite already has its own, and
    // refuses an unknown order with a message of its own.
    void sqlServerGanhaProcedimentoDeIntegracaoSoSeAusente()
    {
        QStringList comandos;
        for (const QString &comando : TScriptSql::Dividir(TGeradorEsquema(DialetoSqlServer()).Esquema()))
            comandos.append(semComentarios(comando));
        const QStringList procedimento = comandos.filter(QStringLiteral("PROCEDURE"), Qt::CaseInsensitive);
        QCOMPARE(procedimento.size(), 1);
        const QString texto = procedimento.first();
        QVERIFY2(texto.startsWith(QStringLiteral("IF OBJECT_ID('dbo.spIntegrarSaidaComERP', 'P') IS NULL")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("CREATE PROCEDURE dbo.spIntegrarSaidaComERP @pCdSaida BIGINT")));
        QVERIFY(texto.contains(QStringLiteral("não encontrada para integração com o ERP.")));
        QVERIFY(texto.contains(QStringLiteral("RAISERROR(@Mensagem, 16, 1)")));
        QVERIFY(texto.contains(QStringLiteral("INSERT INTO dbo.tbSaidaIntegracaoERP")));
        for (const QString &comando : comandos) {
            for (const char *proibido : {"ALTER PROCEDURE", "DROP PROCEDURE", "CREATE OR ALTER PROCEDURE"})
                QVERIFY2(!comando.contains(QLatin1String(proibido), Qt::CaseInsensitive), proibido);
        }
        // The call the program makes is the procedure's.
        QCOMPARE(DialetoSqlServer().ChamadaIntegracaoERP(), QStringLiteral("exec spIntegrarSaidaComERP :pCdSaida"));
    }
};

QTEST_GUILESS_MAIN(TstScriptSql)
#include "tst_scriptsql.moc"
