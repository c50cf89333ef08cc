#pragma once

#include <QSqlDatabase>
#include <QString>

// Creates a demonstration installation in a directory: a SQLite database with the schema
// and the demo rows, its cntPrincipal.udl, a VexoWMS.ini and the report project VexoWMS.rav the
// program ships.
class TCriadorDemo
{
public:
    // The database, relative to the installation: in a folder of its own, where no file dialog
    // opens and nothing but SQLite touches its files.
    static constexpr const char *CaminhoBanco = "Dados/VexoWMS.sqlite";

    // Returns the demo users with their passwords, in clear, one per line under a title line, for
    // the person trying the program; they are kept nowhere else. Raises ErroVexo when the directory
    // already holds a database or cannot be written. volumesExtras > 0 adds a large warehouse of
    // that many volumes (TGeradorArmazem).
    static QString Criar(const QString &diretorio, qint64 volumesExtras = 0);
    // A scrambling key of its own for the demo: 15 lower-case letters and digits.
    static QString NovaChave();
    // Creates on an open connection the schema the program writes for a database (pasta: sqlite,
    // postgresql or sqlserver), and the demo rows when asked (TGeradorEsquema).
    static void AplicarScripts(QSqlDatabase &db, const QString &pasta, bool comDemo);
};
