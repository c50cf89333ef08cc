#pragma once

#include "ui/relatorio/linharelatorio.h"
#include "ui/relatorio/linhasomas.h"

#include <QColor>
#include <QList>
#include <QString>

// A group level of a section: consecutive rows with the same value of `chave` (and of the
// outer groups' keys) form one group instance. Its header lines take their values from the
// group's first row; a foldable group shows only its header while folded, and a click on the
// header in the preview folds or unfolds it. A group may start on a page of its own, and may
// number its pages from 1 (a sheet per route that is handed over on its own).
struct TGrupoRelatorio
{
    QString chave;
    QList<TLinhaRelatorio> cabecalho;
    TLinhaSomas rodape;
    // Free lines after the footer, such as a signature block.
    QList<TLinhaRelatorio> aposRodape;
    bool dobravel = false;
    // Background of the header lines; none when invalid.
    QColor fundo;
    // Each instance begins on a new page, after what the previous instance (or another group)
    // printed; right under the header of the group that holds it, it stays on that page.
    bool novaPagina = false;
    // Each instance's first page is page 1 (implies novaPagina).
    bool reiniciarPaginas = false;
};
