#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "stock/endereco.h"
#include "stock/produtocontrole.h"

#include <QDateTime>
#include <QString>
#include <memory>

// A product as this module reads it from the product view.
class TProduto : public TPadrao<TProduto>
{
public:
    qint64 Codigo = 0;
    QString Nome;
    int Embalagem = 0;
    int Altura = 0;
    int Largura = 0;
    int Comprimento = 0;
    qint64 Volume = 0;
    qint64 Peso = 0;
    bool Liquido = false;
    int EstoqueMinimo = 0;
    int EstoqueMaximo = 0;
    qint64 QtdEstoque = 0;
    qint64 QtdCrosDocking = 0;
    qint64 QtdEstoqueGeral = 0;
    int ValidadeMinimaEntrada = 0;
    QDateTime DataValidadeMinimaEntrada;
    int ValidadeMinimaSaida = 0;
    QDateTime DataValidadeMinimaSaida;
    TFabricante Fabricante;
    TProdutoControle Controle;
    int QtdEAN = 1;
    bool SNGPC = false;

    int CodigoEndereco() const { return vlCodigoEndereco; }
    // The picking location, read on first use.
    const TEndereco &Endereco() const;

    // A product by code or by barcode; barcodes compare without their leading zeros.
    // "Produto não encontrado!" when none.
    static std::unique_ptr<TProduto> PegarProduto(const QString &pCodigo);
    // Products by code or barcode, name (contains) and location digits; blank means any.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pEndereco);

private:
    int vlCodigoEndereco = 0;
    mutable std::unique_ptr<TEndereco> vlEndereco;
};
