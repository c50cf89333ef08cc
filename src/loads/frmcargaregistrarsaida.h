#pragma once

#include "ui/frmpadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TGradeLista;
class TProxyRowSet;
class TfrmFiltroCargas;

// The departure of loaded trucks: the loads in status 5 found by code, date, route, carrier,
// driver and truck, ticked as they leave; saving puts each ticked load in transit, each in its
// own transaction. The window has no edit mode: Salvar and Pesquisar are always offered.
class TfrmCargaRegistrarSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int CodigoFuncao = 37;

    explicit TfrmCargaRegistrarSaida(const TContextoJanela &contexto);
    ~TfrmCargaRegistrarSaida() override;

    // The filters the load lists share; the fields below are its.
    TfrmFiltroCargas *pnlFiltro;
    QLineEdit *edtCodigoCarga;
    QLineEdit *edtDataSaida;
    QLineEdit *edtCodigoRota;
    QPushButton *btnPesquisarRota;
    QLineEdit *edtNomeRota;
    QComboBox *cbbTransportadora;
    QComboBox *cbbMotorista;
    QComboBox *cbbCaminhao;
    TGradeLista *grdCargas;
    QTableView *dbgCargas;
    TProxyRowSet *cdsCargas; // the loads as the grid shows them
    QCheckBox *chkTodos;

    void Pesquisar() override;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;
};
