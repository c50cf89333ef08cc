/*
 * Runs the program's start-up on one TInicializacao: Executar resets its flags, opens the
 * connections through a new main data module, checks the launch switch and then looks for the
 * report project. A failed connection or a bad switch shows its message, sets the end request and
 * returns false; a missing report project, a failed clock sync or an unset default password only
 * warn, and start-up still succeeds. The data module stays owned here and reaches the rest of the
 * program through dm().
 */
#include "app/inicializacao.h"

#include "access/senhasistema.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "util/servicomensagem.h"


// Only references are kept, so the message service and the clock must live as long as this object.
TInicializacao::TInicializacao(IServicoMensagem &mensagens, IRelogioSistema &relogio)
    : vlMensagens(mensagens), vlRelogio(relogio)
{
}

TInicializacao::~TInicializacao() = default;

bool TInicializacao::ChaveExecucaoValida(const QStringList &argumentos, bool emDepuracao)
{
    // A development run always passes; otherwise the first argument must be exactly "-vexo", and
    // an empty list fails.
    return emDepuracao || (!argumentos.isEmpty() && argumentos.first() == QLatin1String("-vexo"));
}

QString TInicializacao::LocalizarProjetoRelatorio(const QString &diretorio)
{
    // The :: prefix reaches the free function, which this static member of the same name would
    // otherwise hide.
    return ::LocalizarProjetoRelatorio(diretorio);
}

bool TInicializacao::conectar()
{
    vlDm = std::make_unique<TdmPrincipal>();
    try {
        vlDm->Conectar();
    } catch (const std::exception &erro) {
        // The user sees the short message; the detail goes to the log when it can be written.
        try {
            LogError(QStringLiteral("Erro de conexão com Banco de Dados: %1").arg(QString::fromUtf8(erro.what())));
        } catch (...) {
        }
        vlMensagens.Erro(QStringLiteral("Erro de conexão com Banco de Dados."));
        return false;
    }
    // A failed clock sync is not fatal: only an ErroVexo is caught, its message shown, and
    // start-up goes on.
    try {
        vlDm->SyncServerDateTime(vlRelogio);
    } catch (const ErroVexo &erro) {
        vlMensagens.Erro(erro.Mensagem());
    }
    return true;
}

bool TInicializacao::Executar(const QStringList &argumentos, bool emDepuracao)
{
    // Reset first, so that a second call does not keep the end request of an earlier one.
    vlEmDepuracao = emDepuracao;
    vlTerminoSolicitado = false;

    if (!conectar()) {
        vlTerminoSolicitado = true;
        return false;
    }
    if (!ChaveExecucaoValida(argumentos, emDepuracao)) {
        vlMensagens.Erro(QStringLiteral("Operação não permitida!\rEste aplicativo deve ser executado através do "
                                        "atualizador da Norv."));
        vlTerminoSolicitado = true;
        return false;
    }

    // A missing project only warns; the program still starts, without reports.
    vlProjetoRelatorio = LocalizarProjetoRelatorio(DiretorioPrograma());
    if (vlProjetoRelatorio.isEmpty())
        vlMensagens.Erro(QStringLiteral("Não foi possível encontrar o arquivo de relatórios VexoWMS.rav"));
    // Without the default password no user is recognised as new: whoever still has it works
    // without changing it. The administrator learns it from the log.
    if (SenhaPadrao().isEmpty())
        LogWarn(QStringLiteral("Senha padrão não configurada ([SEGURANCA] SenhaPadrao em VexoWMS.ini): a troca "
                               "obrigatória da senha padrão no primeiro acesso está desligada."));
    return true;
}
