#pragma once

#include "ui/previateclado.h"
#include "util/envioemail.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Enviar por E-mail": the server, the login, the sender, the recipients and the subject of one
// message, shown filled in from VexoWMS.ini, and the password, empty every time. OK checks the
// settings, writes them back to [EMAIL] (never the password) and closes the dialog; the caller
// reads Dados() and Senha().
class TfrmConfigurarEmail : public QDialog, public IPreviaTeclado
{
    Q_OBJECT

public:
    explicit TfrmConfigurarEmail(const TDadosEmail &dados, QWidget *parent = nullptr);
    ~TfrmConfigurarEmail() override;

    QLineEdit *edtServidor;
    QSpinBox *edtPorta;
    QLineEdit *edtUsuario;
    // Only with a user: a server without login takes no password.
    QLineEdit *edtSenha;
    QLineEdit *edtRemetente;
    QLineEdit *edtDestinatarios;
    QLineEdit *edtAssunto;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    TDadosEmail Dados() const;
    QString Senha() const;

    // Enter presses a focused button or passes the focus on; Esc closes the dialog.
    bool TeclaPrevia(QKeyEvent *evento) override;

private:
    void confirmar();
};

// Asks for the settings of one message and its password: the dialog in the program, the test's
// answers in the tests.
class IPedidoEmail
{
public:
    virtual ~IPedidoEmail() = default;
    // dados comes in as proposed and goes out as confirmed; false when the user gives up.
    virtual bool PedirEmail(QWidget *pai, TDadosEmail &dados, QString &senha) = 0;
};

// TfrmConfigurarEmail shown modally over the asking window.
class TPedidoEmailJanela : public IPedidoEmail
{
public:
    bool PedirEmail(QWidget *pai, TDadosEmail &dados, QString &senha) override;
};

// The text of every message that carries a report.
QString TextoEmailRelatorio();

// The report's PDF (already written) sent by e-mail as an attachment under its own file name,
// with TextoEmailRelatorio() as the message. The settings are proposed from VexoWMS.ini, with
// the report's title as the subject when there is one, and confirmed by the dialog (or by the
// given request). False when the user gave up; ErroVexo with the reason when the message could
// not be sent. The caller tells the user it was sent.
bool EnviarRelatorioPorEmail(QWidget *pai, const QString &arquivoPdf, const QString &titulo);
bool EnviarRelatorioPorEmail(QWidget *pai, const QString &arquivoPdf, const QString &titulo, IPedidoEmail &pedido);
