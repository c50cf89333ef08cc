#include "boxes/labels/previewetiqueta.h"

#include "boxes/labels/etiquetacaixaseparacao.h"
#include "log/errovexo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <memory>
#include <zint.h>

namespace {
// The places and sizes of the ZPL II form, in dots.
constexpr int pontosModulo = 2;                         // ^BY2
constexpr int xBarras = 100, yBarras = 80;              // ^FO100,80
constexpr int alturaBarras = 160;                       // ^BCN,160
constexpr int xNome = 40, yNome = 120, alturaNome = 30; // ^FO40,120^A0B,30,30
constexpr int alturaLinhaCodigo = 24;
constexpr int margem = 40;

struct ApagarSimbolo
{
    void operator()(zint_symbol *simbolo) const { ZBarcode_Delete(simbolo); }
};
using Simbolo = std::unique_ptr<zint_symbol, ApagarSimbolo>;

// The bars of the code as zint lays them out, without quiet zones or text: the label places
// and labels them itself. ZPL II's ^BC without a mode prints every character in subset B, so
// the preview does too: the bars are as wide as the printed ones.
Simbolo codificar(const QByteArray &texto)
{
    Simbolo simbolo(ZBarcode_Create());
    if (!simbolo)
        throw ErroVexo(QStringLiteral("Memória insuficiente para desenhar a etiqueta."));
    simbolo->symbology = BARCODE_CODE128B;
    simbolo->show_hrt = 0;
    simbolo->output_options |= BARCODE_NO_QUIET_ZONES;
    const int resultado = ZBarcode_Encode_and_Buffer_Vector(
        simbolo.get(), reinterpret_cast<const unsigned char *>(texto.constData()), int(texto.size()), 0);
    if (resultado >= ZINT_ERROR)
        throw ErroVexo(QStringLiteral("Código de barras da etiqueta: %1").arg(QString::fromLatin1(simbolo->errtxt)));
    return simbolo;
}
} // namespace

QImage DesenharEtiquetaCaixa(qint64 codigo)
{
    TEtiquetaCaixaSeparacao etiqueta;
    etiqueta.Codigo = codigo;
    const QString texto = etiqueta.TextoCodigo();
    const Simbolo simbolo = codificar(texto.toLatin1());
    const zint_vector &vetor = *simbolo->vector;

    // zint's own units scaled to the printer's: one module two dots across, bars 160 dots high.
    const int larguraBarras = pontosModulo * simbolo->width;
    const double escalaX = larguraBarras / double(vetor.width);
    const double escalaY = alturaBarras / double(vetor.height);

    QImage imagem(xBarras + larguraBarras + margem, yBarras + alturaBarras + alturaLinhaCodigo + margem,
                  QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    for (const zint_vector_rect *barra = vetor.rectangles; barra; barra = barra->next)
        pintor.drawRect(QRectF(xBarras + barra->x * escalaX, yBarras + barra->y * escalaY, barra->width * escalaX,
                               barra->height * escalaY));

    // The interpretation line, centred under the bars.
    pintor.setPen(Qt::black);
    QFont fonteCodigo(QStringLiteral("DejaVu Sans Mono"));
    fonteCodigo.setPixelSize(alturaLinhaCodigo - 4);
    pintor.setFont(fonteCodigo);
    pintor.drawText(QRect(xBarras, yBarras + alturaBarras, larguraBarras, alturaLinhaCodigo),
                    Qt::AlignHCenter | Qt::AlignBottom, texto);

    // "Vexo WMS" turned a quarter to the left: it reads from the bottom up, starting at y 120.
    QFont fonteNome(QStringLiteral("DejaVu Sans"));
    fonteNome.setPixelSize(alturaNome);
    fonteNome.setBold(true);
    fonteNome.setStretch(QFont::Condensed); // the printer's font 0 is a narrow one
    pintor.setFont(fonteNome);
    const QString nome = QStringLiteral("Vexo WMS");
    const QFontMetrics medidas(fonteNome);
    pintor.translate(xNome, yNome + medidas.horizontalAdvance(nome));
    pintor.rotate(-90);
    pintor.drawText(0, medidas.ascent(), nome);
    pintor.end();
    return imagem;
}
