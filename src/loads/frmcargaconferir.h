#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

#include <QColor>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TCarga;
class TfrmCargaSeletor;
class TGradeLista;
class TProxyRowSet;

// Which count the window takes: the checking of a load (it ends checked) or its loading (it
// ends loaded, its volumes on the truck).
enum class TTipoOperacao { toConferencia, toCarregamento };

// A load confirmed by counting: per customer or per order of the load (a system parameter), the
// operator types how many volumes were counted. The count is blind: the expected figure is never
// shown, only whether each count matches. When every count matches, finishing records the load
// as checked (status 3) or loaded (status 5).
//
// States: idle (only the load code and its search) and counting (a load is open).
class TfrmCargaConferir : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int FuncaoConferir = 35;
    static constexpr int FuncaoCarregar = 36;
    // Row colours: the count matches, or it does not.
    static const QColor CorConferido;
    static const QColor CorDivergente;
    // The legend's sample of a matching count.
    static const QColor CorLegendaConferido;

    TfrmCargaConferir(const TContextoJanela &contexto, TTipoOperacao modo);
    ~TfrmCargaConferir() override;

    // The key of the window inside the main window: one instance per mode.
    static QString ChaveJanela(TTipoOperacao modo);

    QLabel *lblModo;
    QLineEdit *edtCodigoCarga;
    QPushButton *btnPesquisarCarga;
    QLabel *lblCodigo;
    QLineEdit *edtCodigo;
    QLineEdit *edtCliente;
    QLineEdit *edtQtdVolumes;
    QPushButton *btnInserir;
    TGradeLista *grdConferencia;
    QTableView *dbgConferencia;
    TProxyRowSet *cdsConferencia; // the list as the grid shows it
    // How many rows match their count, of all rows.
    QProgressBar *pbConferencia;

    std::unique_ptr<TCarga> vgCarga;

    TTipoOperacao Modo() const { return vlModo; }
    // Per order (parameter expTipoConferencia 1) or per customer (0).
    bool PorSaida() const { return vlPorSaida; }

    void Pesquisar() override;
    // Opens the load of the code, as the load picker does with the code typed or chosen.
    void AbrirCarga(int cdCarga);
    // The count typed for the code typed, as "Inserir" takes it.
    void Inserir();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void HabilitarCampos() override;
    void Limpar() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;

private:
    // The row of the list whose key is the code; refuses a code not in the load.
    int linhaDoCodigo(const QString &codigo);
    // The load's list of the counting unit, read again; counts already typed stay with their rows.
    void carregarLista(bool manterContagens);
    void atualizarProgresso();
    QString chave() const;
    QString mensagemForaDaCarga() const;

    TfrmCargaSeletor *vlSeletor;
    TTipoOperacao vlModo;
    bool vlPorSaida = false;
    // While the window fills its fields: their change signals are none of the user's.
    bool vlPreenchendo = false;
};
