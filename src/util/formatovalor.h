#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

class QDate;
class QTime;

// How a value of a row is shown and read wherever rows are shown: the grids, the report layout
// and the exports share these routines, so a value reads the same on the screen, on paper and in
// a file.

// A value as the user sees it: Delphi-style display formats ("#,##0", "#,##0.00",
// "dd/mm/yyyy hh:nn"); numbers without a format show no thousands separator for integers
// and none of the decimals of real numbers.
QString FormatarValor(const QVariant &valor, const QString &formato);

// The date and the time of day a value holds as the clock on the wall reads them, without
// any time-zone arithmetic (which costs a look at the system's zone files on every call):
// what a grid shows and sorts by. False when the value holds no date.
bool PartesDataHora(const QVariant &valor, QDate &data, QTime &hora);

// Whether a value is held as a number (integer or floating point). Inline: sorts and searches
// of tens of thousands of rows ask it millions of times.
inline bool EhNumero(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}
