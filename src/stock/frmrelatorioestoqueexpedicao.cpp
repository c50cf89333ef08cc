/*
 * Binds the generic stock list to the expedition stock: it sets the window title, and the load
 * step passes the product and lot filters to TEstoqueExpedicao::ListarEstoque.
 */
#include "stock/frmrelatorioestoqueexpedicao.h"

#include "data/rowset.h"
#include "stock/estoques.h"

TfrmRelatorioEstoqueExpedicao::TfrmRelatorioEstoqueExpedicao(const TContextoJanela &contexto)
    : TfrmPadraoRelatorioEstoque(contexto)
{
    setWindowTitle(QStringLiteral("Relatório Estoque de Expedição"));
}

RowSet TfrmRelatorioEstoqueExpedicao::CarregarEstoque(const QString &pProduto, const QString &pLote)
{
    return TEstoqueExpedicao::ListarEstoque(pProduto, pLote);
}
