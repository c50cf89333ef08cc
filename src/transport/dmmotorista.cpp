/*
 * Builds the driver and driver status statements as named TConsulta objects. The search fills its
 * placeholders from the dialect of dmPrincipal, casting the integer columns to text for LIKE and
 * using the case-insensitive LIKE for the name; the other two statements are plain SQL.
 */
#include "transport/dmmotorista.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}
} // namespace

// Codes compare as text, so a code filter of '1%' matches drivers 1, 12 and 105, and a lone '%'
// matches all. The inner joins drop a driver whose status or carrier row is missing.
TConsulta TdmMotorista::qryPesquisar()
{
    // A driver registered without CPF still matches the blank filter.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT mot.cdMotorista, mot.nmMotorista, mot.CPF, mot.cdMotoristaStatus, "
                                    "sta.nmMotoristaStatus, mot.cdTransportadora, trn.nmTransportadora "
                                    "FROM tbTransportadoraMotorista mot "
                                    "JOIN tbTransportadoraMotoristaStatus sta ON sta.cdMotoristaStatus = mot.cdMotoristaStatus "
                                    "JOIN tbTransportadora trn ON trn.cdTransportadora = mot.cdTransportadora "
                                    "WHERE %1 LIKE :pCdMotorista AND mot.nmMotorista %2 :pNmMotorista "
                                    "AND COALESCE(mot.CPF, '') LIKE :pCPF AND %3 LIKE :pCdMotoristaStatus "
                                    "AND %4 LIKE :pCdTransportadora "
                                    "ORDER BY mot.nmMotorista")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("mot.cdMotorista")), dialeto().LikeSemCaixa(),
                              dialeto().InteiroComoTexto(QStringLiteral("mot.cdMotoristaStatus")),
                              dialeto().InteiroComoTexto(QStringLiteral("mot.cdTransportadora"))));
}

TConsulta TdmMotorista::qryPegar()
{
    // No carrier join here: only the carrier code comes back, which TMotorista keeps to read the
    // carrier later.
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT mot.cdMotorista, mot.nmMotorista, mot.CPF, mot.cdMotoristaStatus, "
                                    "sta.nmMotoristaStatus, mot.cdTransportadora "
                                    "FROM tbTransportadoraMotorista mot "
                                    "JOIN tbTransportadoraMotoristaStatus sta ON sta.cdMotoristaStatus = mot.cdMotoristaStatus "
                                    "WHERE mot.cdMotorista = :pCdMotorista"));
}

TConsulta TdmMotoristaStatus::qryListar()
{
    // Ordered by code, so lists show the statuses in a fixed order.
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdMotoristaStatus, nmMotoristaStatus FROM tbTransportadoraMotoristaStatus "
                                    "ORDER BY cdMotoristaStatus"));
}
