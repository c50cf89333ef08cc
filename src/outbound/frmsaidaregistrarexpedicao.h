#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

#include <memory>

class CondicaoFiltro;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class TGradeLista;
class TProxyRowSet;
class TSaidaVolume;

// Where checked volumes arrive in the expedition area. The operator scans each volume's code
// (a scanner types it and Enter) and the volume is registered in expedition: its stock moves
// to the expedition stock, it goes to status 7, its order follows and is released to the ERP.
// Beside the scan field, the orders that still have volumes on their way to or in expedition,
// coloured by how far each one is, with totals; filters by state and route.
class TfrmSaidaRegistrarExpedicao : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int CodigoFuncao = 31;

    explicit TfrmSaidaRegistrarExpedicao(const TContextoJanela &contexto);
    ~TfrmSaidaRegistrarExpedicao() override;

    QLineEdit *edtCodigo;
    QComboBox *cbbExibir;
    QComboBox *cbbRota;
    QGroupBox *grpSaidas;
    TGradeLista *grdSaidas;
    QTableView *dbgSaidas;   // the grid's view
    TProxyRowSet *cdsSaidas; // the rows the grid shows, in its order
    RowSet cdsRotas;
    QLabel *lblTotalPedidos;
    QLabel *lblTotalVolumes;
    QLabel *lblVolumesPendentes;
    QLabel *lblVolumesEmExpedicao;
    // The last scan: its code and order, green when registered, red with the refusal.
    QLabel *lblUltimoBipe;
    // "F5 para aplicar" while a filter chosen is not yet applied to the list.
    QLabel *lblAplicarFiltro;
    // The volume of the last scan, until the field changes.
    std::unique_ptr<TSaidaVolume> vgVolume;

    // The toolbar's search: the list reloaded with the filters chosen.
    void Pesquisar() override;
    // The filter the next refresh applies, from the two lists: qtVolumes > qtExpedicao (pending)
    // or qtVolumes = qtExpedicao (in expedition), and/or cdRota = the route chosen.
    CondicaoFiltro MontarFiltro();
    // The cdSaida of the grid's current row; 0 when there is none.
    qint64 SaidaAtual() const;
    // The order of the current row in the order inquiry (opened when it is not).
    void AbrirSaida();

    // The row colours: every volume in expedition, some, none.
    static const QColor CorEmExpedicao;
    static const QColor CorParcial;
    static const QColor CorPendente;
    static const QColor CorBipeRegistrado;
    static const QColor CorBipeRecusado;
    // The sound of a registered scan, in the program directory; a refusal sounds the alert.
    static const QString SomRegistrado;
    // From this reading time on, a scan refreshes only its order's row; the toolbar's search
    // always reads the whole list.
    static qint64 LimiteCargaCompletaMs;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void LiberarObjetos() override;
    bool TeclaPrevia(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void edtCodigoExit();
    void registrarVolume(const QString &codigo);
    // The last-scan line, the log line and the sound of a scan; `recusa` empty when registered.
    void informarBipe(const QString &codigo, qint64 saida, const QString &recusa);
    // The focus back in the scan field, once the click or choice in progress is over.
    void voltarAoCampo();
    void atualizarAvisoFiltro();
    // The whole list again; or, after a scan on a list that takes long to read, only the row of
    // the order scanned (pCdSaida; 0 when the code named no volume: nothing to read again).
    void AtualizarSaidas(bool pAposBipe = false, qint64 pCdSaida = 0);
    void PreencherRotas();

    bool vlRegistrando = false;
    qint64 vlSaidaBipada = 0;
    // How long the last reading of the whole list took.
    qint64 vlMsUltimaCarga = 0;
    // The filter choices the list shows (the lists' texts when it was last refreshed).
    QString vlFiltroAplicado;
};
