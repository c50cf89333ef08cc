/*
 * Implements the outbound order: reading one order, building the search, checking-monitor and
 * customer-analysis statements from the filter texts the windows type, and the writes that change
 * an order and its volumes. Every statement comes from TdmSaida and runs through dmPrincipal's
 * Abrir (reads) or Executar (writes); per-order statements get their code bound by comSaida.
 * Writes run inside a UnidadeTransacao whose Confirmar commits them. AtualizarStatus recomputes
 * the order status from its volumes under a row lock, and every operation that moves volumes ends
 * with it. The four stage methods share registrarEtapa, which changes every volume that is not
 * cancelled in one unit.
 */
#include "outbound/saida.h"

#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"
#include "log/errovexo.h"
#include "transport/dadoscliente.h"
#include "outbound/dmsaida.h"
#include "outbound/saidavolume.h"
#include "stock/movimentacao.h"
#include "transport/cliente.h"
#include "util/datas.h"
#include "util/textos.h"

#include <algorithm>

namespace {

// Takes the statement by value, binds the order code as pCdSaida and hands it back, so a call can
// be written inline around any TdmSaida statement.
TConsulta comSaida(TConsulta consulta, qint64 saida)
{
    consulta.Param(QStringLiteral("pCdSaida"), saida);
    return consulta;
}

// A date typed by the user, or the given default when blank.
QDate dataDoFiltro(const QString &texto, const QString &nome, const QDate &padrao)
{
    // The name is passed to ConverterData so that an unreadable date reports which field it came
    // from.
    return texto.isEmpty() ? padrao : ConverterData(texto, nome);
}

// Unlike rotaDaAnalise, a text that is not a number is refused here rather than read as route 0.
// The text is not trimmed here; Pesquisar trims it beforehand.
qint64 rotaDoFiltro(const QString &texto, qint64 padrao)
{
    if (texto.isEmpty())
        return padrao;
    bool ok = false;
    const qint64 rota = texto.toLongLong(&ok);
    if (!ok)
        throw ErroVexo(QStringLiteral("Rota inválida!"));
    return rota;
}

// The monitor's statement with its date and sector: a date made of the typed text when it
// holds a digit (the empty mask "  /  /  " holds none), that day as a range on the order date.
TConsulta comDataESetor(TConsulta (*qry)(bool, bool), const QString &texto, const QString &setor)
{
    // A default QDate is invalid, so with no digit typed the statement is built without its date
    // clause and no date parameter is bound. For "05/03/24" the range is 05/03 00:00 up to, but
    // not including, 06/03 00:00.
    QDate dia;
    if (std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); }))
        dia = ConverterData(texto, QStringLiteral("Data da Saída"));
    const QString padrao = setor.trimmed();
    // The two flags tell qry which optional clauses to include; each parameter below is bound only
    // when its clause is present.
    TConsulta consulta = qry(dia.isValid(), !padrao.isEmpty());
    if (dia.isValid())
        consulta.Param(QStringLiteral("pDtSaidaInicial"), dia.startOfDay())
            .Param(QStringLiteral("pDtSaidaFinal"), dia.addDays(1).startOfDay());
    if (!padrao.isEmpty())
        consulta.Param(QStringLiteral("pCdEnderecoSetor"), padrao);
    return consulta;
}

// A route bound of the analysis by customer: blank is `vazia`, a text that is not a number is 0.
int rotaDaAnalise(const QString &texto, int vazia)
{
    // For example, " 12 " gives 12, "" gives `vazia`, and "abc" gives 0.
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return vazia;
    bool numero = false;
    const int rota = limpo.toInt(&numero);
    return numero ? rota : 0;
}

} // namespace

TSaida::TSaida() = default;
TSaida::~TSaida() = default;

// A CodigoCliente of zero or below, which includes hidden customer data, never reads a customer
// and returns null. Once read, the customer is cached in vlCliente and later calls do not read it
// again.
const TCliente *TSaida::Cliente()
{
    if (!vlCliente && CodigoCliente > 0)
        vlCliente = TCliente::PegarCliente(CodigoCliente);
    return vlCliente.get();
}

std::unique_ptr<TSaida> TSaida::PegarSaida(qint64 pCodigo)
{
    // pExibirCliente tells the statement whether to hide the customer columns. CodigoCliente is
    // negative when they are hidden.
    TConsulta consulta = comSaida(TdmSaida::qryPegar(), pCodigo);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio())
        GerarErro(QStringLiteral("Código da Saída(%1) não encontrado!").arg(pCodigo));
    auto saida = std::make_unique<TSaida>();
    // Only the first row is read. The type, status, customer and load codes are narrowed to int.
    saida->Codigo = l.Inteiro(0, QStringLiteral("cdSaida"));
    saida->Data = l.DataHora(0, QStringLiteral("dtSaida"));
    saida->Documento = l.Texto(0, QStringLiteral("nrDocumento"));
    saida->Tipo.Codigo = int(l.Inteiro(0, QStringLiteral("cdSaidaTipo")));
    saida->Tipo.Nome = l.Texto(0, QStringLiteral("nmSaidaTipo"));
    saida->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdSaidaStatus")));
    saida->Status.Nome = l.Texto(0, QStringLiteral("nmSaidaStatus"));
    saida->CodigoCliente = int(l.Inteiro(0, QStringLiteral("cdCliente")));
    saida->CodigoCarga = int(l.Inteiro(0, QStringLiteral("cdCarga")));
    return saida;
}

RowSet TSaida::Pesquisar(Filtro f)
{
    // The dates and routes are trimmed so that a field holding only spaces counts as blank in the
    // checks below.
    f.dataInicial = f.dataInicial.trimmed();
    f.dataFinal = f.dataFinal.trimmed();
    f.rotaInicial = f.rotaInicial.trimmed();
    f.rotaFinal = f.rotaFinal.trimmed();
    // An order code or a document finds the order whatever its date.
    CuringaSeVazio(f.codigo);
    // CuringaSeVazio turns a blank field into "%". Any other code clears both dates, so the range
    // falls back to 1900 through 3000 and the order is found whatever its date.
    if (f.codigo != QLatin1String("%"))
        f.dataInicial = f.dataFinal = QString();
    CuringaSeVazio(f.documento);
    if (f.documento != QLatin1String("%"))
        f.dataInicial = f.dataFinal = QString();
    // When only one date is typed, the blank one takes its text, making a single-day search. For
    // example, "01/02/24" and "" become "01/02/24" and "01/02/24".
    if (f.dataInicial.isEmpty() != f.dataFinal.isEmpty())
        (f.dataInicial.isEmpty() ? f.dataInicial : f.dataFinal) = f.dataInicial + f.dataFinal;
    const QDate inicio = dataDoFiltro(f.dataInicial, QStringLiteral("Data Inicial"), QDate(1900, 1, 1));
    const QDate fim = dataDoFiltro(f.dataFinal, QStringLiteral("Data Final"), QDate(3000, 1, 1));
    // A box code that is not a number is refused: read as 0 it would mean "any box".
    bool ok = true;
    // The text is trimmed before both the blank test and the conversion. For example, "12a" sets
    // ok to false and is refused.
    const qint64 caixa = f.caixa.trimmed().isEmpty() ? 0 : f.caixa.trimmed().toLongLong(&ok);
    if (!ok)
        throw ErroVexo(QStringLiteral("Caixa inválida!"));
    for (QString *texto : {&f.lacre, &f.tipo, &f.setor, &f.status, &f.cliente})
        CuringaSeVazio(*texto);
    // As with the dates, a single typed route becomes both bounds, so only that route is searched.
    if (f.rotaInicial.isEmpty() != f.rotaFinal.isEmpty())
        (f.rotaInicial.isEmpty() ? f.rotaInicial : f.rotaFinal) = f.rotaInicial + f.rotaFinal;

    bool numerico = false;
    // A blank code is "%" by now, which does not convert, so it selects the statement that matches
    // the code as text. A numeric code selects the numeric comparison and is bound as a number.
    const qint64 codigo = f.codigo.toLongLong(&numerico);
    TConsulta consulta = TdmSaida::qryPesquisar(f.incluirCanceladas, numerico);
    // The end bound is the start of the day after the last date, so every order of that day
    // counts. A document that is not the wildcard is wrapped in "%" so that it matches anywhere in
    // the number. Blank routes span 0 to 99999999.
    consulta.Param(QStringLiteral("pCdSaida"), numerico ? QVariant(codigo) : QVariant(f.codigo))
        .Param(QStringLiteral("pDtSaidaInicial"), inicio.startOfDay())
        .Param(QStringLiteral("pDtSaidaFinal"), fim.addDays(1).startOfDay())
        .Param(QStringLiteral("pNrDocumento"), f.documento == QLatin1String("%") ? f.documento
                                                                                 : QLatin1Char('%') + f.documento + QLatin1Char('%'))
        .Param(QStringLiteral("pCdCaixa"), caixa)
        .Param(QStringLiteral("pCdRotaInicial"), rotaDoFiltro(f.rotaInicial, 0))
        .Param(QStringLiteral("pCdRotaFinal"), rotaDoFiltro(f.rotaFinal, 99999999))
        .Param(QStringLiteral("pCdSaidaTipo"), f.tipo)
        .Param(QStringLiteral("pCdSaidaStatus"), f.status)
        .Param(QStringLiteral("pCdEnderecoSetor"), f.setor)
        .Param(QStringLiteral("pCdCliente"), f.cliente)
        .Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TSaida::ListarVolumesEmExpedicao(qint64 pCodigo)
{
    // A code above zero selects the statement variant that restricts the list to that order; zero
    // or below lists every order. The rows are sorted here, after the read, by route, customer
    // name and order.
    TConsulta consulta = TdmSaida::qryListarVolumesEmExpedicao(pCodigo > 0);
    if (pCodigo > 0)
        consulta.Param(QStringLiteral("pCdSaida"), pCodigo);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    RowSet linhas = dmPrincipal->Abrir(consulta);
    linhas.Ordenar(QStringLiteral("cdRota;nmCliente;cdSaida"));
    return linhas;
}

RowSet TSaida::AcompanharConferencia(const QString &pData, const QString &pSetor)
{
    // Each monitor level reuses comDataESetor for the optional date and sector, then binds its own
    // key.
    return dmPrincipal->Abrir(comDataESetor(&TdmSaida::qryAcompanharConferencia, pData, pSetor));
}

RowSet TSaida::AcompanharConferenciaRota(const QString &pData, const QString &pSetor, int pCodigoRota)
{
    TConsulta consulta = comDataESetor(&TdmSaida::qryAcompanharConferenciaRota, pData, pSetor);
    consulta.Param(QStringLiteral("pCdRota"), pCodigoRota)
        .Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TSaida::AcompanharConferenciaCliente(const QString &pData, const QString &pSetor, int pCodigoCliente)
{
    TConsulta consulta = comDataESetor(&TdmSaida::qryAcompanharConferenciaCliente, pData, pSetor);
    consulta.Param(QStringLiteral("pCdCliente"), pCodigoCliente);
    return dmPrincipal->Abrir(consulta);
}

RowSet TSaida::AcompanharConferenciaSaida(qint64 pCodigo)
{
    return dmPrincipal->Abrir(comSaida(TdmSaida::qryAcompanharConferenciaSaida(), pCodigo));
}

RowSet TSaida::RelAnalisePorCliente(FiltroAnalise pFiltro)
{
    // Read before the search: a blank date names its field instead of failing in the database.
    const QDate inicio = ConverterData(pFiltro.dataInicial.trimmed(), QStringLiteral("Data Inicial"));
    const QDate fim = ConverterData(pFiltro.dataFinal.trimmed(), QStringLiteral("Data Final"));
    // Each code is trimmed before the wildcard test, so a field holding only spaces becomes "%".
    for (QString *texto : {&pFiltro.tipo, &pFiltro.status, &pFiltro.setor, &pFiltro.cliente}) {
        *texto = texto->trimmed();
        CuringaSeVazio(*texto);
    }
    TConsulta consulta = TdmSaida::QryRelAnalisePorCliente();
    // The end bound is midnight after the final date. The blank route bounds are 0 and 999999,
    // which differ from the 99999999 that Pesquisar uses.
    consulta.Param(QStringLiteral("pDataInicial"), inicio.startOfDay())
        .Param(QStringLiteral("pDataFinal"), fim.addDays(1).startOfDay())
        .Param(QStringLiteral("pCdRotaInicial"), rotaDaAnalise(pFiltro.rotaInicial, 0))
        .Param(QStringLiteral("pCdRotaFinal"), rotaDaAnalise(pFiltro.rotaFinal, 999999))
        .Param(QStringLiteral("pCdSaidaTipo"), pFiltro.tipo)
        .Param(QStringLiteral("pCdSaidaStatus"), pFiltro.status)
        .Param(QStringLiteral("pCdEnderecoSetor"), pFiltro.setor)
        .Param(QStringLiteral("pCdCliente"), pFiltro.cliente)
        .Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TSaida::ListarItens()
{
    return dmPrincipal->Abrir(comSaida(TdmSaida::qryListarItens(), Codigo));
}

RowSet TSaida::ListarVolumes()
{
    return dmPrincipal->Abrir(comSaida(TdmSaida::qryListarVolumes(), Codigo));
}

// Empty unless a test assigns it; AtualizarStatus calls it only when it is set.
std::function<void(qint64)> TSaida::AposLerVolumes;

// The order row is locked before its volumes are read: a workstation changing another volume of
// the same order at that moment waits here until this one commits, and then reads both changes.
// Without the lock each of two workstations registering the last two volumes would read the
// other's volume as it was, and the order would never reach the status of its volumes.
void TSaida::AtualizarStatus()
{
    // The unit joins a transaction the caller has open, or commits on its own. The lock query also
    // serves as the existence check for the order.
    UnidadeTransacao unidade;
    if (dmPrincipal->Abrir(comSaida(TdmSaida::qryTravarSaida(), Codigo)).Vazio())
        GerarErro(QStringLiteral("Código da Saída(%1) não encontrado!").arg(Codigo));
    const RowSet volumes = dmPrincipal->Abrir(comSaida(TdmSaida::qryStatusVolumes(), Codigo));
    if (AposLerVolumes)
        AposLerVolumes(Codigo);
    QList<int> status;
    for (int i = 0; i < volumes.QuantidadeLinhas(); ++i) {
        // Rows whose cdVolumeStatus is null contribute no status to the roll-up.
        if (!volumes.Valor(i, QStringLiteral("cdVolumeStatus")).isNull())
            status << int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus")));
    }
    // The order's current status and type are taken from the first row of the volume read.
    const int atual = int(volumes.Inteiro(0, QStringLiteral("cdSaidaStatus")));
    const int novo =
        TSaidaStatus::StatusPelosVolumes(int(volumes.Inteiro(0, QStringLiteral("cdSaidaTipo"))), status, atual);
    // The order is written only when the roll-up changes its status.
    if (novo != atual) {
        TConsulta atualizar = comSaida(TdmSaida::qryAtualizarStatus(), Codigo);
        atualizar.Param(QStringLiteral("pCdSaidaStatus"), novo);
        dmPrincipal->Executar(atualizar);
    }
    // The status is read back inside the unit, so the name matches the code just written. The
    // members are set only after Confirmar returns.
    const RowSet lido = dmPrincipal->Abrir(comSaida(TdmSaida::qryLerStatus(), Codigo));
    unidade.Confirmar();
    Status.Codigo = int(lido.Inteiro(0, QStringLiteral("cdSaidaStatus")));
    Status.Nome = lido.Texto(0, QStringLiteral("nmSaidaStatus"));
}

bool TSaida::Integrada()
{
    // Rolls up first, so the answer reflects the volumes as they are now, not the status held in
    // memory.
    AtualizarStatus();
    return TSaidaStatus::Integrada(Status.Codigo);
}

void TSaida::IntegrarComERP(qint64 pCodigo)
{
    LogInfo(QStringLiteral("[TSaida] Integrando Saída %1 com o ERP.").arg(pCodigo));
    // The release runs in its own unit, and is logged before and after it runs.
    UnidadeTransacao unidade;
    dmPrincipal->Executar(comSaida(TdmSaida::qryIntegrarComERP(), pCodigo));
    unidade.Confirmar();
    LogInfo(QStringLiteral("[TSaida] Integração ERP concluída para Saída %1.").arg(pCodigo));
}

void TSaida::Cancelar(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Iniciando cancelamento da Saída %d."), Codigo);
    AtualizarStatus();
    // The status is refreshed before the check, so a finalized or cancelled order is refused even
    // if this object holds an older status.
    if (Status.Codigo == TSaidaStatus::Finalizado || Status.Codigo == TSaidaStatus::Cancelado) {
        RegistrarAvisoFmt(QStringLiteral("Cancelamento bloqueado para Saída %d: status atual = %d."), Codigo, Status.Codigo);
        GerarErro(QStringLiteral("Operação não permitida!\r\n")
                  + (Status.Codigo == TSaidaStatus::Finalizado ? QStringLiteral("Esta Saída já foi Finalizada!")
                                                               : QStringLiteral("Esta Saída já foi Cancelada!")));
    }
    // The roll-up runs again when the operation ends, whatever happens.
    struct AtualizarAoSair
    {
        TSaida &saida;
        // Exceptions from the roll-up are swallowed so that this destructor never throws,
        // including while another error is unwinding the stack.
        ~AtualizarAoSair()
        {
            try {
                saida.AtualizarStatus();
            } catch (...) {
            }
        }
    } atualizarAoSair{*this};

    const RowSet volumes = ListarVolumes();
    if (volumes.Vazio())
        GerarErro(QStringLiteral("Operação inválida!\r\nEsta Saída não possui volumes para ser cancelada. Tente Excluir a Saída"));
    // Cancellation is refused when the lowest volume status is exactly Carregado.
    int menor = INT_MAX;
    for (int i = 0; i < volumes.QuantidadeLinhas(); ++i)
        menor = qMin(menor, int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus"))));
    if (menor == TSaidaVolumeStatus::Carregado)
        GerarErro(QStringLiteral("Operação não permitida!\r\nEsta Saída já foi Carregada!"));

    bool cancelada = false;
    try {
        {
            UnidadeTransacao unidade;
            for (int i = 0; i < volumes.QuantidadeLinhas(); ++i) {
                const int status = int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus")));
                // Volumes whose status lies between Carregado and Cancelado are skipped, which
                // relies on the numeric order of the volume statuses.
                if (status >= TSaidaVolumeStatus::Carregado && status <= TSaidaVolumeStatus::Cancelado)
                    continue;
                TSaidaVolume volume;
                volume.Codigo = volumes.Inteiro(i, QStringLiteral("cdVolume"));
                volume.DefinirCodigos(Codigo, status, int(volumes.Inteiro(i, QStringLiteral("cdCaixaTipo"))), 0);
                volume.RegistrarCancelamento(pHistorico, false);
            }
            // Every volume's cancellation commits together, or none does.
            unidade.Confirmar();
        }
        // Set only after the commit, so that a failure in IntegrarComERP is reported as a
        // committed cancellation whose release can be redone.
        cancelada = true;
        IntegrarComERP(Codigo);
        RegistrarInfoFmt(QStringLiteral("Cancelamento da Saída %d concluído com sucesso."), Codigo);
    } catch (const ErroVexo &erro) {
        if (cancelada)
            // The cancellation is committed; only the release failed and can be redone.
            GerarErroFmt(QStringLiteral("Saída %d cancelada.\r\nErro: Integração com ERP. \r\n%s\r\n"
                                        "A Integração da Saída pode ser refeita no Módulo Expedição."),
                         Codigo, erro.Mensagem());
        // A failure before the commit leaves the volumes unchanged and is reported as a failed
        // cancellation.
        GerarErroFmt(QStringLiteral("Erro ao cancelar Saída %d: %s"), Codigo, erro.Mensagem());
    }
}

void TSaida::Excluir(qint64 pCodigo, THistorico &pHistorico)
{
    try {
        UnidadeTransacao unidade;
        // The order row is locked before its volumes are counted: a volume being created for
        // it waits, and then finds the order gone, so none is left without its order.
        dmPrincipal->Abrir(comSaida(TdmSaida::qryTravarSaida(), pCodigo));
        // Any volume at all, whatever its status, blocks deletion.
        if (dmPrincipal->Abrir(comSaida(TdmSaida::qryContarVolumes(), pCodigo)).Inteiro(0, QStringLiteral("qtVolumes")) > 0)
            throw ErroVexo(QStringLiteral("Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. Tente "
                                          "Cancelar a Saída."));
        // The order's product lines are deleted before the order row itself.
        dmPrincipal->Executar(comSaida(TdmSaida::qryExcluirProdutos(), pCodigo));
        dmPrincipal->Executar(comSaida(TdmSaida::qryExcluir(), pCodigo));
        pHistorico.CodigoRegistro = pCodigo;
        pHistorico.CodigoFuncao = TSaidaVolume::FuncaoHistorico;
        pHistorico.Observacao = QStringLiteral("Excluída");
        // The history is saved in the same unit, so the deletion and its record commit together.
        pHistorico.Salvar();
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        // Every ErroVexo is passed on with its own message.
        GerarErro(erro.Mensagem());
    }
}

void TSaida::RegistrarEmExpedicao(THistorico &pHistorico)
{
    // The volumes go to EmExpedicao, then the order status is rolled up.
    registrarEtapa(Etapa::Expedicao, pHistorico);
}

void TSaida::RegistrarCarregamento(THistorico &pHistorico)
{
    registrarEtapa(Etapa::Carregamento, pHistorico);
}

void TSaida::RegistrarEntrega(THistorico &pHistorico)
{
    registrarEtapa(Etapa::Entrega, pHistorico);
}

void TSaida::RegistrarEmTransito(THistorico &pHistorico)
{
    try {
        UnidadeTransacao unidade;
        // The stage's unit runs inside this one, so the volume changes and the stock exits below
        // commit or fail together.
        registrarEtapa(Etapa::Transito, pHistorico);
        const RowSet lotes = dmPrincipal->Abrir(comSaida(TdmSaida::qryListarLotes(), Codigo));
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            TMovimentacao m;
            m.CodigoUsuario = pHistorico.CodigoUsuario;
            m.CodigoLote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            m.Tipo.Codigo = TMovimentacaoTipo::Saida;
            // Each lot leaves the expedition stock for no stock, by the quantity served
            // (qtAtendida), and the movement records the order number as its destination.
            m.EstoqueOrigem.Codigo = TEstoqueTipo::Expedicao;
            m.EstoqueDestino.Codigo = TEstoqueTipo::Nenhum;
            m.Origem = QStringLiteral("Expedição");
            m.Destino = QStringLiteral("Saída n.: %1").arg(Codigo);
            m.QtdMovimentada = int(lotes.Inteiro(i, QStringLiteral("qtAtendida")));
            m.Salvar();
        }
        unidade.Confirmar();
        RegistrarInfoFmt(QStringLiteral("Trânsito da Saída %d registrado com sucesso."), Codigo);
    } catch (const ErroVexo &erro) {
        GerarErroFmt(QStringLiteral("Erro ao registrar trânsito da Saída %d: %s"), Codigo, erro.Mensagem());
    }
}

void TSaida::registrarEtapa(Etapa etapa, THistorico &pHistorico)
{
    // Both arrays are indexed by the Etapa value and must follow its declaration order. Transito
    // has no end message because RegistrarEmTransito logs its own once the stock movements are
    // saved.
    static const char *inicio[] = {"Registrando expedição para Saída %d.", "Registrando carregamento para Saída %d.",
                                   "Registrando trânsito para Saída %d.", "Registrando entrega para Saída %d."};
    static const char *fim[] = {"Expedição da Saída %d registrada com sucesso.", "Carregamento da Saída %d registrado com sucesso.",
                                nullptr, "Entrega da Saída %d registrada com sucesso."};
    const int i = int(etapa);
    RegistrarInfoFmt(QString::fromUtf8(inicio[i]), Codigo);
    // All the order's volumes or none, and the order's status rolled up once, when they all have
    // moved (the volumes are given no order, so each does not roll it up again).
    UnidadeTransacao unidade;
    const RowSet volumes = ListarVolumes();
    for (int v = 0; v < volumes.QuantidadeLinhas(); ++v) {
        // Cancelled volumes are left as they are.
        if (volumes.Inteiro(v, QStringLiteral("cdVolumeStatus")) == TSaidaVolumeStatus::Cancelado)
            continue;
        TSaidaVolume volume;
        volume.Codigo = volumes.Inteiro(v, QStringLiteral("cdVolume"));
        switch (etapa) {
        // Only the volume code is set; each volume call changes that one volume.
        case Etapa::Expedicao: volume.AlterarStatus(TSaidaVolumeStatus::EmExpedicao, pHistorico); break;
        case Etapa::Carregamento: volume.RegistrarCarregamento(pHistorico); break;
        case Etapa::Transito: volume.RegistrarEmTransito(pHistorico); break;
        case Etapa::Entrega: volume.RegistrarEntrega(pHistorico); break;
        }
    }
    AtualizarStatus();
    unidade.Confirmar();
    if (fim[i])
        RegistrarInfoFmt(QString::fromUtf8(fim[i]), Codigo);
}

RowSet TSaidaStatus::Listar()
{
    // Reads the order status list for the windows' filters.
    return dmPrincipal->Abrir(TdmSaida::qryListarStatus());
}

RowSet TSaidaTipo::ListarTipos()
{
    // Reads the order type list for the windows' filters.
    return dmPrincipal->Abrir(TdmSaida::qryListarTipos());
}
