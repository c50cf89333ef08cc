#pragma once

#include "log/padrao.h"

#include <QDateTime>
#include <QString>

// A lot of a product: the stock and the movements refer to lots by code.
class TLote : public TPadrao<TLote>
{
public:
    int Codigo = 0;
    qint64 CodigoProduto = 0;
    QString Nome;
    QDateTime DataFabricacao;
    QDateTime DataVencimento;
};
