#pragma once

#include <QString>

// The program's version as four numbers separated by points ("1.0.0.1"), compiled in from
// the project version.
QString VersaoExe();
// "Vexo WMS - Expedição": task bar, main window caption, exported worksheets.
QString TituloAplicacao();
// "Expedicao": the module's name in audit rows and on the login window.
QString NomeAplicacao();
