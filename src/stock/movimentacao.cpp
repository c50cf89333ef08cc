/*
 * Records one lot movement. Salvar opens a transaction unit and looks up the waiting-area location
 * when the movement needs it. It then adjusts the stock buckets through atualizarEstoques, reads
 * each side's resulting quantity through quantidadeFinal, inserts the movement row and confirms. A
 * database error is wrapped with the lot and type, logged and raised again; any other
 * std::exception is raised through GerarErroFmt with the same message.
 */
#include "stock/movimentacao.h"

#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "log/errovexo.h"
#include "stock/baldeestoque.h"
#include "stock/dmestoque.h"
#include "stock/endereco.h"
#include "stock/estoquereserva.h"

namespace {

// The name of the waiting-area location, which Salvar looks up by name.
const QString enderecoDaEspera = QStringLiteral("99999999");

// The buckets kept by lot alone (waiting area, cross-docking, expedition) change by q; false for
// any other stock code.
bool alterarBaldeDoLote(int estoque, int lote, qint64 q)
{
    switch (estoque) {
    case TEstoqueTipo::Espera: TEstoqueEspera::Salvar(lote, q); return true;
    case TEstoqueTipo::CrossDocking: TEstoqueCrossDocking::Salvar(lote, q); return true;
    case TEstoqueTipo::Expedicao: TEstoqueExpedicao::Salvar(lote, q); return true;
    default: return false;
    }
}

} // namespace

void TMovimentacao::Salvar()
{
    RegistrarInfoFmt(QStringLiteral("Salvando movimentação: Lote=%d, Tipo=%d, Origem=%d->Destino=%d, Qtd=%d."), CodigoLote,
                     Tipo.Codigo, EstoqueOrigem.Codigo, EstoqueDestino.Codigo, QtdMovimentada);
    try {
        UnidadeTransacao unidade;
        // The waiting area has a location of its own; movements without an origin location need it.
        int espera = 0;
        if (CodigoEnderecoOrigem == 0)
            espera = TEndereco::PegarEndereco(0, enderecoDaEspera)->Codigo;
        else if (EstoqueOrigem.Codigo == TEstoqueTipo::Separacao)
            espera = TEndereco::CodigoPorNome(enderecoDaEspera);
        // The buckets change before the final quantities are read, so QtdFinalOrigem and
        // QtdFinalDestino hold the amounts after the move. For example, moving 20 out of a waiting
        // area holding 50 of the lot records 30.
        atualizarEstoques(espera);

        QtdFinalOrigem = quantidadeFinal(EstoqueOrigem.Codigo, CodigoEnderecoOrigem, espera, true);
        QtdFinalDestino = quantidadeFinal(EstoqueDestino.Codigo, CodigoEnderecoDestino, espera, false);
        TConsulta inserir = TdmMovimentacao::qryInserir();
        // A location code of 0 is sent as SQL NULL rather than the number 0.
        auto localOuNulo = [](int endereco) { return endereco == 0 ? QVariant() : QVariant(endereco); };
        inserir.Param(QStringLiteral("pCdUsuario"), CodigoUsuario)
            .Param(QStringLiteral("pCdLote"), CodigoLote)
            .Param(QStringLiteral("pCdEnderecoOrigem"), localOuNulo(CodigoEnderecoOrigem))
            .Param(QStringLiteral("pCdEnderecoDestino"), localOuNulo(CodigoEnderecoDestino))
            .Param(QStringLiteral("pOrigem"), Origem)
            .Param(QStringLiteral("pDestino"), Destino)
            .Param(QStringLiteral("pQtMovimentada"), QtdMovimentada)
            .Param(QStringLiteral("pQtFinalOrigem"), QtdFinalOrigem)
            .Param(QStringLiteral("pQtFinalDestino"), QtdFinalDestino)
            .Param(QStringLiteral("pCdMovimentacaoTipo"), Tipo.Codigo)
            .Param(QStringLiteral("pFlgIntegracao"), FlagIntegracao ? 1 : 0);
        dmPrincipal->Executar(inserir);
        // Reached only when every step above has succeeded; a throw before it skips the confirm
        // and goes to the catch blocks.
        unidade.Confirmar();
    } catch (const ErroBanco &erro) {
        // Wraps the database error with the class name and a message naming the lot and type, then
        // logs it and raises it again as a registered error.
        const ErroBanco contado(erro, NomeClasse(),
                                QStringLiteral("Erro ao salvar movimentação (Lote=%1, Tipo=%2): %3")
                                    .arg(CodigoLote)
                                    .arg(Tipo.Codigo)
                                    .arg(erro.Mensagem()));
        LogError(contado.Mensagem());
        LancarRegistrado(contado);
    } catch (const std::exception &erro) {
        // Any other std::exception becomes the same message through GerarErroFmt, with what() as
        // the cause.
        GerarErroFmt(QStringLiteral("Erro ao salvar movimentação (Lote=%d, Tipo=%d): %s"), CodigoLote, Tipo.Codigo,
                     QString::fromUtf8(erro.what()));
    }
    // Logged only on success, because both catch blocks leave by raising.
    RegistrarInfoFmt(QStringLiteral("Movimentação salva com sucesso: Lote=%d, Tipo=%d, Qtd=%d."), CodigoLote, Tipo.Codigo,
                     QtdMovimentada);
}

// The buckets each side of the movement touches, by movement type and stock code.
void TMovimentacao::atualizarEstoques(int enderecoEspera)
{
    // Widened once, so each -q below is computed in 64 bits before it is passed on.
    const qint64 q = QtdMovimentada;
    const int origem = EstoqueOrigem.Codigo;
    const int destino = EstoqueDestino.Codigo;
    switch (Tipo.Codigo) {
    case TMovimentacaoTipo::Entrada:
        RegistrarDebugFmt(QStringLiteral("SalvarEntrada: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d."), CodigoLote, origem,
                          destino);
        // Segregated stock is keyed by the movement's reason code (CodigoMotivo) as well as the
        // lot, the same key the Saida case adds to.
        if (origem == TEstoqueTipo::Segregado)
            TEstoqueSegregado::Salvar(CodigoLote, CodigoMotivo, -q);
        // The production destination is kept per location, so it uses the destination location. An
        // entry into expedition changes no bucket here; other codes go through alterarBaldeDoLote.
        if (destino == TEstoqueTipo::ProducaoDestino)
            TEstoqueProducao::Salvar(CodigoEnderecoDestino, CodigoLote, q);
        else if (destino != TEstoqueTipo::Expedicao)
            alterarBaldeDoLote(destino, CodigoLote, q);
        break;
    case TMovimentacaoTipo::Interna:
        RegistrarDebugFmt(QStringLiteral("SalvarInterna: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."), CodigoLote,
                          origem, destino, QtdMovimentada);
        if (origem == TEstoqueTipo::Producao)
            TEstoqueProducao::Salvar(CodigoEnderecoOrigem, CodigoLote, -q);
        else if (origem == TEstoqueTipo::Separacao) {
            // A separation origin counts as the waiting area when it has no location or has the
            // waiting area's location. Then the reservation moves with location 0 and the waiting
            // bucket drops by q; otherwise the production bucket at that location drops.
            const bool daEspera = CodigoEnderecoOrigem == 0 || CodigoEnderecoOrigem == enderecoEspera;
            TEstoqueReserva::MoveByPicking(CodigoLote, q, daEspera ? 0 : CodigoEnderecoOrigem);
            if (daEspera)
                TEstoqueEspera::Salvar(CodigoLote, -q);
            else
                TEstoqueProducao::Salvar(CodigoEnderecoOrigem, CodigoLote, -q);
        } else {
            alterarBaldeDoLote(origem, CodigoLote, -q);
        }
        // Production is kept per location. Any other destination goes through alterarBaldeDoLote,
        // so a separation or segregated destination changes no bucket here.
        if (destino == TEstoqueTipo::Producao)
            TEstoqueProducao::Salvar(CodigoEnderecoDestino, CodigoLote, q);
        else
            alterarBaldeDoLote(destino, CodigoLote, q);
        break;
    case TMovimentacaoTipo::Saida:
        RegistrarDebugFmt(QStringLiteral("SalvarSaida: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."), CodigoLote,
                          origem, destino, QtdMovimentada);
        if (origem == TEstoqueTipo::ProducaoDestino)
            TEstoqueProducao::Salvar(CodigoEnderecoDestino, CodigoLote, -q);
        else
            alterarBaldeDoLote(origem, CodigoLote, -q);
        // Segregated stock gains q under the movement's reason code, the key the Entrada case
        // takes it back from.
        if (destino == TEstoqueTipo::Segregado)
            TEstoqueSegregado::Salvar(CodigoLote, CodigoMotivo, q);
        break;
    // Any other movement type changes no bucket, yet Salvar still writes its row.
    default:
        break;
    }
}

// What the bucket on one side holds of the lot after the move (0 for none).
int TMovimentacao::quantidadeFinal(int estoque, int endereco, int enderecoEspera, bool origem) const
{
    const bool separacaoDaEspera = origem && estoque == TEstoqueTipo::Separacao
                                   && (endereco == 0 || endereco == enderecoEspera);
    if (estoque == TEstoqueTipo::Espera || separacaoDaEspera)
        return int(QuantidadeNoBalde(BaldeEstoque::Espera(), {CodigoLote}));
    if (estoque == TEstoqueTipo::CrossDocking)
        return int(QuantidadeNoBalde(BaldeEstoque::CrossDocking(), {CodigoLote}));
    if (estoque == TEstoqueTipo::Segregado)
        return int(QuantidadeNoBalde(BaldeEstoque::Segregado(), {CodigoLote}));
    if (estoque == TEstoqueTipo::Producao || (origem && estoque == TEstoqueTipo::Separacao))
        return int(QuantidadeNoBalde(BaldeEstoque::Producao(), {endereco, CodigoLote}));
    if (estoque == TEstoqueTipo::Expedicao)
        return int(QuantidadeNoBalde(BaldeEstoque::Expedicao(), {CodigoLote}));
    // Any code without a bucket here, such as ProducaoDestino, records 0.
    return 0;
}
