#pragma once

#include "ui/frmrelbase.h"

// The printed analysis by customer ("Análise de Saídas por Cliente"): the rows of the analysis
// (TSaida::RelAnalisePorCliente, in its order) grouped by customer with its route, a group per
// order inside it, and a line per volume. The customer groups fold: vDrillDown "1" shows them
// open, anything else shows the list of customers only.
class TFrmQrpAnalisePorCliente : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpAnalisePorCliente(const TContextoJanela &contexto, QWidget *parent = nullptr);
};
