#include "ui/limiteerros.h"

#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/servicomensagemqt.h"
#include "util/servicomensagem.h"

namespace {
IServicoMensagem *mensagensDaAplicacao = nullptr;
}

IServicoMensagem &limiteerros::MensagensDaAplicacao()
{
    static TServicoMensagemQt caixas;
    return mensagensDaAplicacao ? *mensagensDaAplicacao : caixas;
}

void limiteerros::DefinirMensagensDaAplicacao(IServicoMensagem *mensagens)
{
    mensagensDaAplicacao = mensagens;
}

bool limiteerros::Proteger(IServicoMensagem &mensagens, const std::function<void()> &acao)
{
    QString texto;
    try {
        acao();
        return true;
    } catch (const ErroVexo &erro) {
        // Raised through GerarErro or the data layer, which have logged it.
        texto = erro.Mensagem();
    } catch (const std::exception &erro) {
        texto = QString::fromUtf8(erro.what());
        try {
            LogError(texto);
        } catch (...) {
        }
    }
    // The box itself may fail (no log, no screen): that is reported on the console only.
    try {
        mensagens.Erro(texto, QStringLiteral("Erro"));
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
    }
    return false;
}
