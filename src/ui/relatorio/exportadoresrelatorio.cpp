/*
 * Builds a fresh set of export objects on every call, so no state is shared between callers.
 */
#include "ui/relatorio/exportadoresrelatorio.h"

#include "ui/relatorio/exportadorcsv.h"
#include "ui/relatorio/exportadoremail.h"
#include "ui/relatorio/exportadorhtml.h"
#include "ui/relatorio/exportadorimagens.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/exportadorplanilhaxml.h"
#include "ui/relatorio/exportadorxlsx.h"

QList<std::shared_ptr<IExportadorRelatorio>> ExportadoresRelatorio()
{
    // The list order is the menu order. The image export appears twice, once for PNG and once for
    // JPEG.
    return {
        std::make_shared<TExportadorPdf>(),
        std::make_shared<TExportadorXlsx>(),
        std::make_shared<TExportadorPlanilhaXml>(),
        std::make_shared<TExportadorCsv>(),
        std::make_shared<TExportadorHtml>(),
        std::make_shared<TExportadorImagens>(TExportadorImagens::Formato::Png),
        std::make_shared<TExportadorImagens>(TExportadorImagens::Formato::Jpeg),
        std::make_shared<TExportadorEmail>(),
    };
}
