#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times typed by the user, in the workstation's formats ("31/01/2024", "14:05").
// A text that is not one raises ErroVexo with the message "<nome> inválida!" ("Data Inicial
// inválida!").
QDate ConverterData(const QString &texto, const QString &nome);
QTime ConverterHora(const QString &texto, const QString &nome);
