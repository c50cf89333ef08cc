/*
 * Builds a fixed-size form with three masked fields and OK/Cancel buttons. confirmar checks the
 * typed current password against the session user's in-memory copy and runs the new-password
 * checks in order. It then stores the new password through TUsuario::AlterarSenha and updates
 * vgUsuario, so later comparisons see the new value. closeEvent runs whenever the window closes,
 * including the Fechar after a successful change. Because vgUsuario->Senha is updated before that
 * Fechar, a user who has just replaced the default password is let through, while one still on it
 * must retry or set EncerrarPrograma.
 */
#include "access/frmusuarioalterarsenha.h"

#include "access/senhasistema.h"
#include "access/usuario.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/servicomensagemjanela.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmUsuarioAlterarSenha::TfrmUsuarioAlterarSenha(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Alterar Senha"));
    edtSenhaAtual = new QLineEdit(this);
    edtNovaSenha = new QLineEdit(this);
    edtConfirmarNovaSenha = new QLineEdit(this);
    for (QLineEdit *campo : {edtSenhaAtual, edtNovaSenha, edtConfirmarNovaSenha})
        campo->setEchoMode(QLineEdit::Password);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto *campos = new QFormLayout(this);
    // WrapAllRows puts each label above its field, so the three long labels do not take width from
    // the fields inside the fixed size set below.
    campos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    campos->setVerticalSpacing(2);
    campos->addRow(QStringLiteral("Senha atual"), edtSenhaAtual);
    campos->addRow(QStringLiteral("Nova senha"), edtNovaSenha);
    campos->addRow(QStringLiteral("Confirmar nova senha"), edtConfirmarNovaSenha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    campos->addRow(botoes);
    setFixedSize(260, 180);

    Conectar(btnOk, &QPushButton::clicked, &TfrmUsuarioAlterarSenha::confirmar);
    // Cancel takes the same Fechar path as the end of a successful change, so the default-password
    // prompt in closeEvent applies to both.
    Conectar(btnCancelar, &QPushButton::clicked, &TfrmUsuarioAlterarSenha::Fechar);
}

TfrmUsuarioAlterarSenha::~TfrmUsuarioAlterarSenha() = default;

void TfrmUsuarioAlterarSenha::confirmar()
{
    const QString atual = edtSenhaAtual->text();
    const QString nova = edtNovaSenha->text();
    const QString padrao = SenhaPadrao();
    // The first failing check is the one reported: nothing about the new password is said
    // while the current one is wrong.
    if (atual != vgUsuario->Senha)
        GerarErro(QStringLiteral("Senha atual inválida!"));
    // Compared with the stored password; by this point the typed current password is known to be
    // equal to it.
    if (nova == vgUsuario->Senha)
        GerarErro(QStringLiteral("A Nova Senha não pode ser igual a Senha Atual!"));
    // A new password made only of spaces is refused, but the text is not trimmed before storing,
    // so surrounding spaces are kept as typed.
    if (nova.trimmed().isEmpty())
        GerarErro(QStringLiteral("Preencha o campo Nova Senha!"));
    // The length counts UTF-16 units of the untrimmed text: with TamanhoMaximoSenha at 20, a
    // 21-character password is refused.
    if (nova.size() > TamanhoMaximoSenha)
        GerarErro(QStringLiteral("A Nova Senha pode ter no máximo %1 caracteres!").arg(TamanhoMaximoSenha));
    // When no default password is configured, padrao is empty and this check is skipped.
    if (!padrao.isEmpty() && nova == padrao) {
        // The log keeps the refusal without the default password itself.
        const QString prefixo = QLatin1Char('[') + NomeClasse() + QStringLiteral("] ");
        const QString texto = QStringLiteral("A Nova Senha não pode ser igual a senha padrão '");
        LogError(prefixo + texto + QStringLiteral("***'"));
        // Unlike the log line, the raised message includes the default password itself.
        LancarRegistrado(ErroVexo::DaClasse(NomeClasse(), texto + padrao + QLatin1Char('\'')));
    }
    if (nova != edtConfirmarNovaSenha->text())
        GerarErro(QStringLiteral("Confirmação da nova senha não confere!"));

    // The new password is stored before the in-memory copy changes; if AlterarSenha raises, the
    // next line is not reached and vgUsuario keeps the old password.
    TUsuario::AlterarSenha(vgUsuario->Codigo, nova);
    vgUsuario->Senha = nova;
    RegistrarInformacao(QStringLiteral("Senha alterada."));
    Mensagens().Informacao(QStringLiteral("Senha alterada com sucesso!"), QStringLiteral("Sucesso"));
    Fechar();
}

void TfrmUsuarioAlterarSenha::closeEvent(QCloseEvent *evento)
{
    const QString padrao = SenhaPadrao();
    // The prompt appears only while the session user's password still equals a configured default
    // password.
    if (vgUsuario && !padrao.isEmpty() && vgUsuario->Senha == padrao) {
        if (Mensagens().Confirmar(QStringLiteral("Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a "
                                                 "senha padrão.\r\n\r\nPara alterar a senha padrão, clique em SIM\r\n"
                                                 "Para sair do programa, clique em NÃO"),
                                  QStringLiteral("Senha Inválida"), TIconeMensagem::Erro, TRespostaPadrao::Sim)) {
            // Ignoring the event keeps the window open for another try; answering No falls through
            // with EncerrarPrograma set, and the window closes.
            evento->ignore();
            return;
        }
        EncerrarPrograma = true;
    }
    TfrmPadrao::closeEvent(evento);
}
