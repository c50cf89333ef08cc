/*
 * Builds the statements for reading a location and searching sectors; each call returns a new
 * TConsulta that the caller binds and runs through dmPrincipal. The sector search takes its
 * case-insensitive LIKE operator and its integer-to-text conversion from the database dialect.
 */
#include "stock/dmendereco.h"

#include "data/dmprincipal.h"

// Both pCdEndereco and pNmEndereco must be bound, and a row matching either is returned. The inner
// joins drop a location that lacks its aisle, sector, control or type row.
TConsulta TdmEndereco::qryPegar()
{
    return TConsulta(
        QStringLiteral("qryPegar"),
        QStringLiteral("SELECT e.cdEndereco, e.nmEndereco, e.cdEnderecoRua, r.nmEnderecoRua, e.cdEnderecoSetor, "
                       "s.nmEnderecoSetor, s.cdProdutoControle, c.nmProdutoControle, e.cdEnderecoTipo, "
                       "t.nmEnderecoTipo, e.Status, e.Volume "
                       "FROM tbEndereco e "
                       "JOIN tbEnderecoRua r ON r.cdEnderecoRua = e.cdEnderecoRua "
                       "JOIN tbEnderecoSetor s ON s.cdEnderecoSetor = e.cdEnderecoSetor "
                       "JOIN tbProdutoControle c ON c.cdProdutoControle = s.cdProdutoControle "
                       "JOIN tbEnderecoTipo t ON t.cdEnderecoTipo = e.cdEnderecoTipo "
                       "WHERE e.cdEndereco = :pCdEndereco OR e.nmEndereco = :pNmEndereco"));
}

TConsulta TdmEndereco::qryCodigoPorNome()
{
    return TConsulta(QStringLiteral("qryCodigoPorNome"),
                     QStringLiteral("SELECT cdEndereco FROM tbEndereco WHERE nmEndereco = :pNmEndereco"));
}

// A filter is off when its parameter is exactly "%"; otherwise the sector code and the location
// type are compared as text with LIKE. The LEFT JOIN keeps sectors without locations only while
// the type filter is off, and DISTINCT folds the one row per location back to one per sector.
TConsulta TdmEnderecoSetor::qryPesquisar()
{
    const Dialeto &d = dmPrincipal->dialeto();
    return TConsulta(
        QStringLiteral("qryPesquisar"),
        QStringLiteral(
            "SELECT DISTINCT s.cdEnderecoSetor, s.nmEnderecoSetor, s.cdProdutoControle, c.nmProdutoControle, "
            "s.ExigirLote, s.SeparacaoConf, s.ControlSNGPC, s.BeepLoteSNGPC "
            "FROM tbEnderecoSetor s "
            "JOIN tbProdutoControle c ON c.cdProdutoControle = s.cdProdutoControle "
            "LEFT JOIN tbEndereco e ON e.cdEnderecoSetor = s.cdEnderecoSetor "
            "WHERE (:pCdEnderecoSetor = '%' OR %1 LIKE :pCdEnderecoSetor) "
            "AND (:pNmEnderecoSetor = '%' OR s.nmEnderecoSetor %2 :pNmEnderecoSetor) "
            "AND (:pCdEnderecoTipo = '%' OR %3 LIKE :pCdEnderecoTipo) "
            "ORDER BY s.nmEnderecoSetor")
            .arg(d.InteiroComoTexto(QStringLiteral("s.cdEnderecoSetor")), d.LikeSemCaixa(),
                 d.InteiroComoTexto(QStringLiteral("e.cdEnderecoTipo"))));
}
