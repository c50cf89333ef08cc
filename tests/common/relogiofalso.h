#pragma once

#include "util/relogiosistema.h"

#include <QList>

// Keeps the times the program wanted to set the clock to; the real clock is never touched.
class RelogioFalso : public IRelogioSistema
{
public:
    bool Definir(const QDateTime &momento) override
    {
        pedidos.append(momento);
        return aceitar;
    }

    QList<QDateTime> pedidos;
    bool aceitar = true;
};
