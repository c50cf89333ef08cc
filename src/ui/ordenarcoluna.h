#pragma once

#include <QString>

class RowSetModel;

// A click on a column title: the column becomes the first sort key, the keys clicked before
// follow in the order of their last click; always ascending.
void OrdenarColuna(RowSetModel &modelo, const QString &campo);
// The sort-key list after a click on a column, from the list before it.
QString ProximaOrdenacao(const QString &atual, const QString &campo);
// A click (or space) on a tick column: 0 becomes 1 and 1 becomes 0 in that row; other values
// stay. Nothing happens without a current row.
void InverterCheck(RowSetModel &modelo, int linha, const QString &campo);
