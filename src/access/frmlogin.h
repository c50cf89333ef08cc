#pragma once

#include "ui/frmpadrao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;

// The login dialog: identifies the user by code, checks the password, the status and the
// right to open the module (TUsuario::ValidarAcesso), writes the start of the session to the
// log and leaves the validated user in tmpUsuario for the main window, which takes it when the
// dialog returns Accepted. Every refusal goes through the window's error report and the dialog
// stays open for another try; there is no limit on attempts.
class TfrmLogin : public TfrmPadrao
{
    Q_OBJECT

public:
    // pDesenvolvimento: a development run, which pre-fills code 1 and the development password
    // when that setting exists.
    TfrmLogin(const TContextoJanela &contexto, bool pDesenvolvimento = false);
    ~TfrmLogin() override;

    std::unique_ptr<TUsuario> tmpUsuario;
    int vgCodigoModulo = 0;

    QFrame *Panel1;
    QLabel *Image1;
    QLabel *Label1;
    QLineEdit *edtCodigo;
    QPushButton *btnPesquisar;
    QLabel *LblUsuario;
    QLineEdit *edtSenha;
    QToolButton *ImgBtnOk;
    QToolButton *ImgBtnCancelar;
    QLabel *LblApplication;
    QLabel *LblVersao;
    QLabel *LblServidor;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    // Whether a picture button is drawn in colour (the pointer is over it, or the Enter of the
    // password field lit it).
    static bool Aceso(const QToolButton *botao);

protected:
    void inicializar() override;
    void showEvent(QShowEvent *evento) override;
    // The standard window's Enter and Esc handling is off here: the fields handle their keys.
    bool TeclaPrevia(QKeyEvent *) override { return false; }
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void identificarUsuario();
    void efetuarLogin();
    void cancelar();
    void pesquisarUsuario();
    void acender(QToolButton *botao, bool aceso);
    void notificar();

    bool vlDesenvolvimento;
    bool vlEntrando = false;
};
