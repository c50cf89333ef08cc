#pragma once

#include "ui/frmrelbase.h"

class RowSet;

// The two printed reports of the order status list, both reading the list's rows from
// CdsRelBase:
// - Relatorio, "Saídas - Status (Análise Consolidada)": a line per customer with its totals,
//   which unfolds into the customer's orders (unfolded from the start when vDrillDown is "1");
//   the customer's volume total in red when it is below its volumes in expedition, finished and
//   cancelled together;
// - RelatorioPrevisao, "Previsão para Geração de Cargas" (landscape): the orders by route with
//   their volumes, cubic metres and kilograms in all, in closed cartons and in fractional boxes,
//   each route closed by its sums.
// The caller orders the rows for the report it shows (the groups follow the rows).
class TFrmQrpSaidasStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpSaidasStatus(const TContextoJanela &contexto);

    TDescricaoRelatorio RelatorioPrevisao;

    // The forecast in the preview.
    void MostrarPrevisao() { Mostrar(RelatorioPrevisao); }

    // The customer's volume total printed in red: TotVolCli below VolExpCli + VolFinCli +
    // VolCanCli of the row.
    static bool VolumeAbaixoDasEtapas(const RowSet &linhas, int linha);
};
