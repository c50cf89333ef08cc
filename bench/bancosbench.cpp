#include "bancosbench.h"

#include "app/criadordemo.h"
#include "app/geradorarmazem.h"
#include "data/arquivoudl.h"
#include "data/errobanco.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

Medida medir(const QList<double> &tempos)
{
    QList<double> t = tempos;
    std::sort(t.begin(), t.end());
    if (t.isEmpty())
        return {};
    return {t.at(t.size() / 2), t.at(qMin<qsizetype>(t.size() - 1, qsizetype(t.size() * 0.95)))};
}

QString argumento(const QStringList &args, const QString &nome, const QString &padrao)
{
    const qsizetype i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
}

QString prepararPostgres(const QString &pasta, qint64 volumes)
{
    QDir().mkpath(pasta);
    if (QFileInfo::exists(pasta + QStringLiteral("/cntPrincipal.udl")))
        return pasta;
    QHash<QString, QString> pg;
    for (const QString &item : qEnvironmentVariable("VEXO_BENCH_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pg.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    const QString banco = QStringLiteral("vexo_bench_%1").arg(volumes);
    auto abrir = [&](const QString &nome, const QString &base) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(pg.value(QStringLiteral("host")));
        db.setPort(pg.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
        db.setUserName(pg.value(QStringLiteral("user"), QStringLiteral("postgres")));
        db.setDatabaseName(base);
        if (!db.open())
            throw ErroBanco(db.lastError(), false);
        return db;
    };
    {
        QSqlDatabase admin = abrir(QStringLiteral("benchAdmin"), QStringLiteral("postgres"));
        QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1").arg(banco));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchAdmin"));
    {
        QSqlDatabase db = abrir(QStringLiteral("benchCriar"), banco);
        TCriadorDemo::AplicarScripts(db, QStringLiteral("postgresql"), true);
        if (volumes > 0)
            TGeradorArmazem::Gerar(db, volumes);
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCriar"));
    TArquivoUdl::Gravar(pasta + QStringLiteral("/cntPrincipal.udl"),
                        QStringLiteral("PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
                            .arg(pg.value(QStringLiteral("host")), pg.value(QStringLiteral("port"), QStringLiteral("5432")),
                                 banco, pg.value(QStringLiteral("user"), QStringLiteral("postgres"))));
    return pasta;
}

QStringList bancosDoBench()
{
    QStringList bancos{QStringLiteral("SQLite")};
    if (!qEnvironmentVariableIsEmpty("VEXO_BENCH_PG"))
        bancos << QStringLiteral("PostgreSQL");
    return bancos;
}

void prepararBanco(const QString &banco, const QString &pasta, qint64 volumes)
{
    if (banco == QLatin1String("PostgreSQL"))
        prepararPostgres(pasta, volumes);
    else if (!QFileInfo::exists(pasta + QStringLiteral("/cntPrincipal.udl")))
        TCriadorDemo::Criar(pasta, volumes);
}

void executar(QSqlQuery &q, const QString &sql, const QVariantList &valores)
{
    q.prepare(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        throw ErroBanco(q.lastError(), false);
}

void iniciarTransacaoNua(QSqlDatabase &db)
{
    // SQLite takes the writer's lock at the start, as the program's transactions do.
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery q(db);
        executar(q, QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!db.transaction()) {
        throw ErroBanco(db.lastError(), false);
    }
}
