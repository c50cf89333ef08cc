#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The numeric code printed on a delivery receipt, read by position (1 is the first character):
//
//   1-2 day   3-4 hour   5-6 year (two digits)   7-8 minute   9-10 month
//   11 up to the third-last: the customer code, any number of digits
//   last 2: not used
//
// so a receipt has at least 13 digits. The two-digit year follows the program's rule for typed
// dates ("24" is 2024).
struct TReciboEntrega
{
    static constexpr int TamanhoMinimo = 13;

    qint64 CodigoCliente = 0;
    // The delivery moment written on the receipt, to the minute, as the wall clock reads it.
    QDateTime Momento;

    // The receipt a code holds; none when the code cannot be one: shorter than 13 characters, a
    // character that is not a digit, a customer code too long for a number, or a date or time
    // that does not exist (month 13, 31 April, 24:00).
    static std::optional<TReciboEntrega> Ler(const QString &codigo);
};
