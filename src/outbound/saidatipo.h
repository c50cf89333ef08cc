#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// The type of an outbound order: 1 ordinary, 2 cross-docking.
class TSaidaTipo : public TPadrao<TSaidaTipo>
{
public:
    int Codigo = 0;
    QString Nome;

    static RowSet ListarTipos();
};
