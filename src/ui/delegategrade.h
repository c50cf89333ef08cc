#pragma once

#include <QStyledItemDelegate>

// How the list grids draw a cell: the row keeps its own colour when selected (the model's
// background, see RowSetModel::DefinirCorLinha), its text is bold while it is the selected row
// of a grid that has the keyboard, and the current row has a thin frame so the operator sees it
// also while typing elsewhere.
class TDelegateGrade : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Measured in bold: a column sized to its contents holds the selected row's text whole.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The cell's options with the rules above applied (selection turned into bold text).
    QStyleOptionViewItem OpcaoCelula(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void DesenharLinhaAtual(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
