/*
 * Asks for a range of box codes in a fixed-size modal dialog with two digit-only fields. OK runs
 * confirmar, which reads both fields, fills a blank end from the other and puts them in order. It
 * then stores them in vlInicial and vlFinal before accept. Cancelar rejects and leaves both at 0.
 * Callers read the range through CodigoInicial and CodigoFinal once the dialog has been accepted.
 */
#include "boxes/frmcaixacadastrarcodigos.h"

#include "ui/codigodocampo.h"
#include "ui/converteredit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCaixaCadastrarCodigos::TfrmCaixaCadastrarCodigos(const TContextoJanela &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Informar Códigos"));
    // Only a title, a system menu and a close button: the dialog has no minimize or maximize
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto campo = [this](const QString &nome) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        InstalarFiltroNumerico(edit);
        return edit;
    };
    edtCodigoInicial = campo(QStringLiteral("edtCodigoInicial"));
    edtCodigoFinal = campo(QStringLiteral("edtCodigoFinal"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Neither button becomes the default when it gets focus, so Enter in a field is left to
    // DefinirBotaoPadrao below.
    btnOk->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto *grade = new QGridLayout;
    auto *lblInicial = new QLabel(QStringLiteral("Código Inicial"), this);
    lblInicial->setBuddy(edtCodigoInicial);
    auto *lblFinal = new QLabel(QStringLiteral("Código Final"), this);
    lblFinal->setBuddy(edtCodigoFinal);
    grade->addWidget(lblInicial, 0, 0);
    grade->addWidget(lblFinal, 0, 1);
    grade->addWidget(edtCodigoInicial, 1, 0);
    grade->addWidget(edtCodigoFinal, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto *geral = new QVBoxLayout(this);
    geral->addLayout(grade);
    geral->addSpacing(6);
    geral->addLayout(botoes);
    setFixedSize(320, 110);

    // Enter in the final code field presses OK. In the initial field it only moves on.
    DefinirBotaoPadrao(edtCodigoFinal, btnOk);
    Conectar(btnOk, &QPushButton::clicked, &TfrmCaixaCadastrarCodigos::confirmar);
    Conectar(btnCancelar, &QPushButton::clicked, [this] { reject(); });
    edtCodigoInicial->setFocus();
}

TfrmCaixaCadastrarCodigos::~TfrmCaixaCadastrarCodigos() = default;

qint64 TfrmCaixaCadastrarCodigos::lerCodigo(QLineEdit *campo)
{
    // Blank: 0; only digits reach the field, so what is no whole number is too long for a code.
    const QString texto = campo->text().trimmed();
    // CodigoDoCampo gets the field, its trimmed text and the message to raise when that text is
    // not a whole number. An empty result becomes 0, the value confirmar treats as blank.
    return CodigoDoCampo(campo, texto, QStringLiteral("'%1' não é um valor inteiro válido").arg(texto)).value_or(0);
}

void TfrmCaixaCadastrarCodigos::confirmar()
{
    qint64 inicial = lerCodigo(edtCodigoInicial);
    qint64 final = lerCodigo(edtCodigoFinal);
    // A blank end takes the other end's value: initial blank and final 57 gives 57 to 57, a range
    // of one box.
    if (inicial == 0)
        inicial = final;
    else if (final == 0)
        final = inicial;
    // Reversed input is put in order: 90 and 12 become 12 to 90.
    if (inicial > final)
        std::swap(inicial, final);
    // Zero here means both fields were blank or zero. Focus goes back to the initial code before
    // the message is raised.
    if (inicial == 0) {
        edtCodigoInicial->setFocus();
        GerarErro(QStringLiteral("Informe o intervalo de códigos das Caixas!"));
    }
    // The range is stored only after it is filled in and ordered, just before accept.
    vlInicial = inicial;
    vlFinal = final;
    accept();
}
