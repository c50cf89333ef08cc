/*
 * Runs window actions inside an error boundary: Proteger calls the action, and a std::exception it
 * raises goes to RegistrarErro, which names the window through NomeJanela, logs the text once and
 * returns it for the error box. Dialogs' message service is a process-wide pointer set by
 * DefinirMensagensDaAplicacao, with a static desktop-box service behind it.
 */
#include "ui/limiteerros.h"

#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "log/padrao.h"
#include "ui/servicomensagemqt.h"
#include "util/servicomensagem.h"

#include <QDialog>
#include <typeinfo>

namespace {
IServicoMensagem *mensagensDaAplicacao = nullptr;
}

IServicoMensagem &limiteerros::MensagensDaAplicacao()
{
    static TServicoMensagemQt caixas;
    // A null pointer, never set or set back to null, falls back to the desktop boxes.
    return mensagensDaAplicacao ? *mensagensDaAplicacao : caixas;
}

void limiteerros::DefinirMensagensDaAplicacao(IServicoMensagem *mensagens)
{
    mensagensDaAplicacao = mensagens;
}

bool limiteerros::Proteger(IServicoMensagem &mensagens, const std::function<void()> &acao, const QObject *dono)
{
    QString texto;
    try {
        acao();
        return true;
    } catch (const std::exception &erro) {
        texto = RegistrarErro(erro, dono);
    }
    // The box itself may fail (no screen): that is reported on the console only.
    try {
        mensagens.Erro(texto, QStringLiteral("Erro"));
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
    }
    return false;
}

QString limiteerros::RegistrarErro(const std::exception &erro, const QObject *origem)
{
    const auto *vexo = dynamic_cast<const ErroVexo *>(&erro);
    const QString texto = vexo ? vexo->Mensagem() : QString::fromLocal8Bit(erro.what());
    // Already logged: the log line is skipped, but the box still gets the text.
    if (vexo && vexo->Registrado())
        return texto;
    try {
        const QString janela = NomeJanela(origem);
        LogError(janela.isEmpty() ? texto : QLatin1Char('[') + janela + QStringLiteral("] ") + texto);
        if (vexo)
            vexo->MarcarRegistrado();
    } catch (const std::exception &falha) {
        qWarning("%s", falha.what());
    }
    return texto;
}

QString limiteerros::NomeJanela(const QObject *objeto)
{
    for (const QObject *o = objeto; o; o = o->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(o);
        // A QDialog stops the walk even when embedded in the main window, where it is no longer a
        // window of its own.
        if (widget && (qobject_cast<const QDialog *>(widget) || widget->isWindow())) {
            // A window made from data (one class, several windows) names itself.
            const QVariant nome = widget->property("NomeClasse");
            return nome.isValid() ? nome.toString() : padrao::NomeClasse(typeid(*widget));
        }
    }
    return objeto ? padrao::NomeClasse(typeid(*objeto)) : QString();
}
