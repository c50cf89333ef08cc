#pragma once

#include <QString>

// Location codes: stored with each letter as its two-digit number ("A" is "01"), shown through
// an edit mask kept in the system parameters.

// The stored value V shown with the edit mask M ("body;save-literals;blank"): at each upper-case
// letter of the body two digits of V become a letter ("01" "A" ... "26" "Z"; "99" stays "99");
// any other position copies one character; then the mask's literals are applied. A letter
// position holding something other than two digits raises ErroVexo.
QString FormatarCodigoMascara(const QString &valor, const QString &mascara);
// A location typed by the user in the stored form: upper case, trimmed, points removed, and the
// letter it starts with replaced by its two-digit number wherever it appears.
QString CodigoParaNumero(const QString &texto);
// The standard edit-mask formatting of a text ("!", ">", "<", "<>", "\" directives; "L l A a
// C c 0 9 #" positions; any other character a literal). When the mask does not save its literals
// (second field "0") they are inserted; otherwise the text carries them at their places. Positions
// without a character get the blank character.
QString FormatarMascaraEdicao(const QString &mascara, const QString &valor, QChar branco = QLatin1Char(' '));
