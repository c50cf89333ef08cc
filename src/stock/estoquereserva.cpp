/*
 * Deletes a volume's reservations and consumes a lot's picking reservation. Each runs inside its
 * own transaction unit, confirmed after its statements.
 */
#include "stock/estoquereserva.h"

#include "data/dmprincipal.h"
#include "stock/dmestoque.h"
#include "data/unidadetransacao.h"

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    TConsulta excluir = TdmEstoque::qryExcluirVolume();
    excluir.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
    UnidadeTransacao unidade;
    dmPrincipal->Executar(excluir);
    unidade.Confirmar();
}

// Both statements get the same amount, lot and, when given, location; the delete runs before the
// reduce, and their conditions on qtReservada let at most one of them change a given reservation.
// Example: a reservation of 8 and an amount of 8 is deleted, while an amount of 3 leaves 5.
void TEstoqueReserva::MoveByPicking(int pCdLote, qint64 pQtdLote, int pCdEnderecoOrigem)
{
    // An origin of 0 selects reservations whose location is NULL, not location 0.
    const bool comEndereco = pCdEnderecoOrigem != 0;
    TConsulta reduzir = TdmEstoque::qryReduzirReservaPicking(comEndereco);
    TConsulta excluir = TdmEstoque::qryExcluirReservaPicking(comEndereco);
    for (TConsulta *c : {&reduzir, &excluir}) {
        c->Param(QStringLiteral("pQtLote"), pQtdLote).Param(QStringLiteral("pCdLote"), pCdLote);
        if (comEndereco)
            c->Param(QStringLiteral("pCdEndereco"), pCdEnderecoOrigem);
    }
    UnidadeTransacao unidade;
    dmPrincipal->Executar(excluir);
    dmPrincipal->Executar(reduzir);
    unidade.Confirmar();
}
