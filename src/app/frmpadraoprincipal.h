#pragma once

#include "ui/fabricajanelas.h"
#include "ui/janelaprincipal.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TBarraAtalhos;
class TdmPrincipal;
class TfrmLogin;
class TImpressora;
class TMiniaturasJanelas;
class TUsuario;

// The frame the suite's modules share: child windows in a work area, the toolbar of the seven
// actions plus LogOn, Contato and Fechar, the status bar with version, database, user and clock,
// the login at showing and at each change of user, the module's version written after every
// login attempt, and the exit question. It owns the session objects the windows copy.
class TfrmPadraoPrincipal : public QMainWindow, public IJanelaPrincipal
{
    Q_OBJECT

public:
    TfrmPadraoPrincipal(TdmPrincipal &dm, const TServicosJanela &servicos, QWidget *parent = nullptr);
    ~TfrmPadraoPrincipal() override;

    std::unique_ptr<TUsuario> vgUsuario;
    std::unique_ptr<TImpressora> vgImpressora;
    QString vgNomeComputador;
    QString vgPath;
    int vgCodigoModulo = 0;
    bool BtnAuthorized = false;

    QMdiArea *vlArea;
    QLabel *ImgLogo;
    QToolBar *Panel1;
    QAction *BtnLogin;
    QAction *BtnContato;
    QAction *BtnSair;
    // Development runs only: the strip of thumbnails of the open child windows.
    QAction *BtnWindowsOpen;
    TMiniaturasJanelas *ScrollBox1;
    QMenuBar *mmPrincipal() const { return menuBar(); }
    TBarraAtalhos *aclPrincipal;
    QTimer *Timer1;

    QString TextoPainel(int painel) const;
    // The login dialog while it is open (the login runs window-modal, so the event loop goes on).
    TfrmLogin *JanelaLogin() const { return vlLogin.get(); }
    // Set when the user cancelled the login or refused to change the default password: the
    // program ends as soon as the event loop runs.
    bool Encerrando() const { return vlEncerrando; }

    void EfetuarLogin();
    void RegistrarVersao(int pCodigoModulo, const QString &pVersao);
    void AlterarUsuario();
    void MostrarAlterarSenha();
    void LiberarSessao();
    // Shows BtnWindowsOpen: set at creation when a debugger runs the program.
    void DefinirDesenvolvimento(bool pDesenvolvimento);
    // LogOn, Contato, Fechar and BtnWindowsOpen act on a click only while the pointer has lit them.
    bool Aceso(QAction *pBotao) const;

    // IJanelaPrincipal
    TUsuario *Usuario() const override { return vgUsuario.get(); }
    TImpressora *Impressora() const override { return vgImpressora.get(); }
    const QList<QPixmap> &ImagemAtivo() const override { return vlImagemAtivo; }
    QString NomeComputador() const override { return vgNomeComputador; }
    QString Path() const override { return vgPath; }
    void HabilitarAtalhos() override;
    QWidget *TrazerJanela(const QString &chave) override { return trazerParaFrente(chave); }
    void MostrarJanela(const QString &chave, QWidget *janela) override { mostrarFilha(chave, janela); }

    TFabricaJanelas &Fabrica() { return vlFabrica; }

protected:
    // A menu entry's window: created once, its access check run when asked, shown in the work
    // area; an entry whose window is open brings it to the front. A refusal frees the new window
    // and is raised again for the standard error box.
    template <class Janela, class... Argumentos>
    Janela *AbrirJanela(const QString &pChave, bool pValidarAcesso, Argumentos &&...argumentos)
    {
        if (QWidget *aberta = trazerParaFrente(pChave))
            return static_cast<Janela *>(aberta);
        std::unique_ptr<Janela> janela = vlFabrica.Criar<Janela>(std::forward<Argumentos>(argumentos)...);
        if (pValidarAcesso)
            janela->ValidarAcesso();
        Janela *criada = janela.get();
        mostrarFilha(pChave, janela.release());
        return criada;
    }
    // A menu entry; one without an action is shown disabled. An entry that acts for the session
    // user (pUsuario) is disabled while there is none, during a login.
    QAction *AdicionarEntrada(QMenu *menu, const QString &texto, std::function<void()> acao, bool pUsuario = true);
    void CarregarImpressora();

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrarFilha(const QString &chave, QWidget *janela);
    QWidget *trazerParaFrente(const QString &chave);
    void concluirLogin(int resultado);
    std::unique_ptr<TfrmLogin> criarLogin();
    void habilitarEntradasDoUsuario();
    void encerrarPrograma();
    void atualizarRelogio();
    void centralizarLogo();
    void acenderBotao(QAction *botao, bool entrou);

    TdmPrincipal &vlDm;
    TFabricaJanelas vlFabrica;
    QList<QPixmap> vlImagemAtivo;
    QLabel *vlPaineis[4];
    QHash<QString, QPointer<QMdiSubWindow>> vlInstancias;
    std::unique_ptr<TfrmLogin> vlLogin;
    bool vlMostrada = false;
    bool vlEncerrando = false;
    bool vlComJanelas = false;
    QSet<QAction *> vlAcesos;
    QList<QPointer<QAction>> vlEntradasDoUsuario;
};
