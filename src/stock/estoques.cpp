#include "stock/estoques.h"

#include "data/dmprincipal.h"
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
    if (pLote != QLatin1String("%"))
        pLote = QLatin1Char('%') + pLote + QLatin1Char('%');
    const Dialeto &d = dmPrincipal->dialeto();
    TConsulta consulta(
        QStringLiteral("qryListarEstoque"),
        QStringLiteral("SELECT lot.cdProduto, prd.nmProduto, exp.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, "
                       "exp.qtLote, COALESCE((SELECT SUM(res.qtReservada) FROM tbEstoqueReserva res "
                       "WHERE res.cdLote = exp.cdLote AND res.cdEstoqueTipo = 5), 0) AS qtReservada "
                       "FROM tbEstoqueExpedicao exp "
                       "JOIN tbLote lot ON lot.cdLote = exp.cdLote "
                       "JOIN tbProduto prd ON prd.cdProduto = lot.cdProduto "
                       "WHERE %1 LIKE :pCdProduto AND lot.nmLote %2 :pNmLote "
                       "ORDER BY prd.nmProduto, lot.dtVencimento")
            .arg(d.InteiroComoTexto(QStringLiteral("lot.cdProduto")), d.LikeSemCaixa()));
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
    AlterarBalde(BaldeEstoque::Producao(), {pCodigoEndereco, pCodigoLote}, pQuantidade);
}

void TEstoqueSegregado::Salvar(int pCodigoLote, int pCodigoMotivo, qint64 pQtdLote)
{
    AlterarBalde(BaldeEstoque::Segregado(), {pCodigoLote, pCodigoMotivo}, pQtdLote);
}
