#pragma once

#include "ui/frmrelbase.h"

#include <QColor>
#include <QDateTime>

// The printed stock list ("Estoque Área de Espera"): a line per lot with its product, lot,
// stock, reservation, manufacture, expiry and entry dates, on alternating white and light grey.
// The expiry date is bold: red once the lot has expired, on light yellow while it expires within
// the next 180 days, black otherwise; "now" is the moment the template was made (the moment of
// printing), kept so that a preview laid out again later colours the same lots.
class TFrmQprEstoque : public TFrmRelBase
{
    Q_OBJECT

public:
    static constexpr int DiasPreVencido = 180;
    static const QColor CorPreVencido;
    static const QColor CorVencido;

    explicit TFrmQprEstoque(const TContextoJanela &contexto, QWidget *parent = nullptr);
};
