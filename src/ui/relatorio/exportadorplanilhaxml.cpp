/*
 * Collects the report's tables, turns them into the XML spreadsheet document and writes it to the
 * chosen path.
 */
#include "ui/relatorio/exportadorplanilhaxml.h"

#include "ui/relatorio/planilhaxml.h"
#include "ui/relatorio/tabelasrelatorio.h"

bool TExportadorPlanilhaXml::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &)
{
    GravarPlanilha(caminho, DocumentoPlanilha(TabelasRelatorio(relatorio)));
    return true;
}
