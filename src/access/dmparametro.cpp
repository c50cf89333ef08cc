/*
 * Builds the parameter statements; the existence check gets one bind placeholder per name asked
 * for.
 */
#include "access/dmparametro.h"

#include <QStringList>

TConsulta TdmParametro::qryPegarParametro()
{
    return TConsulta(QStringLiteral("qryPegarParametro"),
                     QStringLiteral("SELECT vlParametro FROM tbParametro WHERE nmParametro = :pNmParametro"));
}

TConsulta TdmParametro::qryExistentes(int quantidade)
{
    QStringList marcadores;
    // For quantidade 3 the list is ":pNome0, :pNome1, :pNome2", and each one is bound separately.
    for (int i = 0; i < quantidade; ++i)
        marcadores << QStringLiteral(":pNome%1").arg(i);
    return TConsulta(QStringLiteral("qryExistentes"),
                     QStringLiteral("SELECT nmParametro FROM tbParametro WHERE nmParametro IN (%1)")
                         .arg(marcadores.join(QStringLiteral(", "))));
}
