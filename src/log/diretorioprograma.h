#pragma once

#include <QString>

// The program directory with a trailing "/": the directory of the executable, where the
// configuration file, the connection file, the log and the report project live.
QString DiretorioPrograma();
// Points the program at another directory (the demo creator and tests use it).
void DefinirDiretorioPrograma(const QString &diretorio);

// The path of a file of the program directory, found without regard to letter case (the
// files come from Windows workstations: "CntPrincipal.Udl" is cntPrincipal.udl). When no
// file matches, the path with the name as given.
QString ArquivoDoPrograma(const QString &nome);

// The report project VexoWMS.rav of a program directory, else the one of the shared Comum folder
// of a development tree three levels up; empty when neither is a file (a folder of that name is
// not the project; an empty file is a project without reports).
QString LocalizarProjetoRelatorio(const QString &diretorio);
