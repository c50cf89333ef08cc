#include "outbound/saidavolume.h"

#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "log/errovexo.h"
#include "outbound/dmsaidavolume.h"
#include "outbound/saida.h"
#include "stock/endereco.h"
#include "stock/estoquereserva.h"
#include "stock/estoques.h"
#include "stock/movimentacao.h"
#include "transport/dadoscliente.h"
#include "util/datas.h"

#include <QThread>
#include <algorithm>

#include <algorithm>

int TSaidaVolume::EsperaNovaTentativaMs = 1000;

namespace {

TConsulta comVolume(TConsulta consulta, qint64 volume)
{
    consulta.Param(QStringLiteral("pCdVolume"), volume);
    return consulta;
}

// The history time of a record: its own when set (to the second), else the server's.
QVariant momentoDoRegistro(const THistorico &historico)
{
    if (!historico.DataHora.isValid())
        return {};
    const QTime hora = historico.DataHora.time();
    return QDateTime(historico.DataHora.date(), QTime(hora.hour(), hora.minute(), hora.second()));
}

void gravarHistoricoDoStatus(qint64 volume, int status, int usuario, const QVariant &momento)
{
    for (TConsulta c : {TdmSaidaVolume::qryAtualizarHistorico(), TdmSaidaVolume::qryInserirHistorico()}) {
        c.Param(QStringLiteral("pCdVolume"), volume)
            .Param(QStringLiteral("pCdVolumeStatus"), status)
            .Param(QStringLiteral("pCdUsuario"), usuario)
            .Param(QStringLiteral("pDataHora"), momento);
        if (dmPrincipal->Executar(c) > 0)
            return;
    }
}

void salvarHistorico(THistorico &historico, qint64 volume, const QString &observacao)
{
    historico.CodigoFuncao = TSaidaVolume::FuncaoHistorico;
    historico.CodigoRegistro = volume;
    historico.Observacao = observacao;
    historico.Salvar();
}

} // namespace

TSaidaVolume::TSaidaVolume() = default;
TSaidaVolume::~TSaidaVolume() = default;

TSaida *TSaidaVolume::Saida()
{
    if (!vlSaida && vlCodigoSaida > 0)
        vlSaida = TSaida::PegarSaida(vlCodigoSaida);
    return vlSaida.get();
}

const TCaixa *TSaidaVolume::Caixa()
{
    if (!vlCaixa && vlCodigoCaixa > 0)
        vlCaixa = TCaixa::PegarCaixa(vlCodigoCaixa);
    return vlCaixa.get();
}

const TSaidaVolumeStatus *TSaidaVolume::Status()
{
    if (!vlStatus && vlCodigoStatus > 0)
        vlStatus = PegarStatus(vlCodigoStatus);
    return vlStatus.get();
}

void TSaidaVolume::DefinirSaida(std::unique_ptr<TSaida> saida)
{
    vlCodigoSaida = saida ? saida->Codigo : 0;
    vlSaida = std::move(saida);
}

void TSaidaVolume::DefinirCodigos(qint64 cdSaida, int cdStatus, int cdTipoCaixa, qint64 cdCaixa)
{
    vlCodigoSaida = cdSaida;
    vlCodigoStatus = cdStatus;
    vlCodigoTipoCaixa = cdTipoCaixa;
    vlCodigoCaixa = cdCaixa;
    vlSaida.reset();
    vlStatus.reset();
    vlCaixa.reset();
}

std::unique_ptr<TSaidaVolumeStatus> TSaidaVolume::PegarStatus(int pCodigo)
{
    TConsulta consulta = TdmSaidaVolume::PegarStatus();
    consulta.Param(QStringLiteral("pCdVolumeStatus"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio())
        GerarErro(QStringLiteral("Código do Status do Volume inválido!"));
    auto status = std::make_unique<TSaidaVolumeStatus>();
    status->Codigo = int(l.Inteiro(0, QStringLiteral("cdVolumeStatus")));
    status->Nome = l.Texto(0, QStringLiteral("nmVolumeStatus"));
    return status;
}

std::unique_ptr<TSaidaVolume> TSaidaVolume::PegarVolume(const QString &pCodigo)
{
    const QString codigo = pCodigo.trimmed();
    if (codigo.isEmpty())
        GerarErro(QStringLiteral("Código Inválido!"));
    qint64 cdVolume = 0;
    qint64 cdSaida = 0;
    int nrVolume = 0;
    bool ok = true;
    const qsizetype ponto = codigo.indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        bool okSaida = false;
        bool okNumero = false;
        cdSaida = codigo.left(ponto).toLongLong(&okSaida);
        nrVolume = codigo.mid(ponto + 1).toInt(&okNumero);
        ok = okSaida && okNumero;
    } else {
        cdVolume = codigo.toLongLong(&ok);
    }
    if (!ok)
        GerarErro(QStringLiteral("Código Inválido!"));

    TConsulta consulta = TdmSaidaVolume::qryPegar();
    consulta.Param(QStringLiteral("pCdVolume"), cdVolume)
        .Param(QStringLiteral("pCdSaida"), cdSaida)
        .Param(QStringLiteral("pNrVolume"), nrVolume);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio())
        GerarErro(QStringLiteral("Código do Volume não encontrado!"));
    auto volume = std::make_unique<TSaidaVolume>();
    volume->Codigo = l.Inteiro(0, QStringLiteral("cdVolume"));
    volume->Numero = int(l.Inteiro(0, QStringLiteral("nrVolume")));
    volume->vlCodigoStatus = int(l.Inteiro(0, QStringLiteral("cdVolumeStatus")));
    volume->vlCodigoSaida = l.Inteiro(0, QStringLiteral("cdSaida"));
    volume->vlCodigoTipoCaixa = int(l.Inteiro(0, QStringLiteral("cdCaixaTipo")));
    volume->vlCodigoCaixa = l.Inteiro(0, QStringLiteral("cdCaixa"));
    volume->vlEndereco = l.Texto(0, QStringLiteral("Endereco"));
    return volume;
}

void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico &pHistorico)
{
    try {
        UnidadeTransacao unidade;
        QString observacao = pHistorico.Observacao;
        if (pCodigoStatus <= 100) {
            TConsulta alterar = comVolume(TdmSaidaVolume::qryAlterarStatus(), Codigo);
            alterar.Param(QStringLiteral("pCdVolumeStatus"), pCodigoStatus);
            if (dmPrincipal->Executar(alterar) == 0) {
                // Nothing changed: it already has the status, or it was cancelled meanwhile.
                const RowSet atual = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryStatus(), Codigo));
                if (atual.Vazio())
                    GerarErro(QStringLiteral("Código do Volume não encontrado!"));
                if (atual.Inteiro(0, QStringLiteral("cdVolumeStatus")) == TSaidaVolumeStatus::Cancelado)
                    GerarErro(QStringLiteral("Operação inválida!\rEste Volume foi Cancelado."));
            }
            gravarHistoricoDoStatus(Codigo, pCodigoStatus, pHistorico.CodigoUsuario, momentoDoRegistro(pHistorico));
            if (pCodigoStatus == TSaidaVolumeStatus::EmTransito || pCodigoStatus == TSaidaVolumeStatus::Entregue) {
                TConsulta caixa = comVolume(TdmSaidaVolume::qryStatusCaixaDoVolume(), Codigo);
                caixa.Param(QStringLiteral("pCdCaixaStatus"),
                            pCodigoStatus == TSaidaVolumeStatus::EmTransito ? TCaixaStatus::EmTransito : TCaixaStatus::EmLoja);
                dmPrincipal->Executar(caixa);
            }
            TConsulta nome = TdmSaidaVolume::qryNomeStatus();
            nome.Param(QStringLiteral("pCdVolumeStatus"), pCodigoStatus);
            observacao = dmPrincipal->Abrir(nome).Texto(0, QStringLiteral("nmVolumeStatus"));

            vlStatus.reset();
            vlCodigoStatus = pCodigoStatus;
            if (TSaida *saida = Saida())
                saida->AtualizarStatus();
        }
        salvarHistorico(pHistorico, Codigo, observacao);
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        if (!dmPrincipal->EmTransacao())
            QThread::msleep(EsperaNovaTentativaMs);
        throw;
    }
}

// The refusal for the status the volume has, read inside the stock unit.
void TSaidaVolume::recusarRegistro(int status)
{
    if (status >= 1 && status <= 5)
        GerarErro(QStringLiteral("Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser Registrado na "
                                 "Expedição."));
    if (status == 7 || status == 8)
        GerarErro(QStringLiteral("Operação inválida!\rEste Volume já foi Registrado na Expedição."));
    if (status == 9 || status == 10)
        GerarErro(QStringLiteral("Operação inválida!\rEste Volume já foi Finalizado."));
    if (status == 11)
        GerarErro(QStringLiteral("Operação inválida!\rEste Volume foi Cancelado."));
    if (status == 101)
        GerarErro(QStringLiteral("Operação inválida!\rVolume em reconferência. Conclua a reconferência antes de realizar o "
                                 "registro na expedição."));
    GerarErroFmt(QStringLiteral("Operação inválida!\rStatus do Volume inválido para a Expedição (%d)."), status);
}

// The stock unit of the registration: the status change decides (a conditional update from 6
// or 102, whose row count is checked), then every lot line moves from its bucket into the
// expedition stock with its movement row, the reservations follow, the history and the order
// status are written. All of it or nothing.
void TSaidaVolume::moverEstoqueParaExpedicao(int cdUsuario)
{
    UnidadeTransacao unidade;
    if (dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryMarcarEmExpedicao(), Codigo)) == 0) {
        const RowSet atual = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryStatus(), Codigo));
        if (atual.Vazio())
            GerarErro(QStringLiteral("Código do Volume não encontrado!"));
        recusarRegistro(int(atual.Inteiro(0, QStringLiteral("cdVolumeStatus"))));
    }
    const RowSet lotes = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryListarLotes(), Codigo));
    const QString numero = QStringLiteral("%1").arg(Codigo, 10);
    for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
        TMovimentacao m;
        m.CodigoUsuario = cdUsuario;
        m.CodigoLote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
        m.Tipo.Codigo = TMovimentacaoTipo::Interna;
        m.EstoqueOrigem.Codigo = int(lotes.Inteiro(i, QStringLiteral("cdEstoqueTipo")));
        m.EstoqueDestino.Codigo = TEstoqueTipo::Expedicao;
        m.CodigoEnderecoOrigem = int(lotes.Inteiro(i, QStringLiteral("cdEndereco")));
        m.QtdMovimentada = int(lotes.Inteiro(i, QStringLiteral("qtAtendida")));
        switch (m.EstoqueOrigem.Codigo) {
        case TEstoqueTipo::Espera: m.Origem = QStringLiteral("Área de Espera Vol: ") + numero; break;
        case TEstoqueTipo::CrossDocking: m.Origem = QStringLiteral("Cross Docking Vol: ") + numero; break;
        default:
            m.Origem = QStringLiteral("Endereço nº ") + lotes.Texto(i, QStringLiteral("nmEndereco")) + QStringLiteral(" Vol: ")
                       + numero;
        }
        m.Destino = QStringLiteral("Expedição");
        m.Salvar();
    }
    dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryReservasParaExpedicao(), Codigo));
    gravarHistoricoDoStatus(Codigo, TSaidaVolumeStatus::EmExpedicao, cdUsuario, QVariant());
    TSaida saida;
    saida.Codigo = vlCodigoSaida;
    saida.AtualizarStatus();
    unidade.Confirmar();
}

// A volume once registered in expedition (a history row of status 7, whatever its status now)
// gives its goods back: each lot line leaves the expedition stock with an exit movement
// ("Expedição" to "Cancelamento Vlm=" + code, towards the waiting area's location), which
// the suite's other programs read, and is added to the waiting area.
void TSaidaVolume::devolverEstoqueDaExpedicao(int cdUsuario)
{
    if (dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryRegistradoEmExpedicao(), Codigo)).Vazio())
        return;
    // Which lots have an expedition row was read before any is taken out: a bucket row that
    // reaches zero is deleted.
    const RowSet lotes = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryListarLotes(), Codigo));
    const int espera = TEndereco::CodigoPorNome(QStringLiteral("99999999"));
    for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
        const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
        const int quantidade = int(lotes.Inteiro(i, QStringLiteral("qtAtendida")));
        if (lotes.Inteiro(i, QStringLiteral("naExpedicao")) == 1) {
            TMovimentacao m;
            m.CodigoUsuario = cdUsuario;
            m.CodigoLote = lote;
            m.Tipo.Codigo = TMovimentacaoTipo::Saida;
            m.EstoqueOrigem.Codigo = TEstoqueTipo::Expedicao;
            m.EstoqueDestino.Codigo = TEstoqueTipo::Nenhum;
            m.CodigoEnderecoOrigem = int(lotes.Inteiro(i, QStringLiteral("cdEndereco")));
            m.CodigoEnderecoDestino = espera;
            m.Origem = QStringLiteral("Expedição");
            m.Destino = QStringLiteral("Cancelamento Vlm=%1").arg(Codigo);
            m.QtdMovimentada = quantidade;
            m.Salvar();
        }
        TEstoqueEspera::Salvar(lote, quantidade);
    }
}

void TSaidaVolume::RegistrarEmExpedicao(THistorico &pHistorico)
{
    // The status read with the code answers at once; the unit decides on the status it reads.
    if (vlCodigoStatus != TSaidaVolumeStatus::Conferido && vlCodigoStatus != TSaidaVolumeStatus::Reconferido)
        recusarRegistro(vlCodigoStatus);

    // A refusal of the database runs the whole unit once more, a second later; never inside a
    // caller's transaction, whose earlier work a new attempt could not redo.
    const bool podeRepetir = !dmPrincipal->EmTransacao();
    for (int tentativa = 1;; ++tentativa) {
        try {
            moverEstoqueParaExpedicao(pHistorico.CodigoUsuario);
            break;
        } catch (const ErroBanco &erro) {
            // Any refusal of the database gets a second attempt (a deadlock, a busy database, a
            // connection lost and opened again, a full disk freed meanwhile); the status refusals
            // are answers, not failures, and are never repeated.
            const bool ocupado = erro.Conflito(); // a deadlock or a busy database, as the dialect tells
            if (tentativa == 2 || !podeRepetir) {
                if (ocupado)
                    GerarErro(QStringLiteral("Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após alguns segundos."));
                GerarErro(QStringLiteral("Volume não registrado na expedição.\r\n") + erro.Texto());
            }
            RegistrarAvisoFmt(ocupado ? QStringLiteral("Conflito ao registrar o Volume %d na expedição (tentativa %d): %s")
                                      : QStringLiteral("Falha ao registrar o Volume %d na expedição (tentativa %d): %s"),
                              Codigo, tentativa, erro.Mensagem());
            QThread::msleep(EsperaNovaTentativaMs);
        }
    }

    QString falhaIntegracao;
    try {
        TSaida::IntegrarComERP(vlCodigoSaida);
    } catch (const ErroVexo &erro) {
        falhaIntegracao = erro.Mensagem();
    }

    for (int tentativa = 1;; ++tentativa) {
        try {
            salvarHistorico(pHistorico, Codigo, QStringLiteral("Expedição"));
            break;
        } catch (const ErroVexo &erro) {
            if (tentativa == 2)
                GerarErro(QStringLiteral("Volume registrado na expedição.\r\nErro: Histórico do volume. ") + erro.Mensagem());
            QThread::msleep(EsperaNovaTentativaMs);
        }
    }
    if (!falhaIntegracao.isEmpty())
        GerarErro(QStringLiteral("Erro: Integração com ERP. \r\n") + falhaIntegracao + QStringLiteral("\r\n")
                  + QStringLiteral("A Integração da Saída pode ser refeita no Módulo Expedição."));
}

void TSaidaVolume::RegistrarCarregamento(THistorico &pHistorico)
{
    UnidadeTransacao unidade;
    AlterarStatus(TSaidaVolumeStatus::Carregado, pHistorico);
    LimparConferencia();
    unidade.Confirmar();
}

void TSaidaVolume::RegistrarEntrega(THistorico &pHistorico)
{
    UnidadeTransacao unidade;
    AlterarStatus(TSaidaVolumeStatus::Entregue, pHistorico);
    LimparConferencia();
    unidade.Confirmar();
}

void TSaidaVolume::RegistrarEmTransito(THistorico &pHistorico)
{
    UnidadeTransacao unidade;
    if (const TCaixa *caixa = Caixa())
        TCaixa::RegistrarEmLoja(caixa->Codigo);
    ExcluirReservas();
    AlterarStatus(TSaidaVolumeStatus::EmTransito, pHistorico);
    LimparConferencia();
    unidade.Confirmar();
}

void TSaidaVolume::RegistrarCancelamento(THistorico &pHistorico, bool pValidarIntegracao)
{
    if (pValidarIntegracao && Saida() && Saida()->Integrada())
        GerarErro(QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já foi "
                                 "integrada com o ERP."));
    try {
        UnidadeTransacao unidade;
        vlStatus.reset();
        travarCarga();
        // Decided on the status read with the row locked: a registration of the same volume at
        // another workstation either finished before (7) or waits for this one (and then finds 11).
        if (dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryAtualizarStatus(), Codigo)).Vazio())
            GerarErro(QStringLiteral("Código do Volume não encontrado!"));
        const RowSet atual = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryStatus(), Codigo));
        const int status = int(atual.Inteiro(0, QStringLiteral("cdVolumeStatus")));
        vlCodigoStatus = status;
        if (status >= TSaidaVolumeStatus::Carregado && status <= TSaidaVolumeStatus::Cancelado) {
            const ErroVexo recusa = ErroVexo::DaClasse(NomeClasse(),
                                                       QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser "
                                                                      "cancelado.\r\n\r\nStatus Atual: ")
                                                           + atual.Texto(0, QStringLiteral("nmVolumeStatus")),
                                                       status);
            LogError(recusa.Mensagem());
            LancarRegistrado(recusa);
        }
        ExcluirReservas();
        devolverEstoqueDaExpedicao(pHistorico.CodigoUsuario);
        dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryZerarLotes(), Codigo));
        pHistorico.Observacao.clear();
        AlterarStatus(TSaidaVolumeStatus::Cancelado, pHistorico);
        dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryDesvincularCaixa(), Codigo));
        TConsulta carga = TdmSaidaVolume::qryDesvincularCarga();
        carga.Param(QStringLiteral("pCdSaida"), vlCodigoSaida);
        dmPrincipal->Executar(carga);
        LimparConferencia();
        dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryAtualizarQuantidadesAtendidas(), Codigo));
        unidade.Confirmar();
    } catch (const ErroBanco &erro) {
        GerarErro(QStringLiteral("Volume não cancelado.\r\n") + erro.Texto());
    }
    if (pValidarIntegracao) {
        try {
            TSaida::IntegrarComERP(vlCodigoSaida);
        } catch (const ErroVexo &erro) {
            // The cancellation is committed: say so, and that the release can be redone.
            GerarErro(QStringLiteral("Volume cancelado.\r\nErro: Integração com ERP. \r\n") + erro.Mensagem()
                      + QStringLiteral("\r\nA Integração da Saída pode ser refeita no Módulo Expedição."));
        }
    }
}

// The stages of a load (checking, loading, departure) lock the load's row first and then move
// its volumes. A cancellation takes the locks in the same order, the load of the volume's order
// before the volume: the stage that comes second waits, and then decides on what the first one
// left (a loaded volume is not cancelled; a load whose volumes changed is counted again).
void TSaidaVolume::travarCarga()
{
    // Read again once locked: the order may have changed loads while the lock was awaited.
    QVariant anterior;
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        const RowSet carga = dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryTravarCarga(), Codigo));
        const QVariant atual = carga.Vazio() ? QVariant() : carga.Valor(0, QStringLiteral("cdCarga"));
        if (atual.isNull() || (tentativa > 0 && atual.toLongLong() == anterior.toLongLong()))
            return;
        anterior = atual;
    }
}

void TSaidaVolume::ExcluirReservas()
{
    TEstoqueReserva::ExcluirVolume(Codigo);
}

void TSaidaVolume::LimparConferencia()
{
    dmPrincipal->Executar(comVolume(TdmSaidaVolume::qryLimparConferencia(), Codigo));
}

void TSaidaVolume::LimparConferenciaSecundaria(qint64 pCodigoVolume)
{
    try {
        TConsulta c(QStringLiteral("LimparConferencia"),
                    QStringLiteral("DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"), TConexao::Secundaria);
        c.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
        dmPrincipal->Executar(c);
    } catch (const std::exception &) {
    }
}

RowSet TSaidaVolume::RelatorioStatus(const QString &pData, const QString &pSaida, const QString &pTipoCaixa,
                                     const QString &pSetor, const QString &pRota)
{
    QDate dia;
    if (std::any_of(pData.cbegin(), pData.cend(), [](QChar c) { return c.isDigit(); }))
        dia = ConverterData(pData, QStringLiteral("Data da Saída"));
    // A code that is not a number is no filter, as a blank one.
    auto codigo = [](const QString &texto, qint64 nenhum) {
        bool ok = false;
        const qint64 valor = texto.trimmed().toLongLong(&ok);
        return ok ? valor : nenhum;
    };
    const qint64 saida = codigo(pSaida, 0), rota = codigo(pRota, 0), setor = codigo(pSetor, 0);
    const qint64 tipoCaixa = codigo(pTipoCaixa, -1);
    TConsulta consulta =
        TdmSaidaVolume::qryRelatorioStatus(saida != 0, dia.isValid(), rota != 0, setor != 0, tipoCaixa != -1);
    if (saida != 0)
        consulta.Param(QStringLiteral("pCdSaida"), saida);
    if (dia.isValid())
        consulta.Param(QStringLiteral("pDtSaidaInicial"), dia.startOfDay())
            .Param(QStringLiteral("pDtSaidaFinal"), dia.addDays(1).startOfDay());
    if (rota != 0)
        consulta.Param(QStringLiteral("pCdRota"), rota);
    if (setor != 0)
        consulta.Param(QStringLiteral("pCdEnderecoSetor"), setor);
    if (tipoCaixa != -1)
        consulta.Param(QStringLiteral("pCdCaixaTipo"), tipoCaixa);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TSaidaVolume::ListarItens()
{
    return dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryListarItens(), Codigo));
}

RowSet TSaidaVolume::ListarLacres()
{
    return dmPrincipal->Abrir(comVolume(TdmSaidaVolume::qryListarLacres(), Codigo));
}

RowSet TSaidaVolume::ListarHistorico()
{
    return THistorico::Pesquisar(FuncaoHistorico, Codigo);
}

RowSet TSaidaVolume::RelatorioAnaliseUsuario(int pCdUsuario, const QString &pDataInicial, const QString &pDataFinal)
{
    // An open side is a day before or after any registration: the index of the history's
    // statuses and times serves every search alike.
    auto data = [](const QString &texto, const QString &nome, const QDate &aberta) {
        const bool semDigitos = std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
        return semDigitos ? aberta : ConverterData(texto, nome);
    };
    const QDate inicio = data(pDataInicial, QStringLiteral("Data Inicial"), QDate(1900, 1, 1));
    const QDate fim = data(pDataFinal, QStringLiteral("Data Final"), QDate(2999, 12, 31));
    TConsulta consulta = TdmSaidaVolume::QryRelatorioAnaliseUsuario();
    consulta.Param(QStringLiteral("pCdUsuario"), pCdUsuario)
        .Param(QStringLiteral("pDataInicial"), inicio.startOfDay())
        .Param(QStringLiteral("pDataFinal"), fim.addDays(1).startOfDay());
    return dmPrincipal->Abrir(consulta);
}
