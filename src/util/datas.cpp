#include "util/datas.h"

#include "log/errovexo.h"

#include <QLocale>

QDate ConverterData(const QString &texto, const QString &nome)
{
    const QString t = texto.trimmed();
    QDate data;
    const QStringList partes = t.split(QLatin1Char('/'));
    if (partes.size() == 3 && partes.at(2).size() == 2) {
        // A two-digit year falls within fifty years of 2000 ("24" is 2024, "99" is 1999).
        data = QDate::fromString(t, QStringLiteral("d/M/yy"));
        if (data.isValid() && data.year() < 1950)
            data = data.addYears(100);
    } else if (partes.size() == 3 && partes.at(2).size() == 4) {
        data = QLocale().toDate(t, QLocale::ShortFormat);
        if (!data.isValid())
            data = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    }
    if (!data.isValid())
        throw ErroVexo(nome + QStringLiteral(" inválida!"));
    return data;
}

QTime ConverterHora(const QString &texto, const QString &nome)
{
    const QString t = texto.trimmed();
    QTime hora;
    for (const char *formato : {"HH:mm", "H:mm", "HH:mm:ss", "H:mm:ss"}) {
        hora = QTime::fromString(t, QString::fromLatin1(formato));
        if (hora.isValid())
            break;
    }
    if (!hora.isValid())
        throw ErroVexo(nome + QStringLiteral(" inválida!"));
    return hora;
}
