/*
 * Registers boxes coming back, one code at a time, typed or scanned into the single field. Each
 * code is checked against the database and the window's tally, then TCaixa::RegistrarRetorno marks
 * the box as returned and the code is appended to cdsCaixas. Enter runs the registration through
 * the event filter. Leaving the field runs it too, unless vlProcessado says the text was already
 * handled; any edit clears that flag and hides the success picture. Every refusal goes through
 * recusar, which is declared noreturn, so the steps after a check run only for an accepted code.
 * Novo empties the tally after a confirmation.
 */
#include "boxes/frmcaixaretorno.h"

#include "boxes/caixa.h"
#include "log/errovexo.h"
#include "ui/imagensvexo.h"
#include "ui/servicomensagemjanela.h"
#include "util/servicosom.h"
#include "util/textos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

TfrmCaixaRetorno::TfrmCaixaRetorno(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Registrar Retorno da Caixa de Separação"));

    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    QFont grande = edtCodigo->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    grande.setBold(true);
    edtCodigo->setFont(grande);
    edtCodigo->setMinimumWidth(240);
    // The window filters the field's keys itself; see eventFilter.
    edtCodigo->installEventFilter(this);
    auto *lblCodigo = new QLabel(QStringLiteral("Código"), this);
    lblCodigo->setBuddy(edtCodigo);

    imgRetorno = new QLabel(this);
    imgRetorno->setObjectName(QStringLiteral("imgRetorno"));
    // The success picture is set once here and is only shown or hidden afterwards.
    imgRetorno->setPixmap(ImagemResultado(true, 40));
    imgRetorno->setFixedSize(44, 44);
    imgRetorno->hide();

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont destaque = lblTotal->font();
    destaque.setPointSizeF(destaque.pointSizeF() * 1.3);
    destaque.setBold(true);
    lblTotal->setFont(destaque);

    auto *linha = new QHBoxLayout;
    linha->addWidget(edtCodigo);
    linha->addWidget(imgRetorno);
    linha->addStretch();
    auto *geral = new QVBoxLayout(this);
    geral->addWidget(lblCodigo);
    geral->addLayout(linha);
    geral->addSpacing(8);
    geral->addWidget(lblTotal);
    geral->addStretch();
    resize(420, 160);

    Conectar(edtCodigo, &QLineEdit::textChanged, [this] {
        vlProcessado = false;
        imgRetorno->hide();
    });
    AoSairDoCampo(edtCodigo, [this] {
        if (!vlProcessado)
            RegistrarRetorno();
    });
    // A new window starts with an empty tally, so the total shows 0.
    mostrarTotal();
}

TfrmCaixaRetorno::~TfrmCaixaRetorno() = default;

void TfrmCaixaRetorno::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = Funcao;
}

void TfrmCaixaRetorno::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // Only the Novo shortcut is offered on this window.
    DefinirAtalhos({aNovo});
}

bool TfrmCaixaRetorno::TeclaPrevia(QKeyEvent *)
{
    return false;
}

bool TfrmCaixaRetorno::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == edtCodigo && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Proteger([this] { RegistrarRetorno(); });
            // The key is consumed so it does nothing else once the registration has run.
            return true;
        case Qt::Key_Escape:
            Fechar();
            return true;
        case Qt::Key_Backspace:
            // Backspace passes so that a mistyped code can be corrected.
            return false;
        default:
            // Only digits are typed here; keys that type nothing (Tab, arrows) pass.
            const QString texto = tecla->text();
            // For example '7' passes, 'a' is dropped, and a key whose text is empty or not
            // printable passes untouched.
            return !texto.isEmpty() && texto.at(0).isPrint() && !ValidarTeclaNumerica(texto.at(0));
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

void TfrmCaixaRetorno::mostrarTotal()
{
    // The count is grouped by the default locale, so 1234 boxes may read as "1.234" or "1,234".
    lblTotal->setText(QStringLiteral("Total de Caixas: ") + QLocale().toString(qint64(cdsCaixas.size())));
}

void TfrmCaixaRetorno::recusar(const QString &mensagem)
{
    edtCodigo->clear();
    edtCodigo->setFocus();
    TocarAlerta(Som());
    GerarErro(mensagem);
}

void TfrmCaixaRetorno::RegistrarRetorno()
{
    const QString codigo = SomenteNumeros(RemoverEspacos(edtCodigo->text()));
    // The field is rewritten with the cleaned text before any check. That write fires textChanged,
    // which clears vlProcessado and hides the picture.
    edtCodigo->setText(codigo);
    imgRetorno->hide();
    // An empty field does nothing, so leaving a blank field is silent.
    if (codigo.isEmpty())
        return;
    // The code is one number for the read and the update: a scan too long for a box code is no
    // box, never another one.
    bool numero = false;
    const qint64 cdCaixa = codigo.toLongLong(&numero);
    if (!numero)
        recusar(QStringLiteral("Código da Caixa não encontrado!"));
    // recusar never returns, so past each refusal below the code is a number and caixa holds the
    // box found.
    std::unique_ptr<TCaixa> caixa;
    try {
        caixa = TCaixa::PegarCaixa(cdCaixa);
    } catch (const ErroVexo &erro) {
        recusar(erro.Texto());
    }
    // A box that is already available needs no return.
    if (caixa->Status.Codigo == TCaixaStatus::Disponivel)
        recusar(QStringLiteral("Caixa(%1) já se encontra liberada!").arg(codigo));
    // A code already in this window's tally is refused before the database is touched.
    if (cdsCaixas.contains(cdCaixa))
        recusar(QStringLiteral("Caixa(%1) já foi beepada para Liberação!").arg(codigo));
    // The database is changed only after every check has passed.
    try {
        TCaixa::RegistrarRetorno(cdCaixa);
    } catch (const ErroVexo &erro) {
        recusar(erro.Texto());
    }
    // Reached only when the update raised nothing, so the tally counts registered returns, in scan
    // order.
    cdsCaixas.append(cdCaixa);
    imgRetorno->show();
    mostrarTotal();
    RegistrarInformacao(QStringLiteral("Retorno da Caixa %1 registrado.").arg(cdCaixa));
    edtCodigo->setFocus();
    // The code stays selected so the next scan replaces it.
    edtCodigo->selectAll();
    // Set after the field's last change in this method, so leaving the field now does not register
    // the same code again.
    vlProcessado = true;
}

void TfrmCaixaRetorno::Novo()
{
    // The default answer is No, so pressing Enter on the question keeps the tally.
    if (!Mensagens().Confirmar(QStringLiteral("Deseja iniciar uma nova contagem de registros?"),
                               QStringLiteral("Confirmação"), TIconeMensagem::Pergunta, TRespostaPadrao::Nao))
        return;
    edtCodigo->clear();
    // Only the window's tally is emptied; returns already registered in the database stay as they
    // are.
    cdsCaixas.clear();
    mostrarTotal();
    edtCodigo->setFocus();
}
