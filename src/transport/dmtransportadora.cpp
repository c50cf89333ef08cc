/*
 * Builds the carrier statements as named TConsulta objects. The search and the lookup share one
 * SELECT with the carrier's status joined and differ only in their WHERE part, which for the
 * search takes code casts and case-insensitive LIKE from the dialect of dmPrincipal.
 */
#include "transport/dmtransportadora.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}

// Ends in a space so a WHERE clause can be appended directly; both statements therefore return the
// same four columns.
const char *const colunas = "SELECT trn.cdTransportadora, trn.nmTransportadora, trn.cdTransportadoraStatus, "
                            "sta.nmTransportadoraStatus "
                            "FROM tbTransportadora trn "
                            "JOIN tbTransportadoraStatus sta ON sta.cdTransportadoraStatus = trn.cdTransportadoraStatus ";
} // namespace

TConsulta TdmTransportadora::qryPesquisar()
{
    // The placeholders live only in the WHERE text, which receives arg before it is joined to the
    // shared columns.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QString::fromLatin1(colunas)
                         + QStringLiteral("WHERE %1 LIKE :pCdTransportadora AND trn.nmTransportadora %2 :pNmTransportadora "
                                          "AND %3 LIKE :pCdTransportadoraStatus "
                                          "ORDER BY trn.nmTransportadora")
                               .arg(dialeto().InteiroComoTexto(QStringLiteral("trn.cdTransportadora")),
                                    dialeto().LikeSemCaixa(),
                                    dialeto().InteiroComoTexto(QStringLiteral("trn.cdTransportadoraStatus"))));
}

TConsulta TdmTransportadora::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QString::fromLatin1(colunas) + QStringLiteral("WHERE trn.cdTransportadora = :pCdTransportadora"));
}

TConsulta TdmTransportadoraStatus::qryListar()
{
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdTransportadoraStatus, nmTransportadoraStatus FROM tbTransportadoraStatus "
                                    "ORDER BY cdTransportadoraStatus"));
}
