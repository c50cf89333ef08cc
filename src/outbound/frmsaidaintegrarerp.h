#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TCliente;
class TGradeLista;
class TProxyRowSet;

// Releases orders to the ERP again by hand: the orders in expedition, finished or cancelled
// (statuses 4, 5 and 6) found by the filters, ticked one by one or all, and "Salvar" runs the
// release for each ticked order. A failing order does not stop the others; one summary error
// tells the user, and the footer how many orders were released. The "Pesquisar" button beside
// the filters runs the toolbar's search.
class TfrmSaidaIntegrarERP : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int CodigoFuncao = 32;

    explicit TfrmSaidaIntegrarERP(const TContextoJanela &contexto);
    ~TfrmSaidaIntegrarERP() override;

    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtCodigoCliente;
    QPushButton *btnPesquisarCliente;
    QLineEdit *edtCliente;
    QLineEdit *edtRota;
    QLineEdit *edtLacre;
    QLineEdit *edtCaixa;
    QComboBox *cbbTipo;
    QComboBox *cbbSetor;
    QPushButton *btnPesquisar;
    QGroupBox *grpSaidas;
    TGradeLista *grdSaidas;
    QTableView *dbgSaidas;   // the grid's view
    TProxyRowSet *cdsSaidas; // the rows the grid shows, in its order
    QCheckBox *chkTodos;
    QLabel *lblTotalRegistros;
    // How many orders the last release sent to the ERP.
    QLabel *lblLiberados;
    RowSet cdsTipos;
    RowSet cdsSetores;
    // The customer of the filter, once its code is read.
    std::unique_ptr<TCliente> vgCliente;

    void Pesquisar() override;

    static const QColor CorEmExpedicao;
    static const QColor CorFinalizado;
    static const QColor CorCancelado;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;

private:
    void CarregarCliente(const QString &codigo);
    void btnPesquisarClienteClick();
    void chkTodosClick(bool marcado);

    bool vlCarregandoCliente = false;
};
