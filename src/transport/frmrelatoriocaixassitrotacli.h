#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

class QLineEdit;
class QPushButton;
class QTableView;
class TBotaoCalendario;
class TGradeLista;
class TProxyRowSet;

// The returnable boxes at stores or on the way to them, by route and customer ("Relatórios -
// Caixas - Situação por Rota/Cliente"): filtered by route, customer and the period of the
// order date, exported, and printed with a sheet per route and a signed page per customer. It
// lives with the routes and customers it looks up and searches (the box area comes before them).
class TFrmRelatorioCaixasSitRotaCli : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TFrmRelatorioCaixasSitRotaCli"); }

    explicit TFrmRelatorioCaixasSitRotaCli(const TContextoJanela &contexto);
    ~TFrmRelatorioCaixasSitRotaCli() override;

    QLineEdit *EdtCdRota;
    QLineEdit *EdtRota;
    // "..." beside the route: the route search.
    QPushButton *btnPesquisarCliente;
    QLineEdit *EdtCdCliente;
    QLineEdit *edtCliente;
    // "..." beside the customer: the customer search.
    QPushButton *BitBtn1;
    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    TBotaoCalendario *btnDataInicial;
    TBotaoCalendario *btnDataFinal;
    TGradeLista *GrdSitCaixa;
    QTableView *dbgSitCaixa; // the grid's view
    TProxyRowSet *cdsSitCaixa; // the rows as the grid shows them
    // The result of the last search, in the statement's order (the report groups it).
    RowSet vgResultado;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;

protected:
    void inicializar() override;
    void Limpar() override;

private:
    // Empties the grid; only the search stays on the toolbar.
    void fecharResultado();
    void larguraPrimeiraColuna();
    void pesquisarRota();
    void pesquisarCliente();
};
