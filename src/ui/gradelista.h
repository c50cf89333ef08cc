#pragma once

#include <QColor>
#include <QString>

class QTableView;
class QWidget;
class RowSetModel;

// The read-only list grids of the working windows: whole rows selected one at a time, no row
// numbers, columns as wide as the rows in sight, the house delegate (row colours kept when
// selected), the model given.
void PrepararGradeLista(QTableView *grade, RowSetModel *modelo);
// One entry of a colour legend: a small sample of the colour and its text.
QWidget *ItemLegenda(const QColor &cor, const QString &texto, QWidget *pai);
