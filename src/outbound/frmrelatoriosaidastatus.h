#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

#include <QColor>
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

// The order status list ("Relatório de Saída - Status"): the orders the filters find (code,
// dates, type, status, sector, routes, document, box, seal, customer) with their volumes by
// stage, cubic metres and kilograms, coloured by order status and totalled. The list is exported,
// an order opens in the order inquiry with a double-click, and "Imprimir" prints either the
// consolidated analysis by customer (its orders unfolded when "Gerar Relatório Analítico" is
// ticked) or, with "Previsão Gerar Carga" ticked, the forecast for load generation by route.
class TfrmRelatorioSaidaStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioSaidaStatus"); }

    // Row colours by order status, and the legend's texts.
    static const QColor CorImpressa;
    static const QColor CorEmSeparacao;
    static const QColor CorEmExpedicao;
    static const QColor CorFinalizado;
    static const QColor CorCancelado;
    static QColor CorDoStatus(int status);

    explicit TfrmRelatorioSaidaStatus(const TContextoJanela &contexto);
    ~TfrmRelatorioSaidaStatus() override;

    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QComboBox *cbbTipo;
    QComboBox *cbbStatus;
    QComboBox *cbbSetor;
    QLineEdit *edtRotaInicial;
    QLineEdit *edtRotaFinal;
    QLineEdit *edtDocumento;
    QLineEdit *edtCaixa;
    QLineEdit *edtLacre;
    QLineEdit *edtCodigoCliente;
    QPushButton *btnPesquisarCliente;
    QLineEdit *edtCliente;
    // "Gerar Relatório Analítico": the consolidated report with every customer's orders unfolded.
    QCheckBox *ChkSintetico;
    // "Previsão Gerar Carga": the forecast for load generation instead.
    QCheckBox *ChkPrevGerarCarga;
    QGroupBox *grpSaidas;
    TGradeLista *grdSaidas;
    QTableView *dbgSaidas;   // the grid's view
    TProxyRowSet *cdsSaidas; // the rows the grid shows, in its order
    QLabel *lblTotalSaidas;
    QLabel *lblTotalVolumes;
    QLabel *lblFinalizados;
    QLabel *lblCancelados;
    QLabel *lblVolume; // "Vol(cm3): " ... " m3"
    QLabel *lblPeso;   // "Peso(Kg): " ... " kg"
    RowSet cdsTipos;
    RowSet cdsStatus;
    RowSet cdsSetores;
    // The customer of the filter, once its code is read.
    std::unique_ptr<TCliente> vgCliente;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;
    // The order of the current row in the order inquiry (opened when it is not).
    void AbrirSaida();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;

private:
    void CarregarCliente(const QString &codigo);
    void btnPesquisarClienteClick();
    // Empties the list: no rows, the search alone on the toolbar, no volume and weight totals.
    void FecharResultado();
    void escreverTotais(const TProxyRowSet &linhas);

    bool vlResultadoAberto = false;
    bool vlCarregandoCliente = false;
};
