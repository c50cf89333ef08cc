#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

// The report's tables as the XML spreadsheet of the list windows' export, one worksheet each.
class TExportadorPlanilhaXml : public IExportadorRelatorio
{
public:
    QString Titulo() const override { return QStringLiteral("Planilha XML"); }
    QString Filtro() const override { return QStringLiteral("Planilha Excel|*.xls"); }
    QString Extensao() const override { return QStringLiteral("xls"); }
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;
};
