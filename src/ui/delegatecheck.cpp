/*
 * Paints a tick column. The cell background and the current-row frame come from TDelegateGrade,
 * with the text and the style's check indicator removed. A drawn 16-pixel box then goes on top,
 * empty or ticked according to the cell's check state. Clicks and key presses are left to the
 * grid.
 */
#include "ui/delegatecheck.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

TDelegateCheck::TDelegateCheck(QObject *parent) : TDelegateGrade(parent) {}

QPixmap TDelegateCheck::ImagemCheck(int indice)
{
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 62, 96), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    // Only index 1 gets the green check mark; any other value draws the empty box.
    if (indice == 1) {
        QPainterPath marca;
        marca.moveTo(4.2, 8.3);
        marca.lineTo(7.0, 11.0);
        marca.lineTo(12.0, 4.8);
        p.setPen(QPen(QColor(30, 130, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(marca);
    }
    return imagem;
}

void TDelegateCheck::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opcao = OpcaoCelula(option, index);
    opcao.text.clear();
    // The box is ours, drawn below; not the style's.
    opcao.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget *widget = option.widget;
    QStyle *estilo = widget ? widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, widget);
    DesenharLinhaAtual(painter, option, index);

    const QVariant estado = index.data(Qt::CheckStateRole);
    if (!estado.isValid())
        return;
    // The two images are built once, on the first paint, and reused for every cell.
    static const QPixmap imagens[2] = {ImagemCheck(0), ImagemCheck(1)};
    const QRect r = option.rect;
    // The box is centred: for a 40-pixel cell starting at x 100, it starts at 100 + 20 - 8 = 112.
    // A partially checked state draws as unticked.
    painter->drawPixmap(r.left() + r.width() / 2 - 8, r.top() + 1, imagens[estado.toInt() == Qt::Checked ? 1 : 0]);
}

bool TDelegateCheck::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &)
{
    // The grid ticks on a click anywhere in the cell and on the space bar (TGradeLista).
    return false;
}

QSize TDelegateCheck::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell is at least 20 by 18 pixels, so the 16-pixel box fits with its one-pixel top
    // offset.
    return TDelegateGrade::sizeHint(option, index).expandedTo(QSize(20, 18));
}
