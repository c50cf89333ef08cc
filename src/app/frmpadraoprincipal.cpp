/*
 * Runs a module's main window: an MDI work area with a centred logo, a toolbar of shortcut actions
 * plus four buttons, and a status bar of four panels. The first show queues a modal login. Its
 * finished signal, also queued, either installs the session user or frees the session and ends the
 * program. The session user in vgUsuario decides which menu entries are enabled and is cleared at
 * each new login and on closing. Child windows are registered under a key so that a repeated
 * request can bring the open one forward.
 */
#include "app/frmpadraoprincipal.h"

#include "ui/limiteerros.h"

#include "access/frmlogin.h"
#include "access/frmusuarioalterarsenha.h"
#include "access/senhasistema.h"
#include "access/usuario.h"
#include "app/frmnotasversao.h"
#include "app/frmsobre.h"
#include "app/miniaturasjanelas.h"
#include "boxes/labels/impressora.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/barraatalhos.h"
#include "ui/delegatecheck.h"
#include "ui/estilovexo.h"
#include "ui/frmpadrao.h"
#include "ui/imagensvexo.h"
#include "ui/limiteerros.h"
#include "ui/servicomensagemjanela.h"
#include "ui/servicourl.h"
#include "util/configuracao.h"
#include "util/plataforma.h"
#include "util/versao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString EnderecoContato = QStringLiteral("https://www.vexowms.com.br");
const QString ArquivoAjuda = QStringLiteral("WMSVexo.chm");
} // namespace

TfrmPadraoPrincipal::TfrmPadraoPrincipal(TdmPrincipal &dm, const TServicosJanela &servicos, QWidget *parent)
    : QMainWindow(parent), vlDm(dm), vlFabrica(*this, servicos),
      vlImagemAtivo({TDelegateCheck::ImagemCheck(0), TDelegateCheck::ImagemCheck(1)})
{
    setWindowTitle(TituloAplicacao());

    // The work area above the (hidden) strip of window thumbnails.
    auto *centro = new QWidget(this);
    auto *coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    vlArea = new QMdiArea(centro);
    vlArea->setBackground(CorVexo::RoxoVexo);
    coluna->addWidget(vlArea, 1);
    // The area gets stretch 1 and the thumbnail strip none, so the strip keeps its own height and
    // the area takes the rest.
    ScrollBox1 = new TMiniaturasJanelas(vlArea, centro);
    coluna->addWidget(ScrollBox1);
    setCentralWidget(centro);
    // A child of the viewport, so it sits inside the work area; mouse events pass through it to
    // the area.
    ImgLogo = new QLabel(vlArea->viewport());
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setPixmap(ImagemLogo());
    ImgLogo->setScaledContents(true);
    ImgLogo->resize(553, 200);
    ImgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Resize events of the viewport come back through eventFilter, which re-centres the logo.
    vlArea->viewport()->installEventFilter(this);

    aclPrincipal = new TBarraAtalhos(this, vlArea);
    Panel1 = addToolBar(QStringLiteral("Panel1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMovable(false);
    Panel1->setFloatable(false);
    Panel1->setIconSize(QSize(32, 32));
    Panel1->setFixedHeight(50);
    Panel1->setStyleSheet(QStringLiteral("QToolBar#Panel1 { background: white; border: none; }"));
    // TAtalhos(i) relies on the shortcut values running from 0 to QuantidadeAtalhos - 1.
    for (int i = 0; i < QuantidadeAtalhos; ++i)
        Panel1->addAction(aclPrincipal->Acao(TAtalhos(i)));
    Panel1->addSeparator();
    BtnLogin = Panel1->addAction(IconeBotao(TBotaoPrincipal::Login), QStringLiteral("LogOn"));
    BtnContato = Panel1->addAction(IconeBotao(TBotaoPrincipal::Contato), QStringLiteral("Contato Vexo"));
    BtnSair = Panel1->addAction(IconeBotao(TBotaoPrincipal::Sair), QStringLiteral("Fechar"));
    // The expanding spacer pushes the thumbnails button to the right end of the toolbar.
    auto *espaco = new QWidget(Panel1);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Panel1->addWidget(espaco);
    BtnWindowsOpen = Panel1->addAction(IconeApagado(TBotaoPrincipal::Janelas), QStringLiteral("Janelas abertas"));
    // The thumbnails button is visible only when ProcessoEmDepuracao reports true.
    DefinirDesenvolvimento(ProcessoEmDepuracao());
    // These four act only while lit, that is while the pointer is over them and they may act.
    for (QAction *botao : {BtnLogin, BtnContato, BtnSair, BtnWindowsOpen})
        Panel1->widgetForAction(botao)->installEventFilter(this);
    for (int i = 0; i < QuantidadeAtalhos; ++i)
        Panel1->widgetForAction(aclPrincipal->Acao(TAtalhos(i)))->installEventFilter(this);
    // A trigger without the pointer over the button, e.g. from the keyboard, does nothing because
    // Aceso is false.
    ConectarProtegido(BtnLogin, &QAction::triggered, this, vlFabrica.Servicos().mensagens, [this] {
        if (Aceso(BtnLogin))
            AlterarUsuario();
    });
    ConectarProtegido(BtnContato, &QAction::triggered, this, vlFabrica.Servicos().mensagens, [this] {
        if (Aceso(BtnContato) && !vlFabrica.Servicos().url.AbrirUrl(QUrl(EnderecoContato)))
            LogErrorAndRaise(QStringLiteral("Não foi possível abrir o endereço ") + EnderecoContato
                             + QStringLiteral(": nenhum navegador disponível."));
    });
    ConectarProtegido(BtnSair, &QAction::triggered, this, vlFabrica.Servicos().mensagens, [this] {
        if (Aceso(BtnSair))
            close();
    });
    ConectarProtegido(BtnWindowsOpen, &QAction::triggered, this, vlFabrica.Servicos().mensagens, [this] {
        if (Aceso(BtnWindowsOpen) && ScrollBox1->isHidden())
            ScrollBox1->Mostrar();
    });

    // Panel indexes are 0 version, 1 server and database, 2 user and 3 clock. Only panel 2
    // stretches to fill the bar.
    const int larguras[4] = {150, 400, 300, 120};
    for (int i = 0; i < 4; ++i) {
        vlPaineis[i] = new QLabel(this);
        vlPaineis[i]->setMinimumWidth(larguras[i]);
        statusBar()->addWidget(vlPaineis[i], i == 2 ? 1 : 0);
    }

    // Creation steps: the workstation, the program directory and the label printer.
    vgNomeComputador = ::NomeComputador();
    vgPath = DiretorioPrograma();
    CarregarImpressora();

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TfrmPadraoPrincipal::atualizarRelogio);
    // Ticking each second keeps the minute display at most a second late. The direct call fills
    // the clock before the first tick.
    Timer1->start(1000);
    atualizarRelogio();
    connect(vlArea, &QMdiArea::subWindowActivated, this, &TfrmPadraoPrincipal::HabilitarAtalhos);
    // Sets the shortcuts and the thumbnails icon for the empty area before any child window
    // exists.
    HabilitarAtalhos();
}

TfrmPadraoPrincipal::~TfrmPadraoPrincipal()
{
    // The child windows go first: they log their closing while the session still exists.
    delete vlArea;
    // Nulled so that HabilitarAtalhos and eventFilter, which both test vlArea, do nothing if they
    // are reached after the area is gone.
    vlArea = nullptr;
}

QString TfrmPadraoPrincipal::TextoPainel(int painel) const
{
    // painel must be 0 to 3; there is no range check.
    return vlPaineis[painel]->text();
}

void TfrmPadraoPrincipal::CarregarImpressora()
{
    try {
        // A printer that cannot be built from the workstation leaves vgImpressora empty instead of
        // stopping the window, so code using it must check for null.
        vgImpressora = std::make_unique<TImpressora>(TImpressora::CriarDaEstacao());
    } catch (const std::exception &) {
        vgImpressora.reset();
    }
}

void TfrmPadraoPrincipal::HabilitarAtalhos()
{
    if (!vlArea)
        return;
    aclPrincipal->HabilitarAtalhos();
    // The thumbnails button lights up only when there is a child window to show.
    const bool comJanelas = !vlArea->subWindowList().isEmpty();
    // The icon is replaced only when the state flips, not on every activation.
    if (comJanelas != vlComJanelas) {
        vlComJanelas = comJanelas;
        BtnWindowsOpen->setIcon(comJanelas ? IconeBotao(TBotaoPrincipal::Janelas)
                                           : IconeApagado(TBotaoPrincipal::Janelas));
    }
}

void TfrmPadraoPrincipal::DefinirDesenvolvimento(bool pDesenvolvimento)
{
    BtnWindowsOpen->setVisible(pDesenvolvimento);
}

bool TfrmPadraoPrincipal::Aceso(QAction *pBotao) const
{
    return vlAcesos.contains(pBotao);
}

QAction *TfrmPadraoPrincipal::AdicionarEntrada(QMenu *menu, const QString &texto, std::function<void()> acao,
                                              bool pUsuario)
{
    QAction *entrada = menu->addAction(texto);
    // An entry without an action stays disabled and is not tracked.
    if (!acao) {
        entrada->setEnabled(false);
        return entrada;
    }
    ConectarProtegido(entrada, &QAction::triggered, this, vlFabrica.Servicos().mensagens, std::move(acao));
    // Entries that need a user start enabled only while someone is logged in. They then follow
    // every later login and logout through habilitarEntradasDoUsuario.
    if (pUsuario) {
        vlEntradasDoUsuario.append(entrada);
        entrada->setEnabled(bool(vgUsuario));
    }
    return entrada;
}

void TfrmPadraoPrincipal::habilitarEntradasDoUsuario()
{
    for (const QPointer<QAction> &entrada : std::as_const(vlEntradasDoUsuario)) {
        // QPointer becomes null when its action is deleted, so removed entries are skipped.
        if (entrada)
            entrada->setEnabled(bool(vgUsuario));
    }
}

void TfrmPadraoPrincipal::mostrarFilha(const QString &chave, QWidget *janela)
{
    QMdiSubWindow *moldura = vlArea->addSubWindow(janela, Qt::SubWindow | Qt::WindowTitleHint |
                                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing the frame deletes it, and its destroyed signal drops the key, so trazerParaFrente
    // returns null for a closed window.
    moldura->setAttribute(Qt::WA_DeleteOnClose);
    vlInstancias.insert(chave, moldura);
    connect(moldura, &QObject::destroyed, this, [this, chave] { vlInstancias.remove(chave); });
    moldura->show();
    vlArea->setActiveSubWindow(moldura);
}

QWidget *TfrmPadraoPrincipal::trazerParaFrente(const QString &chave)
{
    QMdiSubWindow *aberta = vlInstancias.value(chave);
    if (!aberta)
        return nullptr;
    // showNormal restores a minimised or maximised frame before it is activated.
    aberta->showNormal();
    vlArea->setActiveSubWindow(aberta);
    return aberta->widget();
}

void TfrmPadraoPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Show events come again after minimise and restore, but the panels and the login belong only
    // to the first.
    if (vlMostrada)
        return;
    vlMostrada = true;
    vlPaineis[0]->setText(QStringLiteral("Versão: ") + VersaoExe());
    vlPaineis[1]->setText(QStringLiteral("Servidor/Banco: ") + vlDm.NomeServidor() + QStringLiteral(" / ")
                          + vlDm.NomeBanco());
    // Queued: the main window is on the screen first, and the login opens over it.
    QTimer::singleShot(0, this, &TfrmPadraoPrincipal::EfetuarLogin);
}

void TfrmPadraoPrincipal::EfetuarLogin()
{
    // The session user goes only once the new login window exists: a login that cannot be
    // opened never leaves the main window in use without a user.
    std::unique_ptr<TfrmLogin> login = criarLogin();
    if (!login) {
        LiberarSessao();
        encerrarPrograma();
        return;
    }
    // Reached only with the new login window in hand. The old user is dropped and the user entries
    // are disabled while the login is open.
    vgUsuario.reset();
    habilitarEntradasDoUsuario();
    vlPaineis[2]->clear();
    vlLogin = std::move(login);
    vlLogin->vgCodigoModulo = vgCodigoModulo;
    // Passing the flags keeps the login a separate dialog window; setParent alone would reset them
    // and make it a plain child widget.
    vlLogin->setParent(this, vlLogin->windowFlags());
    vlLogin->setWindowModality(Qt::ApplicationModal);
    // Queued so that concluirLogin, which destroys the dialog, runs after the finished signal has
    // returned.
    connect(vlLogin.get(), &QDialog::finished, this, &TfrmPadraoPrincipal::concluirLogin, Qt::QueuedConnection);
    vlLogin->open();
}

std::unique_ptr<TfrmLogin> TfrmPadraoPrincipal::criarLogin()
{
    // The login window reads the database as it is made: with the database out of reach the
    // user may try again (once it is back) or leave the program; none when he leaves.
    for (;;) {
        QString motivo;
        try {
            // Returns on the first success; each failure is logged and the user is asked again.
            return vlFabrica.Criar<TfrmLogin>(ProcessoEmDepuracao());
        } catch (const ErroVexo &erro) {
            motivo = erro.Texto();
        } catch (const std::exception &erro) {
            motivo = QString::fromLocal8Bit(erro.what());
        }
        LogError(QStringLiteral("Não foi possível abrir a janela de login: ") + motivo);
        // Sim is the default answer. Answering NÃO makes criarLogin return null, and EfetuarLogin
        // then ends the program.
        if (!vlFabrica.Servicos().mensagens.Confirmar(
                QStringLiteral("Não foi possível abrir a janela de login.\rMotivo: ") + motivo
                    + QStringLiteral("\r\rPara tentar novamente, clique em SIM\rPara sair do programa, clique em NÃO"),
                QStringLiteral("Login"), TIconeMensagem::Erro, TRespostaPadrao::Sim))
            return nullptr;
    }
}

void TfrmPadraoPrincipal::concluirLogin(int resultado)
{
    // The member is emptied first, so a later EfetuarLogin starts with no pending login.
    std::unique_ptr<TfrmLogin> login = std::move(vlLogin);
    // Anything other than an accepted dialog carrying a user, such as a cancelled login, ends the
    // program.
    if (resultado == QDialog::Accepted && login && login->tmpUsuario) {
        vgUsuario = std::move(login->tmpUsuario);
        habilitarEntradasDoUsuario();
        vlPaineis[2]->setText(QStringLiteral("Usuário: ") + vgUsuario->Nome);
        const QString padrao = SenhaPadrao();
        // An empty default password turns this check off. A user still holding the default is sent
        // straight to the change window.
        if (!padrao.isEmpty() && vgUsuario->Senha == padrao) {
            vlFabrica.Servicos().mensagens.Aviso(QStringLiteral("Você está usando o sistema pela primeira vez.\r"
                                                                     "Altere a senha padrão antes de acessar o sistema"),
                                                      QStringLiteral("Alterar Senha"));
            MostrarAlterarSenha();
        }
    } else {
        LiberarSessao();
        encerrarPrograma();
    }
    login.reset();
    // Runs on both paths, also when the program is about to quit, because the quit call is queued.
    RegistrarVersao(vgCodigoModulo, VersaoExe());
}

void TfrmPadraoPrincipal::RegistrarVersao(int pCodigoModulo, const QString &pVersao)
{
    try {
        vlDm.RegistrarVersao(pCodigoModulo, pVersao);
    } catch (const std::exception &erro) {
        // Program errors give their own message text; other exceptions give what().
        const auto *vexo = dynamic_cast<const ErroVexo *>(&erro);
        LogErrorAndRaise(QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(")
                         + (vexo ? vexo->Mensagem() : QString::fromLocal8Bit(erro.what())) + QLatin1Char(')'));
    }
}

void TfrmPadraoPrincipal::MostrarAlterarSenha()
{
    // The password is the session user's: nothing to change while there is none.
    if (!vgUsuario)
        return;
    std::unique_ptr<TfrmUsuarioAlterarSenha> janela = vlFabrica.Criar<TfrmUsuarioAlterarSenha>();
    // Qt::Dialog keeps the window separate even though the main window is its parent.
    janela->setParent(this, janela->windowFlags() | Qt::Dialog);
    janela->exec();
    // A change window that sets EncerrarPrograma frees the session and ends the program.
    if (janela->EncerrarPrograma) {
        LiberarSessao();
        encerrarPrograma();
    }
}

void TfrmPadraoPrincipal::AlterarUsuario()
{
    // Child windows close before the new login, so none stays open for a different user.
    vlArea->closeAllSubWindows();
    EfetuarLogin();
}

void TfrmPadraoPrincipal::LiberarSessao()
{
    vgUsuario.reset();
    // The printer is loaded only in the constructor, so after this vgImpressora stays empty.
    vgImpressora.reset();
    habilitarEntradasDoUsuario();
}

void TfrmPadraoPrincipal::encerrarPrograma()
{
    // Queued, so that it also ends a program whose event loop has not started yet.
    vlEncerrando = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TfrmPadraoPrincipal::closeEvent(QCloseEvent *evento)
{
    // Nao is the default answer; refusing ignores the close, and the window stays open.
    if (!vlEncerrando
        && !vlFabrica.Servicos().mensagens.Confirmar(QStringLiteral("Deseja SAIR do Norv WMS?"), QStringLiteral("Sair"),
                                                     TIconeMensagem::Pergunta, TRespostaPadrao::Nao)) {
        evento->ignore();
        return;
    }
    if (vgUsuario)
        LogInfo(vgUsuario->Nome + QStringLiteral(" encerrou a aplicação.\r\r"));
    // Children close while the user is still set, before the session is freed.
    vlArea->closeAllSubWindows();
    LiberarSessao();
    evento->accept();
}

void TfrmPadraoPrincipal::keyReleaseEvent(QKeyEvent *evento)
{
    // F1 on the main window itself (not inside a child window) opens the help file.
    if (evento->key() == Qt::Key_F1 && !vlArea->activeSubWindow()) {
        // The help path is vgPath with the help file name appended; nothing happens when the file
        // is missing.
        const QString ajuda = vgPath + ArquivoAjuda;
        if (QFile::exists(ajuda))
            vlFabrica.Servicos().url.AbrirUrl(QUrl::fromLocalFile(ajuda));
        return;
    }
    QMainWindow::keyReleaseEvent(evento);
}

void TfrmPadraoPrincipal::atualizarRelogio()
{
    // Day/month/year, hours and minutes, followed by the letter h.
    vlPaineis[3]->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char('h'));
}

void TfrmPadraoPrincipal::centralizarLogo()
{
    const QSize area = vlArea->viewport()->size();
    // For example, a 1000x600 viewport and the 553x200 logo give (1000-553)/2 = 223 and
    // (600-200)/2 = 200. A smaller viewport yields negative offsets, and the logo is cropped.
    ImgLogo->move((area.width() - ImgLogo->width()) / 2, (area.height() - ImgLogo->height()) / 2);
}

bool TfrmPadraoPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter and Leave come from the toolbar buttons that were given this filter in the
    // constructor.
    if (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave) {
        if (auto *botao = qobject_cast<QToolButton *>(objeto))
            acenderBotao(botao->defaultAction(), evento->type() == QEvent::Enter);
    }
    // The logo stays in the middle of the work area whatever its size.
    if (vlArea && objeto == vlArea->viewport() && evento->type() == QEvent::Resize)
        centralizarLogo();
    return QMainWindow::eventFilter(objeto, evento);
}

void TfrmPadraoPrincipal::acenderBotao(QAction *botao, bool entrou)
{
    if (!entrou) {
        vlAcesos.remove(botao);
        return;
    }
    // Pointing at another button closes the thumbnails.
    if (botao != BtnWindowsOpen && ScrollBox1->isVisible())
        ScrollBox1->FecharMiniaturas();
    // Shortcut actions are never lit, so hovering over them only closes the thumbnails. The
    // thumbnails button lights only when child windows exist.
    const bool podeAgir = botao == BtnLogin || botao == BtnContato || botao == BtnSair
                          || (botao == BtnWindowsOpen && vlComJanelas);
    if (podeAgir)
        vlAcesos.insert(botao);
}

void TfrmPadraoPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    // Re-centres the logo on the main window's own resize as well.
    centralizarLogo();
}
