#pragma once

#include "ui/relatorio/estilotexto.h"

#include <QString>

// A field of a report line, `largura` millimetres wide, placed after the fields before it: the
// value of a data column shown with its display format ("#,##0.00", "dd/mm/yyyy"), or a fixed
// text in which "[name]" stands for a report variable or a column of the current row. A field
// with a border and neither column nor text is a blank box filled in by hand.
struct TCampoRelatorio
{
    QString coluna;
    QString texto;
    // The caption of a detail field in the column header and in the data exports.
    QString titulo;
    double largura = 20;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QString formato;
    TEstiloTexto estilo;
    bool borda = false;
};
