#pragma once

#include "ui/frmrelbase.h"

// The printed situation of the boxes by route and customer ("Caixas - Situação por
// Rota/Cliente"): each route starts a new sheet numbered from page 1, and each of its customers
// a page of its own with its boxes by order date and status, followed by the blocks the store
// manager and the carrier sign when boxes come back. Rows of TCaixa::RelCaixaSitRotaCli, in
// their order.
class TFrmQrpCaixasSitRotaCli : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCaixasSitRotaCli(const TContextoJanela &contexto, QWidget *parent = nullptr);
};
