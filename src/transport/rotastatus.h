#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// Whether a route is in use: 1 active, 2 inactive (a load may not use an inactive route).
class TRotaStatus : public TPadrao<TRotaStatus>
{
public:
    enum : int { Ativa = 1, Inativa = 2 };

    int Codigo = 0;
    QString Nome;

    // Every row of tbRotaStatus: cdRotaStatus, nmRotaStatus.
    static RowSet ListarStatus();
};
