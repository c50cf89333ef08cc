#pragma once

// What the tests of the two analysis windows share: the preview their Imprimir opens, its PDF
// read back as text, and a person's click on a group of the preview.

#include "../ui/relatorio/dadosrotas.h"
#include "../ui/testejanelabanco.h"
#include "ui/relatorio/areapaginarelatorio.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"

#include <QPointer>

namespace apoioanalise {

// The preview open over the main window; none when no report was shown.
inline TfrmVisualizarRelatorio *previaAberta(QWidget &principal)
{
    return principal.findChild<TfrmVisualizarRelatorio *>();
}

// The report exported from the preview to the PDF file the person names, as pdftotext -layout
// reads it (kept under VEXO_TESTE_SAIDA for a person to look at); empty with the reason in erro.
inline QString TextoDoPdf(TfrmVisualizarRelatorio &previa, ArquivoTeste &arquivos, const QString &arquivo, QString *erro)
{
    arquivos.resposta = arquivo;
    TExportadorPdf pdf;
    previa.Exportar(pdf);
    apoio::GuardarParaVer(arquivo);
    return apoio::TextoPdf(arquivo, erro);
}

// A click on the header line of a foldable group of the page in sight; false when the page does
// not show that group.
inline bool ClicarNoGrupo(TfrmVisualizarRelatorio &previa, int grupo)
{
    for (const TItemPagina &item : previa.Relatorio().Paginas().at(previa.PaginaAtual()).itens) {
        if (item.grupo != grupo || item.tipo != TItemPagina::Tipo::Texto)
            continue;
        const TAreaPaginaRelatorio *area = previa.pnlPagina;
        const QPoint ponto = (area->RetanguloFolha().topLeft() + item.retangulo.center() * area->PixelsPorMm()).toPoint();
        QTest::mouseClick(previa.pnlPagina, Qt::LeftButton, {}, ponto);
        return true;
    }
    return false;
}

// The preview closed by the person, and gone.
inline void Fechar(TfrmVisualizarRelatorio *previa)
{
    QPointer<TfrmVisualizarRelatorio> aberta(previa);
    aberta->close();
    QTRY_VERIFY(!aberta);
}

} // namespace apoioanalise
