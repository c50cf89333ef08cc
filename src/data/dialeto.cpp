#include "data/dialeto.h"

#include "data/dialetopostgres.h"
#include "data/dialetosqlite.h"
#include "data/dialetosqlserver.h"

QString Dialeto::InserirSeAusente(const QString &tabela, const QString &colunas, const QString &valores,
                                  const QString &condicao) const
{
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4) "
                          "ON CONFLICT DO NOTHING")
        .arg(tabela, colunas, valores, condicao);
}

std::unique_ptr<Dialeto> Dialeto::Para(TipoProvedor tipo)
{
    switch (tipo) {
    case TipoProvedor::Sqlite:
        return std::make_unique<DialetoSqlite>();
    case TipoProvedor::Postgres:
        return std::make_unique<DialetoPostgres>();
    case TipoProvedor::SqlServer:
    case TipoProvedor::OdbcDsn:
        return std::make_unique<DialetoSqlServer>();
    }
    return std::make_unique<DialetoSqlServer>();
}
