/*
 * Prints separation box labels for a range of codes and shows a preview of the initial code's
 * label. Changing the initial code redraws the preview and resets the progress text. Imprimir
 * reads and orders the range, writes it back to the fields and looks up the boxes in it with
 * TCaixa::Pesquisar. It asks before large runs, then sends one label per row found to vgImpressora
 * under vlLaco, which can be cancelled between labels. The outcome, finished or cancelled with the
 * count done, is logged and shown to the user.
 */
#include "boxes/frmrelatorioetiquetacaixa.h"

#include "boxes/caixa.h"
#include "boxes/labels/etiquetacaixaseparacao.h"
#include "boxes/labels/impressora.h"
#include "boxes/labels/previewetiqueta.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/lacoprogresso.h"
#include "ui/servicomensagemjanela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The idle text of the progress label, put back whenever either code changes.
const QString Ocioso = QStringLiteral("...");

QString milhar(qint64 valor)
{
    // Digits grouped by the default locale, for the counts shown to the user.
    return QLocale().toString(valor);
}

} // namespace

TfrmRelatorioEtiquetaCaixa::TfrmRelatorioEtiquetaCaixa(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório Etiqueta de Caixa de Saparação"));
    auto campo = [this](const QString &nome) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        edit->setMaximumWidth(160);
        InstalarFiltroNumerico(edit);
        return edit;
    };
    edtCodigoInicial = campo(QStringLiteral("edtCodigoInicial"));
    edtCodigoFinal = campo(QStringLiteral("edtCodigoFinal"));
    lblProcesso = new QLabel(Ocioso, this);
    lblProcesso->setObjectName(QStringLiteral("lblProcesso"));
    imgEtiqueta = new QLabel(this);
    imgEtiqueta->setObjectName(QStringLiteral("imgEtiqueta"));
    imgEtiqueta->setFrameShape(QFrame::StyledPanel);
    imgEtiqueta->setAlignment(Qt::AlignCenter);
    imgEtiqueta->setFixedSize(330, 170);
    imgEtiqueta->setToolTip(QStringLiteral("A etiqueta do Código Inicial, como a impressora a desenha"));

    auto *grade = new QGridLayout;
    auto *lblInicial = new QLabel(QStringLiteral("Código Inicial"), this);
    lblInicial->setBuddy(edtCodigoInicial);
    auto *lblFinal = new QLabel(QStringLiteral("Código Final"), this);
    lblFinal->setBuddy(edtCodigoFinal);
    grade->addWidget(lblInicial, 0, 0);
    grade->addWidget(lblFinal, 0, 1);
    grade->addWidget(edtCodigoInicial, 1, 0);
    grade->addWidget(edtCodigoFinal, 1, 1);
    grade->setColumnStretch(2, 1);
    auto *geral = new QVBoxLayout(this);
    geral->addLayout(grade);
    geral->addWidget(imgEtiqueta);
    geral->addWidget(lblProcesso);
    geral->addStretch();
    resize(380, 290);

    // The loop is given a callback that calls Fechar, and the window is its parent.
    vlLaco = new TLacoProgresso(this, [this] { Fechar(); });
    Conectar(edtCodigoInicial, &QLineEdit::textChanged, [this] {
        lblProcesso->setText(Ocioso);
        mostrarPrevia();
    });
    // The final code has no preview, so only the progress text is reset.
    Conectar(edtCodigoFinal, &QLineEdit::textChanged, [this] { lblProcesso->setText(Ocioso); });
    mostrarPrevia();
}

TfrmRelatorioEtiquetaCaixa::~TfrmRelatorioEtiquetaCaixa() = default;

void TfrmRelatorioEtiquetaCaixa::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = Funcao;
}

void TfrmRelatorioEtiquetaCaixa::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aImprimir});
}

void TfrmRelatorioEtiquetaCaixa::mostrarPrevia()
{
    bool numero = false;
    const qint64 codigo = edtCodigoInicial->text().trimmed().toLongLong(&numero);
    // A blank, non-numeric or zero code clears the previous picture and shows a hint instead.
    if (!numero || codigo <= 0) {
        imgEtiqueta->setPixmap(QPixmap());
        imgEtiqueta->setText(QStringLiteral("Informe o Código Inicial"));
        return;
    }
    const QImage etiqueta = DesenharEtiquetaCaixa(codigo);
    // The label is scaled to the preview less a margin of 8, so 322 by 162, keeping its
    // proportions.
    imgEtiqueta->setPixmap(QPixmap::fromImage(etiqueta.scaled(imgEtiqueta->size() - QSize(8, 8), Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation)));
}

qint64 TfrmRelatorioEtiquetaCaixa::lerCodigo(QLineEdit *campo)
{
    // Blank: 0; only digits reach the field, so what is no whole number is too long for a code.
    const QString texto = campo->text().trimmed();
    return CodigoDoCampo(campo, texto, QStringLiteral("'%1' não é um valor inteiro válido").arg(texto)).value_or(0);
}

void TfrmRelatorioEtiquetaCaixa::Imprimir()
{
    // A second Imprimir while the loop is running is ignored.
    if (vlLaco->EmExecucao())
        return;
    qint64 inicial = lerCodigo(edtCodigoInicial);
    qint64 final = lerCodigo(edtCodigoFinal);
    // One code alone prints one label.
    if (inicial == 0)
        inicial = final;
    else if (final == 0)
        final = inicial;
    // For example, blank and 57 prints box 57 only, and 90 and 12 prints 12 to 90.
    if (inicial > final)
        std::swap(inicial, final);
    if (inicial == 0) {
        edtCodigoInicial->setFocus();
        GerarErro(QStringLiteral("Informe o intervalo de códigos das Caixas!"));
    }
    // The ordered range is written back, so 90 and blank show 90 and 90. This fires textChanged,
    // so the preview follows the initial code.
    edtCodigoInicial->setText(QString::number(inicial));
    edtCodigoFinal->setText(QString::number(final));

    // total counts the rows found, not the width of the range: 12 to 90 may give fewer than 79
    // labels.
    cdsCaixas = TCaixa::Pesquisar(inicial, final);
    const qint64 total = cdsCaixas.QuantidadeLinhas();
    if (total == 0) {
        edtCodigoInicial->setFocus();
        GerarErro(QStringLiteral("Códigos de Caixa inválidos!\rNão foi encontrada nenhuma Caixa com os códigos informados."));
    }
    // Above LimiteSemConfirmacao labels the user must confirm; the default answer is Yes.
    if (total > LimiteSemConfirmacao &&
        !Mensagens().Confirmar(QStringLiteral("Confirmar a impressão de %1 etiquetas?").arg(milhar(total)),
                               QStringLiteral("Confirmação"), TIconeMensagem::Pergunta, TRespostaPadrao::Sim))
        return;
    // The printer is checked after the confirmation and before any label is sent.
    if (!vgImpressora)
        GerarErro(QStringLiteral("Falha ao imprimir etiqueta!\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação"));

    const auto texto = [total](qint64 n) {
        return QStringLiteral("Imprimindo Caixa nº %1 de %2").arg(milhar(n), milhar(total));
    };
    const TLacoProgresso::Resultado resultado =
        vlLaco->Executar(QStringLiteral("Imprimindo etiquetas"), total, texto, [&](qint64 n) {
            lblProcesso->setText(texto(n));
            TEtiquetaCaixaSeparacao etiqueta;
            etiqueta.Codigo = cdsCaixas.Inteiro(int(n - 1), QStringLiteral("cdCaixa"));
            vgImpressora->Imprimir(etiqueta);
        });
    // If the window was closed during the run, nothing more is shown or logged.
    if (resultado.JanelaFechada)
        return;
    if (resultado.Cancelado) {
        // Feitos, the number of labels sent before the stop, goes both to the log and to the user.
        RegistrarInformacao(QStringLiteral("Impressão cancelada após %1 de %2 etiquetas.").arg(resultado.Feitos).arg(total));
        Mensagens().Aviso(QStringLiteral("Impressão cancelada!\r%1 de %2 etiquetas foram impressas.")
                              .arg(milhar(resultado.Feitos), milhar(total)),
                          QStringLiteral("Atenção"));
        edtCodigoInicial->setFocus();
        return;
    }
    // The success log keeps the ordered range, for example Caixas 12 a 90.
    RegistrarInformacao(QStringLiteral("%1 etiquetas impressas (Caixas %2 a %3).").arg(total).arg(inicial).arg(final));
    Mensagens().Informacao(QStringLiteral("Impressão realizada com sucesso!"), QStringLiteral("Sucesso"));
    edtCodigoInicial->setFocus();
}
