/*
 * Turns database values into display text. PartesDataHora splits any value into a date and a time.
 * It uses the variant's type, or a fixed reader for ISO-like strings with Qt's parser behind it.
 * FormatarValor takes the date path when the format looks like a date format or the value is a
 * date. Delphi-style formats are translated to Qt's letters on that path. Other numbers get their
 * decimal count from the mask and keep group separators only when the mask has a comma.
 */
#include "util/formatovalor.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace {

// Reads "yyyy-MM-dd", optionally followed by " HH:mm", ":ss" and a fraction (or with a "T"
// between date and time): the forms the databases hand dates over in as text. Anything else
// (a zone suffix, other separators) is left to Qt's parser.
bool lerDataHoraIso(QStringView texto, QDate &data, QTime &hora)
{
    // Reads exactly `digitos` decimal digits starting at `inicio`. It fails when the text is too
    // short or a character is not a digit: (0, 4) on "2024-01-31" gives 2024.
    auto numero = [&texto](qsizetype inicio, qsizetype digitos, int &valor) {
        if (inicio + digitos > texto.size())
            return false;
        valor = 0;
        for (qsizetype i = inicio; i < inicio + digitos; ++i) {
            const char16_t c = texto.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            valor = valor * 10 + (c - u'0');
        }
        return true;
    };
    // The time parts start at zero, so a date alone gives midnight.
    int ano, mes, dia, h = 0, m = 0, seg = 0, ms = 0;
    // Fixed positions: the year at 0–3, '-' at 4, the month at 5–6, '-' at 7, the day at 8–9.
    if (!numero(0, 4, ano) || texto.size() < 10 || texto.at(4) != u'-' || !numero(5, 2, mes) || texto.at(7) != u'-'
        || !numero(8, 2, dia))
        return false;
    qsizetype fim = 10;
    if (texto.size() > 10) {
        // A space or 'T' at 10, hours at 11–12, ':' at 13, minutes at 14–15. Once a time starts,
        // its minutes are required.
        if ((texto.at(10) != u' ' && texto.at(10) != u'T') || !numero(11, 2, h) || texto.size() < 16
            || texto.at(13) != u':' || !numero(14, 2, m))
            return false;
        fim = 16;
        if (texto.size() > 16) {
            if (texto.at(16) != u':' || !numero(17, 2, seg))
                return false;
            fim = 19;
            if (texto.size() > 19) {
                if (texto.at(19) != u'.')
                    return false;
                // Milliseconds from the first three digits of any fraction.
                qsizetype i = 20;
                // The weight goes 100, 10, 1 and then 0, so digits past the third add nothing:
                // ".1234" gives 123 ms and ".5" gives 500.
                int peso = 100;
                for (; i < texto.size() && texto.at(i).isDigit(); ++i) {
                    ms += (texto.at(i).unicode() - u'0') * peso;
                    peso /= 10;
                }
                fim = i;
            }
        }
    }
    // Trailing text such as a zone suffix leaves `fim` short of the size, so the caller falls back
    // to Qt's parser.
    if (fim != texto.size())
        return false;
    data = QDate(ano, mes, dia);
    hora = QTime(h, m, seg, ms);
    // Out-of-range fields, such as month 13, build invalid objects and return false.
    return data.isValid() && hora.isValid();
}

bool ehFormatoData(const QString &formato)
{
    // A format with only "mm" or "nn", such as "nn:ss", is not taken as a date format.
    const QString f = formato.toLower();
    return f.contains(QLatin1String("dd")) || f.contains(QLatin1String("yy")) || f.contains(QLatin1String("hh"));
}

// Delphi's "dd/mm/yyyy hh:nn:ss" becomes Qt's "dd/MM/yyyy HH:mm:ss".
QString formatoDataQt(const QString &formato)
{
    QString qt;
    for (const QChar c : formato) {
        // Case is ignored on input: "hh:nn" becomes "HH:mm", and letters not listed, like 'y' and
        // 'd', are copied unchanged.
        switch (c.toLower().unicode()) {
        case 'm': qt += QLatin1Char('M'); break;
        case 'n': qt += QLatin1Char('m'); break;
        case 'h': qt += QLatin1Char('H'); break;
        case 'z': qt += QLatin1Char('z'); break;
        default: qt += c;
        }
    }
    return qt;
}

} // namespace

bool PartesDataHora(const QVariant &valor, QDate &data, QTime &hora)
{
    if (valor.isNull())
        return false;
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime momento = valor.toDateTime();
        data = momento.date();
        hora = momento.time();
        // The date and time are written even when invalid; only the return value says whether to
        // use them.
        return momento.isValid();
    }
    case QMetaType::QDate:
        data = valor.toDate();
        // A plain date gets midnight, which FormatarValor prints without a time.
        hora = QTime(0, 0);
        return data.isValid();
    case QMetaType::QString:
        if (lerDataHoraIso(QStringView(valor.toString()).trimmed(), data, hora))
            return true;
        break;
    default:
        break;
    }
    // Other types, and strings the fixed reader rejects, go through Qt's ISO parser with
    // milliseconds.
    const QDateTime momento = QDateTime::fromString(valor.toString().trimmed(), Qt::ISODateWithMs);
    data = momento.date();
    hora = momento.time();
    return momento.isValid();
}

QString FormatarValor(const QVariant &valor, const QString &formato)
{
    if (valor.isNull())
        return {};
    // Shown as the wall clock reads it: the moment is held in UTC only so that formatting it
    // does no time-zone arithmetic, which would cost a look at the zone files per cell.
    QDate data;
    QTime hora;
    // A date-like format takes precedence over the value's type. A value that cannot be split
    // falls back to its plain text.
    if (!formato.isEmpty() && ehFormatoData(formato)) {
        return PartesDataHora(valor, data, hora) ? QDateTime(data, hora, Qt::UTC).toString(formatoDataQt(formato))
                                                 : valor.toString();
    }
    const int tipo = valor.metaType().id();
    if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate) {
        if (!PartesDataHora(valor, data, hora))
            return {};
        // Midnight counts as a bare date: 31/01/2024 00:00:00 prints as "31/01/2024".
        return hora == QTime(0, 0) ? data.toString(QStringLiteral("dd/MM/yyyy"))
                                   : QDateTime(data, hora, Qt::UTC).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (!EhNumero(valor))
        return valor.toString();

    QLocale local;
    if (formato.isEmpty()) {
        // With no format, floating values are rounded to whole numbers with the locale's group
        // separator, and integers print as they are.
        if (tipo == QMetaType::Double || tipo == QMetaType::Float)
            return local.toString(valor.toDouble(), 'f', 0);
        return valor.toString();
    }
    const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
    // The decimals are the characters after the first '.': "#,##0.00" gives 2 and "0" gives 0.
    const int decimais = ponto < 0 ? 0 : int(formato.size() - ponto - 1);
    QString texto = local.toString(valor.toDouble(), 'f', decimais);
    // In a locale with '.' for groups and ',' for decimals, 1234.5 under "0.00" gives "1234,50"
    // and under "#,##0.00" gives "1.234,50".
    if (!formato.contains(QLatin1Char(',')))
        texto.remove(local.groupSeparator());
    return texto;
}
