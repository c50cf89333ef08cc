#pragma once

#include "ui/relatorio/camporelatorio.h"
#include "ui/relatorio/gruporelatorio.h"
#include "ui/relatorio/linharelatorio.h"
#include "ui/relatorio/linhasomas.h"
#include "ui/relatorio/regraestilo.h"

#include <QList>
#include <QString>

// A part of a report bound to one named data set: a title, the column header (lines of captions
// above the columns, then the captions of the detail fields, all repeated on every page the
// section goes on to), the group levels, one
// detail line per row, a line of totals and free lines after it. Rows are printed in the data
// set's order, or in the order of `ordem`. A section whose data set has no rows prints nothing.
struct TSecaoRelatorio
{
    // The data set of the report windows' template table.
    static constexpr const char *DadosPrincipais = "CdsRelBase";

    QString dados = QString::fromLatin1(DadosPrincipais);
    QString titulo;
    // Columns separated by ";", ascending; empty keeps the order of the data set.
    QString ordem;
    QList<TCampoRelatorio> colunas;
    // Lines of the column header above the detail captions: the captions of the group lines, the
    // names of blocks of columns.
    QList<TLinhaRelatorio> acimaColunas;
    // Outermost first.
    QList<TGrupoRelatorio> grupos;
    QList<TRegraEstilo> regras;
    // Detail lines alternate white (odd lines of a group) and light grey (even lines).
    bool zebrado = false;
    TLinhaSomas total;
    QList<TLinhaRelatorio> aposTotal;
};
