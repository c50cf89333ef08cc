#pragma once

#include <QSizeF>
#include <QWidget>

struct TPaginaRelatorio;

// The sheet of the preview: one laid-out page drawn white on the grey desk at a zoom (1 is the
// paper's size on this screen). A click on the header of a foldable group reports the group,
// and the pointer becomes a hand over it.
class TAreaPaginaRelatorio : public QWidget
{
    Q_OBJECT

public:
    explicit TAreaPaginaRelatorio(QWidget *parent = nullptr);

    // The page is the caller's and must outlive its showing here; none shows the desk alone.
    void DefinirPagina(const TPaginaRelatorio *pagina, const QSizeF &folhaMm);
    void DefinirZoom(double zoom);
    double Zoom() const { return vlZoom; }
    // Device pixels to the millimetre at this zoom.
    double PixelsPorMm() const;
    // Where the sheet lies in the widget.
    QRectF RetanguloFolha() const;
    // The group whose header lies under a point of the widget; -1 when none.
    int GrupoEm(const QPoint &ponto) const;
    QSize sizeHint() const override;

    // Room around the sheet, in pixels.
    static constexpr int Borda = 12;

Q_SIGNALS:
    void GrupoClicado(int grupo);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

private:
    const TPaginaRelatorio *vlPagina = nullptr;
    QSizeF vlFolha{210, 297};
    double vlZoom = 1;
};
