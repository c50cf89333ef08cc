#pragma once

#include "ui/relatorio/planilhaxml.h"

#include <QList>

class TLayoutRelatorio;

// The report as tables for the data exports (spreadsheet, CSV), read from its description and
// rows, not from its pages: the first row of the header data set, then one table per section
// with rows (or the only section, titles only), each with the columns its group headers show
// followed by its detail columns, every row in print order, whatever is folded. A column is titled by its field's caption, else by the
// text written just before it in its line (without the ":"), else by the column's label.
// Table names are fit for a worksheet: at most 31 characters, none of : \ / ? * [ ], unique.
QList<TFolhaPlanilha> TabelasRelatorio(const TLayoutRelatorio &relatorio);
