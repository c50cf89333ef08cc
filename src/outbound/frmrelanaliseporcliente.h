#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TGradeLista;
class TProxyRowSet;

// The analysis by customer: every volume of the orders of a period, route range, type, status,
// sector and customer, listed by customer and order, exported as a spreadsheet or printed
// grouped by customer and order (TFrmQrpAnalisePorCliente), open when "Gerar Relatório
// Analítico" is ticked. Any change of a filter closes the result.
class TFrmRelAnalisePorCliente : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TFrmRelAnalisePorCliente"); }

    explicit TFrmRelAnalisePorCliente(const TContextoJanela &contexto);
    ~TFrmRelAnalisePorCliente() override;

    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QLineEdit *EdtRotaInicial;
    QPushButton *btnPesquisarRotaInicial;
    QLineEdit *EdtRotaFinal;
    QPushButton *btnPesquisarRotaFinal;
    QComboBox *cbbTipo;
    QComboBox *cbbStatus;
    QComboBox *cbbSetor;
    QLineEdit *edtCdCliente;
    QPushButton *btnPesquisarCliente;
    QLineEdit *edtCliente;
    // "Saída": changing it only closes the result; the search does not read it.
    QLineEdit *edtSaida;
    QCheckBox *ChkSintetico;
    TGradeLista *grdAnalise;
    QTableView *dbgAnalise;
    TProxyRowSet *cdsAnalise; // the rows as the grid shows them
    // The result of the last search, in the statement's order (the report groups it).
    RowSet vgResultado;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

protected:
    void inicializar() override;
    void Limpar() override;

private:
    // Empties the grid; only the search stays on the toolbar.
    void fecharResultado();
    void larguraPrimeiraColuna();
    void edtCdClienteExit();
    void btnPesquisarClienteClick();
    void pesquisarRota(QLineEdit *campo);
};
