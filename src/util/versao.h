#pragma once

#include <QString>

// The program's version as four numbers separated by points ("1.0.0.1"), compiled in from
// the project version.
QString VersaoExe();
