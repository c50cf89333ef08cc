#pragma once

#include "ui/relatorio/linharelatorio.h"
#include "ui/relatorio/linhasomas.h"

#include <QColor>
#include <QList>
#include <QString>

// A group level of a section: consecutive rows with the same value of `chave` (and of the
// outer groups' keys) form one group instance. Its header lines take their values from the
// group's first row; a foldable group shows only its header while folded, and a click on the
// header in the preview folds or unfolds it.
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
};
