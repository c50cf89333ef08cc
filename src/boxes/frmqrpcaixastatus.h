#pragma once

#include "ui/frmrelbase.h"

// The printed tracking of the boxes ("Rastreamento de Caixas(Status)"): a group per box status
// with the number of boxes in it, and a line per box with the order, volume, customer and route
// it last travelled with. The groups fold: vDrillDown "1" shows them open, anything else shows
// the statuses only. Rows of TCaixa::RelRastreamentoStatus, in their order.
class TFrmQrpCaixaStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCaixaStatus(const TContextoJanela &contexto, QWidget *parent = nullptr);
};
