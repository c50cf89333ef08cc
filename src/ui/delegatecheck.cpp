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
    const QWidget *widget = option.widget;
    QStyle *estilo = widget ? widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, widget);
    DesenharLinhaAtual(painter, option, index);

    bool ok = false;
    const int valor = index.data(Qt::EditRole).toInt(&ok);
    if (!ok || (valor != 0 && valor != 1))
        return;
    static const QPixmap imagens[2] = {ImagemCheck(0), ImagemCheck(1)};
    const QRect r = option.rect;
    painter->drawPixmap(r.left() + r.width() / 2 - 8, r.top() + 1, imagens[valor]);
}

QSize TDelegateCheck::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return TDelegateGrade::sizeHint(option, index).expandedTo(QSize(20, 18));
}
