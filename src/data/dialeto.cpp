#include "data/dialeto.h"

#include "data/dialetopostgres.h"
#include "data/dialetosqlite.h"
#include "data/dialetosqlserver.h"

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
