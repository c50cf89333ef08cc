#pragma once

#include "ui/frmpadrao.h"

class QLineEdit;
class QPushButton;

// The session user changes their own password. A user still on the default password cannot
// leave this window without a new one: closing it asks whether to try again or to end the
// program (EncerrarPrograma tells the caller which).
class TfrmUsuarioAlterarSenha : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioAlterarSenha(const TContextoJanela &contexto);
    ~TfrmUsuarioAlterarSenha() override;

    // The longest password the user table stores.
    static constexpr int TamanhoMaximoSenha = 20;

    QLineEdit *edtSenhaAtual;
    QLineEdit *edtNovaSenha;
    QLineEdit *edtConfirmarNovaSenha;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

    // Set when the user chose to leave the program instead of changing the default password.
    bool EncerrarPrograma = false;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void confirmar();
};
