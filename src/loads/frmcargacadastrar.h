#pragma once

#include "data/rowset.h"
#include "loads/ocupacaocaminhao.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/frmpadrao.h"

#include <QColor>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class TCarga;
class TfrmCargaSeletor;
class TGradeLista;
class TProxyRowSet;
class TRota;

// The load a dispatcher builds: a route, its carrier, driver and truck, and the outbound orders
// ready for dispatch that go on the truck, filtered by date, customer, sector and outbound type
// and ticked one by one while the ticked volume and weight are watched against the truck.
// A saved load reopens for changes until it is loaded; a loaded, departed or delivered load is
// only shown.
//
// States: idle (only the load code and its search), new, editing (status 1 to 4) and viewing
// (status 5, 6 or 7: grids shown, ticks refused).
class TfrmCargaCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int CodigoFuncao = 29;
    // The function that allows a load above the truck's capacity to be saved.
    static constexpr int FuncaoCargaAcimaCapacidade = 52;
    // Rows of a customer of another route than the load's, and the legend that explains them.
    static const QColor CorRotaAlterada;

    explicit TfrmCargaCadastrar(const TContextoJanela &contexto);
    ~TfrmCargaCadastrar() override;

    QLineEdit *edtCodigoCarga;
    QPushButton *btnPesquisarCarga;
    QLineEdit *edtStatusCarga;
    QLineEdit *edtDataExpedicao;
    QLineEdit *edtCodigoRota;
    QPushButton *btnPesquisarRota;
    QLineEdit *edtNomeRota;
    QComboBox *cbbTransportadora;
    QComboBox *cbbMotorista;
    QComboBox *cbbCaminhao;
    QTabWidget *pgcCarga;
    QWidget *tbsFiltros;
    QWidget *tbsSaidas;
    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QPushButton *btnFiltrar;
    TGradeLista *grdClientes;
    TGradeLista *grdSetores;
    TGradeLista *grdTipos;
    TGradeLista *grdSaidas;
    QTableView *dbgClientes;
    QTableView *dbgSaidas;
    TProxyRowSet *cdsSaidas; // the orders as the grid shows them
    QCheckBox *chkTodosClientes;
    QCheckBox *chkTodosSetores;
    QCheckBox *chkTodosTipos;
    QCheckBox *chkTodosSaidas;
    QLabel *lblVolumeCaminhao;
    QLabel *lblCapacidadeCaminhao;
    QLabel *lblVolumeCarga;
    QLabel *lblPesoCarga;
    // The ticked volume and weight as a share of the truck's usable volume and capacity.
    QProgressBar *pbVolume;
    QProgressBar *pbPeso;

    // The load being edited (code 0 for a new one) and the route chosen for it.
    std::unique_ptr<TCarga> vgCarga;
    std::unique_ptr<TRota> vgRota;
    // Active carriers, the chosen carrier's active drivers and trucks (search rows).
    RowSet cdsTransportadoras;
    RowSet cdsMotoristas;
    RowSet cdsCaminhoes;

    void Novo() override;
    void Pesquisar() override;
    // Opens the load of the code, as the load picker does with the code typed or chosen.
    void AbrirCarga(int cdCarga);
    // Chooses the route the code names for the load (blank: nothing).
    void SelecionarRota(const QString &codigo);
    void Filtrar();
    // The ticked orders against the chosen truck; an excess shows in red.
    const TOcupacaoCaminhao &Ocupacao() const { return vlOcupacao; }
    // What the load manifest prints, by the names of its data sets: "dscCargaCarga" (the load's
    // row), "dscCargaClientes" (the ticked customers, last stop first) and "dscCargaSaidas"
    // (the orders by code). The lists are copies: the grids keep their order and rows.
    TDadosRelatorio DadosDoManifesto();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void HabilitarCampos() override;
    void Limpar() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;
    // The manifest of a loaded, departed or delivered load, in the preview.
    void Imprimir() override;
    // The orders of a loaded, departed or delivered load, as the grid shows them, to a spreadsheet.
    void Exportar() override;

private:
    bool emVisualizacao() const;
    void mostrarCarga();
    void carregarTransportadoras(int cdTransportadora);
    void carregarMotoristasECaminhoes(int cdMotorista, int cdCaminhao);
    // The load's own driver or truck when the active lists lack it (it was made inactive).
    void garantirTransporteDaCarga();
    void transportadoraEscolhida();
    void caminhaoEscolhido();
    void atualizarTotais();
    void descartarRota();
    void btnPesquisarRotaClick();
    // The two dates checked, swapped when the last is before the first.
    void lerDatas(QDate &inicial, QDate &final);
    // The orders the load may take with the lists as they stand; ticks of orders still listed
    // are kept when manterMarcas.
    void carregarSaidas(bool manterMarcas);
    // After a refused save: the field the refusal names, or the lists read again.
    void recarregarAposRecusa(int contextoAjuda);
    QList<QWidget *> camposEdicao() const;
    QList<QWidget *> camposVisualizacao() const;

    TfrmCargaSeletor *vlSeletor;
    TOcupacaoCaminhao vlOcupacao;
    // While the window fills its fields: their change signals are none of the user's.
    bool vlPreenchendo = false;
    QList<QLabel *> vlRotulosEdicao;
    QList<QLabel *> vlRotulosVisualizacao;
};
