#pragma once

#include "ui/delegategrade.h"

// A percentage column drawn as a bar inside its cell, under its text, so that a wall screen
// shows progress at a glance: the bar fills the cell's width in proportion to the value (0 to
// 100; above 100 it is full), over the row's own colour, which it keeps.
class TDelegatePercentual : public TDelegateGrade
{
    Q_OBJECT

public:
    using TDelegateGrade::TDelegateGrade;

    // The colour of the bar: dark enough to read over the grids' white, yellow and green rows,
    // light enough to read the text over it.
    static QColor CorBarra() { return QColor(40, 90, 190, 90); }
    // The share of the cell's width the bar takes for a value.
    static double Fracao(const QVariant &valor);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
