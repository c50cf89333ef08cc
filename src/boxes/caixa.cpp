/*
 * Handles the life of a box through the data module's queries: registering, deleting, withdrawing,
 * returning and marking as in the store, each write inside a UnidadeTransacao that counts only
 * once Confirmar runs. Most database failures are logged and passed on as an ErroVexo by
 * registrarERelancar; withdrawal and in-store marking let them through unchanged. PegarCaixa
 * builds a TCaixa from one row and keeps just the type code, and Tipo loads the type object on
 * first use. The two reports share one filter helper.
 */
#include "boxes/caixa.h"

#include "boxes/dmcaixa.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "log/errovexo.h"

namespace {

// Logs the technical text, then gives the user's message to LancarRegistrado as an ErroVexo;
// callers use it at points where the operation must not go on.
void registrarERelancar(const QString &textoLog, const QString &mensagem)
{
    LogError(textoLog);
    LancarRegistrado(ErroVexo(mensagem));
}

// Uses the same query as PegarCaixa, so any box row counts, whatever its status.
bool existe(qint64 codigo)
{
    TConsulta consulta = TdmCaixa::qryPegar();
    consulta.Param(QStringLiteral("pCdCaixa"), codigo);
    return !dmPrincipal->Abrir(consulta).Vazio();
}

} // namespace

const TCaixaTipo &TCaixa::Tipo() const
{
    // Lazy: the type is fetched only once, and a code of -1 (no type) never triggers a lookup.
    if (!vlTipo && vlCodigoTipo >= 0)
        vlTipo = TCaixaTipo::PegarTipoCaixa(vlCodigoTipo);
    if (!vlTipo)
        GerarErro(QStringLiteral("Código do Tipo de Caixa não encontrado!"));
    return *vlTipo;
}

void TCaixa::DefinirTipo(std::unique_ptr<TCaixaTipo> tipo)
{
    // Keeps the code and the object in step: a null type sets the code to -1.
    vlCodigoTipo = tipo ? tipo->Codigo : -1;
    vlTipo = std::move(tipo);
}

void TCaixa::ValidarCodigo(qint64 pCodigoCaixa)
{
    // Zero and negative codes are rejected before any database work.
    if (pCodigoCaixa <= 0)
        GerarErro(QStringLiteral("Código da Caixa inválido!\rO código deve ser um número inteiro positivo."));
}

void TCaixa::InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa)
{
    ValidarCodigo(pCodigoCaixa);
    try {
        // An exception before Confirmar leaves the unit without confirming its writes.
        UnidadeTransacao unidade;
        TConsulta atualizar = TdmCaixa::qryAtualizarCaixa();
        atualizar.Param(QStringLiteral("pCdCaixaTipo"), pCodigoTipo).Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
        // Update first: a row count of zero means no row the update could change, so an insert is
        // tried, and a second update covers a box that another workstation inserted in the
        // meantime.
        if (dmPrincipal->Executar(atualizar) == 0) {
            TConsulta inserir = TdmCaixa::qryInserirCaixa();
            inserir.Param(QStringLiteral("pCdCaixaTipo"), pCodigoTipo).Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
            // Nothing inserted: the box exists. Another workstation may have just registered it
            // (then it is available and the update applies), or it is in use.
            if (dmPrincipal->Executar(inserir) == 0 && dmPrincipal->Executar(atualizar) == 0)
                GerarErroFmt(QStringLiteral("Operação não permitida!\rA Caixa %d está em uso (vinculada a um Volume "
                                            "ou em trânsito) e não pode ser cadastrada novamente."),
                             pCodigoCaixa);
        }
        unidade.Confirmar();
    } catch (const ErroBanco &erro) {
        // The user sees the database message, and the log gets it with the class prefix.
        registrarERelancar(QStringLiteral("[TCaixa] ") + erro.Mensagem(), erro.Mensagem());
    }
}

void TCaixa::ExcluirCaixa(qint64 pCodigoCaixa)
{
    try {
        UnidadeTransacao unidade;
        TConsulta excluir = TdmCaixa::qryExcluirCaixa();
        excluir.Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
        dmPrincipal->Executar(excluir);
        unidade.Confirmar();
    } catch (const ErroBanco &erro) {
        // Only a box that a volume refers to gets the history message; any other refusal keeps its own.
        if (!dmPrincipal->dialeto().EhViolacaoDeReferencia(erro.Erro()))
            throw;
        registrarERelancar(
            QStringLiteral("[TCaixa] Operação não permitida! Esta Caixa possui histórico de uso e não pode ser exluída."),
            QStringLiteral("Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. "));
    }
}

void TCaixa::RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa)
{
    // No catch here: a database error leaves unchanged, without being logged by this class.
    UnidadeTransacao unidade;
    TConsulta retirar = TdmCaixa::qryRetirarCaixa();
    retirar.Param(QStringLiteral("pCdCaixaMotivoRetirada"), pCodigoMotivo).Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
    dmPrincipal->Executar(retirar);
    unidade.Confirmar();
}

void TCaixa::RegistrarRetorno(qint64 pCodigoCaixa)
{
    try {
        UnidadeTransacao unidade;
        TConsulta retorno = TdmCaixa::qryRegistrarRetorno();
        retorno.Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
        // Zero rows: the box is unknown or was already returned, and the checks below decide
        // which.
        if (dmPrincipal->Executar(retorno) == 0) {
            // Decided on the status the update saw: unknown, or already returned (here or at
            // another workstation a moment ago).
            if (!existe(pCodigoCaixa))
                registrarERelancar(QStringLiteral("[TCaixa] Código da Caixa não encontrado!"),
                                   QStringLiteral("Código da Caixa não encontrado!"));
            // Reached only for a box that exists but that the update did not change.
            GerarErroFmt(QStringLiteral("Caixa(%d) já se encontra liberada!"), pCodigoCaixa);
        }
        unidade.Confirmar();
    } catch (const ErroBanco &erro) {
        registrarERelancar(QStringLiteral("[TCaixa] Erro: ") + erro.Mensagem(), QStringLiteral("Erro: ") + erro.Mensagem());
    }
}

void TCaixa::RegistrarEmLoja(qint64 pCodigoCaixa)
{
    UnidadeTransacao unidade;
    TConsulta emLoja = TdmCaixa::qryRegistrarEmLoja();
    emLoja.Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
    dmPrincipal->Executar(emLoja);
    unidade.Confirmar();
}

std::unique_ptr<TCaixa> TCaixa::PegarCaixa(qint64 pCodigo)
{
    TConsulta consulta = TdmCaixa::qryPegar();
    consulta.Param(QStringLiteral("pCdCaixa"), pCodigo);
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    // An empty result means no box has this code.
    if (linhas.Vazio())
        registrarERelancar(QStringLiteral("[TCaixa] Código da Caixa não encontrado!"),
                           QStringLiteral("Código da Caixa não encontrado!"));
    auto caixa = std::make_unique<TCaixa>();
    caixa->Codigo = linhas.Inteiro(0, QStringLiteral("cdCaixa"));
    caixa->Status.Codigo = int(linhas.Inteiro(0, QStringLiteral("cdCaixaStatus")));
    caixa->Status.Nome = linhas.Texto(0, QStringLiteral("nmCaixaStatus"));
    // A motive code of 0 means none, and the optional stays empty.
    const int motivo = int(linhas.Inteiro(0, QStringLiteral("cdCaixaMotivoRetirada")));
    if (motivo != 0) {
        caixa->MotivoRetirada.emplace();
        caixa->MotivoRetirada->Codigo = motivo;
        caixa->MotivoRetirada->Nome = linhas.Texto(0, QStringLiteral("nmCaixaMotivoRetirada"));
    }
    // Only the code is stored; Tipo fetches the type object when it is first needed.
    caixa->vlCodigoTipo = int(linhas.Inteiro(0, QStringLiteral("cdCaixaTipo")));
    return caixa;
}

namespace {
// The filters of the box reports: codes (0: any) and the period of the order date.
RowSet relatorioCaixas(TConsulta consulta, int rota, int cliente, const QDate &inicio, const QDate &fim)
{
    // An invalid date sets its "Sem" flag to 1 and passes a placeholder bound (1900 or 3000). The
    // end bound is the start of the day after fim: fim on day D gives D+1 at 00:00, so the whole
    // of day D falls inside the period.
    consulta.Param(QStringLiteral("pCdRota"), rota)
        .Param(QStringLiteral("pCdCliente"), cliente)
        .Param(QStringLiteral("pSemDataInicial"), inicio.isValid() ? 0 : 1)
        .Param(QStringLiteral("pDataInicial"), (inicio.isValid() ? inicio : QDate(1900, 1, 1)).startOfDay())
        .Param(QStringLiteral("pSemDataFinal"), fim.isValid() ? 0 : 1)
        .Param(QStringLiteral("pDataFinal"), (fim.isValid() ? fim.addDays(1) : QDate(3000, 1, 1)).startOfDay());
    return dmPrincipal->Abrir(consulta);
}
} // namespace

RowSet TCaixa::RelCaixaSitRotaCli(int pCodigoRota, int pCodigoCliente, const QDate &pDataInicial, const QDate &pDataFinal)
{
    return relatorioCaixas(TdmCaixa::qryRelSituacaoPorCliente(), pCodigoRota, pCodigoCliente, pDataInicial, pDataFinal);
}

RowSet TCaixa::RelRastreamentoStatus(const QDate &pDataInicio, const QDate &pDataFinal, int pCodigoStatus, int pCodigoCliente,
                                     int pCodigoRota)
{
    TConsulta consulta = TdmCaixa::qryRelRastreamentoStatus();
    // The status filter is set first; the shared helper then adds the route, client and period.
    consulta.Param(QStringLiteral("pCdCaixaStatus"), pCodigoStatus);
    return relatorioCaixas(std::move(consulta), pCodigoRota, pCodigoCliente, pDataInicio, pDataFinal);
}

RowSet TCaixa::Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal)
{
    TConsulta consulta = TdmCaixa::qryPesquisar();
    consulta.Param(QStringLiteral("pCdCaixaInicial"), pCodigoInicial).Param(QStringLiteral("pCdCaixaFinal"), pCodigoFinal);
    return dmPrincipal->Abrir(consulta);
}
