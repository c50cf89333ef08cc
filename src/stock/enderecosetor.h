#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "stock/produtocontrole.h"

#include <QString>

// A sector of the warehouse: its control class and how its locations are picked.
class TEnderecoSetor : public TPadrao<TEnderecoSetor>
{
public:
    int Codigo = 0;
    QString Nome;
    TProdutoControle Controle;
    bool ExigirLote = false;
    bool ConfAuto = false;
    bool SNGPC = false;
    bool BeepLoteSNGPC = false;

    // Sectors by code and name (contains) that have a location of the type; blank means any.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pTipoEndereco);
};
