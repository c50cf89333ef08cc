#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

#include <QString>

class TPlanilhaXlsx;
struct TFolhaPlanilha;

// The report as an .xlsx workbook: its tables one under another on one worksheet named after
// the report, each under its bold line of titles, a blank row between them. Values keep their
// types (numbers stay numbers, dates dates) with the report's display formats.
class TExportadorXlsx : public IExportadorRelatorio
{
public:
    QString Titulo() const override { return QStringLiteral("Planilha Excel (.xlsx)"); }
    QString Filtro() const override { return QStringLiteral("Planilha Excel|*.xlsx"); }
    QString Extensao() const override { return QStringLiteral("xlsx"); }
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

    static TPlanilhaXlsx Planilha(const QString &nome, const QList<TFolhaPlanilha> &tabelas);
    // A display format of the program ("#,##0.000", "dd/mm/yyyy hh:nn") as a spreadsheet's.
    static QString FormatoPlanilha(const QString &formato);
};
