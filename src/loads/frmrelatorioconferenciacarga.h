#pragma once

#include "ui/frmpadrao.h"

class QCheckBox;
class QTableView;
class RowSet;
class TCarga;
class TDadosRelatorio;
class TfrmFiltroCargas;
class TGradeLista;
class TProxyRowSet;

// The checking and loading sheet ("Relatório Conferência de Carga"): the loads not yet loaded
// that the shared load filters find, ticked, and for each ticked load the sheet
// "ConferenciaCarga" of the report project: its customers from the last stop to the first and,
// when the load is checked by order (parameter expTipoConferencia 1), its orders. One load goes
// to the preview; several go straight to the default printer, one sheet after another. No edit
// mode.
class TfrmRelatorioConferenciaCarga : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioConferenciaCarga"); }
    static constexpr const char *NomeRelatorio = "ConferenciaCarga";

    explicit TfrmRelatorioConferenciaCarga(const TContextoJanela &contexto);
    ~TfrmRelatorioConferenciaCarga() override;

    TfrmFiltroCargas *pnlFiltro;
    TGradeLista *grdCargas;
    QTableView *dbgCargas;
    TProxyRowSet *cdsCargas; // the loads as the grid shows them
    QCheckBox *chkTodos;

    void Pesquisar() override;
    void Imprimir() override;
    // The data sets of the sheet of one load: dscConferenciaCargaCargas (the load's row of the
    // list), dscConferenciaCargaClientes (the customers with orders in it, highest OrdemRota
    // first) and dscConferenciaCargaSaidas (its orders by code when porSaida, else none, with
    // the columns all the same).
    TDadosRelatorio DadosConferencia(TCarga &carga, bool porSaida) const;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;

private:
    // The loads not yet loaded (status other than 5, 6 and 7).
    void mostrarPendentes();
};
