#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;
class TLayoutRelatorio;
struct TPaginaRelatorio;

// Draws laid-out pages. One routine paints a page on any device (PDF writer, printer, picture,
// the preview) from the sheet's top-left corner at a given scale; the others open the device.
class TPintorRelatorio
{
public:
    // `pixelsPorMm`: device pixels to the millimetre (the device's resolution / 25.4, times the
    // preview's zoom). Fonts follow the same scale.
    static void Pintar(QPainter &pintor, const TPaginaRelatorio &pagina, double pixelsPorMm);

    // Every page into a PDF file on the report's paper. Raises ErroVexo, with the reason, when
    // the file cannot be written.
    static void GravarPdf(const TLayoutRelatorio &relatorio, const QString &caminho);
    // The pages of the printer's range (every page when it has none), on the report's paper, as
    // many copies as it was given. Raises ErroVexo when the printer cannot be opened.
    static void Imprimir(const TLayoutRelatorio &relatorio, QPrinter &impressora);
    // One page (counted from 0) as a picture on a white sheet, `dpi` dots per inch.
    static QImage Imagem(const TLayoutRelatorio &relatorio, int pagina, int dpi);
};
