#pragma once

#include "ui/frmpadrao.h"

#include <QColor>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSet;
class TCaixaTipo;
class TGradeLista;
class TProxyRowSet;
class TSaidaVolume;

// The volume inquiry ("Relatório de Saida - Volume"): one volume with its order and customer,
// status and box type, its lines by lot with the picker, its status history and, on the
// expedition page, its box and seals. The volume can be cancelled from here. One instance,
// opened from the menu or from a volume of the order inquiry.
class TfrmRelatorioSaidaVolume : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int FuncaoCancelar = 33;
    // The key of the one instance inside the main window.
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioSaidaVolume"); }

    // Item row colours, shared with the order inquiry: nothing served, part of it, all of it.
    // Above the request a row keeps the grid's own background.
    static const QColor CorNaoAtendido;
    static const QColor CorParcial;
    static const QColor CorAtendido;
    static QColor CorDoItem(const RowSet &linhas, int linha);
    // Served × 100 / requested with two decimals and " %"; a request of 0 shows 0.
    static QString TextoEficiencia(qint64 solicitado, qint64 atendido);

    explicit TfrmRelatorioSaidaVolume(const TContextoJanela &contexto);
    ~TfrmRelatorioSaidaVolume() override;

    QLineEdit *edtCodigoVolume;
    QLineEdit *edtNumeroVolume;
    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtCodigoCliente;
    QLineEdit *edtCliente;
    QLineEdit *edtStatus;
    QLineEdit *edtTipoCaixa;
    QPushButton *btnCancelarVolume;
    QTabWidget *pgcVolume;
    TGradeLista *grdItens;
    QTableView *dbgItens;
    TProxyRowSet *cdsItens;
    QLabel *lblItens;
    QLabel *lblSolicitado;
    QLabel *lblAtendido;
    QLabel *lblEficiencia;
    QLabel *lblPesoItens;
    QLabel *lblPesoVolume;
    TGradeLista *grdHistorico;
    QTableView *dbgHistorico;
    TProxyRowSet *cdsHistorico;
    QLineEdit *edtCodigoCaixa;
    TGradeLista *grdLacres;
    QTableView *dbgLacres;
    TProxyRowSet *cdsLacres;

    std::unique_ptr<TSaidaVolume> vgVolume;

    // Shows the volume the code names: its own code, or order code and volume number joined by
    // a point; blank does nothing.
    void PegarVolume(const QString &codigo);
    void Pesquisar() override;
    void CancelarVolume();

protected:
    void inicializar() override;
    void Limpar() override;
    void LiberarObjetos() override;

private:
    void mostrarVolume();
    void escreverTotais(const TProxyRowSet &linhas);

    std::unique_ptr<TCaixaTipo> vlTipoCaixa;
    bool vlPreenchendo = false;
};
