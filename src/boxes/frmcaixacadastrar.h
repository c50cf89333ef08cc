#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TLacoProgresso;

// Box codes registered with a type, deleted, or withdrawn with a reason: one scanned code at a
// time (leaving the page's code field) or a whole range ("Informar Códigos"), each range
// confirmed first and run under a progress dialog that can stop it between codes. The type
// and reason lists, with the count of boxes of each type, are read again after every
// operation.
class TfrmCaixaCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int Funcao = 25;

    explicit TfrmCaixaCadastrar(const TContextoJanela &contexto);
    ~TfrmCaixaCadastrar() override;

    QTabWidget *pgcCaixas;
    QWidget *pgCadastrar;
    QComboBox *cbbTipoCaixa;
    QLabel *lblTotalCadastrar;
    QLineEdit *edtCodigoCadastrar;
    QPushButton *btnGerarCodigos;
    QLabel *imgCadastrar;
    QLabel *lblProcessoCadastrar;

    QWidget *pgExcluir;
    QLineEdit *edtCodigoExcluir;
    QPushButton *btnExcluirCodigos;
    QLabel *imgExcluir;
    QLabel *lblExcluirMensagem;
    QLabel *lblProcessoExcluir;

    QWidget *pgRetirar;
    QComboBox *cbbMotivo;
    QLineEdit *edtCodigoRetirar;
    QPushButton *btnRetirarCodigos;
    QLabel *imgRetirar;
    QLabel *lblProcessoRetirar;

    // Active tracked types with qtCaixas, and withdrawal reasons, by name.
    RowSet cdsTipos;
    RowSet cdsMotivos;

    // Whether the picture of a page shows success (1), failure (0) or nothing (-1).
    static int ImagemMostrada(const QLabel *imagem);

protected:
    void inicializar() override;
    void DesabilitarCampos() override;

private:
    enum class Operacao { Cadastrar, Excluir, Retirar };

    void carregarTipos();
    void carregarMotivos();
    void carregarListas();
    void mostrarTotal();
    int tipoSelecionado();
    int motivoSelecionado();
    void limparPagina(Operacao operacao);
    void mostrarResultado(QLabel *imagem, bool sucesso);
    void lerCodigo(Operacao operacao);
    void gerarIntervalo(Operacao operacao);
    void executarIntervalo(Operacao operacao);

    TLacoProgresso *vlLaco;
    // Per page, whether the code in its field has been read (cleared when the text changes).
    bool vlLido[3] = {false, false, false};
};
