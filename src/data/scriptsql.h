#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The schema and demo scripts of db/<database>/: split into single statements and run on a
// connection in one transaction.
class TScriptSql
{
public:
    // SQL Server scripts are split at "GO" lines; the others at each ";" outside quotes,
    // comments, PostgreSQL dollar-quoted bodies and SQLite trigger bodies.
    static QStringList Dividir(const QString &script);
    // Raises ErroBanco with the statement that failed; nothing of the script stays.
    static void Executar(QSqlDatabase &db, const QString &script);
    // The text of a script carried in the program (":/db/sqlite/schema.sql").
    static QString LerRecurso(const QString &caminho);
};
