#pragma once

#include "ui/frmrelbase.h"

class RowSet;

// The printed load status report ("Cargas - Status"): the rows of TCarga::RelatorioCargaStatus
// grouped by load. Each load's two grey lines (status, route, truck and plate with the truck's
// volume and capacity; driver, carrier, orders, volumes, and the load's volume and weight in
// bold, the weight in red above the capacity) fold its orders away: vDrillDown "1" shows them
// open, anything else shows the loads only. Under an open load, the captions of its orders and
// a line per order; the volumes, cubic metres and kilograms of every order are totalled at the
// end.
class TFrmQrpCargasStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCargasStatus(const TContextoJanela &contexto, QWidget *parent = nullptr);

    // The report's rows: the statement's, with each order's VolumeM3 (Volume / 1000000) and
    // PesoKg (Peso / 1000) computed.
    static RowSet Linhas(RowSet relatorio);
    // The load's weight above the truck's capacity (both known).
    static bool PesoAcimaDaCapacidade(const RowSet &linhas, int linha);
};
