/*
 * Builds the route statements as named TConsulta objects: one route with its status and linked
 * codes, a search by code, name and status using the dialect of dmPrincipal for code casts and
 * case-insensitive LIKE, a route's customers, and the route statuses.
 */
#include "transport/dmrota.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}
} // namespace

TConsulta TDmRota::qryPegar()
{
    // The inner join on the status means that a route whose status code has no row in tbRotaStatus
    // is not found.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT rot.cdRota, rot.nmRota, rot.cdRotaStatus, sta.nmRotaStatus, rot.cdCaixaTipo, "
                                    "rot.cdMotorista, rot.cdCaminhao "
                                    "FROM tbRota rot "
                                    "JOIN tbRotaStatus sta ON sta.cdRotaStatus = rot.cdRotaStatus "
                                    "WHERE rot.cdRota = :pCdRota"));
}

TConsulta TDmRota::qryPesquisar()
{
    // A status filter of '%' lists routes of every status, as the route search dialog asks for.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT rot.cdRota, rot.nmRota, rot.cdRotaStatus, sta.nmRotaStatus "
                                    "FROM tbRota rot "
                                    "JOIN tbRotaStatus sta ON sta.cdRotaStatus = rot.cdRotaStatus "
                                    "WHERE %1 LIKE :pCdRota AND rot.nmRota %2 :pNmRota AND %3 LIKE :pCdRotaStatus "
                                    "ORDER BY rot.nmRota")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("rot.cdRota")), dialeto().LikeSemCaixa(),
                              dialeto().InteiroComoTexto(QStringLiteral("rot.cdRotaStatus"))));
}

TConsulta TDmRota::qryListarClientes()
{
    // cdRota is compared with '=', so customers with a NULL route are never listed; ties in
    // OrdemRota fall back to the customer code, e.g. customers 40 and 15 both at order 3 come out
    // 15 first.
    return TConsulta(QStringLiteral("qryListarClientes"),
                     QStringLiteral("SELECT cdCliente, nmCliente, OrdemRota FROM tbCliente "
                                    "WHERE cdRota = :pCdRota "
                                    "ORDER BY OrdemRota, cdCliente"));
}

TConsulta TDmRotaStatus::qryListar()
{
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdRotaStatus, nmRotaStatus FROM tbRotaStatus ORDER BY cdRotaStatus"));
}
