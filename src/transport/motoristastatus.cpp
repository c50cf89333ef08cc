/*
 * Lists every driver status row by opening the status query on the main data module.
 */
#include "transport/motoristastatus.h"

#include "data/dmprincipal.h"
#include "transport/dmmotorista.h"

RowSet TMotoristaStatus::ListarStatus()
{
    return dmPrincipal->Abrir(TdmMotoristaStatus::qryListar());
}
