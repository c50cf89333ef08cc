/*
 * Lists every route status row by opening the status query on the main data module.
 */
#include "transport/rotastatus.h"

#include "data/dmprincipal.h"
#include "transport/dmrota.h"

RowSet TRotaStatus::ListarStatus()
{
    return dmPrincipal->Abrir(TDmRotaStatus::qryListar());
}
