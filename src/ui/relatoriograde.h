#pragma once

#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/descricaorelatorio.h"

class ColunaRowSet;
class TGradeLista;
class TProxyRowSet;

// A list as a report, printed and exported like every report (preview, printer, PDF, the
// spreadsheets, CSV, the web page): the rows the list shows, in its order and with its filter,
// under its columns (the visible ones, tick and action columns left out) with their titles and
// display formats, each cell in the colour the list gives it. The report's one data set is
// named after the title, which names its worksheet too.
struct TRelatorioGrade
{
    TDescricaoRelatorio descricao;
    TDadosRelatorio dados;

    static TRelatorioGrade DaLista(const TProxyRowSet &lista, const QString &titulo);
    // The same from a grid: the columns as wide, in proportion, as the grid shows them, and the
    // grid's totals after the rows.
    static TRelatorioGrade DaGrade(const TGradeLista &grade, const QString &titulo);

    // A column a list prints and exports: shown, and neither a tick ("Ativo") nor an action
    // ("Excluir", "Remover").
    static bool ColunaExportada(const ColunaRowSet &coluna);
};
