#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

// The report as a web page (UTF-8), read from its description and rows: the header lines, then
// per section a table of fixed column widths (the fields' millimetres) with its column header,
// the group headers, the detail lines with the colours of the rules and of the banding, the
// sums and the free lines; every group unfolded. The common footer closes the page.
class TExportadorHtml : public IExportadorRelatorio
{
public:
    QString Titulo() const override { return QStringLiteral("Página web (HTML)"); }
    QString Filtro() const override { return QStringLiteral("Página web|*.html"); }
    QString Extensao() const override { return QStringLiteral("html"); }
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

    static QString Documento(const TLayoutRelatorio &relatorio);
};
