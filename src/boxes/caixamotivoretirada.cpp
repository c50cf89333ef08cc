/*
 * Searches withdrawal reasons by code and name, passing both filters through CuringaSeVazio before
 * binding them to the reason search and opening it through dmPrincipal.
 */
#include "boxes/caixamotivoretirada.h"

#include "boxes/dmcaixa.h"
#include "data/dmprincipal.h"
#include "util/textos.h"

RowSet TCaixaMotivoRetirada::Pesquisar(QString pCodigo, QString pNome)
{
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pNome);
    TConsulta consulta = TdmCaixaMotivoRetirada::qryPesquisar();
    consulta.Param(QStringLiteral("pCdCaixaMotivoRetirada"), pCodigo).Param(QStringLiteral("pNmCaixaMotivoRetirada"), pNome);
    return dmPrincipal->Abrir(consulta);
}
