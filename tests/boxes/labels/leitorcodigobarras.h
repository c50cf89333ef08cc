#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The bar codes zbarimg (package zbar-tools) reads in a picture: an oracle of our own labels
// that knows nothing of how they were made. Empty when it reads none.
inline bool ZbarimgDisponivel()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

inline QStringList LerCodigosBarras(const QString &imagem)
{
    QProcess zbarimg;
    zbarimg.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), imagem});
    if (!zbarimg.waitForFinished(60000))
        return {};
    return QString::fromLatin1(zbarimg.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
