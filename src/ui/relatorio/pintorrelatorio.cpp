/*
 * Paints laid-out report pages and opens the three devices they go to: a PDF file, a printer and
 * an in-memory picture. Pintar is the one drawing routine; it walks a page's items in order and
 * turns their millimetre rectangles into device pixels with a single factor. GravarPdf, Imprimir
 * and Imagem take the pages from the layout's Paginas, set the device to the report's paper with
 * no margins, and call Pintar with the device's resolution / 25.4. A device that cannot be opened
 * or finished raises ErroVexo.
 */
#include "ui/relatorio/pintorrelatorio.h"

#include "log/errovexo.h"
#include "ui/relatorio/fonterelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "util/versao.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

void TPintorRelatorio::Pintar(QPainter &pintor, const TPaginaRelatorio &pagina, double pixelsPorMm)
{
    const double k = pixelsPorMm;
    // Points are 1/72 inch of the device; the scale of the page applies to them too.
    const double pontosPorPonto = k * 25.4 / pintor.device()->logicalDpiY();
    auto caixa = [k](const QRectF &mm) { return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k); };

    // The painter's state is saved and restored around the page, so the font, pen and hints set
    // here do not reach the caller.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    int fonteAtual = -1;
    for (const TItemPagina &item : pagina.itens) {
        switch (item.tipo) {
        case TItemPagina::Tipo::Texto: {
            // Size in hundredths of a point, doubled, plus one when bold: 9 pt bold is 1801 and 9
            // pt plain is 1800. The font is rebuilt only when this key changes; the starting -1
            // makes the first text set it.
            const int chave = qRound(item.estilo.tamanho * 100) * 2 + (item.estilo.negrito ? 1 : 0);
            if (chave != fonteAtual) {
                pintor.setFont(FonteRelatorio(item.estilo.negrito, item.estilo.tamanho * pontosPorPonto));
                fonteAtual = chave;
            }
            const QRectF r = caixa(item.retangulo);
            if (item.estilo.fundo.isValid())
                pintor.fillRect(r, item.estilo.fundo);
            pintor.setPen(item.estilo.cor);
            pintor.drawText(r, int(item.alinhamento | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), item.texto);
            break;
        }
        case TItemPagina::Tipo::Linha:
            // The line runs from the box's top-left to its bottom-right corner, so a horizontal
            // rule is a box of zero height. The pen is never thinner than 0.6 device pixels, so
            // thin rules stay visible at small scales.
            pintor.setPen(QPen(Qt::black, qMax(item.espessura * k, 0.6), Qt::SolidLine, Qt::FlatCap));
            pintor.drawLine(caixa(item.retangulo).topLeft(), caixa(item.retangulo).bottomRight());
            break;
        case TItemPagina::Tipo::Caixa: {
            const QRectF r = caixa(item.retangulo);
            if (item.estilo.fundo.isValid())
                pintor.fillRect(r, item.estilo.fundo);
            if (item.espessura > 0) {
                pintor.setPen(QPen(Qt::black, qMax(item.espessura * k, 0.6)));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(r);
            }
            break;
        }
        case TItemPagina::Tipo::Imagem:
            pintor.drawImage(caixa(item.retangulo), item.imagem);
            break;
        }
    }
    pintor.restore();
}

void TPintorRelatorio::GravarPdf(const TLayoutRelatorio &relatorio, const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
    {
        QPdfWriter pdf(&arquivo);
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        pdf.setCreator(TituloAplicacao());
        pdf.setTitle(relatorio.Descricao().titulo);
        pdf.setPageLayout(relatorio.Descricao().pagina.LayoutSemMargens());
        QPainter pintor;
        if (!pintor.begin(&pdf))
            throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho));
        const QList<TPaginaRelatorio> &paginas = relatorio.Paginas();
        for (int i = 0; i < paginas.size(); ++i) {
            // The writer already holds a first page, so a new one is opened only before the second
            // and later pages.
            if (i > 0)
                pdf.newPage();
            Pintar(pintor, paginas.at(i), pdf.resolution() / 25.4);
        }
        pintor.end();
    }
    arquivo.close();
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
}

void TPintorRelatorio::Imprimir(const TLayoutRelatorio &relatorio, QPrinter &impressora)
{
    const QList<TPaginaRelatorio> &paginas = relatorio.Paginas();
    // Full page puts the origin at the paper's corner instead of the printable area, matching the
    // coordinates Pintar draws with.
    impressora.setFullPage(true);
    impressora.setPageLayout(relatorio.Descricao().pagina.LayoutSemMargens());
    if (impressora.docName().isEmpty())
        impressora.setDocName(relatorio.Descricao().titulo);
    int primeira = 0;
    int ultima = int(paginas.size()) - 1;
    // The printer counts pages from 1 and has fromPage 0 when no range was chosen. A range of 2 to
    // 5 on a three-page report gives primeira 1 and ultima min(2, max(1, 4)) = 2, so pages 2 and 3
    // print; a toPage before fromPage prints only fromPage.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = qMax(0, impressora.fromPage() - 1);
        ultima = qMin(ultima, qMax(primeira, impressora.toPage() - 1));
    }
    // When the printer makes its own copies one pass is drawn; otherwise the range is drawn
    // copyCount times, so 2 copies of pages 1 to 3 give sheets 1, 2, 3, 1, 2, 3.
    const int copias = impressora.supportsMultipleCopies() ? 1 : qMax(1, impressora.copyCount());
    QPainter pintor;
    if (!pintor.begin(&impressora)) {
        throw ErroVexo(QStringLiteral("Não foi possível imprimir: a impressora %1 não está disponível.")
                           .arg(impressora.printerName().isEmpty() ? QStringLiteral("padrão") : impressora.printerName()));
    }
    bool primeiraFolha = true;
    for (int copia = 0; copia < copias; ++copia) {
        for (int i = primeira; i <= ultima; ++i) {
            if (!primeiraFolha)
                impressora.newPage();
            primeiraFolha = false;
            Pintar(pintor, paginas.at(i), impressora.resolution() / 25.4);
        }
    }
    if (!pintor.end())
        throw ErroVexo(QStringLiteral("A impressão do relatório %1 falhou.").arg(relatorio.Descricao().titulo));
}

QImage TPintorRelatorio::Imagem(const TLayoutRelatorio &relatorio, int pagina, int dpi)
{
    const QSizeF folha = relatorio.Descricao().pagina.Tamanho();
    const double k = dpi / 25.4;
    // Pixels from millimetres: an A4 sheet 210 mm wide at 150 dpi is 210 × 150 / 25.4 ≈ 1240.2, so
    // 1240 pixels.
    QImage imagem(qRound(folha.width() * k), qRound(folha.height() * k), QImage::Format_RGB32);
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Filled white first so that the areas no item covers show as a white sheet.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    Pintar(pintor, relatorio.Paginas().at(pagina), k);
    return imagem;
}
