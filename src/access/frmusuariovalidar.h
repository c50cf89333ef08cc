#pragma once

#include "ui/autorizador.h"
#include "ui/frmpadrao.h"

class QLineEdit;
class QPushButton;

// The supervisor dialog: another user types code and password to authorise one operation the
// session user may not perform. It checks the password and the status only; whether the
// authoriser holds the function is the asking window's check (ValidarPermissao).
class TfrmUsuarioValidar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioValidar(const TContextoJanela &contexto, QWidget *parent = nullptr);
    ~TfrmUsuarioValidar() override;

    std::unique_ptr<TUsuario> tmpUsuario;

    QLineEdit *edtCodigo;
    QLineEdit *edtSenha;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

private:
    void confirmar();
};

// The program's authoriser: TfrmUsuarioValidar shown modally over the asking window.
class TAutorizadorJanela : public IAutorizador
{
public:
    std::unique_ptr<TUsuario> SolicitarAutorizacao(TFabricaJanelas &fabrica, QWidget *pai) override;
};
