#pragma once

#include "stock/frmpadraorelatorioestoque.h"

// The stock in the expedition area ("Relatório Estoque de Expedição"), lot by lot
// (TEstoqueExpedicao::ListarEstoque), with what is reserved of it and the balance.
class TfrmRelatorioEstoqueExpedicao : public TfrmPadraoRelatorioEstoque
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioEstoqueExpedicao"); }

    explicit TfrmRelatorioEstoqueExpedicao(const TContextoJanela &contexto);

protected:
    RowSet CarregarEstoque(const QString &pProduto, const QString &pLote) override;
};
