/*
 * Draws a percentage cell in three layers over the shared grid cell: the style paints the
 * background and selection with the text removed, a translucent bar proportional to the value goes
 * over that, and the saved text is drawn on top. The current-row frame from the base delegate is
 * drawn last, over everything.
 */
#include "ui/delegatepercentual.h"

#include <QApplication>
#include <QPainter>

double TDelegatePercentual::Fracao(const QVariant &valor)
{
    bool numero = false;
    // Anything that is not a finite number (text, empty, NaN, infinity) draws no bar.
    const double percentual = valor.toDouble(&numero);
    if (!numero || !std::isfinite(percentual))
        return 0;
    // For example 45 gives 0.45, 150 gives 1.0 and -20 gives 0.
    return qBound(0.0, percentual / 100, 1.0);
}

void TDelegatePercentual::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opcao = OpcaoCelula(option, index);
    const QString texto = opcao.text;
    opcao.text.clear();
    const QWidget *widget = option.widget;
    QStyle *estilo = widget ? widget->style() : QApplication::style();
    // The cell as every other (background, selection), without its text.
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, widget);

    // The bar is inset 2 px at the sides and 3 px top and bottom, so a 100 px wide cell at 50
    // gives a 48 px bar.
    const QRect area = opcao.rect.adjusted(2, 3, -2, -3);
    const double fracao = Fracao(index.data(Qt::EditRole));
    painter->save();
    if (fracao > 0)
        painter->fillRect(QRectF(area.left(), area.top(), area.width() * fracao, area.height()), CorBarra());
    // The cell's own font is used, so the bold text of a selected row stays bold over the bar.
    painter->setFont(opcao.font);
    painter->setPen(opcao.palette.color(QPalette::Text));
    painter->drawText(opcao.rect.adjusted(4, 0, -4, 0), int(opcao.displayAlignment), texto);
    painter->restore();
    DesenharLinhaAtual(painter, option, index);
}
