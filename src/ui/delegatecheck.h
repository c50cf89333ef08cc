#pragma once

#include <QPixmap>
#include "ui/delegategrade.h"

// The tick column of a list grid: 0 draws an empty box, 1 a ticked box, anything else only
// the cell's background. The box is 16 pixels, centred, one pixel below the cell's top.
class TDelegateCheck : public TDelegateGrade
{
    Q_OBJECT

public:
    explicit TDelegateCheck(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Image 0 unticked, image 1 ticked.
    static QPixmap ImagemCheck(int indice);
};
