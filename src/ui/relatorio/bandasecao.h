#pragma once

#include <QList>

class RowSet;
struct TSecaoRelatorio;

// One band of a section, in print order with every group unfolded: a group's header, a detail
// line or a group's footer. The layout leaves out what a folded group holds; the data exports
// walk them all.
struct TBandaSecao
{
    enum class Tipo : quint8 { CabecalhoGrupo, Detalhe, RodapeGrupo };

    Tipo tipo = Tipo::Detalhe;
    // The group level (0 the outermost); -1 for a detail line.
    int nivel = -1;
    // The detail's row, or the first and last rows of the group.
    int linha = 0;
    int ultimaLinha = 0;
    // The group instance, numbered from `primeiroGrupo` in print order; -1 for a detail line.
    int grupo = -1;

    // The bands of the section's rows (in the order given): a group instance begins where its
    // key or the key of an outer group changes. The rows must hold the group keys.
    static QList<TBandaSecao> Percorrer(const TSecaoRelatorio &secao, const RowSet &linhas, int primeiroGrupo);
};
