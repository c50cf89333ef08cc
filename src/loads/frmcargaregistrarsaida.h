#pragma once

#include "ui/frmpadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TGradeLista;
class TProxyRowSet;
class TRota;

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

    std::unique_ptr<TRota> vgRota;

    void Pesquisar() override;
    // Chooses the route the code names (blank: nothing).
    void SelecionarRota(const QString &codigo);

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;

private:
    void carregarMotoristasECaminhoes();

    // While the window fills its fields: their change signals are none of the user's.
    bool vlPreenchendo = false;
};
