#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// Whether a carrier works with the warehouse: 1 active, 2 inactive. Selection lists show only
// the active ones.
class TTransportadoraStatus : public TPadrao<TTransportadoraStatus>
{
public:
    enum : int { Ativo = 1, Inativo = 2 };

    int Codigo = 0;
    QString Nome;

    // Every row of tbTransportadoraStatus: cdTransportadoraStatus, nmTransportadoraStatus.
    static RowSet ListarStatus();
};
