#pragma once

#include <QLineEdit>

// A field typed in capitals (names, port names): each edit is turned to upper case where the
// cursor is.
inline void DigitarEmMaiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &texto) {
        const int cursor = campo->cursorPosition();
        campo->setText(texto.toUpper());
        campo->setCursorPosition(cursor);
    });
}
