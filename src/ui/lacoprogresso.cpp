#include "ui/lacoprogresso.h"

#include "log/errovexo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <climits>
#include <exception>

namespace {

// The bar counts in ints: a longer run is shown in millionths of the whole.
constexpr qint64 EscalaMaxima = 1000000;

int valorDaBarra(qint64 feitos, qint64 total)
{
    if (total <= INT_MAX)
        return int(feitos);
    return int(double(feitos) / double(total) * double(EscalaMaxima));
}

} // namespace

TLacoProgresso::TLacoProgresso(QWidget *janela, std::function<void()> fechar)
    : QObject(janela), vlJanela(janela), vlFechar(std::move(fechar))
{
    janela->installEventFilter(this);
}

TLacoProgresso::~TLacoProgresso() = default;

bool TLacoProgresso::eventFilter(QObject *objeto, QEvent *evento)
{
    // Closing while the loop runs: it stops after the current item and the window closes when
    // the loop has returned to the code that started it.
    if (objeto == vlJanela && evento->type() == QEvent::Close && vlEmExecucao) {
        vlFecharAoTerminar = true;
        if (vlDialogo)
            vlDialogo->cancel();
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

TLacoProgresso::Resultado TLacoProgresso::Executar(const QString &titulo, qint64 total,
                                                   const std::function<QString(qint64)> &texto,
                                                   const std::function<void(qint64)> &passo)
{
    if (vlEmExecucao)
        throw ErroVexo(QStringLiteral("Aguarde o fim da operação em andamento."));
    Resultado resultado;
    if (total <= 0)
        return resultado;
    vlEmExecucao = true;
    vlFecharAoTerminar = false;

    // The window the user worked in has the keyboard back when the dialog closes.
    const QPointer<QWidget> ativa = QApplication::activeWindow();
    QProgressDialog dialogo(vlJanela);
    vlDialogo = &dialogo;
    dialogo.setObjectName(QStringLiteral("dlgProgresso"));
    dialogo.setWindowTitle(titulo);
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.setAutoReset(false);
    dialogo.setAutoClose(false);
    dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
    dialogo.setMinimumWidth(360);
    // The bar is set directly: QProgressDialog::setValue of a modal dialog would run the event
    // loop inside the item.
    auto *barra = new QProgressBar(&dialogo);
    dialogo.setBar(barra);
    barra->setRange(0, total <= INT_MAX ? int(total) : int(EscalaMaxima));
    barra->setValue(0);
    dialogo.setLabelText(texto(1));

    std::exception_ptr falha;
    qint64 proximo = 1;
    QTimer turno;
    turno.setInterval(0);
    QObject::connect(&turno, &QTimer::timeout, &dialogo, [&] {
        if (dialogo.wasCanceled() || vlFecharAoTerminar || proximo > total) {
            turno.stop();
            return;
        }
        dialogo.setLabelText(texto(proximo));
        try {
            passo(proximo);
        } catch (...) {
            falha = std::current_exception();
            turno.stop();
            dialogo.done(QDialog::Rejected);
            return;
        }
        resultado.Feitos = proximo;
        barra->setValue(valorDaBarra(proximo, total));
        if (proximo == total) {
            turno.stop();
            dialogo.done(QDialog::Accepted);
            return;
        }
        ++proximo;
    });
    turno.start();
    dialogo.exec();
    turno.stop();
    vlDialogo.clear();
    if (ativa)
        ativa->activateWindow();
    vlEmExecucao = false;

    resultado.Cancelado = !falha && resultado.Feitos < total;
    resultado.JanelaFechada = vlFecharAoTerminar;
    if (vlFecharAoTerminar) {
        vlFecharAoTerminar = false;
        QTimer::singleShot(0, vlJanela, [fechar = vlFechar] { fechar(); });
    }
    if (falha)
        std::rethrow_exception(falha);
    return resultado;
}
