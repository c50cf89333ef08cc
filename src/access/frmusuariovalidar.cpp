/*
 * Lays out code and password fields; confirmar loads the user by code, compares the typed password
 * with the loaded one and refuses status 2. The user is left in tmpUsuario only when the dialog is
 * accepted. TAutorizadorJanela::SolicitarAutorizacao creates this dialog through the window
 * factory and runs it modally. It then hands tmpUsuario to the caller, or null when the dialog is
 * cancelled.
 */
#include "access/frmusuariovalidar.h"

#include "access/usuario.h"
#include "log/errovexo.h"
#include "ui/fabricajanelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmUsuarioValidar::TfrmUsuarioValidar(const TContextoJanela &contexto, QWidget *parent) : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Validar Usuário"));
    edtCodigo = new QLineEdit(this);
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // With auto-default off, a focused button does not take Enter by itself; DefinirBotaoPadrao
    // below decides which field's Enter presses OK.
    btnOK->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);

    auto *campos = new QFormLayout(this);
    campos->addRow(QStringLiteral("Código"), edtCodigo);
    campos->addRow(QStringLiteral("Senha"), edtSenha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    campos->addRow(botoes);
    setFixedSize(260, 130);

    // Enter in the password presses OK; elsewhere it moves on as in every window.
    DefinirBotaoPadrao(edtSenha, btnOK);
    Conectar(btnOK, &QPushButton::clicked, &TfrmUsuarioValidar::confirmar);
    Conectar(btnCancelar, &QPushButton::clicked, &QDialog::reject);
}

TfrmUsuarioValidar::~TfrmUsuarioValidar() = default;

void TfrmUsuarioValidar::confirmar()
{
    // Cleared first, so a refused attempt never leaves an earlier validated user behind.
    tmpUsuario.reset();
    bool numero = false;
    // Surrounding spaces are allowed; empty or non-numeric text fails the conversion and is
    // refused below.
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    std::unique_ptr<TUsuario> usuario;
    try {
        usuario = TUsuario::PegarUsuario(codigo);
    } catch (const ErroVexo &erro) {
        // A lookup failure, such as an unknown code, is raised again with the same text through
        // this window's error report.
        GerarErro(erro.Texto());
    }
    // The typed text is compared exactly with the unscrambled stored password.
    if (edtSenha->text() != usuario->Senha) {
        edtSenha->clear();
        edtSenha->setFocus();
        GerarErro(QStringLiteral("Senha inválida!"));
    }
    // The status is checked only after the password, so a wrong password is reported first even
    // for an inactive user.
    if (usuario->Status.Codigo == 2)
        GerarErro(QStringLiteral("Usuário Inativo!\rVocê está com o seu acesso inativado!"));
    tmpUsuario = std::move(usuario);
    accept();
}

std::unique_ptr<TUsuario> TAutorizadorJanela::SolicitarAutorizacao(TFabricaJanelas &fabrica, QWidget *pai)
{
    // The dialog's parent is the top-level window of pai; a null pai gives a dialog without a
    // parent.
    std::unique_ptr<TfrmUsuarioValidar> janela = fabrica.Criar<TfrmUsuarioValidar>(pai ? pai->window() : nullptr);
    janela->setWindowFlag(Qt::Dialog);
    if (janela->exec() != QDialog::Accepted)
        return nullptr;
    // Moving the member out gives ownership to the caller before janela destroys the dialog.
    return std::move(janela->tmpUsuario);
}
