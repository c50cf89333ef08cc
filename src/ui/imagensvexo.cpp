/*
 * Draws all of the program's pictures in code with QPainter. Each drawing paints in a 32-unit
 * grid, except the emblem, which uses a unit square. `desenhar` turns a drawing into a transparent
 * square image of the side asked for, and `icone` builds a QIcon from it at 32 and 64 pixels. The
 * colour picture becomes the Active mode, and grey copies become the Normal and Disabled modes.
 * The public functions pick a drawing from tables indexed by the enum value, and the logo combines
 * the emblem with two lines of text.
 */
#include "ui/imagensvexo.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace
{

// Every icon is drawn in a 32 by 32 grid and scaled to the size asked for.
using Desenho = std::function<void(QPainter &)>;

// The dark outline shared by the sheet, lens, printer and export drawings.
const QColor contorno(44, 52, 66);

QImage desenhar(const Desenho &desenho, int lado)
{
    // The fill is needed because a new QImage's pixels are not cleared, and everything the drawing
    // leaves untouched must stay transparent.
    QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the whole image: for lado 64 the scale is 2, so the point (23,
    // 23) lands at (46, 46).
    p.scale(lado / 32.0, lado / 32.0);
    desenho(p);
    return imagem;
}

// The resting picture: the colours turned to greys, a little lighter; disabled, also faded.
QPixmap emCinza(QImage imagem, double opacidade)
{
    // Non-premultiplied pixels let the colour be replaced and the alpha scaled on its own. In
    // premultiplied form the colour channels would also have to be scaled by alpha.
    imagem = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagem.height(); ++y) {
        auto *linha = reinterpret_cast<QRgb *>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            // Lightens each grey by 25, capped at 255: a grey of 240 becomes 255, not 265.
            const int cinza = qMin(255, qGray(linha[x]) + 25);
            // Only the alpha is faded: with opacity 0.4, an alpha of 200 becomes 80, while 1.0
            // keeps it.
            linha[x] = qRgba(cinza, cinza, cinza, int(qAlpha(linha[x]) * opacidade));
        }
    }
    return QPixmap::fromImage(imagem);
}

QIcon icone(const Desenho &desenho)
{
    QIcon resultado;
    // Two sizes let QIcon choose the nearer pixmap for the size a button asks for. Each size gets
    // all three modes from the same drawing.
    for (const int lado : {32, 64}) {
        const QImage cor = desenhar(desenho, lado);
        resultado.addPixmap(QPixmap::fromImage(cor), QIcon::Active);
        resultado.addPixmap(emCinza(cor, 1.0), QIcon::Normal);
        resultado.addPixmap(emCinza(cor, 0.4), QIcon::Disabled);
    }
    return resultado;
}

QPen traco(const QColor &cor, double largura)
{
    // Round caps and joins soften the ends of the thick strokes used throughout.
    return QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A white page with its top-right corner cut off 6 units, and the folded corner filled in a light
// grey. For the rectangle (6, 3, 18, 25) the right edge is 24, so the cut runs from (18, 3) to
// (24, 9).
void folha(QPainter &p, const QRectF &r)
{
    p.setPen(traco(contorno, 1.4));
    p.setBrush(Qt::white);
    QPainterPath f;
    f.moveTo(r.left(), r.top());
    f.lineTo(r.right() - 6, r.top());
    f.lineTo(r.right(), r.top() + 6);
    f.lineTo(r.right(), r.bottom());
    f.lineTo(r.left(), r.bottom());
    f.closeSubpath();
    p.drawPath(f);
    p.setBrush(QColor(214, 220, 230));
    p.drawPolygon(QPolygonF(
        {QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6)}));
}

void novo(QPainter &p)
{
    // The green disc at (23, 23) with radius 7 overlaps the page's lower right corner and is drawn
    // after it, so it stays on top.
    folha(p, QRectF(6, 3, 18, 25));
    p.setPen(traco(QColor(30, 110, 50), 1.2));
    p.setBrush(QColor(52, 168, 83));
    p.drawEllipse(QPointF(23, 23), 7, 7);
    p.setPen(traco(Qt::white, 2.4));
    p.drawLine(QPointF(23, 19), QPointF(23, 27));
    p.drawLine(QPointF(19, 23), QPointF(27, 23));
}

void salvar(QPainter &p)
{
    p.setPen(traco(QColor(24, 58, 110), 1.4));
    p.setBrush(QColor(52, 101, 164));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
    p.setBrush(QColor(222, 227, 235));
    p.drawRect(QRectF(10, 4.5, 12, 8));
    p.setBrush(QColor(52, 101, 164));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 6, 3, 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 16, 16, 10), 1, 1);
    p.setPen(traco(QColor(150, 160, 175), 1));
    p.drawLine(QPointF(10, 19.5), QPointF(22, 19.5));
    p.drawLine(QPointF(10, 22.5), QPointF(22, 22.5));
}

void cancelar(QPainter &p)
{
    const QColor laranja(226, 120, 30);
    // A thick stroke bends from the lower right up and to the left. Its end at (12, 11) is covered
    // by the arrow head drawn afterwards.
    QPainterPath volta;
    volta.moveTo(25, 27);
    volta.lineTo(25, 18);
    volta.cubicTo(25, 13, 21.5, 11, 17, 11);
    volta.lineTo(12, 11);
    p.setPen(traco(laranja, 4.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(volta);
    p.setPen(traco(laranja, 1));
    p.setBrush(laranja);
    // The head's tip is at (3.5, 11), and its base at x = 13 overlaps the end of the stroke so
    // that no gap shows.
    p.drawPolygon(QPolygonF({QPointF(3.5, 11), QPointF(13, 3.5), QPointF(13, 18.5)}));
}

void excluir(QPainter &p)
{
    const QColor vermelho(196, 48, 43);
    p.setPen(traco(QColor(120, 25, 22), 1.3));
    p.setBrush(vermelho);
    // A bin drawn as a tapered body, a lid and an unfilled handle, with three light stripes down
    // the front.
    p.drawPolygon(QPolygonF({QPointF(8.5, 10), QPointF(23.5, 10), QPointF(22, 29), QPointF(10, 29)}));
    p.drawRoundedRect(QRectF(6, 6, 20, 3.5), 1, 1);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(13, 3, 6, 3), 1, 1);
    p.setPen(traco(QColor(255, 214, 210), 1.6));
    for (const double x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13.5), QPointF(x, 25.5));
}

void pesquisar(QPainter &p)
{
    // The handle is drawn before the lens so that the lens covers its inner end.
    p.setPen(traco(QColor(110, 72, 40), 5));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(traco(contorno, 2.8));
    p.setBrush(QColor(170, 210, 240, 200));
    p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
    p.setPen(traco(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: this highlight starts at 100° and sweeps 70°
    // counter-clockwise across the lens's upper left.
    p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
}

void imprimir(QPainter &p)
{
    p.setPen(traco(contorno, 1.3));
    p.setBrush(Qt::white);
    // The paper coming out at the top, then the body over it, then the paper at the front over the
    // body. Each later shape covers the earlier one where they meet.
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setBrush(QColor(92, 104, 122));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 18, 14, 11));
    p.setPen(traco(QColor(150, 160, 175), 1));
    p.drawLine(QPointF(11.5, 22), QPointF(20.5, 22));
    p.drawLine(QPointF(11.5, 25), QPointF(20.5, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 200, 90));
    p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
}

void exportar(QPainter &p)
{
    const QColor verde(33, 128, 70);
    p.setPen(traco(contorno, 1.3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 4, 19, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    // The green band sits 0.7 inside the sheet so that the outline stays visible around it.
    p.drawRect(QRectF(3.7, 4.7, 17.6, 4.5));
    p.setPen(traco(QColor(150, 175, 160), 1));
    for (const double y : {14.0, 19.0, 24.0})
        p.drawLine(QPointF(5, y), QPointF(20, y));
    p.drawLine(QPointF(11, 10), QPointF(11, 27));
    p.setPen(traco(verde, 3.6));
    p.drawLine(QPointF(15, 20), QPointF(25, 20));
    p.setPen(traco(verde, 1));
    p.setBrush(verde);
    // The arrow head's tip at x = 30 reaches past the sheet's right edge at 22, as if leaving the
    // sheet.
    p.drawPolygon(QPolygonF({QPointF(30, 20), QPointF(23, 13.5), QPointF(23, 26.5)}));
}

void login(QPainter &p)
{
    const QColor azul(52, 101, 164);
    p.setPen(traco(QColor(24, 58, 110), 1.3));
    p.setBrush(azul);
    QPainterPath corpo;
    corpo.moveTo(5, 29);
    corpo.cubicTo(5, 19, 10, 17, 16, 17);
    corpo.cubicTo(22, 17, 27, 19, 27, 29);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(QColor(240, 200, 160));
    // The head is drawn after the body so that it overlaps the shoulders.
    p.drawEllipse(QPointF(16, 10), 6, 6.5);
}

void contato(QPainter &p)
{
    const QColor azul(40, 120, 190);
    p.setPen(traco(QColor(20, 70, 120), 1.4));
    p.setBrush(azul);
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    p.setPen(traco(Qt::white, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 5.5, 12.5);
    p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
    p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));
    p.drawLine(QPointF(6, 9.5), QPointF(26, 9.5));
    p.drawLine(QPointF(6, 22.5), QPointF(26, 22.5));
}

void sair(QPainter &p)
{
    const QColor vermelho(196, 48, 43);
    p.setPen(traco(vermelho, 4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 6, 22, 22), 125 * 16, -250 * 16);
    p.drawLine(QPointF(16, 3.5), QPointF(16, 15));
}

// Three overlapping windows: the open child windows.
void janelas(QPainter &p)
{
    const QColor azul(40, 90, 160);
    for (int i = 0; i < 3; ++i) {
        // Each window is shifted 4.5 right and 5 down from the one before, and later windows cover
        // earlier ones. The last spans (12, 14) to (29, 27), inside the grid.
        const QRectF r(3 + i * 4.5, 4 + i * 5, 17, 13);
        p.setPen(traco(azul, 1.4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(azul);
        p.drawRect(QRectF(r.left(), r.top(), r.width(), 3.2));
    }
}

// The mark in a square of side 1, centred at the origin.
void emblema(QPainter &p)
{
    // Corner points of a box seen from above: the lid and two side faces, each given its own
    // shade, with the lightest on the lid.
    const QPointF topo(0, -0.42), direita(0.38, -0.22), centro(0, -0.02), esquerda(-0.38, -0.22);
    const QPointF baixo(0, 0.38), baixoDireita(0.38, 0.18), baixoEsquerda(-0.38, 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 229, 246));
    p.drawPolygon(QPolygonF({topo, direita, centro, esquerda}));
    p.setBrush(QColor(196, 178, 222));
    p.drawPolygon(QPolygonF({esquerda, centro, baixo, baixoEsquerda}));
    p.setBrush(QColor(150, 122, 192));
    p.drawPolygon(QPolygonF({centro, direita, baixoDireita, baixo}));
    // The sealing tape across the lid and down the front.
    p.setBrush(QColor(245, 166, 35));
    // The first strip crosses the lid and the second runs down the front face. They share an edge
    // at (0.15, -0.09) to (0.23, -0.13), so they read as one tape.
    p.drawPolygon(
        QPolygonF({QPointF(-0.23, -0.31), QPointF(-0.15, -0.35), QPointF(0.23, -0.13), QPointF(0.15, -0.09)}));
    p.drawPolygon(QPolygonF({QPointF(0.15, -0.09), QPointF(0.23, -0.13), QPointF(0.23, 0.05), QPointF(0.15, 0.09)}));
    // The road: an arrow sweeping out under the box.
    QPainterPath estrada;
    estrada.moveTo(-0.48, 0.28);
    estrada.cubicTo(-0.30, 0.52, 0.18, 0.52, 0.40, 0.34);
    // The pen width is in unit-square terms, so it scales with the picture like everything else.
    p.setPen(QPen(QColor(245, 166, 35), 0.065, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(estrada);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 166, 35));
    // The arrow head sits at the curve's end at (0.40, 0.34).
    p.drawPolygon(QPolygonF({QPointF(0.50, 0.24), QPointF(0.30, 0.27), QPointF(0.42, 0.43)}));
}

} // namespace

QIcon IconeAtalho(TAtalhos atalho)
{
    // Indexed by the enum value, so the order of the entries follows TAtalhos. The drawings are
    // kept once, but each call paints the pixmaps again.
    static const Desenho desenhos[QuantidadeAtalhos] = {novo, salvar, cancelar, excluir, pesquisar, imprimir, exportar};
    return icone(desenhos[atalho]);
}

QIcon IconeBotao(TBotaoPrincipal botao)
{
    // Order: Login, Contato, Sair, Janelas, the order of TBotaoPrincipal.
    static const Desenho desenhos[] = {login, contato, sair, janelas};
    return icone(desenhos[int(botao)]);
}

QIcon IconeApagado(TBotaoPrincipal botao)
{
    const QIcon aceso = IconeBotao(botao);
    QIcon resultado;
    for (const int lado : {32, 64}) {
        // The grey Normal pixmap is used for Active too, so the picture does not turn to colour
        // when the pointer is over it. Disabled keeps the faded grey.
        const QPixmap cinza = aceso.pixmap(lado, QIcon::Normal);
        resultado.addPixmap(cinza, QIcon::Normal);
        resultado.addPixmap(cinza, QIcon::Active);
        resultado.addPixmap(aceso.pixmap(lado, QIcon::Disabled), QIcon::Disabled);
    }
    return resultado;
}

QPixmap ImagemEmblema(int lado)
{
    // Translating to the centre and then scaling by lado maps the unit square onto the pixmap. For
    // lado 150, the box's top (0, -0.42) lands at (75, 12).
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(lado / 2.0, lado / 2.0);
    p.scale(lado, lado);
    emblema(p);
    return imagem;
}

QPixmap ImagemLogo()
{
    QPixmap imagem(553, 200);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The 150-pixel emblem spans x 10 to 160 and y 25 to 175, leaving room for the text from x
    // 175.
    p.drawPixmap(10, 25, ImagemEmblema(150));

    QFont titulo;
    titulo.setPixelSize(64);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(QColor(242, 238, 248));
    // Both text boxes end at x 553, the pixmap's width. The title sits on the bottom of its box,
    // at y 112, and the subtitle starts at 116, so the two lines stack 4 pixels apart.
    p.drawText(QRect(175, 28, 378, 84), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Vexo WMS"));

    QFont modulo;
    modulo.setPixelSize(34);
    p.setFont(modulo);
    p.setPen(QColor(245, 166, 35));
    p.drawText(QRect(178, 116, 375, 50), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Expedição"));
    return imagem;
}

QPixmap ImagemAguarde(int lado)
{
    // An hourglass in the 32-unit grid: the glass outline, sand in both bulbs joined by a thin
    // stream, and the two end caps drawn last over the glass ends.
    return QPixmap::fromImage(desenhar(
        [](QPainter &p) {
            const QColor madeira(0, 0, 110);
            const QColor areia(230, 170, 40);
            p.setPen(traco(QColor(90, 110, 140), 1.2));
            p.setBrush(QColor(225, 238, 250));
            QPainterPath vidro;
            vidro.moveTo(9, 5);
            vidro.lineTo(23, 5);
            vidro.cubicTo(23, 12, 17.5, 14, 17.5, 16);
            vidro.cubicTo(17.5, 18, 23, 20, 23, 27);
            vidro.lineTo(9, 27);
            vidro.cubicTo(9, 20, 14.5, 18, 14.5, 16);
            vidro.cubicTo(14.5, 14, 9, 12, 9, 5);
            p.drawPath(vidro);
            p.setPen(Qt::NoPen);
            p.setBrush(areia);
            p.drawPolygon(QPolygonF({QPointF(12, 10), QPointF(20, 10), QPointF(16, 14.5)}));
            p.drawPolygon(QPolygonF({QPointF(10, 26.5), QPointF(22, 26.5), QPointF(16, 21)}));
            p.setPen(traco(areia, 0.9));
            p.drawLine(QPointF(16, 14.5), QPointF(16, 24));
            p.setPen(traco(madeira, 1));
            p.setBrush(madeira);
            p.drawRoundedRect(QRectF(6, 2.5, 20, 3), 1, 1);
            p.drawRoundedRect(QRectF(6, 26.5, 20, 3), 1, 1);
        },
        lado));
}

QPixmap ImagemResultado(bool sucesso, int lado)
{
    return QPixmap::fromImage(desenhar(
        [sucesso](QPainter &p) {
            p.setPen(QPen(QColor(255, 255, 255), 1.5));
            p.setBrush(sucesso ? QColor(34, 139, 72) : QColor(200, 40, 40));
            // The disc fills the grid from 2 to 30, leaving room for its white 1.5 outline.
            p.drawEllipse(QRectF(2, 2, 28, 28));
            p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            if (sucesso) {
                QPainterPath marca;
                marca.moveTo(9, 16.5);
                marca.lineTo(14, 21.5);
                marca.lineTo(23, 10.5);
                p.drawPath(marca);
            } else {
                p.drawLine(QPointF(11, 11), QPointF(21, 21));
                p.drawLine(QPointF(21, 11), QPointF(11, 21));
            }
        },
        lado));
}
