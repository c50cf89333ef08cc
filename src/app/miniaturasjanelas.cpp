/*
 * Shows the child windows of an MDI area as a horizontal strip of snapshots. Mostrar grabs each
 * window before minimising it and adds a label named ImgNN to FlowPanel1; this object filters each
 * label's mouse events. A left-button release queues MiniaturaClick with the label's tooltip,
 * which is the window caption. That call restores the matching window, and FecharMiniaturas then
 * restores all windows and deletes the labels it finds by name.
 */
#include "app/miniaturasjanelas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {
// Matches only the labels Mostrar names, so other children of the panel are never collected or
// deleted.
const QRegularExpression NomeMiniatura(QStringLiteral("^Img\\d\\d$"));
}

TMiniaturasJanelas::TMiniaturasJanelas(QMdiArea *area, QWidget *parent) : QScrollArea(parent), vlArea(area)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setFixedHeight(135);
    // Not resizable: the panel keeps the width Mostrar gives it, and the area scrolls sideways
    // when that width exceeds the view.
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlowPanel1 = new QWidget;
    FlowPanel1->setObjectName(QStringLiteral("FlowPanel1"));
    auto *fila = new QHBoxLayout(FlowPanel1);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(1);
    fila->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(FlowPanel1);
    // Hidden until Mostrar finds at least one child window.
    hide();
}

void TMiniaturasJanelas::Mostrar()
{
    // Creation order fixes each index and name: the third window's label is "Img02".
    const QList<QMdiSubWindow *> filhas = vlArea->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < filhas.size(); ++i) {
        QMdiSubWindow *filha = filhas[i];
        // The snapshot first: a minimised window shows only its title bar.
        const QPixmap foto = filha->grab();
        filha->showMinimized();
        auto *miniatura = new QLabel(FlowPanel1);
        miniatura->setObjectName(QStringLiteral("Img%1").arg(i, 2, 10, QLatin1Char('0')));
        miniatura->setFixedSize(LarguraMiniatura, AlturaMiniatura);
        miniatura->setScaledContents(true);
        miniatura->setPixmap(foto);
        miniatura->setToolTip(filha->windowTitle());
        miniatura->setCursor(Qt::PointingHandCursor);
        miniatura->installEventFilter(this);
        FlowPanel1->layout()->addWidget(miniatura);
    }
    // Each thumbnail takes its width plus the layout spacing of 1: three windows give 3 × 131 =
    // 393 pixels.
    FlowPanel1->resize(int(filhas.size()) * (LarguraMiniatura + 1), AlturaMiniatura);
    setVisible(!filhas.isEmpty());
}

void TMiniaturasJanelas::FecharMiniaturas()
{
    for (QMdiSubWindow *filha : vlArea->subWindowList(QMdiArea::CreationOrder))
        filha->showNormal();
    // Deleting a label also takes it out of the layout, so the next Mostrar starts from an empty
    // row.
    for (QLabel *miniatura : Miniaturas())
        delete miniatura;
    hide();
}

void TMiniaturasJanelas::MiniaturaClick(const QString &pTitulo)
{
    for (QMdiSubWindow *filha : vlArea->subWindowList(QMdiArea::CreationOrder)) {
        if (filha->windowTitle() == pTitulo) {
            filha->showNormal();
            vlArea->setActiveSubWindow(filha);
            // With duplicate captions only the first window in creation order is shown.
            break;
        }
    }
    // Closing the strip restores every other window as well.
    FecharMiniaturas();
}

QList<QLabel *> TMiniaturasJanelas::Miniaturas() const
{
    // Direct children only, so nothing nested inside a thumbnail is matched.
    return FlowPanel1->findChildren<QLabel *>(NomeMiniatura, Qt::FindDirectChildrenOnly);
}

bool TMiniaturasJanelas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto *miniatura = qobject_cast<QLabel *>(objeto);
        if (miniatura && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            // Queued: the thumbnail clicked is deleted by the closing of the strip.
            const QString titulo = miniatura->toolTip();
            // The title is copied by value because the label may be gone when the queued call
            // runs.
            QMetaObject::invokeMethod(this, [this, titulo] { MiniaturaClick(titulo); }, Qt::QueuedConnection);
            return true;
        }
    }
    // Other buttons and other events go to the base filter unchanged.
    return QScrollArea::eventFilter(objeto, evento);
}
