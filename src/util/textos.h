#pragma once

#include <QChar>
#include <QString>

// Filters for codes typed or scanned by the user, and the checks of such texts.

// Only "0" to "9".
QString SomenteNumeros(const QString &texto);
// Only ASCII digits and letters.
QString SomenteAlfanumericos(const QString &texto);
// Every blank removed, then trimmed.
QString RemoverEspacos(const QString &texto);
// A blank search criterion becomes "%", the LIKE pattern that matches any text.
void CuringaSeVazio(QString &texto);
// Whether a key press belongs in a numeric edit: a digit or backspace.
bool ValidarTeclaNumerica(QChar tecla);
// The CPF check digits (modulus 11). False for a text that is not 11 characters long; a non-digit
// among the first nine raises ErroVexo as a conversion error.
bool ValidarCPF(const QString &texto);
// The integer of a text, or ErroVexo "'<texto>' não é um valor inteiro válido".
int ConverterInteiro(const QString &texto);
