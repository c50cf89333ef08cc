/*
 * Draws one laid-out report page as a white sheet with a shadow on a coloured backdrop, and maps
 * mouse positions back onto the page. DefinirPagina and DefinirZoom both recompute sizeHint and
 * resize the widget, so the widget grows and shrinks with the sheet. RetanguloFolha is the one
 * placement used by both painting and hit-testing, so a click always lands on what was drawn.
 * Hit-testing turns the point into millimetres from the sheet's corner and checks it against the
 * page items, whose rectangles are in millimetres.
 */
#include "ui/relatorio/areapaginarelatorio.h"

#include "ui/relatorio/paginarelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"

#include <QMouseEvent>
#include <QPainter>

TAreaPaginaRelatorio::TAreaPaginaRelatorio(QWidget *parent) : QWidget(parent)
{
    // Without mouse tracking, mouseMoveEvent would only arrive while a button is held, and the
    // hand cursor over group headers needs every move.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(0x80, 0x84, 0x8C));
    setPalette(cores);
}

void TAreaPaginaRelatorio::DefinirPagina(const TPaginaRelatorio *pagina, const QSizeF &folhaMm)
{
    vlPagina = pagina;
    vlFolha = folhaMm;
    updateGeometry();
    resize(sizeHint());
    update();
}

void TAreaPaginaRelatorio::DefinirZoom(double zoom)
{
    // The zoom is clamped to 0.1 through 8. For example, a requested 20 becomes 8 and 0 becomes
    // 0.1.
    vlZoom = qBound(0.1, zoom, 8.0);
    updateGeometry();
    resize(sizeHint());
    update();
}

double TAreaPaginaRelatorio::PixelsPorMm() const
{
    // Logical DPI divided by 25.4 millimetres per inch, times the zoom. At 96 dpi and zoom 1 this
    // is about 3.78 pixels per millimetre, so a 210 mm sheet is about 794 pixels wide.
    return logicalDpiX() / 25.4 * vlZoom;
}

QRectF TAreaPaginaRelatorio::RetanguloFolha() const
{
    const QSizeF tamanho = vlFolha * PixelsPorMm();
    // Centred across when the widget is wider than the sheet.
    const double x = qMax<double>(Borda, (width() - tamanho.width()) / 2);
    return QRectF(QPointF(x, Borda), tamanho);
}

QSize TAreaPaginaRelatorio::sizeHint() const
{
    const QSizeF tamanho = vlFolha * PixelsPorMm();
    // Each side is rounded up so the whole sheet fits inside the hint, and the border is added on
    // both sides.
    return QSize(qCeil(tamanho.width()) + 2 * Borda, qCeil(tamanho.height()) + 2 * Borda);
}

int TAreaPaginaRelatorio::GrupoEm(const QPoint &ponto) const
{
    if (!vlPagina)
        return -1;
    const QRectF folha = RetanguloFolha();
    // A widget point becomes sheet millimetres by subtracting the sheet's top-left corner and
    // dividing by the current scale.
    const QPointF mm = (QPointF(ponto) - folha.topLeft()) / PixelsPorMm();
    // The first matching item wins. Items with a negative group are never clickable.
    for (const TItemPagina &item : vlPagina->itens) {
        if (item.grupo >= 0 && item.retangulo.contains(mm))
            return item.grupo;
    }
    return -1;
}

void TAreaPaginaRelatorio::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    const QRectF folha = RetanguloFolha();
    // The shadow is drawn 4 pixels down and right before the sheet, so only its right and bottom
    // strips stay visible.
    pintor.fillRect(folha.translated(4, 4), QColor(0, 0, 0, 70));
    pintor.fillRect(folha, Qt::white);
    if (!vlPagina)
        return;
    // The painter's origin is moved to the sheet's corner, so Pintar draws in page coordinates
    // scaled by PixelsPorMm.
    pintor.translate(folha.topLeft());
    TPintorRelatorio::Pintar(pintor, *vlPagina, PixelsPorMm());
}

void TAreaPaginaRelatorio::mousePressEvent(QMouseEvent *evento)
{
    const int grupo = evento->button() == Qt::LeftButton ? GrupoEm(evento->position().toPoint()) : -1;
    // Only a left click on a group header is consumed. Every other press falls through to QWidget.
    if (grupo >= 0)
        Q_EMIT GrupoClicado(grupo);
    else
        QWidget::mousePressEvent(evento);
}

void TAreaPaginaRelatorio::mouseMoveEvent(QMouseEvent *evento)
{
    setCursor(GrupoEm(evento->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(evento);
}
