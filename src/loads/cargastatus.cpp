/*
 * Runs the status list query of TdmCargaStatus on the main data module.
 */
#include "loads/cargastatus.h"

#include "data/dmprincipal.h"
#include "loads/dmcargastatus.h"

RowSet TCargaStatus::ListarStatus()
{
    return dmPrincipal->Abrir(TdmCargaStatus::qryListar());
}
