#pragma once

#include "log/padrao.h"

#include <QString>

// The control class of a product (normal, controlled medicine, refrigerated...).
class TProdutoControle : public TPadrao<TProdutoControle>
{
public:
    int Codigo = 0;
    QString Nome;
};

// The manufacturer of a product.
class TFabricante : public TPadrao<TFabricante>
{
public:
    int Codigo = 0;
    QString Nome;
};
