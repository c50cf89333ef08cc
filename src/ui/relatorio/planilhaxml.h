#pragma once

#include "data/rowset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The XML spreadsheet (SpreadsheetML) that spreadsheet programs open: the export of the lists
// and one of the reports' data exports.

// A column of a worksheet: the row set's column, its title and display format (texts are
// written as shown; numbers, dates and booleans as values).
struct TColunaPlanilha
{
    int coluna = 0;
    QString titulo;
    QString formato;
};
// A worksheet: the rows listed (row-set rows, in that order) under the columns given.
struct TFolhaPlanilha
{
    QString nome;
    RowSet linhas;
    QList<TColunaPlanilha> colunas;
    QList<int> ordem;
};

// The lines of the document, one worksheet per sheet given. Characters beyond ASCII are written
// as character references. Numbers are written in the invariant form ("1234.5") so that any
// spreadsheet program reads the value.
QStringList DocumentoPlanilha(const QList<TFolhaPlanilha> &folhas);
// UTF-16 little-endian with byte-order mark, each line ended by CR LF. A failure to write raises
// ErroVexo with its reason.
void GravarPlanilha(const QString &caminho, const QStringList &documento);
