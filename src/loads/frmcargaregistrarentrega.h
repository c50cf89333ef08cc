#pragma once

#include "ui/frmpadrao.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class RowSet;
class TCarga;
class TfrmCargaSeletor;
class TGradeLista;
class TProxyRowSet;

// How the delivery moment of a customer is entered: read from the receipt's code, or typed.
enum class TTipoRegistro { trAutomatico = 0, trManual = 1 };

// The delivery of a load in transit: customer by customer, the moment its goods were delivered,
// read from the delivery receipt's code (automatic mode, one scan per receipt) or typed with the
// customer code (manual mode), as the system parameter expHabilitarRegistroEntregaManual decides.
// Saving delivers every volume of the load at its customer's moment and closes the load.
//
// A moment is accepted when it lies after the customer's volumes left (DtSaida) and not after
// the minute the list was read (DtLeitura); a customer entered again takes the new moment.
//
// States: idle (only the load code and its search) and entering (a load in transit is open).
class TfrmCargaRegistrarEntrega : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int FuncaoRegistrarEntrega = 38;
    // Rows whose delivery moment is entered.
    static const QColor CorInformado;

    explicit TfrmCargaRegistrarEntrega(const TContextoJanela &contexto);
    ~TfrmCargaRegistrarEntrega() override;

    QLineEdit *edtCodigoCarga;
    QPushButton *btnPesquisarCarga;
    QLabel *lblCodigo;
    QLineEdit *edtCodigo; // the receipt's code, or the customer's
    QLabel *lblCliente;
    QLineEdit *edtCliente;
    QLabel *lblData;
    QLineEdit *edtData;
    QLabel *lblHora;
    QLineEdit *edtHora;
    QPushButton *btnInserir;
    // The last moment recorded: customer and moment, since the fields clear for the next one.
    QLabel *lblUltimoRegistro;
    QGroupBox *grpClientes;
    TGradeLista *grdClientes;
    QTableView *dbgClientes;
    TProxyRowSet *cdsClientes; // the list as the grid shows it
    // How many customers have their moment, of all.
    QProgressBar *pbEntregas;

    std::unique_ptr<TCarga> vgCarga;

    TTipoRegistro TipoRegistro() const { return vlTipoRegistro; }

    void Pesquisar() override;
    // Opens the load of the code, as the load picker does with the code typed or chosen; only a load in
    // transit is entered.
    void AbrirCarga(int cdCarga);
    // Records the delivery moment of the code typed: the receipt's (automatic mode), or the
    // customer's with "Data" and "Hora" (manual mode).
    void Inserir();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void HabilitarCampos() override;
    void Limpar() override;
    void LiberarObjetos() override;
    void SalvarRegistro() override;
    bool TeclaPrevia(QKeyEvent *evento) override;

private:
    // The entry mode by the system parameter, and the code field's label with it.
    void lerTipoRegistro();
    // Customer, date and time with their labels: typed in manual mode, filled by the receipt in
    // automatic mode.
    QList<QWidget *> camposDoCliente() const;
    // The load's customers with their moments still to enter.
    void carregarLista();
    void carregarGrade(RowSet linhas);
    // The row of the customer in the list; refuses a customer not in the load.
    int linhaDoCliente(qint64 cdCliente);
    // The row of the customer whose code is typed in the code field (manual mode), refused alike.
    int linhaDoClienteDigitado(const QString &codigo);
    void mostrarCliente(int linha);
    void lerRecibo(const QString &codigo);
    // Automatic mode: the receipt is refused, the fields it filled are cleared and its code is
    // left selected, so that the next scan replaces it.
    [[noreturn]] void recusarRecibo(const QString &texto);
    bool dentroDoPeriodo(int linha, const QDateTime &momento) const;
    void registrarMomento(int linha, const QDateTime &momento);
    void limparCliente();
    void atualizarProgresso();

    TfrmCargaSeletor *vlSeletor;
    TTipoRegistro vlTipoRegistro = TTipoRegistro::trAutomatico;
    // While the window fills its fields: their change signals are none of the user's.
    bool vlPreenchendo = false;
};
