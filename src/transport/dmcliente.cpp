/*
 * Builds the customer statements as named TConsulta objects. Both lookups return the same three
 * columns with a null route read as 0, while the search takes its code cast and its LIKE operator
 * from the dialect.
 */
#include "transport/dmcliente.h"

#include "data/dmprincipal.h"

TConsulta TdmCliente::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT cdCliente, nmCliente, COALESCE(cdRota, 0) AS cdRota FROM tbCliente "
                                    "WHERE cdCliente = :pCdCliente"));
}

TConsulta TdmCliente::qryPesquisar()
{
    const Dialeto &dialeto = dmPrincipal->dialeto();
    // Unlike the lookups, the search returns cdRota as stored, so a customer without route may
    // show NULL here.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cdCliente, nmCliente, cdRota FROM tbCliente "
                                    "WHERE %1 LIKE :pCdCliente AND nmCliente %2 :pNmCliente "
                                    "ORDER BY nmCliente")
                         .arg(dialeto.InteiroComoTexto(QStringLiteral("cdCliente")), dialeto.LikeSemCaixa()));
}

TConsulta TdmCliente::QryPegarNome()
{
    // Equality, not LIKE: only an exact name matches, and a name held by several customers yields
    // several rows.
    return TConsulta(QStringLiteral("QryPegarNome"),
                     QStringLiteral("SELECT cdCliente, nmCliente, COALESCE(cdRota, 0) AS cdRota FROM tbCliente "
                                    "WHERE nmCliente = :pNmCliente"));
}
