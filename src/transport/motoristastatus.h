#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// Whether a driver may be chosen for a load: 1 active, 2 inactive. Selection lists show only
// the active ones.
class TMotoristaStatus : public TPadrao<TMotoristaStatus>
{
public:
    enum : int { Ativo = 1, Inativo = 2 };

    int Codigo = 0;
    QString Nome;

    // Every row of tbTransportadoraMotoristaStatus: cdMotoristaStatus, nmMotoristaStatus.
    static RowSet ListarStatus();
};
