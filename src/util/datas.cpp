/*
 * Turns dates and times typed by the user into QDate and QTime. A two-digit year is read field by
 * field and goes through AnoDeDoisDigitos. A four-digit year tries the locale's short format, then
 * a fixed one. Any failure raises ErroVexo named after the field.
 */
#include "util/datas.h"

#include "log/errovexo.h"

#include <QLocale>

int AnoDeDoisDigitos(int ano)
{
    return ano < 50 ? 2000 + ano : 1900 + ano;
}

QDate ConverterData(const QString &texto, const QString &nome)
{
    const QString t = texto.trimmed();
    QDate data;
    const QStringList partes = t.split(QLatin1Char('/'));
    // Only day/month/yy reaches this branch: "1/2/24" gives 1 Feb 2024. "123/1/24" fails the size
    // check and leaves the date invalid.
    if (partes.size() == 3 && partes.at(2).size() == 2) {
        // Read as numbers, not through a 19xx date: 29/02/00 is a day of 2000, not an
        // impossible day of 1900.
        bool dia = false, mes = false, ano = false;
        const int d = partes.at(0).toInt(&dia), m = partes.at(1).toInt(&mes), a = partes.at(2).toInt(&ano);
        if (dia && mes && ano && partes.at(0).size() <= 2 && partes.at(1).size() <= 2)
            data = QDate(AnoDeDoisDigitos(a), m, d);
    } else if (partes.size() == 3 && partes.at(2).size() == 4) {
        // The locale's short format is tried first, and "d/M/yyyy" covers locales whose short
        // format does not match.
        data = QLocale().toDate(t, QLocale::ShortFormat);
        if (!data.isValid())
            data = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    }
    // Any other shape, such as two parts or dashes, leaves the date null and ends here.
    if (!data.isValid())
        throw ErroVexo(nome + QStringLiteral(" inválida!"));
    return data;
}

QTime ConverterHora(const QString &texto, const QString &nome)
{
    const QString t = texto.trimmed();
    QTime hora;
    // The first format that parses wins, so seconds are optional.
    for (const char *formato : {"HH:mm", "H:mm", "HH:mm:ss", "H:mm:ss"}) {
        hora = QTime::fromString(t, QString::fromLatin1(formato));
        if (hora.isValid())
            break;
    }
    if (!hora.isValid())
        throw ErroVexo(nome + QStringLiteral(" inválida!"));
    return hora;
}
