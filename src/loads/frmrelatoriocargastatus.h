#pragma once

#include "ui/frmpadrao.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class TfrmFiltroCargas;
class TGradeLista;
class TProxyRowSet;

// The load status list ("Relatório de Carga - Status"): the loads of every status that the
// shared load filters and a status find, with their orders, volumes, cubic metres and weight
// against the truck's, coloured by status. The list is exported; a double-click opens the load
// in the load generation window; "Imprimir" prints "Cargas - Status" for the loads of the
// filters whatever their status, each load's orders unfolded when "Gerar Relatório Analítico"
// is ticked. No edit mode.
class TfrmRelatorioCargaStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioCargaStatus"); }
    // The row colour of a load status (the grid's own for a status it does not know).
    static QColor CorDoStatus(int status);

    explicit TfrmRelatorioCargaStatus(const TContextoJanela &contexto);
    ~TfrmRelatorioCargaStatus() override;

    TfrmFiltroCargas *pnlFiltro;
    // "Todos" (code 0), then the statuses by code; each item carries its status code.
    QComboBox *cbbStatus;
    QCheckBox *ChkSintetico; // "Gerar Relatório Analítico"
    TGradeLista *grdCargas;
    QTableView *dbgCargas;
    TProxyRowSet *cdsCargas; // the loads as the grid shows them
    QLabel *lblTotalRegistros;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;
    // The load of the current row in the load generation window (opened when it is not).
    void AbrirCarga();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;

private:
    void definirAtalhos();
};
