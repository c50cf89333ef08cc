#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QTableView;
class RowSet;
class QWidget;
class RowSetModel;

// The read-only list grids of the working windows: whole rows selected one at a time, no row
// numbers, columns as wide as the rows in sight, the house delegate (row colours kept when
// selected), the model given.
void PrepararGradeLista(QTableView *grade, RowSetModel *modelo);
// One entry of a colour legend: a small sample of the colour and its text.
QWidget *ItemLegenda(const QColor &cor, const QString &texto, QWidget *pai);

// A grid column: the row-set column it shows, its title and display format ("#,##0",
// "dd/mm/yy"); a hidden column stays in the rows for colours and filters.
struct TColunaGrade
{
    const char *nome;
    const char *titulo;
    const char *formato = "";
    bool visivel = true;
};
// The rows a grid shows: the columns listed, in that order, with their titles and formats; a
// column the rows lack (a tick column of the window's own) starts at 0 in every row.
RowSet LinhasDaGrade(const RowSet &linhas, const QList<TColunaGrade> &colunas);
