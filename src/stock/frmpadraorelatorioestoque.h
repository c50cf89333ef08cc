#pragma once

#include "ui/frmpadrao.h"

#include <QColor>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSet;
class TGradeLista;
class TProduto;
class TProxyRowSet;

// The generic stock list ("Padrão Relatorio de Estoque"): a product chosen by code or EAN
// (or in the product search), part of a lot number, and the lots of one kind of stock with what
// is reserved of them and the balance, coloured by expiry and totalled; the list is exported
// or printed (TFrmQprEstoque). Which stock is listed is the load step's, CarregarEstoque, which
// each stock list window gives.
class TfrmPadraoRelatorioEstoque : public TfrmPadrao
{
    Q_OBJECT

public:
    // The expiry colours of the grid and its legend; the balance and the reservation columns
    // have their own.
    static const QColor CorVencido;
    static const QColor CorPreVencido;
    static const QColor CorSaldo;
    static const QColor CorReservada;
    // A lot is about to expire (pre-expired) within this many calendar months.
    static constexpr int MesesPreVencido = 6;

    explicit TfrmPadraoRelatorioEstoque(const TContextoJanela &contexto);
    ~TfrmPadraoRelatorioEstoque() override;

    QLineEdit *edtCodigo;
    QPushButton *btnPesquisar;
    QLineEdit *edtProduto;
    QLineEdit *edtLote;
    QGroupBox *grpEstoque;
    TGradeLista *grdEstoque;
    QTableView *dbgEstoque;  // the grid's view
    TProxyRowSet *cdsEstoque; // the rows the grid shows, in its order
    QLabel *lblEstoqueTotal;
    QLabel *lblEstoqueReservado;
    QLabel *lblSaldoTotal;
    // The product chosen; none until a code is read, released when the code is edited.
    std::unique_ptr<TProduto> vgProduto;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;
    // The product step: the product of the code or EAN read into the fields (its code written
    // back over what was typed), or the field emptied and the refusal reported.
    void PegarProduto(const QString &codigo);

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;
    // The load step: the lots of the window's stock for the product code (empty: every product)
    // and the lot text (found anywhere in the lot number), with cdProduto, nmProduto, cdLote,
    // nmLote, dtFabricacao, dtVencimento, qtLote and qtReservada.
    virtual RowSet CarregarEstoque(const QString &pProduto, const QString &pLote) = 0;

private:
    void btnPesquisarClick();
    void escreverTotais(const TProxyRowSet &linhas);
    // The background of a cell: the balance and the reservation their own, the others by the
    // lot's expiry against now.
    QColor corDaCelula(const RowSet &linhas, int linha, int coluna) const;

    bool vlEscrevendoCodigo = false;
};
