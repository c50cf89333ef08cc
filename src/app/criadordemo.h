#pragma once

#include <QSqlDatabase>
#include <QString>

// Creates a demonstration installation in a directory: a SQLite database with the schema
// and the demo rows, its cntPrincipal.udl and a VexoWMS.ini.
class TCriadorDemo
{
public:
    static constexpr const char *NomeBanco = "VexoWMS.sqlite";

    // Raises ErroVexo when the directory already holds a database or cannot be written.
    static void Criar(const QString &diretorio);
    // Runs db/<pasta>/schema.sql, and demo.sql when asked, on an open connection.
    static void AplicarScripts(QSqlDatabase &db, const QString &pasta, bool comDemo);
};
