/*
 * Reads carriers for lookups. Pesquisar binds the optional code, name and status filters onto the
 * carrier search query. PegarTransportadora loads one carrier with its status from the fetch query
 * and refuses a code that matches no row.
 */
#include "transport/transportadora.h"

#include "data/dmprincipal.h"
#include "transport/curinga.h"
#include "transport/dmtransportadora.h"
#include "util/textos.h"

RowSet TTransportadora::Pesquisar(QString pCodigo, QString pNome, QString pStatus)
{
    // A blank code or status becomes the match-all value, and the name is wrapped by CuringaContem
    // for a contains match.
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pStatus);
    TConsulta consulta = TdmTransportadora::qryPesquisar();
    consulta.Param(QStringLiteral("pCdTransportadora"), pCodigo)
        .Param(QStringLiteral("pNmTransportadora"), CuringaContem(pNome))
        .Param(QStringLiteral("pCdTransportadoraStatus"), pStatus);
    return dmPrincipal->Abrir(consulta);
}

std::unique_ptr<TTransportadora> TTransportadora::PegarTransportadora(int pCodigo)
{
    TConsulta consulta = TdmTransportadora::qryPegar();
    consulta.Param(QStringLiteral("pCdTransportadora"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // Only the first row is read; an empty result stops here with the invalid-code error.
    if (l.Vazio())
        GerarErro(QStringLiteral("Código da Transportadora inválido!"));
    auto transportadora = std::make_unique<TTransportadora>();
    transportadora->Codigo = int(l.Inteiro(0, QStringLiteral("cdTransportadora")));
    transportadora->Nome = l.Texto(0, QStringLiteral("nmTransportadora"));
    transportadora->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdTransportadoraStatus")));
    transportadora->Status.Nome = l.Texto(0, QStringLiteral("nmTransportadoraStatus"));
    return transportadora;
}
