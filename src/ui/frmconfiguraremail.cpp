/*
 * Collects the settings and password for one e-mail and sends a report's PDF with them.
 * EnviarRelatorioPorEmail starts from the stored settings, uses the report title as the subject
 * when there is one, and asks an IPedidoEmail to confirm them (the dialog unless a request is
 * given). It then builds a TEnvioEmail with the fixed text and the PDF as its only attachment and
 * sends it under a wait cursor. In the dialog, OK runs confirmar through the error boundary: it
 * checks the settings, stores them without the password, and accepts. A raise from either step
 * leaves the dialog open with its fields as typed.
 */
#include "ui/frmconfiguraremail.h"

#include "ui/limiteerros.h"
#include "util/configuracao.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TfrmConfigurarEmail::TfrmConfigurarEmail(const TDadosEmail &dados, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Enviar por E-mail"));
    edtServidor = new QLineEdit(dados.Servidor, this);
    edtPorta = new QSpinBox(this);
    edtPorta->setRange(1, 65535);
    edtPorta->setMaximumWidth(110);
    // An out-of-range stored port is replaced by the default instead of being clamped by the spin
    // box. For example, 0 or 70000 shows TEnvioEmail::PortaPadrao, not 1 or 65535.
    edtPorta->setValue(dados.Porta >= 1 && dados.Porta <= 65535 ? dados.Porta : TEnvioEmail::PortaPadrao);
    edtPorta->setToolTip(QStringLiteral("25 ou 587: a conexão passa a ser segura quando o servidor oferece STARTTLS; "
                                        "465: segura desde o início."));
    edtUsuario = new QLineEdit(dados.Usuario, this);
    edtUsuario->setToolTip(QStringLiteral("Vazio quando o servidor aceita mensagens sem autenticação."));
    // The password never comes from dados, so it starts empty every time.
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtRemetente = new QLineEdit(dados.Remetente, this);
    edtDestinatarios = new QLineEdit(dados.Destinatarios, this);
    edtDestinatarios->setToolTip(QStringLiteral("Separe os endereços com ; ou ,"));
    edtAssunto = new QLineEdit(dados.Assunto, this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // With auto-default off, Enter never presses a button by itself; TeclaPrevia decides what
    // Enter does.
    btnOK->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    edtServidor->setObjectName(QStringLiteral("edtServidor"));
    edtPorta->setObjectName(QStringLiteral("edtPorta"));
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtRemetente->setObjectName(QStringLiteral("edtRemetente"));
    edtDestinatarios->setObjectName(QStringLiteral("edtDestinatarios"));
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));

    auto *campos = new QFormLayout(this);
    campos->addRow(QStringLiteral("Servidor SMTP"), edtServidor);
    campos->addRow(QStringLiteral("Porta"), edtPorta);
    campos->addRow(QStringLiteral("Usuário"), edtUsuario);
    campos->addRow(QStringLiteral("Senha"), edtSenha);
    campos->addRow(QStringLiteral("Remetente"), edtRemetente);
    campos->addRow(QStringLiteral("Destinatários"), edtDestinatarios);
    campos->addRow(QStringLiteral("Assunto"), edtAssunto);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    campos->addRow(botoes);
    setMinimumWidth(420);

    // A user that is blank after trimming disables and empties the password, so Senha() is empty
    // whenever no login will be used. It runs once for the initial state and again on every edit
    // of the user.
    const auto habilitarSenha = [this] {
        const bool comUsuario = !edtUsuario->text().trimmed().isEmpty();
        edtSenha->setEnabled(comUsuario);
        if (!comUsuario)
            edtSenha->clear();
    };
    habilitarSenha();
    connect(edtUsuario, &QLineEdit::textChanged, this, habilitarSenha);

    // The person who opens it usually checks where the message goes and types the password.
    if (edtServidor->text().trimmed().isEmpty())
        edtServidor->setFocus();
    else if (edtSenha->isEnabled())
        edtSenha->setFocus();
    else
        edtDestinatarios->setFocus();

    // OK goes through the error boundary: if Conferir or GravarEmail raises, the message is shown
    // and accept() is never reached.
    ConectarProtegido(btnOK, &QPushButton::clicked, this, limiteerros::MensagensDaAplicacao(), &TfrmConfigurarEmail::confirmar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    InstalarPreviaTeclado();
}

TfrmConfigurarEmail::~TfrmConfigurarEmail() = default;

// Every text is trimmed. The password is left out on purpose: it travels only through Senha().
TDadosEmail TfrmConfigurarEmail::Dados() const
{
    TDadosEmail dados;
    dados.Servidor = edtServidor->text().trimmed();
    dados.Porta = edtPorta->value();
    dados.Usuario = edtUsuario->text().trimmed();
    dados.Remetente = edtRemetente->text().trimmed();
    dados.Destinatarios = edtDestinatarios->text().trimmed();
    dados.Assunto = edtAssunto->text().trimmed();
    return dados;
}

QString TfrmConfigurarEmail::Senha() const
{
    // Returned exactly as typed, not trimmed.
    return edtSenha->text();
}

void TfrmConfigurarEmail::confirmar()
{
    // The settings are checked before they are written, so settings that fail the check are never
    // stored.
    const TDadosEmail dados = Dados();
    TEnvioEmail(dados).Conferir();
    TConfiguracao::GravarEmail(dados);
    accept();
}

bool TfrmConfigurarEmail::TeclaPrevia(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning true consumes the key, so QDialog's own Enter and Esc handling never runs.
        PressionarOuAvancar(this);
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool TPedidoEmailJanela::PedirEmail(QWidget *pai, TDadosEmail &dados, QString &senha)
{
    // The dialog is parented to the asking widget's top-level window, or has no parent when pai is
    // null. It lives on the stack, so its values are read before it is destroyed.
    TfrmConfigurarEmail janela(dados, pai ? pai->window() : nullptr);
    if (janela.exec() != QDialog::Accepted)
        return false;
    // dados and senha are changed only on acceptance; after a cancel the caller still holds what
    // it passed in.
    dados = janela.Dados();
    senha = janela.Senha();
    return true;
}

QString TextoEmailRelatorio()
{
    return QStringLiteral("Email enviado pelo Norv WMS");
}

bool EnviarRelatorioPorEmail(QWidget *pai, const QString &arquivoPdf, const QString &titulo)
{
    TPedidoEmailJanela janela;
    return EnviarRelatorioPorEmail(pai, arquivoPdf, titulo, janela);
}

bool EnviarRelatorioPorEmail(QWidget *pai, const QString &arquivoPdf, const QString &titulo, IPedidoEmail &pedido)
{
    TDadosEmail dados = TConfiguracao::Email();
    // A blank title keeps the stored subject.
    if (!titulo.trimmed().isEmpty())
        dados.Assunto = titulo.trimmed();
    QString senha;
    if (!pedido.PedirEmail(pai, dados, senha))
        return false;

    TEnvioEmail envio(dados);
    envio.Texto = TextoEmailRelatorio();
    envio.Anexos = {arquivoPdf};
    // The conversation with the server takes a few seconds at most (the time limit otherwise).
    struct Ampulheta {
        Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    } ampulheta;
    envio.Enviar(senha);
    return true;
}
