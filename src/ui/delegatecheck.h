#pragma once

#include <QPixmap>
#include "ui/delegategrade.h"

// The tick column of a list grid (Qt::CheckStateRole): unticked draws an empty box, ticked a
// ticked box, a cell without a tick state only its background. The box is 16 pixels, centred,
// one pixel below the cell's top. The delegate does not tick itself: the grid does.
class TDelegateCheck : public TDelegateGrade
{
    Q_OBJECT

public:
    explicit TDelegateCheck(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Image 0 unticked, image 1 ticked.
    static QPixmap ImagemCheck(int indice);
};
