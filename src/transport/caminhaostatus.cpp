/*
 * Lists every truck status by running the status statement on the main data module.
 */
#include "transport/caminhaostatus.h"

#include "data/dmprincipal.h"
#include "transport/dmcaminhao.h"

RowSet TCaminhaoStatus::ListarStatus()
{
    return dmPrincipal->Abrir(TdmCaminhaoStatus::qryListar());
}
