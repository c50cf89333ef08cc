/*
 * Runs a report: it stamps the footer variables on a copy of the description, lays out the pages,
 * then sends the result to the preview, the printer or a PDF file. Only the preview keeps the
 * layout alive past the call, by taking ownership of it.
 */
#include "ui/relatorio/executorrelatorio.h"

#include "log/errovexo.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"
#include "ui/relatorio/servicoimpressao.h"

#include <QPrinter>

void TExecutorRelatorio::DefinirRodape(TDescricaoRelatorio &descricao) const
{
    descricao.DefinirVariavel(QStringLiteral("vModulo"), vlRodape.modulo);
    descricao.DefinirVariavel(QStringLiteral("vVersao"), vlRodape.versao);
    descricao.DefinirVariavel(QStringLiteral("vUsuario"), vlRodape.usuario);
}

TfrmVisualizarRelatorio *TExecutorRelatorio::Executar(TDescricaoRelatorio descricao, const TDadosRelatorio &dados,
                                                      TDestinoRelatorio destino, const QString &titulo,
                                                      const QString &arquivoPdf, const QString &textoEmail) const
{
    // A missing PDF path is rejected before any layout work is done.
    if (destino == TDestinoRelatorio::ArquivoPdf && arquivoPdf.isEmpty())
        throw ErroVexo(QStringLiteral("Informe o arquivo PDF do relatório %1.").arg(titulo));
    // The description is taken by value, so the footer variables go on this copy only, never on
    // the caller's.
    DefinirRodape(descricao);
    auto relatorio = std::make_unique<TLayoutRelatorio>(std::move(descricao), dados);
    // Paginas is called before the destination is chosen, so a failure while laying out stops
    // every destination alike.
    relatorio->Paginas();
    switch (destino) {
    case TDestinoRelatorio::Visualizacao:
        // The layout's ownership moves to the preview, with the folder, title and e-mail text as
        // its export context.
        return TfrmVisualizarRelatorio::Abrir(std::move(relatorio), TContextoExportacao{titulo, vlPasta, textoEmail, nullptr},
                                              vlServicos, vlPrincipal);
    case TDestinoRelatorio::Impressora: {
        // The printer is built at high resolution, then the printing service points it at the
        // default printer.
        QPrinter impressora(QPrinter::HighResolution);
        vlServicos.impressao.ImpressoraPadrao(impressora);
        TPintorRelatorio::Imprimir(*relatorio, impressora);
        break;
    }
    case TDestinoRelatorio::ArquivoPdf:
        TPintorRelatorio::GravarPdf(*relatorio, arquivoPdf);
        break;
    }
    // The printer and PDF destinations return nullptr, since no window stays open.
    return nullptr;
}
