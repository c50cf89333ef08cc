/*
 * Checks how TArquivoUdl turns an OLE DB initialization string or a .udl file into
 * ParametrosConexao, and how DialetoSqlServer builds ODBC strings and connect commands from those
 * parameters. The rows of interpretar_data feed interpretar, which compares every field. The other
 * slots cover refused providers, file encoding and name lookup, missing files, ODBC escaping and
 * NOCOUNT. Only the encoding test sets the program directory, and it clears it again at its end.
 */
#include "data/arquivoudl.h"
#include "data/dialetosqlserver.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registering TipoProvedor lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TipoProvedor)

class TstArquivoUdl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interpretar_data()
    {
        QTest::addColumn<QString>("inicializacao");
        QTest::addColumn<TipoProvedor>("tipo");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");

        // The provider is the first item, and the other items may come in any order. The port
        // stays empty when Data Source has none.
        QTest::newRow("ordem do editor padrão")
            << "SQLOLEDB.1;Password=s3nha;Persist Security Info=True;User ID=wms;Initial Catalog=WMS;Data Source=SRV01"
            << TipoProvedor::SqlServer << "SRV01" << "" << "WMS" << "wms" << "s3nha";
        QTest::newRow("(local) vira Localhost")
            << "SQLOLEDB.1;Password=x;Persist Security Info=True;User ID=sa;Initial Catalog=WMS;Data Source=(local)"
            << TipoProvedor::SqlServer << "Localhost" << "" << "WMS" << "sa" << "x";
        // Items after Data Source that the parser does not use are ignored.
        QTest::newRow("itens depois de Data Source")
            << "SQLOLEDB.1;Password=x;Persist Security Info=True;User ID=sa;Initial Catalog=WMS;Data Source=SRV01;"
               "Workstation ID=EXP-03;Use Procedure for Prepare=1"
            << TipoProvedor::SqlServer << "SRV01" << "" << "WMS" << "sa" << "x";
        // Quotes let a value hold ';', and a doubled quote inside them stands for one quote.
        QTest::newRow("senha entre aspas com ponto e vírgula")
            << "SQLNCLI11.1;Password=\"a;b\"\"c\";User ID=sa;Initial Catalog=WMS;Data Source=SRV01"
            << TipoProvedor::SqlServer << "SRV01" << "" << "WMS" << "sa" << "a;b\"c";
        QTest::newRow("servidor com porta")
            << "MSOLEDBSQL.1;User ID=sa;Initial Catalog=WMS;Data Source=10.0.0.5,1433"
            << TipoProvedor::SqlServer << "10.0.0.5" << "1433" << "WMS" << "sa" << "";
        // Spaces around keys and values are trimmed.
        QTest::newRow("ordem diferente, brancos")
            << "SQLOLEDB.1; Data Source = SRV02 ; Initial Catalog=WMS2;User ID=u"
            << TipoProvedor::SqlServer << "SRV02" << "" << "WMS2" << "u" << "";
        // MSDASQL means an ODBC data source: its name lands in servidor, and every other field
        // stays empty.
        QTest::newRow("fonte ODBC") << "MSDASQL.1;Persist Security Info=False;Data Source=WMS_DSN"
                                    << TipoProvedor::OdbcDsn << "WMS_DSN" << "" << "" << "" << "";
        QTest::newRow("SQLite") << "SQLite;Data Source=dados/VexoWMS.sqlite" << TipoProvedor::Sqlite
                                << "dados/VexoWMS.sqlite" << "" << "" << "" << "";
        // PostgreSQL takes its port from the Port item, not from a comma in Data Source.
        QTest::newRow("PostgreSQL") << "PostgreSQL;Data Source=db01;Port=5433;Initial Catalog=wms;User ID=exp;Password=p"
                                    << TipoProvedor::Postgres << "db01" << "5433" << "wms" << "exp" << "p";
    }

    void interpretar()
    {
        QFETCH(QString, inicializacao);
        QFETCH(TipoProvedor, tipo);
        // Each QTEST compares a field with the same-named column of the current row.
        const ParametrosConexao p = TArquivoUdl::Interpretar(inicializacao);
        QCOMPARE(p.tipo, tipo);
        QTEST(p.servidor, "servidor");
        QTEST(p.porta, "porta");
        QTEST(p.banco, "banco");
        QTEST(p.usuario, "usuario");
        QTEST(p.senha, "senha");
    }

    void provedorDesconhecidoRecusado()
    {
        try {
            // The refusal must be an ErroVexo whose message names the provider. QFAIL is reached
            // only when nothing was thrown.
            TArquivoUdl::Interpretar(QStringLiteral("Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb"));
            QFAIL("provedor desconhecido deveria ser recusado");
        } catch (const ErroVexo &erro) {
            QVERIFY(erro.Mensagem().contains(QStringLiteral("Microsoft.Jet.OLEDB.4.0")));
        }
    }

    void arquivoUtf16ComBomELidoSemDiferencaDeCaixaNoNome()
    {
        QTemporaryDir dir;
        DefinirDiretorioPrograma(dir.path());
        const QString inicializacao =
            QStringLiteral("SQLOLEDB.1;Password=çã;Persist Security Info=True;User ID=sa;Initial Catalog=WMS;Data Source=SRV");
        // The file is written under a mixed-case name and read back as cntPrincipal.udl, so the
        // lookup has to ignore the case of the name.
        TArquivoUdl::Gravar(dir.filePath(QStringLiteral("CntPrincipal.Udl")), inicializacao);

        QFile f(dir.filePath(QStringLiteral("CntPrincipal.Udl")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file must start with the UTF-16 little-endian byte order mark, followed by the
        // [oledb] header in UTF-16.
        QVERIFY(bytes.startsWith("\xFF\xFE[\0o\0l\0e\0d\0b\0]\0"));

        const QString caminho = ArquivoDoPrograma(QStringLiteral("cntPrincipal.udl"));
        QCOMPARE(TArquivoUdl::LerStringInicializacao(caminho), inicializacao);
        // The non-ASCII password must survive the UTF-16 round trip.
        QCOMPARE(TArquivoUdl::Ler(caminho).senha, QStringLiteral("çã"));
        DefinirDiretorioPrograma(QString());
    }

    void arquivoAusenteOuSemProvedor()
    {
        QTemporaryDir dir;
        // A missing file throws, and so does a file whose only line after the header is a comment.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, TArquivoUdl::Ler(dir.filePath(QStringLiteral("cntPrincipal.udl"))));
        QFile f(dir.filePath(QStringLiteral("cntPrincipal.udl")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[oledb]\r\n; sem a linha do provedor\r\n");
        f.close();
        QVERIFY_THROWS_EXCEPTION(ErroVexo, TArquivoUdl::Ler(f.fileName()));
    }

    void stringOdbc()
    {
        // With no Driver item, FreeTDS is used, (local) becomes Localhost, and no PORT item is
        // written.
        ParametrosConexao p = TArquivoUdl::Interpretar(
            QStringLiteral("SQLOLEDB.1;Password=a;b}c;User ID=sa;Initial Catalog=WMS;Data Source=(local)"));
        // "a" is the password: ";b}c" is not a key=value item and is left out.
        QCOMPARE(DialetoSqlServer::StringOdbc(p),
                 QStringLiteral("DRIVER={FreeTDS};SERVER={Localhost};DATABASE={WMS};TDS_Version=7.4;"
                                "ClientCharset=UTF-8;Timeout=300;UID={sa};PWD={a}"));
        // Quotes keep ';' in the password, and inside the braces '}' is doubled, so x;y}z becomes
        // {x;y}}z}. The Driver item replaces FreeTDS, and ,1533 becomes PORT=1533.
        p = TArquivoUdl::Interpretar(
            QStringLiteral("SQLOLEDB.1;Password=\"x;y}z\";User ID=sa;Initial Catalog=WMS;Data Source=SRV,1533;Driver=ODBC Driver 18 for SQL Server"));
        QCOMPARE(DialetoSqlServer::StringOdbc(p),
                 QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER={SRV};PORT=1533;DATABASE={WMS};"
                                "TDS_Version=7.4;ClientCharset=UTF-8;Timeout=300;UID={sa};PWD={x;y}}z}"));
        // An ODBC data source yields only DSN and UID, with no PWD when no password was given.
        p = TArquivoUdl::Interpretar(QStringLiteral("MSDASQL.1;User ID=u;Data Source=WMS_DSN"));
        QCOMPARE(DialetoSqlServer::StringOdbc(p), QStringLiteral("DSN={WMS_DSN};UID={u}"));
    }

    // On SQL Server the row counts the data layer returns (and the business objects decide on)
    // stay on: the connection switches NOCOUNT off once when it opens, and nothing the data layer
    // sends by itself switches it on again.
    void sqlServerMantemAContagemDeLinhas()
    {
        const DialetoSqlServer sqlServer;
        QCOMPARE(sqlServer.ComandosAoConectar(), QStringList{QStringLiteral("SET NOCOUNT OFF")});
        // Both SQL Server dialects are checked: none of their connect commands switches NOCOUNT
        // on, and neither the ERP call nor the insert-if-missing text mentions NOCOUNT at all.
        for (const std::unique_ptr<Dialeto> &d : {Dialeto::Para(TipoProvedor::SqlServer), Dialeto::Para(TipoProvedor::OdbcDsn)}) {
            for (const QString &comando : d->ComandosAoConectar())
                QVERIFY2(!comando.contains(QLatin1String("NOCOUNT ON"), Qt::CaseInsensitive), qPrintable(comando));
            const QString texto = d->ChamadaIntegracaoERP() + d->InserirSeAusente(QStringLiteral("t"), QStringLiteral("a"),
                                                                                 QStringLiteral("1"), QStringLiteral("a = 1"));
            QVERIFY(!texto.contains(QLatin1String("NOCOUNT"), Qt::CaseInsensitive));
        }
    }
};

// The class runs once under a QCoreApplication, since these tests need no database fixture.
QTEST_GUILESS_MAIN(TstArquivoUdl)
#include "tst_arquivoudl.moc"
