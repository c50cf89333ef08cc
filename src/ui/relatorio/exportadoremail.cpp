/*
 * E-mails the report: it writes a PDF into the context's folder, then passes the file to
 * EnviarRelatorioPorEmail with either the injected confirmer or a dialog-based one.
 */
#include "ui/relatorio/exportadoremail.h"

#include "ui/frmconfiguraremail.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"

#include <QDir>

bool TExportadorEmail::Exportar(const TLayoutRelatorio &relatorio, const QString &, const TContextoExportacao &contexto)
{
    // The PDF and the message are named after the context's name, or the report title when that
    // name is empty.
    const QString titulo = contexto.nome.isEmpty() ? relatorio.Descricao().titulo : contexto.nome;
    // Creates the folder, with any missing parents, before the PDF is written into it.
    QDir().mkpath(contexto.pasta);
    const QString pdf = TExportadorPdf::ArquivoPdf(contexto.pasta, titulo);
    TPintorRelatorio::GravarPdf(relatorio, pdf);
    TPedidoEmailJanela janela;
    // The local dialog confirmer is used only when no pedido was given, and it lives until the
    // send returns.
    return EnviarRelatorioPorEmail(contexto.janela, pdf, titulo, vlPedido ? *vlPedido : static_cast<IPedidoEmail &>(janela));
}
