/*
 * Routes each stock kind's save to AlterarBalde with that kind's bucket and its key values in the
 * bucket's key order, and lists the expedition stock with its reservations.
 */
#include "stock/estoques.h"

#include "data/dmprincipal.h"
#include "stock/dmestoque.h"
#include "stock/baldeestoque.h"
#include "util/textos.h"

void TEstoqueExpedicao::Salvar(int pCodigoLote, qint64 pQtdLote)
{
    AlterarBalde(BaldeEstoque::Expedicao(), {pCodigoLote}, pQtdLote);
}

RowSet TEstoqueExpedicao::ListarEstoque(QString pProduto, QString pLote)
{
    CuringaSeVazio(pProduto);
    CuringaSeVazio(pLote);
    // Turns the lot filter into a "contains" pattern: "AB" becomes "%AB%". The bare "%" wildcard
    // is left as it is.
    if (pLote != QLatin1String("%"))
        pLote = QLatin1Char('%') + pLote + QLatin1Char('%');
    TConsulta consulta = TdmEstoque::qryListarEstoque();
    consulta.Param(QStringLiteral("pCdProduto"), pProduto).Param(QStringLiteral("pNmLote"), pLote);
    return dmPrincipal->Abrir(consulta);
}

void TEstoqueEspera::Salvar(int pCodigoLote, qint64 pQtdLote)
{
    AlterarBalde(BaldeEstoque::Espera(), {pCodigoLote}, pQtdLote);
}

void TEstoqueCrossDocking::Salvar(int pCodigoLote, qint64 pQtdLote)
{
    AlterarBalde(BaldeEstoque::CrossDocking(), {pCodigoLote}, pQtdLote);
}

void TEstoqueProducao::Salvar(int pCodigoEndereco, int pCodigoLote, qint64 pQuantidade)
{
    // The key is location then lot, the order of BaldeEstoque::Producao's key columns.
    AlterarBalde(BaldeEstoque::Producao(), {pCodigoEndereco, pCodigoLote}, pQuantidade);
}

void TEstoqueSegregado::Salvar(int pCodigoLote, int pCodigoMotivo, qint64 pQtdLote)
{
    // The key is lot then reason, so a reading by lot alone covers every reason.
    AlterarBalde(BaldeEstoque::Segregado(), {pCodigoLote, pCodigoMotivo}, pQtdLote);
}
