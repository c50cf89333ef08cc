/*
 * Reads, lists, saves, deletes and steps loads through checking, loading, departure and delivery.
 * Each public write path opens a UnidadeTransacao, and for an existing load re-reads its status
 * with AtualizarStatus inside it before deciding, committing only at the end. A refusal thrown
 * midway therefore rolls back what that unit began, while nested calls such as alterarStatus join
 * the open transaction instead of committing on their own. Orders change stage one at a time
 * through TSaida in registrarStatusSaidas, and each write ends with an audit row through
 * THistorico. Route, driver and truck are kept as codes and read lazily into owned objects;
 * statements come from the TdmCarga factories, most with the load code bound by comCarga.
 */
#include "loads/carga.h"

#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "loads/dmcarga.h"
#include "log/errovexo.h"
#include "outbound/saida.h"
#include "transport/caminhao.h"
#include "transport/caminhaostatus.h"
#include "transport/dadoscliente.h"
#include "transport/motorista.h"
#include "transport/motoristastatus.h"
#include "transport/rota.h"
#include "transport/rotastatus.h"
#include "transport/transportadora.h"
#include "util/datas.h"

#include <cstdlib>
#include <numeric>

namespace {

// Takes the statement by value and hands it back with pCdCarga bound, so a call can wrap a
// TdmCarga factory directly and keep binding further parameters on the result.
TConsulta comCarga(TConsulta consulta, int carga)
{
    consulta.Param(QStringLiteral("pCdCarga"), carga);
    return consulta;
}

// The codes of the ticked rows (Ativo = 1) of a list the windows pass in.
QList<qint64> marcados(const RowSet &linhas, const QString &coluna)
{
    QList<qint64> codigos;
    // A list with no columns yields no codes at once, before any Ativo lookup is tried on it.
    if (linhas.QuantidadeColunas() == 0)
        return codigos;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        // Only a row whose Ativo is exactly 1 counts; 0 or any other value leaves it out, and the
        // order of the codes follows the rows.
        if (linhas.Inteiro(i, QStringLiteral("Ativo")) == 1)
            codigos.append(linhas.Inteiro(i, coluna));
    }
    return codigos;
}

} // namespace

// Empty unless a test sets them; every call site checks before invoking, so normal runs skip them.
std::function<void(int)> TCarga::AposLerStatus;
std::function<void(int)> TCarga::AposContar;

TCarga::TCarga() = default;
TCarga::~TCarga() = default;

const TRota *TCarga::Rota()
{
    // Read on the first call only and cached; a later change of vlCodigoRota through DefinirRota
    // replaces the cache, so the pointer stays owned by the load and is valid until the next
    // DefinirRota or the load's destruction.
    if (!vlRota)
        vlRota = TRota::PegarRota(vlCodigoRota);
    return vlRota.get();
}

const TMotorista *TCarga::Motorista()
{
    if (!vlMotorista)
        vlMotorista = TMotorista::PegarMotorista(vlCodigoMotorista);
    return vlMotorista.get();
}

const TCaminhao *TCarga::Caminhao()
{
    if (!vlCaminhao)
        vlCaminhao = TCaminhao::PegarCaminhao(vlCodigoCaminhao);
    return vlCaminhao.get();
}

void TCarga::DefinirRota(std::unique_ptr<TRota> rota)
{
    // A null route sets the code to 0 and empties the cache, so a later Rota() reads code 0.
    vlCodigoRota = rota ? rota->Codigo : 0;
    vlRota = std::move(rota);
}

void TCarga::DefinirMotorista(std::unique_ptr<TMotorista> motorista)
{
    vlCodigoMotorista = motorista ? motorista->Codigo : 0;
    vlMotorista = std::move(motorista);
}

void TCarga::DefinirCaminhao(std::unique_ptr<TCaminhao> caminhao)
{
    vlCodigoCaminhao = caminhao ? caminhao->Codigo : 0;
    vlCaminhao = std::move(caminhao);
}

std::unique_ptr<TCarga> TCarga::PegarCarga(int pCodigo)
{
    const RowSet l = dmPrincipal->Abrir(comCarga(TdmCarga::qryPegar(), pCodigo));
    // recusar never returns, so row 0 below is only read when the statement found the load.
    if (l.Vazio())
        recusar(QStringLiteral("Código da Carga não encontrado!"));
    auto carga = std::make_unique<TCarga>();
    carga->Codigo = int(l.Inteiro(0, QStringLiteral("cdCarga")));
    carga->DataInicial = l.DataHora(0, QStringLiteral("dtInicial"));
    carga->DataFinal = l.DataHora(0, QStringLiteral("dtFinal"));
    carga->DataExpedicao = l.DataHora(0, QStringLiteral("dtExpedicao"));
    carga->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdCargaStatus")));
    carga->Status.Nome = l.Texto(0, QStringLiteral("nmCargaStatus"));
    carga->vlCodigoRota = int(l.Inteiro(0, QStringLiteral("cdRota")));
    carga->vlCodigoMotorista = int(l.Inteiro(0, QStringLiteral("cdMotorista")));
    carga->vlCodigoCaminhao = int(l.Inteiro(0, QStringLiteral("cdCaminhao")));
    carga->VolumeCaminhao = l.Inteiro(0, QStringLiteral("VolumeCaminhao"));
    carga->CapacidadeCaminhao = l.Inteiro(0, QStringLiteral("CapacidadeCaminhao"));
    carga->VolumeCarga = l.Inteiro(0, QStringLiteral("VolumeCarga"));
    carga->PesoCarga = l.Inteiro(0, QStringLiteral("PesoCarga"));
    return carga;
}

void TCarga::AtualizarStatus()
{
    // Joins the caller's transaction when one is open, so the row lock taken by the read lasts
    // until the caller commits; on its own it commits right after the read.
    UnidadeTransacao unidade;
    const RowSet l = dmPrincipal->Abrir(comCarga(TdmCarga::qryAtualizarStatus(), Codigo));
    if (l.Vazio())
        GerarErro(QStringLiteral("Código da Carga não encontrado!"));
    // Confirmar before copying the status: the copy only needs the rows already in hand, and a
    // stand-alone read should not keep the lock longer than the read.
    unidade.Confirmar();
    Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdCargaStatus")));
    Status.Nome = l.Texto(0, QStringLiteral("nmCargaStatus"));
}

void TCarga::lerStatusParaEtapa()
{
    // Every stage reads its status through here, so the test hook runs at one fixed point after
    // the locked read and before the stage decides.
    AtualizarStatus();
    if (AposLerStatus)
        AposLerStatus(Codigo);
}

RowSet TCarga::ListarSaidas()
{
    TConsulta consulta = comCarga(TdmCarga::qryListarSaidas(), Codigo);
    // The flag is bound as 1 or 0 from ExibirDadosCliente; the same pattern repeats in every
    // customer-showing list below.
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

void TCarga::filtrarCargas(TConsulta &consulta, QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista,
                           QString pCaminhao, QString pPlaca, QString pTransportadora, bool pSomenteCodigos)
{
    // Each filter is trimmed and a blank becomes "%", the pattern that matches any value.
    for (QString *texto : {&pCodigo, &pData, &pCodigoRota, &pMotorista, &pCaminhao, &pPlaca, &pTransportadora}) {
        *texto = texto->trimmed();
        if (texto->isEmpty())
            *texto = QStringLiteral("%");
    }
    // A given load is found whatever its dates.
    if (pCodigo != QLatin1String("%"))
        pData = QStringLiteral("%");
    QDate data;
    // With the code given, pData was just set to "%", so the date is never parsed and data stays
    // invalid.
    if (pData != QLatin1String("%")) {
        try {
            data = ConverterData(pData, QStringLiteral("Data"));
        } catch (const ErroVexo &) {
            // Any ErroVexo from the conversion becomes the single user message, whatever the
            // conversion reported.
            recusar(QStringLiteral("Data inválida!"));
        }
    }
    // Name filters become "contains" patterns: "Silva" turns into "%Silva%", while "%" stays "%"
    // rather than "%%%".
    auto contem = [](const QString &texto) { return texto == QLatin1String("%") ? texto : QLatin1Char('%') + texto + QLatin1Char('%'); };
    // Driver, truck and carrier are each bound twice, as the raw pattern for the code and wrapped
    // for the name; pPorNome tells the statement whether the name match applies, 0 when
    // pSomenteCodigos asks for codes alone.
    consulta.Param(QStringLiteral("pCdCarga"), pCodigo)
        .Param(QStringLiteral("pCdRota"), pCodigoRota)
        .Param(QStringLiteral("pPlaca"), contem(pPlaca))
        .Param(QStringLiteral("pMotorista"), pMotorista)
        .Param(QStringLiteral("pNomeMotorista"), contem(pMotorista))
        .Param(QStringLiteral("pCaminhao"), pCaminhao)
        .Param(QStringLiteral("pNomeCaminhao"), contem(pCaminhao))
        .Param(QStringLiteral("pTransportadora"), pTransportadora)
        .Param(QStringLiteral("pNomeTransportadora"), contem(pTransportadora))
        .Param(QStringLiteral("pPorNome"), pSomenteCodigos ? 0 : 1)
        .Param(QStringLiteral("pComData"), data.isValid() ? 1 : 0)
        .Param(QStringLiteral("pData"), (data.isValid() ? data : QDate(1900, 1, 1)).startOfDay());
}

RowSet TCarga::Pesquisar(QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista, QString pCaminhao,
                         QString pPlaca, QString pTransportadora, int pCdStatus, bool pSomenteCodigos)
{
    TConsulta consulta = TdmCarga::qryPesquisar();
    // The filter texts are passed by value, so trimming and "%" substitution inside filtrarCargas
    // leave the caller's strings untouched.
    filtrarCargas(consulta, pCodigo, pData, pCodigoRota, pMotorista, pCaminhao, pPlaca, pTransportadora, pSomenteCodigos);
    consulta.Param(QStringLiteral("pCdStatus"), pCdStatus);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::RelatorioCargaStatus(QString pCodigo, QString pData, QString pTransportadora, QString pPlaca, QString pCaminhao,
                                    QString pMotorista, QString pCodigoRota, bool pSomenteCodigos)
{
    TConsulta consulta = TdmCarga::qryRelatorioCargaStatus();
    filtrarCargas(consulta, pCodigo, pData, pCodigoRota, pMotorista, pCaminhao, pPlaca, pTransportadora, pSomenteCodigos);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::ListarClientes(QString pAtivo)
{
    pAtivo = pAtivo.trimmed();
    TConsulta consulta = comCarga(TdmCarga::qryListarClientes(), Codigo);
    // pAtivo "1" keeps only the customers with orders in the load; blank, after trimming, becomes
    // "%" and keeps the route's customers as well.
    consulta.Param(QStringLiteral("pCdRota"), vlCodigoRota).Param(QStringLiteral("pAtivo"), pAtivo.isEmpty() ? QStringLiteral("%") : pAtivo);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::RegistroManifesto()
{
    // Motorista() is dereferenced without a check, while a driver without a carrier only leaves
    // nmTransportadora empty.
    const TMotorista *motorista = Motorista();
    const TTransportadora *transportadora = motorista->Transportadora();
    const QList<QPair<QString, QVariant>> campos = {
        {QStringLiteral("cdCarga"), Codigo},
        {QStringLiteral("cdRota"), vlCodigoRota},
        {QStringLiteral("nmRota"), Rota()->Nome},
        {QStringLiteral("nmTransportadora"), transportadora ? transportadora->Nome : QString()},
        {QStringLiteral("nmMotorista"), motorista->Nome},
        {QStringLiteral("nmCaminhao"), Caminhao()->Nome},
        {QStringLiteral("Placa"), Caminhao()->Placa},
        {QStringLiteral("dtInicial"), DataInicial},
        {QStringLiteral("dtFinal"), DataFinal},
        {QStringLiteral("VolumeCarga"), double(VolumeCarga) / 1000000.0},
        {QStringLiteral("PesoCarga"), double(PesoCarga) / 1000.0},
    };
    RowSet registro;
    QList<QVariant> valores;
    // Each column takes its type from its value's metaType, and all values go into one row in the
    // order of campos.
    for (const auto &[nome, valor] : campos) {
        registro.AdicionarColuna({nome, valor.metaType()});
        valores.append(valor);
    }
    registro.AdicionarLinha(valores);
    return registro;
}

RowSet TCarga::ListarSetores()
{
    return dmPrincipal->Abrir(comCarga(TdmCarga::qryListarSetores(), Codigo));
}

RowSet TCarga::ListarTiposSaida()
{
    return dmPrincipal->Abrir(comCarga(TdmCarga::qryListarTipos(), Codigo));
}

RowSet TCarga::AcompanharCarregamento()
{
    return dmPrincipal->Abrir(TdmCarga::qryAcompanharCarregamento());
}

RowSet TCarga::AcompanharCarregamentoRota(int pCdRota)
{
    TConsulta consulta = TdmCarga::qryAcompanharCarregamentoRota();
    consulta.Param(QStringLiteral("pCdRota"), pCdRota);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::AcompanharCarregamentoCarga(int pCdCarga)
{
    TConsulta consulta = comCarga(TdmCarga::qryAcompanharCarregamentoCarga(), pCdCarga);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::AcompanharCarregamentoCliente(int pCdCliente, int pCdCarga)
{
    TConsulta consulta = comCarga(TdmCarga::qryAcompanharCarregamentoCliente(), pCdCarga);
    consulta.Param(QStringLiteral("pCdCliente"), pCdCliente);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::AcompanharCarregamentoSaida(qint64 pCdSaida)
{
    TConsulta consulta = TdmCarga::qryAcompanharCarregamentoSaida();
    consulta.Param(QStringLiteral("pCdSaida"), pCdSaida);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::ListarClientesRegistroEntrega()
{
    TConsulta consulta = comCarga(TdmCarga::qryListarClientesRegistroEntrega(), Codigo);
    consulta.Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

RowSet TCarga::FiltrarSaidas(const RowSet &pTipos, const RowSet &pSetores, const RowSet &pClientes)
{
    const QList<qint64> clientes = marcados(pClientes, QStringLiteral("cdCliente"));
    // Only the customers are required; empty type or sector lists pass through with a count of 0.
    if (clientes.isEmpty())
        GerarErro(QStringLiteral("Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as Saídas."));
    const QList<qint64> tipos = marcados(pTipos, QStringLiteral("cdSaidaTipo"));
    const QList<qint64> setores = marcados(pSetores, QStringLiteral("cdEnderecoSetor"));
    // The statement is built for the three counts, and ligar then binds one parameter per code:
    // customers 10 and 42 become pCliente0 = 10 and pCliente1 = 42.
    TConsulta consulta = comCarga(TdmCarga::qryFiltrarSaidas(int(clientes.size()), int(tipos.size()), int(setores.size())), Codigo);
    auto ligar = [&consulta](const char *nome, const QList<qint64> &codigos) {
        for (qsizetype i = 0; i < codigos.size(); ++i)
            consulta.Param(QStringLiteral("p%1%2").arg(QString::fromLatin1(nome)).arg(i), codigos.at(i));
    };
    ligar("Cliente", clientes);
    ligar("Tipo", tipos);
    ligar("Setor", setores);
    // The whole of the last day: an order of its afternoon is in the window too.
    consulta.Param(QStringLiteral("pDtInicial"), DataInicial.date().startOfDay())
        .Param(QStringLiteral("pDtFinal"), DataFinal.date().addDays(1).startOfDay())
        .Param(QStringLiteral("pExibirCliente"), ExibirDadosCliente() ? 1 : 0);
    return dmPrincipal->Abrir(consulta);
}

void TCarga::recusar(const QString &texto)
{
    // Only the logged copy has its "\r" breaks turned to blanks; the raised message keeps them for
    // the dialog.
    RegistrarErro(QString(texto).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    LancarRegistrado(ErroVexo(texto));
}

void TCarga::recusarTransporte(const QString &titulo, const QString &detalhe, const QString &registro, int contextoAjuda)
{
    // The log gets title and detail on one line; the raised text adds the "Selecione ..." hint and
    // carries the help context so the window can point at the field.
    RegistrarErro(titulo + QLatin1Char(' ') + detalhe);
    LancarRegistrado(ErroVexo(titulo + QLatin1Char('\r') + detalhe
                                  + QStringLiteral(" Selecione %1 para continuar o cadastro.").arg(registro),
                              contextoAjuda));
}

void TCarga::validarTransporte(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao)
{
    // Each record read, and refused when missing or inactive, with the help context of its field.
    auto validar = [](auto pegar, auto inativo, int contexto, const QString &faltando, const QString &semRegistro,
                      const QString &invalido, const QString &inativado, const QString &outro) {
        // The record type is whatever the getter returns, here the owning pointer of each entity.
        decltype(pegar()) registro;
        try {
            registro = pegar();
        } catch (const ErroVexo &) {
            // A getter that fails with ErroVexo is reported as a missing record; recusarTransporte
            // never returns, so the status test below only runs on a record that was read.
            recusarTransporte(faltando, semRegistro, outro, contexto);
        }
        if (inativo(*registro))
            recusarTransporte(invalido, inativado, outro, contexto);
        return registro;
    };
    // Route, driver and truck are checked in that order, and the first one that fails is the one
    // refused.
    auto rota = validar([&] { return TRota::PegarRota(pCodigoRota); },
                        [](const TRota &r) { return r.Status.Codigo == TRotaStatus::Inativa; }, ContextoRota,
                        QStringLiteral("Rota não encontrada!"), QStringLiteral("A Rota selecionada não existe ou foi excluída."),
                        QStringLiteral("Rota inválida!"), QStringLiteral("A Rota selecionada foi inativada."), QStringLiteral("outra Rota"));
    auto motorista = validar([&] { return TMotorista::PegarMotorista(pCodigoMotorista); },
                             [](const TMotorista &m) { return m.Status.Codigo == TMotoristaStatus::Inativo; }, ContextoMotorista,
                             QStringLiteral("Motorista não encontrado!"),
                             QStringLiteral("O Motorista selecionado não existe ou foi excluído."), QStringLiteral("Motorista inválido!"),
                             QStringLiteral("O Motorista selecionado foi inativado."), QStringLiteral("outro Motorista"));
    auto caminhao = validar([&] { return TCaminhao::PegarCaminhao(pCodigoCaminhao); },
                            [](const TCaminhao &c) { return c.Status.Codigo == TCaminhaoStatus::Inativo; }, ContextoCaminhao,
                            QStringLiteral("Caminhão não encontrado!"),
                            QStringLiteral("O Caminhão selecionado não existe ou foi excluído."), QStringLiteral("Caminhão inválido!"),
                            QStringLiteral("O Caminhão selecionado foi inativado."), QStringLiteral("outro Caminhão"));
    // The records are stored only after all three passed, so a refusal leaves the load's transport
    // as it was.
    DefinirRota(std::move(rota));
    DefinirMotorista(std::move(motorista));
    DefinirCaminhao(std::move(caminhao));
}

void TCarga::Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const RowSet &pTipos, const RowSet &pSetores,
                    const RowSet &pClientes, const RowSet &pSaidas, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Salvando Carga %d (Rota=%d, Motorista=%d, Caminhão=%d)."), Codigo, pCodigoRota,
                     pCodigoMotorista, pCodigoCaminhao);
    validarTransporte(pCodigoRota, pCodigoMotorista, pCodigoCaminhao);
    const int codigoAnterior = Codigo;
    // Codigo 0 marks a new load, so the audit text is chosen before salvarUmaVez gives it a code.
    pHistorico.Observacao = Codigo ? QStringLiteral("Alteração do Cadastro da Carga") : QStringLiteral("Cadastro de nova Carga");
    // Taken once, before the loop: a retry only makes sense when this save's own unit rolled back
    // its work.
    const bool transacaoPropria = !dmPrincipal->EmTransacao();
    for (int tentativa = 1;; ++tentativa) {
        try {
            salvarUmaVez(pCodigoRota, pCodigoMotorista, pCodigoCaminhao, pTipos, pSetores, pClientes, pSaidas, pHistorico);
            break;
        } catch (const ErroBanco &erro) {
            // Restored on every failure, so a new load goes back to code 0 and the retry asks for
            // a fresh code, and an existing one keeps its own.
            Codigo = codigoAnterior;
            // A new load's code taken by another workstation saving at the same moment: the whole
            // save runs again and takes the next code.
            if (codigoAnterior == 0 && transacaoPropria && tentativa < 5 && dmPrincipal->dialeto().EhChaveDuplicada(erro.Erro())) {
                RegistrarAvisoFmt(QStringLiteral("Código de Carga já usado por outra estação; nova tentativa (%d)."), tentativa);
                continue;
            }
            GerarErroFmt(QStringLiteral("Erro ao salvar Carga: %s"), erro.Mensagem());
        } catch (const ErroVexo &erro) {
            Codigo = codigoAnterior;
            GerarErroFmt(QStringLiteral("Erro ao salvar Carga: %s"), erro.Mensagem());
        }
    }
    RegistrarInfoFmt(QStringLiteral("Carga %d salva com sucesso."), Codigo);
}

void TCarga::salvarUmaVez(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const RowSet &pTipos,
                          const RowSet &pSetores, const RowSet &pClientes, const RowSet &pSaidas, THistorico &pHistorico)
{
    UnidadeTransacao unidade;
    const bool nova = Codigo == 0;
    if (nova) {
        // The next code is read inside the transaction, so a collision with another workstation
        // shows up as a duplicate key on the insert and sends Salvar into its retry.
        Codigo = int(dmPrincipal->Abrir(TdmCarga::qryProximoCodigo()).Inteiro(0, QStringLiteral("cdCarga")));
    } else {
        // Read again here: another workstation may have loaded it since this one opened it.
        AtualizarStatus();
        // A load already loaded or finished elsewhere is refused before anything is written; the
        // throw rolls back the unit.
        if (TCargaStatus::Fechada(Status.Codigo))
            throw ErroVexo(QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."));
    }
    TConsulta gravar = comCarga(nova ? TdmCarga::qryInserir() : TdmCarga::qryAlterar(), Codigo);
    gravar.Param(QStringLiteral("pCdRota"), pCodigoRota);
    gravar.Param(QStringLiteral("pCdMotorista"), pCodigoMotorista);
    gravar.Param(QStringLiteral("pCdCaminhao"), pCodigoCaminhao);
    // Both dates are stored at the start of their day, whatever time they held.
    gravar.Param(QStringLiteral("pDtInicial"), DataInicial.date().startOfDay());
    gravar.Param(QStringLiteral("pDtFinal"), DataFinal.date().startOfDay());
    dmPrincipal->Executar(gravar);
    // Read after the write so that Status holds the stored load's status on return, a new load
    // included.
    AtualizarStatus();
    salvarSelecao(QStringLiteral("tbCargaSaidaTipo"), QStringLiteral("cdSaidaTipo"), pTipos);
    salvarSelecao(QStringLiteral("tbCargaSetor"), QStringLiteral("cdEnderecoSetor"), pSetores);
    salvarSelecao(QStringLiteral("tbCargaCliente"), QStringLiteral("cdCliente"), pClientes);
    salvarSaidas(pSaidas);
    pHistorico.CodigoRegistro = Codigo;
    // A function code the caller already set is kept; only a zero takes FuncaoHistorico.
    if (pHistorico.CodigoFuncao == 0)
        pHistorico.CodigoFuncao = FuncaoHistorico;
    pHistorico.Salvar();
    unidade.Confirmar();
}

void TCarga::salvarSelecao(const QString &tabela, const QString &coluna, const RowSet &pLinhas)
{
    // All of the load's rows in the table go first, so an unticked entry drops out and the ticked
    // ones are written anew.
    dmPrincipal->Executar(comCarga(TdmCarga::qryLimparSelecao(tabela), Codigo));
    for (const qint64 codigo : marcados(pLinhas, coluna)) {
        TConsulta inserir = comCarga(TdmCarga::qryInserirSelecao(tabela, coluna), Codigo);
        inserir.Param(QStringLiteral("pCodigo"), codigo);
        dmPrincipal->Executar(inserir);
    }
}

void TCarga::salvarSaidas(const RowSet &pSaidas)
{
    // Clearing first frees the orders unticked since the last save; the refusal below then rolls
    // this back with the rest.
    dmPrincipal->Executar(comCarga(TdmCarga::qryLimparSaidas(), Codigo));
    const QList<qint64> saidas = marcados(pSaidas, QStringLiteral("cdSaida"));
    if (saidas.isEmpty())
        throw ErroVexo(QStringLiteral("Operação inválida!\rSelecione pelo menos 01 (um) pedido para fazer parte da Carga."));
    for (const qint64 saida : saidas) {
        TConsulta inserir = comCarga(TdmCarga::qryInserirSaida(), Codigo);
        inserir.Param(QStringLiteral("pCdSaida"), saida);
        // Two loads never share an order: the one that comes second finds it taken.
        if (dmPrincipal->Executar(inserir) == 0)
            throw ErroVexo(QStringLiteral("Operação inválida!\rA Saída %1 já faz parte de outra Carga ou não está mais em Expedição.")
                               .arg(saida));
    }
}

void TCarga::Excluir(int pCodigo, THistorico &pHistorico)
{
    RegistrarAvisoFmt(QStringLiteral("Excluindo Carga %d."), pCodigo);
    try {
        UnidadeTransacao unidade;
        // A local load with only its code set: the status read is all the deletion needs from it.
        TCarga carga;
        carga.Codigo = pCodigo;
        // Locks the row and reads the status inside this unit, so a stage finishing on another
        // workstation at the same time is seen.
        carga.lerStatusParaEtapa();
        if (carga.Status.Codigo == TCargaStatus::EmTransito || carga.Status.Codigo == TCargaStatus::Entregue) {
            recusar(QStringLiteral("Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser excluída."));
        }
        if (carga.Status.Codigo == TCargaStatus::Carregada)
            carga.registrarStatusSaidas(Etapa::Expedicao, pHistorico);
        // The orders leave the load, and its selection and checking rows go with it: otherwise
        // its orders could never be loaded again, and a new load given the same code would
        // inherit them.
        dmPrincipal->Executar(comCarga(TdmCarga::qryLimparSaidas(), pCodigo));
        for (const char *tabela : {"tbCargaSaidaTipo", "tbCargaSetor", "tbCargaCliente"})
            dmPrincipal->Executar(comCarga(TdmCarga::qryLimparSelecao(QString::fromLatin1(tabela)), pCodigo));
        dmPrincipal->Executar(comCarga(TdmCarga::qryLimparConferencia(), pCodigo));
        dmPrincipal->Executar(comCarga(TdmCarga::qryExcluir(), pCodigo));
        pHistorico.CodigoFuncao = FuncaoHistorico;
        pHistorico.CodigoRegistro = pCodigo;
        pHistorico.Observacao = QStringLiteral("Exclusão do Cadastro da Carga");
        pHistorico.Salvar();
        unidade.Confirmar();
        RegistrarInfoFmt(QStringLiteral("Carga %d excluída com sucesso."), pCodigo);
    } catch (const ErroVexo &erro) {
        RegistrarErro(erro.Mensagem());
        erro.MarcarRegistrado();
        throw;
    }
}

void TCarga::registrarStatusSaidas(Etapa etapa, THistorico &pHistorico)
{
    // Every order of the load, also one without a measured volume: its volumes move and its
    // stock leaves like the others'.
    const RowSet saidas = dmPrincipal->Abrir(comCarga(TdmCarga::qrySaidasDaCarga(), Codigo));
    for (int i = 0; i < saidas.QuantidadeLinhas(); ++i) {
        const std::unique_ptr<TSaida> saida = TSaida::PegarSaida(saidas.Inteiro(i, QStringLiteral("cdSaida")));
        // The three Etapa values each have a case, so every order of the load moves the same way.
        switch (etapa) {
        case Etapa::Expedicao: saida->RegistrarEmExpedicao(pHistorico); break;
        case Etapa::Carregamento: saida->RegistrarCarregamento(pHistorico); break;
        case Etapa::Transito: saida->RegistrarEmTransito(pHistorico); break;
        }
    }
}

void TCarga::alterarStatus(int pStatus, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Alterando status da Carga %d para %d."), Codigo, pStatus);
    try {
        UnidadeTransacao unidade;
        // The flag selects the statement variant for EmTransito, the only status that uses the
        // other form.
        TConsulta alterar = comCarga(TdmCarga::qryAlterarStatus(pStatus == TCargaStatus::EmTransito), Codigo);
        alterar.Param(QStringLiteral("pCdCargaStatus"), pStatus);
        dmPrincipal->Executar(alterar);
        static const char *const observacoes[] = {"Conferência da Carga inicializada", "Conferência da Carga finalizada",
                                                  "Carregamento da Carga inicializado", "Carregamento da Carga finalizado",
                                                  "Carga em trânsito", "Carga entregue"};
        // The observation index counts from EmConferencia: EmConferencia takes the first text,
        // Entregue the sixth; a status outside that range leaves the caller's Observacao as it
        // was.
        if (pStatus >= TCargaStatus::EmConferencia && pStatus <= TCargaStatus::Entregue)
            pHistorico.Observacao = QString::fromUtf8(observacoes[pStatus - TCargaStatus::EmConferencia]);
        pHistorico.CodigoFuncao = FuncaoHistorico;
        pHistorico.CodigoRegistro = Codigo;
        pHistorico.Salvar();
        // Called inside a stage's open transaction, this unit only joins it, and the commit waits
        // for the stage's own Confirmar.
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        GerarErroFmt(QStringLiteral("Erro ao alterar status da Carga %d: %s"), Codigo, erro.Mensagem());
    }
    RegistrarInfoFmt(QStringLiteral("Status da Carga %d alterado para %d com sucesso."), Codigo, pStatus);
}

RowSet TCarga::ListarContagem(bool pPorSaida)
{
    // "1" keeps only customers with orders in the load, the same set a per-customer count covers.
    return pPorSaida ? ListarSaidas() : ListarClientes(QStringLiteral("1"));
}

void TCarga::RegistrarConferencia(int pStatus, THistorico &pHistorico, const TContagemConferencia *pContagem)
{
    RegistrarInfoFmt(QStringLiteral("Registrando conferência da Carga %d, status alvo = %d."), Codigo, pStatus);
    try {
        // An unknown target status is refused before any transaction or status read.
        if (pStatus != TCargaStatus::Conferida && pStatus != TCargaStatus::Carregada)
            throw ErroVexo(QStringLiteral("Operação inválida!\rStatus de conferência %1 desconhecido.").arg(pStatus));
        UnidadeTransacao unidade;
        lerStatusParaEtapa();
        // Checking cannot finish once loading has begun; loading itself may still finish from
        // EmCarregamento.
        if (pStatus == TCargaStatus::Conferida && Status.Codigo == TCargaStatus::EmCarregamento)
            throw ErroVexo(QStringLiteral("Operação não permitida!\rEsta Carga já está sendo Carregada!"));
        if (TCargaStatus::Fechada(Status.Codigo))
            throw ErroVexo(QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."));
        if (pContagem) {
            // The count is taken again from the same list the person used, inside the locked
            // transaction, so volumes changed since that list was read are caught before anything
            // moves.
            const TContagemConferencia atual = TContagemConferencia::DaLista(ListarContagem(pContagem->PorSaida), pContagem->PorSaida);
            const QStringList diferencas = pContagem->Diferencas(atual);
            if (!diferencas.isEmpty())
                throw ErroVexo(QStringLiteral("Operação não permitida!\rOs volumes da Carga mudaram desde que a lista foi lida: "
                                              "%1.\rInforme novamente as quantidades.")
                                   .arg(diferencas.join(QStringLiteral("; "))));
            const QList<qint64> volumes = atual.Volumes.values();
            // The sum of all counted volumes; zero refuses the finish even when nothing changed.
            if (std::accumulate(volumes.begin(), volumes.end(), qint64(0)) == 0)
                throw ErroVexo(QStringLiteral("Operação não permitida!\rA Carga não tem volumes para conferir."));
            if (AposContar)
                AposContar(Codigo);
        }
        // Only the loading finish moves the orders' volumes and freezes the volume and weight
        // measures on the load.
        if (pStatus == TCargaStatus::Carregada) {
            registrarStatusSaidas(Etapa::Carregamento, pHistorico);
            dmPrincipal->Executar(comCarga(TdmCarga::qryRegistrarVolumePeso(), Codigo));
        }
        // The checking rows are cleared for both target statuses before the status changes.
        dmPrincipal->Executar(comCarga(TdmCarga::qryLimparConferencia(), Codigo));
        alterarStatus(pStatus, pHistorico);
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        // Any ErroVexo from the checks or the writes reaches here after the unit has rolled back,
        // and is raised again with the load code in front.
        GerarErroFmt(QStringLiteral("Erro ao registrar conferência da Carga %d: %s"), Codigo, erro.Mensagem());
    }
    RegistrarInfoFmt(QStringLiteral("Conferência da Carga %d registrada com sucesso (status=%d)."), Codigo, pStatus);
}

void TCarga::RegistrarSaida(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Registrando saída da Carga %d."), Codigo);
    try {
        UnidadeTransacao unidade;
        lerStatusParaEtapa();
        // A load already in transit or delivered is refused; any earlier status may depart.
        if (Status.Codigo == TCargaStatus::EmTransito || Status.Codigo == TCargaStatus::Entregue)
            throw ErroVexo(QStringLiteral("Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário."));
        // Orders move to transit before the load's own status, both inside this unit.
        registrarStatusSaidas(Etapa::Transito, pHistorico);
        alterarStatus(TCargaStatus::EmTransito, pHistorico);
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        GerarErroFmt(QStringLiteral("Erro ao registrar saída da Carga %d: %s"), Codigo, erro.Mensagem());
    }
    RegistrarInfoFmt(QStringLiteral("Saída da Carga %d registrada com sucesso."), Codigo);
}

void TCarga::RegistrarEntrega(const RowSet &pClientes, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Registrando entrega da Carga %d."), Codigo);
    try {
        UnidadeTransacao unidade;
        lerStatusParaEtapa();
        // Only a load already delivered is refused here; the status is not required to be in
        // transit.
        if (Status.Codigo == TCargaStatus::Entregue)
            throw ErroVexo(QStringLiteral("Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário."));
        const RowSet saidas = dmPrincipal->Abrir(comCarga(TdmCarga::qrySaidasDaCarga(), Codigo));
        for (int i = 0; i < saidas.QuantidadeLinhas(); ++i) {
            const std::unique_ptr<TSaida> saida = TSaida::PegarSaida(saidas.Inteiro(i, QStringLiteral("cdSaida")));
            // The customer by the order's own code: hidden customer data read it negative.
            const int cliente = std::abs(saida->CodigoCliente);
            // Every order's customer must be in the list; one missing customer refuses the whole
            // delivery and rolls back the orders already done.
            const int linha = pClientes.Localizar(QStringLiteral("cdCliente"), cliente);
            if (linha < 0)
                throw ErroVexo(QStringLiteral("Operação inválida!\rO Cliente %1 da Saída %2 não está na lista de entrega da Carga.")
                                   .arg(cliente)
                                   .arg(saida->Codigo));
            // Each order's audit row takes its customer's delivery moment from the list's
            // DtEntrega.
            pHistorico.DataHora = pClientes.DataHora(linha, QStringLiteral("DtEntrega"));
            saida->RegistrarEntrega(pHistorico);
        }
        // The load's own audit row takes the database's time.
        pHistorico.DataHora = QDateTime();
        alterarStatus(TCargaStatus::Entregue, pHistorico);
        unidade.Confirmar();
    } catch (const ErroVexo &erro) {
        RegistrarErro(erro.Mensagem());
        // The error is logged here and raised again with the class name, marked as logged so it is
        // not logged a second time.
        LancarRegistrado(ErroVexo::DaClasse(NomeClasse(), erro.Mensagem()));
    }
    RegistrarInfoFmt(QStringLiteral("Entrega da Carga %d registrada com sucesso."), Codigo);
}
