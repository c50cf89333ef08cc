/*
 * Frameless login dialog. The user types a code, which is turned into a user when the field loses
 * focus or on login, and then a password that ValidarAcesso checks against the module before the
 * dialog is accepted. tmpUsuario holds the identified user and is dropped whenever the code is
 * edited. An event filter on the two fields and the two picture buttons handles Enter, the lookup
 * on focus loss and the hover highlight. vlEntrando blocks a second login and the focus-loss
 * lookup while a login started by Enter is pending.
 */
#include "access/frmlogin.h"

#include "access/senhasistema.h"
#include "access/usuario.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/estilovexo.h"
#include "ui/frmusuariopesquisar.h"
#include "ui/imagensvexo.h"
#include "util/versao.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Dynamic property holding whether a picture button is lit; Aceso reads it and acender writes it.
const char *const PropriedadeAceso = "vexoAceso";

// NoFocus keeps the picture buttons out of the keyboard focus chain, so moving focus goes between
// the code and password fields.
QToolButton *criarBotaoImagem(QWidget *pai, const QIcon &icone, const QString &dica)
{
    auto *botao = new QToolButton(pai);
    botao->setIcon(icone);
    botao->setIconSize(QSize(32, 32));
    botao->setFixedSize(44, 42);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setProperty(PropriedadeAceso, false);
    return botao;
}

} // namespace

TfrmLogin::TfrmLogin(const TContextoJanela &contexto, bool pDesenvolvimento)
    : TfrmPadrao(contexto), vlDesenvolvimento(pDesenvolvimento)
{
    setWindowTitle(QStringLiteral("Vexo WMS"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, CorVexo::RoxoVexo);
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(190);
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: rgb(45, 18, 66); }"));
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(ImagemEmblema(120));
    Image1->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Quelt"), Panel1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white; font-size: 18pt; font-weight: 600;"));
    auto *painel = new QVBoxLayout(Panel1);
    painel->addStretch(1);
    painel->addWidget(Image1);
    painel->addWidget(Label1);
    painel->addStretch(1);

    auto *lblCodigo = new QLabel(QStringLiteral("Código"), this);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    lblCodigo->setBuddy(edtCodigo);
    btnPesquisar = new QPushButton(QStringLiteral("..."), this);
    btnPesquisar->setFlat(true);
    btnPesquisar->setFixedWidth(30);
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    btnPesquisar->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    LblUsuario = new QLabel(this);
    LblUsuario->setStyleSheet(QStringLiteral("color: rgb(255, 230, 140); font-weight: 600;"));
    auto *lblSenha = new QLabel(QStringLiteral("Senha"), this);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    lblSenha->setBuddy(edtSenha);

    ImgBtnOk = criarBotaoImagem(this, IconeBotao(TBotaoPrincipal::Login), QStringLiteral("Acessar"));
    ImgBtnCancelar = criarBotaoImagem(this, IconeBotao(TBotaoPrincipal::Sair), QStringLiteral("Sair"));
    LblApplication = new QLabel(this);
    LblVersao = new QLabel(this);
    LblServidor = new QLabel(this);
    for (QLabel *rotulo : {LblApplication, LblVersao, LblServidor})
        rotulo->setStyleSheet(QStringLiteral("color: rgb(210, 200, 225); font-size: 8pt;"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // The hidden text buttons stay connected to the same slots as the picture buttons.
    btnOK->hide();
    btnCancelar->hide();

    auto *campos = new QGridLayout;
    campos->addWidget(lblCodigo, 0, 0, 1, 2);
    campos->addWidget(edtCodigo, 1, 0);
    campos->addWidget(btnPesquisar, 1, 1);
    campos->addWidget(LblUsuario, 2, 0, 1, 2);
    campos->addWidget(lblSenha, 3, 0, 1, 2);
    campos->addWidget(edtSenha, 4, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ImgBtnOk);
    botoes->addWidget(ImgBtnCancelar);
    auto *direita = new QVBoxLayout;
    direita->setContentsMargins(18, 18, 18, 12);
    direita->addLayout(campos);
    direita->addLayout(botoes);
    direita->addStretch(1);
    direita->addWidget(LblApplication);
    direita->addWidget(LblVersao);
    direita->addWidget(LblServidor);
    auto *geral = new QHBoxLayout(this);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->setSpacing(0);
    geral->addWidget(Panel1);
    geral->addLayout(direita, 1);
    setFixedSize(520, 300);

    // The filter is installed on these four widgets only, and eventFilter branches on which one
    // sent the event.
    for (QObject *observado : {static_cast<QObject *>(edtCodigo), static_cast<QObject *>(edtSenha),
                               static_cast<QObject *>(ImgBtnOk), static_cast<QObject *>(ImgBtnCancelar)})
        observado->installEventFilter(this);
    Conectar(ImgBtnOk, &QToolButton::clicked, &TfrmLogin::efetuarLogin);
    Conectar(btnOK, &QPushButton::clicked, &TfrmLogin::efetuarLogin);
    Conectar(ImgBtnCancelar, &QToolButton::clicked, &TfrmLogin::cancelar);
    Conectar(btnCancelar, &QPushButton::clicked, &TfrmLogin::cancelar);
    Conectar(btnPesquisar, &QPushButton::clicked, &TfrmLogin::pesquisarUsuario);
    // A different code is a different user: the one identified before no longer counts.
    Conectar(edtCodigo, &QLineEdit::textEdited, [this] { tmpUsuario.reset(); });
}

TfrmLogin::~TfrmLogin() = default;

// In development mode, code 1 and the development password are filled in only when
// SenhaDesenvolvimento returns a password.
void TfrmLogin::inicializar()
{
    TfrmPadrao::inicializar();
    if (vlDesenvolvimento) {
        const QString senha = SenhaDesenvolvimento();
        if (!senha.isEmpty()) {
            edtCodigo->setText(QStringLiteral("1"));
            edtSenha->setText(senha);
        }
    }
    LblUsuario->clear();
    LblApplication->setText(QStringLiteral("Aplicação: ") + NomeAplicacao());
    LblVersao->setText(QStringLiteral("Versão: ") + VersaoExe() + QLatin1Char(' ') + QSysInfo::kernelType() + QLatin1Char(' ')
                       + QString::number(QSysInfo::WordSize) + QStringLiteral(" bits"));
    LblServidor->setText(TUsuario::ServerBD());
}

void TfrmLogin::showEvent(QShowEvent *evento)
{
    TfrmPadrao::showEvent(evento);
    // Centres the dialog on the primary screen's available area each time it is shown; if there is
    // no primary screen, the position is left as it is.
    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.center() - rect().center());
    }
    edtCodigo->setFocus();
}

bool TfrmLogin::Aceso(const QToolButton *botao)
{
    return botao->property(PropriedadeAceso).toBool();
}

// Rebuilds the icon from a 32x32 pixmap in Active or Normal mode. The source icon is picked by
// comparing with ImgBtnOk, so any other button gets the exit icon.
void TfrmLogin::acender(QToolButton *botao, bool aceso)
{
    botao->setProperty(PropriedadeAceso, aceso);
    const QIcon::Mode modo = aceso ? QIcon::Active : QIcon::Normal;
    const QIcon origem = botao == ImgBtnOk ? IconeBotao(TBotaoPrincipal::Login) : IconeBotao(TBotaoPrincipal::Sair);
    botao->setIcon(QIcon(origem.pixmap(QSize(32, 32), modo)));
}

bool TfrmLogin::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning false here and below lets every event still reach its widget; the filter only
    // reacts to events and never consumes them.
    if (objeto == ImgBtnOk || objeto == ImgBtnCancelar) {
        auto *botao = static_cast<QToolButton *>(objeto);
        if (evento->type() == QEvent::Enter)
            acender(botao, true);
        else if (evento->type() == QEvent::Leave)
            acender(botao, false);
        return false;
    }
    if (objeto == edtCodigo) {
        if (evento->type() == QEvent::KeyRelease) {
            // Any key released in the code field clears the shown name, because the code may have
            // changed.
            LblUsuario->clear();
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            // Enter moves on only when a code is typed; leaving the field then triggers the lookup
            // below.
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !edtCodigo->text().isEmpty())
                focusNextChild();
        } else if (evento->type() == QEvent::FocusOut && !edtCodigo->text().isEmpty() && !tmpUsuario
                   && isVisible() && !vlEntrando) {
            // The lookup runs only when no user is held, the dialog is visible and no delayed
            // login is pending, since that login identifies the user itself.
            identificarUsuario();
        }
        return false;
    }
    if (objeto == edtSenha && evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !edtCodigo->text().isEmpty()
            && !edtSenha->text().isEmpty() && !vlEntrando) {
            // The OK picture lights up for half a second before the login runs, as a click would.
            vlEntrando = true;
            acender(ImgBtnOk, true);
            // The timer is parented to the dialog, so it is dropped if the dialog is destroyed
            // before it fires.
            QTimer::singleShot(500, this, [this] {
                vlEntrando = false;
                Proteger([this] { efetuarLogin(); });
            });
        }
    }
    return false;
}

// Resets tmpUsuario first, so a failed lookup leaves no user held. The text is trimmed, so " 12 "
// gives 12, while "abc" leaves numero false.
void TfrmLogin::identificarUsuario()
{
    tmpUsuario.reset();
    bool numero = false;
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    try {
        // Errors from PegarUsuario are raised again through GerarErro with their own text.
        tmpUsuario = TUsuario::PegarUsuario(codigo);
    } catch (const ErroVexo &erro) {
        GerarErro(erro.Texto());
    }
    LblUsuario->setText(tmpUsuario->Nome);
}

void TfrmLogin::efetuarLogin()
{
    try {
        // The user of the code in the field now, even when another code was identified before.
        bool numero = false;
        const int codigo = edtCodigo->text().trimmed().toInt(&numero);
        // Identifies again when no user is held, when the field is not a number, or when it holds
        // a different code. setText in inicializar does not emit textEdited, so a prefilled code
        // arrives here with no user held.
        if (!tmpUsuario || !numero || tmpUsuario->Codigo != codigo)
            identificarUsuario();
        // Checks the password against vgCodigoModulo; a refusal throws ErroVexo, which the catch
        // below handles.
        tmpUsuario->ValidarAcesso(vgCodigoModulo, edtSenha->text());
        LogInfo(QString(39, QLatin1Char('*')));
        LogInfo(tmpUsuario->Nome + QStringLiteral(" iniciou a aplicação."));
        notificar();
    } catch (const ErroVexo &erro) {
        edtSenha->clear();
        acender(ImgBtnOk, false);
        // An error whose message starts with "[" followed by this window's class name and "]" is
        // rethrown unchanged. Any other error is raised again through GerarErro with its text. In
        // both cases the password is cleared, the OK picture is unlit and the user is dropped
        // first.
        const bool daJanela = erro.Mensagem().startsWith(QLatin1Char('[') + NomeClasse() + QLatin1Char(']'));
        tmpUsuario.reset();
        if (daJanela)
            throw;
        GerarErro(erro.Texto());
    }
    accept();
}

void TfrmLogin::notificar()
{
    // Returns without a message when there is no tray or it cannot show balloons; the login itself
    // is unaffected.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    // One tray entry for the program's life: the desktop keeps showing the balloon after the
    // login window is gone.
    static QSystemTrayIcon *bandeja = nullptr;
    // The tray entry is created on the first successful login and parented to qApp, so it lasts
    // until the application object is destroyed.
    if (!bandeja) {
        bandeja = new QSystemTrayIcon(QApplication::windowIcon(), qApp);
        bandeja->show();
    }
    // The greeting uses the name that identificarUsuario put in LblUsuario, with '\r' between the
    // parts of the text.
    bandeja->showMessage(NomeAplicacao() + QStringLiteral("  -  Norv WMS"),
                         LblUsuario->text() + QLatin1Char('\r') + QStringLiteral("Seja Bem Vindo!!!") + QLatin1Char('\r')
                             + QStringLiteral("https://www.vexowms.com.br"),
                         QSystemTrayIcon::Information);
}

void TfrmLogin::cancelar()
{
    reject();
}

// Opens the modal user search. Cancelling leaves the fields unchanged; a chosen user is identified
// at once and focus moves to the password.
void TfrmLogin::pesquisarUsuario()
{
    TfrmUsuarioPesquisar pesquisa(this);
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    edtCodigo->setText(pesquisa.ValorSelecionado(QStringLiteral("cdUsuario")).toString());
    tmpUsuario.reset();
    identificarUsuario();
    edtSenha->setFocus();
}
