#pragma once

#include "log/padrao.h"

#include <QString>

// Where a returnable box is in its life.
class TCaixaStatus : public TPadrao<TCaixaStatus>
{
public:
    enum : int { Disponivel = 1, Ocupada = 2, EmLoja = 3, Retirada = 4, EmTransito = 5 };

    int Codigo = 0;
    QString Nome;
};

// Whether a box type is in use: 1 active, 2 inactive.
class TCaixaTipoStatus : public TPadrao<TCaixaTipoStatus>
{
public:
    int Codigo = 0;
    QString Nome;
};
