#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// Why a box was withdrawn from circulation.
class TCaixaMotivoRetirada : public TPadrao<TCaixaMotivoRetirada>
{
public:
    int Codigo = 0;
    QString Nome;

    // Reasons whose code and name match (LIKE; blank means any, the name is not wrapped).
    static RowSet Pesquisar(QString pCodigo, QString pNome);
};
