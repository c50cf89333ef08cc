#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// printf-style formatting of the texts given by business objects and windows:
// "%s" text, "%d" integer, "%u" unsigned, "%f" fixed (2 decimals unless a precision is
// given), "%n" fixed with thousands separators, "%g", "%e", "%x" hexadecimal, "%%" a percent
// sign; an optional "-" (left-justify), width and ".precision" as in printf.
// A placeholder without a matching argument raises ErroVexo.
QString Formatar(const QString &formato, const QVariantList &argumentos);
