#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// A user's profile (role). This module only carries its code and name.
class TUsuarioPerfil : public TPadrao<TUsuarioPerfil>
{
public:
    int Codigo = 0;
    QString Nome;
    RowSet Modulos;
    RowSet Funcoes;
};
