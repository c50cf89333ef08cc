#pragma once

#include <QDate>
#include <QTime>

class QLineEdit;

// Date and time fields of the report filters: the value, or the focus back in the field and
// the error "<nome> inválida!".
QDate ConverterDataEdit(QLineEdit *edit, const QString &nome);
QTime ConverterHoraEdit(QLineEdit *edit, const QString &nome);

// Numeric fields: keys other than digits and backspace never reach the field.
void InstalarFiltroNumerico(QLineEdit *edit);
