#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the Portuguese Windows workstations: the log file and the
// configuration file are written in it, so that the suite's other programs read them.
// Characters outside the code page become "?".
QByteArray CodificarWindows1252(const QString &texto);
QString DecodificarWindows1252(const QByteArray &bytes);
