#pragma once

#include "util/relogiosistema.h"

#include <QList>

// Keeps the times the program wanted to set the clock to; the real clock is never touched.
// "Now" is the moment the test fixed in `agora`, or the real one while it fixed none.
class RelogioFalso : public IRelogioSistema
{
public:
    bool Definir(const QDateTime &momento) override
    {
        pedidos.append(momento);
        return aceitar;
    }
    QDateTime Agora() const override { return agora.isValid() ? agora : QDateTime::currentDateTime(); }

    QList<QDateTime> pedidos;
    bool aceitar = true;
    QDateTime agora;
};
