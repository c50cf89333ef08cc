#pragma once

#include <QString>
#include <limits>
#include <optional>

class QLineEdit;

// The whole-number code a field names (texto: the field's text, or a code handed over for it,
// such as the one chosen in a search): none when blank; the number of its digits, surrounding
// blanks aside. Anything else (a sign or a letter pasted in, more digits than a code up to
// `maximo` has) puts the focus back in the field with its text selected for typing again, and is
// refused with `recusa` in the name of the window the field belongs to, as its GerarErro would:
// "[TfrmCargaConferir] Código da Carga inválido!".
std::optional<qint64> CodigoDoCampo(QLineEdit *campo, const QString &texto, const QString &recusa,
                                    qint64 maximo = std::numeric_limits<qint64>::max());
