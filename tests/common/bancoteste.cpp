/*
 * Builds the throwaway installation that BancoTeste stands for: a temporary program directory with
 * an ini, plus either an SQLite file or a PostgreSQL database filled by
 * TCriadorDemo::AplicarScripts and named in cntPrincipal.udl. The PostgreSQL side reads its server
 * from VEXO_TEST_PG and runs administrative commands through a short-lived connection to the
 * postgres database. Each helper connection lives inside its own block and is removed by name
 * afterwards. The destructor disconnects before it drops the database.
 */
#include "bancoteste.h"

#include "app/criadordemo.h"
#include "data/arquivoudl.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "log/windows1252.h"
#include "util/arquivoini.h"
#include "util/configuracao.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>

namespace {

// VEXO_TEST_PG holds libpq-style "key=value" items: host, port, user, password.
QHash<QString, QString> servidorPg()
{
    QHash<QString, QString> itens;
    // Items are split on spaces, so no value can hold a space. The section call keeps everything
    // after the first '=', so "password=a=b" gives "a=b", and an item without '=' maps its whole
    // text to an empty value.
    for (const QString &item : qEnvironmentVariable("VEXO_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        itens.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    return itens;
}

QSqlDatabase conexaoPg(const QString &nome, const QString &banco)
{
    const auto pg = servidorPg();
    // The connection is registered under the caller's name, and the caller removes it. A missing
    // port falls back to 5432 and a missing user to postgres; a missing host or password stays
    // empty.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(pg.value(QStringLiteral("host")));
    db.setPort(pg.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
    db.setUserName(pg.value(QStringLiteral("user"), QStringLiteral("postgres")));
    db.setPassword(pg.value(QStringLiteral("password")));
    db.setDatabaseName(banco);
    if (!db.open())
        throw ErroBanco(db.lastError(), false);
    return db;
}

void executarAdmin(const QString &sql)
{
    const QString nome = QStringLiteral("bancoTesteAdmin");
    {
        QSqlDatabase db = conexaoPg(nome, QStringLiteral("postgres"));
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw ErroBanco(q.lastError(), false);
    }
    // The block has already destroyed the query and the database handle, which Qt needs before
    // removeDatabase can free the connection without an in-use warning.
    QSqlDatabase::removeDatabase(nome);
}

} // namespace

QList<TipoBancoTeste> BancoTeste::Disponiveis()
{
    // SQLite is always listed. PostgreSQL is added only when VEXO_TEST_PG is set and non-empty.
    QList<TipoBancoTeste> tipos{TipoBancoTeste::Sqlite};
    if (!qEnvironmentVariableIsEmpty("VEXO_TEST_PG"))
        tipos.append(TipoBancoTeste::Postgres);
    return tipos;
}

QString BancoTeste::NomeTipo(TipoBancoTeste tipo)
{
    return tipo == TipoBancoTeste::Sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

BancoTeste::BancoTeste(TipoBancoTeste tipo, bool comDemo) : vlTipo(tipo)
{
    if (!vlDir.isValid())
        throw ErroVexo(QStringLiteral("Pasta temporária indisponível."));
    // From here on Diretorio() resolves inside the temporary directory, where the ini and the udl
    // are written.
    DefinirDiretorioPrograma(vlDir.path());
    TConfiguracao::LigarAoLog();
    TLoggerSingleton::Liberar();
    const TArquivoIni ini(Diretorio() + QStringLiteral("VexoWMS.ini"));
    ini.GravarTexto(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("DEBUG"));
    ini.GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("ChaveSenha"), ChaveTeste);
    if (tipo == TipoBancoTeste::Sqlite)
        criarSqlite(comDemo);
    else
        criarPostgres(comDemo);
}

BancoTeste::~BancoTeste()
{
    // The data module goes first so its connections are closed before the drop, and WITH (FORCE)
    // ends any connection still open. Failures are swallowed so the destructor never throws.
    Desconectar();
    if (!vlBancoPg.isEmpty()) {
        try {
            executarAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(vlBancoPg));
        } catch (...) {
        }
    }
    TLoggerSingleton::Liberar();
    // The program directory is reset before vlDir, a member destroyed after this body, removes the
    // folder.
    DefinirDiretorioPrograma(QString());
}

QString BancoTeste::Diretorio() const
{
    return DiretorioPrograma();
}

QString BancoTeste::ArquivoLog() const
{
    return Diretorio() + QStringLiteral("Log/Log") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
           + QStringLiteral(".txt");
}

QStringList BancoTeste::LinhasLog() const
{
    QFile arquivo(ArquivoLog());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // A missing file gives an empty list. Lines are split on CRLF, and empty ones are dropped.
    return DecodificarWindows1252(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void BancoTeste::criarSqlite(bool comDemo)
{
    const QString nome = QStringLiteral("bancoTesteSqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(Diretorio() + QStringLiteral("teste.sqlite"));
        if (!db.open())
            throw ErroBanco(db.lastError(), false);
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        TCriadorDemo::AplicarScripts(db, QStringLiteral("sqlite"), comDemo);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    // The Data Source has no path; it names the teste.sqlite created above in Diretorio().
    TArquivoUdl::Gravar(Diretorio() + QStringLiteral("cntPrincipal.udl"),
                        QStringLiteral("SQLite;Data Source=teste.sqlite"));
}

void BancoTeste::criarPostgres(bool comDemo)
{
    static int contador = 0;
    // The process id keeps concurrent runs apart, and the static counter keeps objects of one run
    // apart. For example, pid 4242 and the third object give vexo_teste_4242_3.
    vlBancoPg = QStringLiteral("vexo_teste_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
    // A database of that name may remain from a run whose destructor never ran, so it is dropped
    // first.
    executarAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(vlBancoPg));
    // Copying template0 lets the new database take UTF8 even when template1 has another encoding.
    executarAdmin(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(vlBancoPg));
    const QString nome = QStringLiteral("bancoTestePg");
    {
        QSqlDatabase db = conexaoPg(nome, vlBancoPg);
        TCriadorDemo::AplicarScripts(db, QStringLiteral("postgresql"), comDemo);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);

    const auto pg = servidorPg();
    QString inicializacao = QStringLiteral("PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
                                .arg(pg.value(QStringLiteral("host")), pg.value(QStringLiteral("port"), QStringLiteral("5432")),
                                     vlBancoPg, pg.value(QStringLiteral("user"), QStringLiteral("postgres")));
    // The Password item is written whenever the key is present, even with an empty value.
    if (pg.contains(QStringLiteral("password")))
        inicializacao += QStringLiteral(";Password=") + pg.value(QStringLiteral("password"));
    TArquivoUdl::Gravar(Diretorio() + QStringLiteral("cntPrincipal.udl"), inicializacao);
}

TdmPrincipal &BancoTeste::Conectar()
{
    // The previous data module is destroyed before the new one is created, so only one exists at a
    // time.
    Desconectar();
    vlDm = std::make_unique<TdmPrincipal>();
    vlDm->Conectar();
    return *vlDm;
}

void BancoTeste::Desconectar()
{
    vlDm.reset();
}

void BancoTeste::DerrubarConexoes()
{
    const QString nome = QStringLiteral("bancoTesteDerrubar");
    {
        QSqlDatabase db = conexaoPg(nome, vlBancoPg);
        // This uses its own connection to the test database and ends every other backend on it,
        // sparing itself through pg_backend_pid. The query result is not checked.
        QSqlQuery(db).exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}
