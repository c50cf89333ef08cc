#include "stock/estoquereserva.h"

#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    TConsulta excluir(QStringLiteral("qryExcluirVolume"),
                      QStringLiteral("DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = :pCdVolume"));
    excluir.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
    UnidadeTransacao unidade;
    dmPrincipal->Executar(excluir);
    unidade.Confirmar();
}

void TEstoqueReserva::MoveByPicking(int pCdLote, qint64 pQtdLote, int pCdEnderecoOrigem)
{
    const QString endereco = pCdEnderecoOrigem == 0 ? QStringLiteral("cdEndereco IS NULL")
                                                    : QStringLiteral("cdEndereco = :pCdEndereco");
    TConsulta reduzir(QStringLiteral("qryMoveByPicking"),
                      QStringLiteral("UPDATE tbEstoqueReserva SET qtReservada = qtReservada - :pQtLote "
                                     "WHERE cdLote = :pCdLote AND cdEstoqueTipo = 7 AND %1 AND qtReservada <> :pQtLote")
                          .arg(endereco));
    TConsulta excluir(QStringLiteral("qryMoveByPicking"),
                      QStringLiteral("DELETE FROM tbEstoqueReserva "
                                     "WHERE cdLote = :pCdLote AND cdEstoqueTipo = 7 AND %1 AND qtReservada = :pQtLote")
                          .arg(endereco));
    for (TConsulta *c : {&reduzir, &excluir}) {
        c->Param(QStringLiteral("pQtLote"), pQtdLote).Param(QStringLiteral("pCdLote"), pCdLote);
        if (pCdEnderecoOrigem != 0)
            c->Param(QStringLiteral("pCdEndereco"), pCdEnderecoOrigem);
    }
    UnidadeTransacao unidade;
    dmPrincipal->Executar(excluir);
    dmPrincipal->Executar(reduzir);
    unidade.Confirmar();
}
