/*
 * Builds the product lookup and product search over the product view, sharing one column list so
 * both return the same product fields. The barcode table is left-joined, and qtEAN falls back to 1
 * where no barcode row joins.
 */
#include "stock/dmproduto.h"

#include "data/dmprincipal.h"

namespace
{

// Inserted as %1 in both statements, so a column added here appears in both results.
const QString colunasProduto = QStringLiteral(
    "vw.cdProduto, vw.nmProduto, vw.Embalagem, vw.Altura, vw.Largura, vw.Comprimento, vw.Volume, vw.Peso, vw.Liquido, "
    "vw.EstoqueMinimo, vw.EstoqueMaximo, vw.ValidadeMinimaEntrada, vw.cdFabricante, vw.nmFabricante, "
    "vw.cdProdutoControle, vw.nmProdutoControle, vw.cdEndereco, vw.nmEndereco");

} // namespace

// Matches by code or by any barcode with its leading zeros stripped by the dialect, so pNmEAN must
// also come without leading zeros. Several barcodes can return several rows, and ORDER BY qtEAN
// puts the smallest quantity first.
TConsulta TdmProduto::qryPegar()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(
        QStringLiteral("qryPegar"),
        QStringLiteral(
            "SELECT DISTINCT %1, vw.dtValidadeMinimaEntrada, vw.ValidadeMinimaSaida, vw.dtValidadeMinimaSaida, "
            "vw.nmEAN, vw.ControlSNGPC, COALESCE(ean.qtEAN, 1) AS qtEAN "
            "FROM vwProduto vw "
            "LEFT JOIN tbProdutoEAN ean ON ean.cdProduto = vw.cdProduto "
            "WHERE vw.cdProduto = :pCdProduto OR %2 = :pNmEAN "
            "ORDER BY qtEAN")
            .arg(colunasProduto, d.SemZerosAEsquerda(QStringLiteral("ean.nmEAN"))));
}

// The join takes only non-principal barcodes equal to pNmEAN, so qtEAN is that barcode's quantity
// or 1. pNmEAN is also used as a LIKE pattern against the view's barcode.
TConsulta TdmProduto::qryPesquisar()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT %1, COALESCE(ean.qtEAN, 1) AS qtEAN "
                                    "FROM vwProduto vw "
                                    "LEFT JOIN tbProdutoEAN ean ON ean.cdProduto = vw.cdProduto AND ean.Principal = 0 "
                                    "AND ean.nmEAN = :pNmEAN "
                                    "WHERE (vw.cdProduto = :pCdProduto OR COALESCE(vw.nmEAN, '') LIKE :pNmEAN "
                                    "OR ean.nmEAN LIKE :pNmEAN) "
                                    "AND vw.nmProduto %2 :pNmProduto AND COALESCE(vw.nmEndereco, '') LIKE :pNmEndereco "
                                    "ORDER BY vw.nmProduto")
                         .arg(colunasProduto, d.LikeSemCaixa()));
}
