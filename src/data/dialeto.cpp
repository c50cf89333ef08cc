/*
 * Supplies the SQL forms most dialects share, which subclasses may override, and chooses the
 * concrete dialect either from a provider type or from a scripts-folder name.
 */
#include "data/dialeto.h"

#include "data/dialetopostgres.h"
#include "data/dialetosqlite.h"
#include "data/dialetosqlserver.h"
#include "log/errovexo.h"

QString Dialeto::InserirSeAusente(const QString &tabela, const QString &colunas, const QString &valores,
                                  const QString &condicao) const
{
    // %1 appears twice. NOT EXISTS skips the insert when a row matching the condition is already
    // there, and ON CONFLICT DO NOTHING covers a row inserted at the same moment that collides on
    // a unique key. In both cases the row count is 0.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4) "
                          "ON CONFLICT DO NOTHING")
        .arg(tabela, colunas, valores, condicao);
}

QString Dialeto::CriarTabela(const QString &nome, const QString &colunas) const
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n%2\n)").arg(NomeObjeto(nome), colunas);
}

QString Dialeto::CriarIndice(const QString &nome, bool unico, const QString &tabela, const QString &colunas,
                             const QString &filtro) const
{
    // ("ix", true, "T", "a, b", "x = 1") gives "CREATE UNIQUE INDEX IF NOT EXISTS ix ON T (a, b)
    // WHERE x = 1"; only the table name goes through NomeObjeto.
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)%5")
        .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nome, NomeObjeto(tabela), colunas,
             filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro);
}

std::unique_ptr<Dialeto> Dialeto::Para(TipoProvedor tipo)
{
    switch (tipo) {
    case TipoProvedor::Sqlite:
        return std::make_unique<DialetoSqlite>();
    case TipoProvedor::Postgres:
        return std::make_unique<DialetoPostgres>();
    case TipoProvedor::SqlServer:
    // An ODBC data source name is handled with the SQL Server dialect.
    case TipoProvedor::OdbcDsn:
        return std::make_unique<DialetoSqlServer>();
    }
    return std::make_unique<DialetoSqlServer>();
}

std::unique_ptr<Dialeto> Dialeto::PelaPasta(const QString &pasta)
{
    // OdbcDsn is not tried, since Para gives it the same dialect as SqlServer. Each candidate is
    // built only to compare its folder name.
    for (const TipoProvedor tipo : {TipoProvedor::Sqlite, TipoProvedor::Postgres, TipoProvedor::SqlServer}) {
        auto dialeto = Para(tipo);
        if (dialeto->PastaScripts() == pasta)
            return dialeto;
    }
    throw ErroVexo(QStringLiteral("Banco de dados desconhecido: %1 (sqlite, postgresql ou sqlserver).").arg(pasta));
}
