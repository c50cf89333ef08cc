#pragma once

#include "ui/frmpadrao.h"

#include <QColor>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class RowSet;
class TGradeLista;
class TProxyRowSet;

// The status report of the volumes ("Relatório de Status dos Volumes"): for each order of a day
// (or of an order, a route, a sector, a box type) how many of its volumes are in each status,
// with the totals of the list. A status cell is yellow while only part of the order's volumes are
// in it and lime when all are. A double-click opens the order in the order inquiry. One instance,
// opened from the menu.
class TfrmRelatorioSaidaVolumeStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioSaidaVolumeStatus"); }
    // The cell colours: the volumes, the closed cartons, a status holding part of the order's
    // volumes and one holding all of them.
    static const QColor CorVolumes;
    static const QColor CorCaixaFechada;
    static const QColor CorParcial;
    static const QColor CorTotal;
    // The background of a cell (a row-set row and column); invalid for the grid's own.
    static QColor CorDaCelula(const RowSet &linhas, int linha, int coluna);

    explicit TfrmRelatorioSaidaVolumeStatus(const TContextoJanela &contexto);
    ~TfrmRelatorioSaidaVolumeStatus() override;

    QLineEdit *edtDataSaida;
    QLineEdit *edtCodigoSaida;
    QLineEdit *edtCodigoRota;
    QComboBox *cbbSetor;
    QComboBox *cbbTipoCaixa;
    TGradeLista *grdSaidas;
    QTableView *dbgSaidas;
    TProxyRowSet *cdsSaidas;
    // "Saídas: ", "Volumes: ", "Cxa. Fechada: ", then one per status, in the order of the columns.
    QList<QLabel *> lblTotais;

    void Pesquisar() override;
    void Exportar() override;
    // The double-click: the row's order in the order inquiry.
    void AbrirSaida();

protected:
    void inicializar() override;

private:
    void escreverTotais(const TProxyRowSet &linhas);
};
