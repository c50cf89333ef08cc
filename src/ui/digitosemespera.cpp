/*
 * Swallows the digit key presses of the whole application while an instance lives, collecting them
 * in order, and lets every other event through. It must be created after the application object
 * exists.
 */
#include "ui/digitosemespera.h"

#include <QCoreApplication>
#include <QKeyEvent>

TDigitosEmEspera::TDigitosEmEspera()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TDigitosEmEspera::~TDigitosEmEspera()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TDigitosEmEspera::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    // Only a plain digit is accepted: Shift+1 or Ctrl+5 is rejected, while a keypad 7 is accepted.
    const QChar digito = DigitoDaTecla(*static_cast<QKeyEvent *>(evento));
    if (digito.isNull())
        return false;
    vlDigitos += digito;
    // True stops the key here, so the focused control never receives it.
    return true;
}

QChar TDigitosEmEspera::DigitoDaTecla(const QKeyEvent &evento)
{
    const QString texto = evento.text();
    if (texto.size() != 1 || texto.at(0) < QLatin1Char('0') || texto.at(0) > QLatin1Char('9')
        || (evento.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    return texto.at(0);
}
