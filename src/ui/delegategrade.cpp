/*
 * Draws list-grid cells. OpcaoCelula prepares the style option so that a row colour is not hidden
 * by the selection highlight, the selected row turns bold while the grid has focus, and no focus
 * rectangle is drawn. DesenharLinhaAtual then frames the current row, on coloured rows only.
 * sizeHint measures in bold so that the bold selection does not clip text.
 */
#include "ui/delegategrade.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

QStyleOptionViewItem TDelegateGrade::OpcaoCelula(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opcao = option;
    initStyleOption(&opcao, index);
    // The selection is read before the flag may be cleared below, so bolding still follows the
    // real selection.
    const bool selecionada = opcao.state & QStyle::State_Selected;
    const QVariant fundo = index.data(Qt::BackgroundRole);
    if (fundo.isValid()) {
        // The row's colour tells the operator something: the selection does not hide it.
        opcao.state &= ~QStyle::State_Selected;
        opcao.backgroundBrush = fundo.value<QColor>();
    }
    const auto *grade = qobject_cast<const QAbstractItemView *>(option.widget);
    if (selecionada && grade && grade->hasFocus())
        opcao.font.setBold(true);
    // The focus rectangle is dropped; on coloured rows, DesenharLinhaAtual marks the current row
    // instead.
    opcao.state &= ~QStyle::State_HasFocus;
    return opcao;
}

void TDelegateGrade::DesenharLinhaAtual(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const auto *grade = qobject_cast<const QAbstractItemView *>(option.widget);
    // Only coloured rows get the frame, and only the row of the grid's current index.
    if (!grade || !index.data(Qt::BackgroundRole).isValid() || grade->currentIndex().row() != index.row())
        return;
    const QRect r = option.rect;
    painter->save();
    painter->setPen(QPen(QColor(30, 40, 90), 1));
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    // Vertical edges are drawn only at the first and last columns, so the row reads as one box.
    if (index.column() == 0)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    if (index.column() == index.model()->columnCount() - 1)
        painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

void TDelegateGrade::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionViewItem opcao = OpcaoCelula(option, index);
    const QWidget *widget = option.widget;
    QStyle *estilo = widget ? widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, widget);
    DesenharLinhaAtual(painter, option, index);
}

QSize TDelegateGrade::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem negrito = option;
    // Measuring in bold keeps cells from changing size when a row turns bold on selection.
    negrito.font.setBold(true);
    negrito.fontMetrics = QFontMetrics(negrito.font);
    return QStyledItemDelegate::sizeHint(negrito, index);
}
