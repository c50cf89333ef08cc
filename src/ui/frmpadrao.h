#pragma once

#include "ui/atalhos.h"
#include "ui/limiteerros.h"
#include "ui/previateclado.h"
#include "ui/relatorio/destinorelatorio.h"
#include "ui/relatorio/executorrelatorio.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class IServicoArquivo;
class IServicoMensagem;
class IServicoMensagemJanela;
class IServicoSom;
class IServicoUrl;
class QLineEdit;
class TGradeLista;
class QPushButton;
class TContextoJanela;
class TDadosRelatorio;
class TFrmRelBase;
class RowSet;
class TFabricaJanelas;
class THistorico;
class TImpressora;
class TUsuario;
class TfrmAguarde;

// The base of every working window and of the login, authorisation and password dialogs.
// It fixes what they share: the session objects copied from the main window, the toolbar
// actions the window offers (vgAtalhos) and the operations they call, the save, delete,
// cancel and new sequences with their questions and messages, the editing state
// (vgHabilitado), the audit record of each change, the wait window, the access and
// permission checks, and the window's log and error report.
//
// Windows are made by TFabricaJanelas: the constructor builds the controls, inicializar()
// then runs the creation steps, which call overrides. A descendant overrides the virtual
// operations it needs, usually calling the base first, and inicializar() for its own creation
// steps after the base's.
//
// Errors: GerarErro logs and raises, the action in progress stops, and the window's error
// boundary (Conectar, Proteger) logs under the window's name what is not in the log yet and shows
// the message in the standard error box; the window stays as it was. The toolbar's actions reach the window through the main window's boundary.
class TfrmPadrao : public QDialog, public IPreviaTeclado
{
    Q_OBJECT
    friend class TFabricaJanelas;

public:
    ~TfrmPadrao() override;

    // The windows disabled while the wait window is shown.
    QList<QPointer<QWidget>> vgWindowList;
    // The window's function code (tbFuncao), set by the window on creation; 0 when it has none.
    int vgCodigoFuncao = 0;
    // The session objects, the main window's (not owned).
    TUsuario *vgUsuario = nullptr;
    // The audit record the window prepares for each change; created on first use.
    std::unique_ptr<THistorico> vgHistorico;
    TImpressora *vgImpressora = nullptr;
    const QList<QPixmap> *vgImagemAtivo = nullptr;
    QString vgNomeComputador;
    QString vgPath;
    // The editing state: true while the user enters or changes a record.
    bool vgHabilitado = false;
    // The toolbar actions the window offers; the main window enables their buttons.
    QList<TAtalhos> vgAtalhos;
    // The workstation's operating system (the login window shows it).
    QString vSysInfo;

    // Runs an action of the window (a toolbar action, a step started from the event loop) inside
    // the window's error boundary; false when it raised.
    bool Proteger(const std::function<void()> &acao);
    // The sequences the toolbar runs. Salvar asks nothing; Excluir asks first.
    void Salvar();
    void Excluir();
    // The menu's check before the window is shown: the session user must hold vgCodigoFuncao.
    void ValidarAcesso();
    // The check before a guarded operation: the code of the user whose rights allow it, the
    // session user's or, after the question, a supervisor's, whom the prepared audit row then
    // names. Raises when nobody may.
    int ValidarPermissao(int pCodigoFuncao);

    // The virtual operations, in the order of their slots (1-7 are the descendants' own).
protected:
    virtual void PrepararHistorico();
    virtual void DesabilitarCampos();
    virtual void ExcluirRegistro() {}
    virtual void HabilitarCampos();
    virtual void Limpar() {}
    virtual void LiberarObjetos();
    virtual void SalvarRegistro() {}

public:
    virtual void Novo();
    // Browsing: closes the window. Editing: asks, and unless the answer is No goes back to
    // browsing with the entry cleared.
    virtual void Cancelar();
    virtual void Pesquisar() {}
    virtual void Imprimir() {}
    virtual void Exportar() {}

protected:
    explicit TfrmPadrao(const TContextoJanela &contexto, QWidget *parent = nullptr);
    // The creation steps: DesabilitarCampos, the operating system, "Form aberto." in the log.
    virtual void inicializar();

    // vgAtalhos := atalhos (order kept, empty allowed); the toolbar follows at once.
    void DefinirAtalhos(const QList<TAtalhos> &atalhos);
    // The wait window over every other window of the program, which are disabled until
    // FecharAguarde. TAguarde brackets an operation with the two, also when it fails.
    void MostrarAguarde();
    void FecharAguarde();
    class TAguarde
    {
    public:
        explicit TAguarde(TfrmPadrao &janela) : vlJanela(janela) { vlJanela.MostrarAguarde(); }
        ~TAguarde() { vlJanela.FecharAguarde(); }
        TAguarde(const TAguarde &) = delete;
        TAguarde &operator=(const TAguarde &) = delete;

    private:
        TfrmPadrao &vlJanela;
    };
    // A report of the report project VexoWMS.rav of the program directory, reading the data
    // sets given, sent through the report runner to the preview, straight to the default
    // printer, or into the PDF file pArquivo. The project's parameters Modulo ("Expedicao"),
    // Versao (the program's version) and Usuario (the session user's code + " - " + name) are set
    // and its footer shows them. A missing project, an unknown report or data
    // that do not match it raise ErroVexo before anything is printed.
    void ExecutarRelatorio(const QString &pNomeRelatorio, const TDadosRelatorio &pDados, TDestinoRelatorio pDestino,
                           const QString &pArquivo = QString());
    // The footer of the reports of this window's session: the application's title, the
    // program's version and the session user's name (a report of the report project shows the
    // project's parameters instead).
    TRodapeRelatorio RodapeRelatorio() const;
    // The one report runner, with this session's services; the preview proposes its files in the
    // program directory's "Relatorio" folder.
    TExecutorRelatorio ExecutorRelatorio(const TRodapeRelatorio &rodape) const;
    TExecutorRelatorio ExecutorRelatorio() const { return ExecutorRelatorio(RodapeRelatorio()); }
    // "Imprimir" of a list: the grid as it stands (TRelatorioGrade) in the report preview, from
    // which the user prints it or exports it.
    void ImprimirGrade(const TGradeLista &grade, const QString &titulo);
    // The rows in a report template's preview, its groups unfolded when `analitico`. No rows: the
    // information "Não há dados para gerar relatório..." under `tituloSemDados`, and no report. A
    // report that cannot be prepared: its cause in the log, then "Problema ao Gerar o Relatório!"
    // through GerarErro.
    void ImprimirModelo(TFrmRelBase &modelo, const RowSet &linhas, bool analitico, const QString &tituloSemDados);
    QString LerParametro(const QString &pNome);
    // The supervisor dialog: the user it validated, or none when it was cancelled.
    std::unique_ptr<TUsuario> SolicitarAutorizacao();
    // "[" + class + "] " + texto in the log, at info level.
    void RegistrarInformacao(const QString &texto);
    // The window's error report: "[" + class + "] " + texto at error level, then raised.
    [[noreturn]] void GerarErro(const QString &texto);
    // The text of a numeric filter field, without surrounding blanks (empty: no filter). Any
    // character but a digit (or one of `outros`, such as the "%" of a pattern) puts the focus
    // back in the field and reports "<nome> inválido!" through GerarErro, so that a code
    // mistyped with a letter never searches as if the field were blank.
    QString LerCampoNumerico(QLineEdit *campo, const QString &nome, const QString &outros = QString());

    // Enter moves to the next control, also from a focused button (which it does not press),
    // except in a field that has a default button (DefinirBotaoPadrao): there it presses that
    // button. Esc, in a window shown on its own, closes it while browsing; inside the main
    // window its Cancelar shortcut has the key first. Windows that handle keys themselves
    // override this with nothing.
    bool TeclaPrevia(QKeyEvent *evento) override;
    // While campo has the focus, botao is the window's default button: drawn as such, and
    // Enter in campo presses it (the OK of a dialog after its last field).
    void DefinirBotaoPadrao(QWidget *campo, QPushButton *botao);
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    // For a window with a list, or one worked in all day: inside the main window it opens where
    // the user last left it on this workstation, or the first time filling the work area;
    // closing it remembers where it was.
    void OcuparAreaDeTrabalho() { vlOcuparArea = true; }

    // A control's signal to a handler of this window (a member function or a function),
    // through the window's error boundary. Every connection to the window's own handlers is
    // made this way.
    template <typename Emissor, typename Sinal, typename Acao>
    QMetaObject::Connection Conectar(const Emissor *emissor, Sinal sinal, Acao acao)
    {
        return ConectarProtegido(emissor, sinal, this, mensagensDoLimite(), std::move(acao));
    }
    // Leaving the field reads what it names (TLeituraAoSair), through the window's error
    // boundary.
    void AoSairDoCampo(QLineEdit *campo, std::function<void()> leitura);
    // Closes the window, with its frame when it is shown inside the main window.
    void Fechar();
    // The class the window logs under (and remembers its place by); a window made from data
    // (one class, several windows) names itself.
    virtual QString NomeClasse() const;
    TFabricaJanelas &Fabrica() const { return vlFabrica; }
    IServicoMensagemJanela &Mensagens() const;
    IServicoArquivo &Arquivos() const;
    IServicoSom &Som() const;
    IServicoUrl &Url() const;

private:
    IServicoMensagem &mensagensDoLimite() const;

    TFabricaJanelas &vlFabrica;
    std::unique_ptr<TfrmAguarde> vlAguarde;
    QPointer<QWidget> vlAtivaAntesAguarde;
    QPointer<QWidget> vlFocoAntesAguarde;
    QHash<QWidget *, QPointer<QPushButton>> vlBotoesPadrao;
    bool vlOcuparArea = false;
    bool vlJaMostrada = false;
};
