/*
 * Lists every carrier status row by opening the status query on the main data module.
 */
#include "transport/transportadorastatus.h"

#include "data/dmprincipal.h"
#include "transport/dmtransportadora.h"

RowSet TTransportadoraStatus::ListarStatus()
{
    return dmPrincipal->Abrir(TdmTransportadoraStatus::qryListar());
}
