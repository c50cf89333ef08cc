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
    const QString texto = static_cast<QKeyEvent *>(evento)->text();
    if (texto.size() != 1 || texto.at(0) < QLatin1Char('0') || texto.at(0) > QLatin1Char('9'))
        return false;
    vlDigitos += texto;
    return true;
}
