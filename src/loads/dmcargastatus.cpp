/*
 * Lists every load status, its code and name, ordered by code, as one named statement.
 */
#include "loads/dmcargastatus.h"

TConsulta TdmCargaStatus::qryListar()
{
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdCargaStatus, nmCargaStatus FROM tbCargaStatus ORDER BY cdCargaStatus"));
}
