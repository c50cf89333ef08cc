#pragma once

#include "ui/frmpadrao.h"

#include <QColor>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TGradeLista;
class TProxyRowSet;
class TSaida;

// The order inquiry ("Relatório Saída"): one outbound order with its header, its lines with
// the quantities served, and its volumes. From here the order is cancelled (with all its
// volumes), or deleted while it has none; the grid of the page in sight is exported, and a
// volume opens in the volume inquiry.
class TfrmRelatorioSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int FuncaoCancelar = 34;
    static constexpr int FuncaoExcluir = 58;
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioSaida"); }
    // The order shown in the one order inquiry of the main window, brought to the front or
    // opened (the lists' double-click).
    static void MostrarSaida(TFabricaJanelas &fabrica, qint64 saida);
    // A line whose volume fills the usable room of the route's box.
    static const QColor CorVolumeMaior;

    explicit TfrmRelatorioSaida(const TContextoJanela &contexto);
    ~TfrmRelatorioSaida() override;

    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtCodigoCliente;
    QLineEdit *edtCliente;
    QLineEdit *edtCodigoRota;
    QLineEdit *edtTipo;
    QLineEdit *edtStatus;
    QLineEdit *edtCarga;
    QPushButton *btnCancelarSaida;
    QTabWidget *pgcSaida;
    TGradeLista *grdItens;
    QTableView *dbgItens;
    TProxyRowSet *cdsItens;
    QLabel *lblItens;
    QLabel *lblSolicitado;
    QLabel *lblAtendido;
    QLabel *lblEficiencia;
    TGradeLista *grdVolumes;
    QTableView *dbgVolumes;
    TProxyRowSet *cdsVolumes;
    QLabel *lblVolumes;
    QLabel *lblPesoTotal;

    std::unique_ptr<TSaida> vgSaida;

    // Shows the order the code names; every character but the digits is dropped, and nothing
    // left does nothing.
    void PegarSaida(const QString &codigo);
    void Pesquisar() override;
    void Exportar() override;
    void CancelarSaida();
    // The volume of the current row in the volume inquiry (opened when it is not).
    void AbrirVolume();

protected:
    void inicializar() override;
    void Limpar() override;
    void LiberarObjetos() override;
    void ExcluirRegistro() override;

private:
    void mostrarSaida();

    // The usable room of the box of the customer's route (cm3); 0 when there is none to compare.
    double vlCapacidadeCaixa = 0;
    bool vlPreenchendo = false;
};
