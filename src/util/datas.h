#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times typed by the user, in the workstation's formats ("31/01/2024", "14:05").
// A text that is not one raises ErroVexo with the message "<nome> inválida!" ("Data Inicial
// inválida!").
// A two-digit year typed by the user falls within fifty years of 2000: 00 to 49 are 2000 to
// 2049, 50 to 99 are 1950 to 1999. The one rule of every date field and of the receipts.
int AnoDeDoisDigitos(int ano);
QDate ConverterData(const QString &texto, const QString &nome);
QTime ConverterHora(const QString &texto, const QString &nome);
