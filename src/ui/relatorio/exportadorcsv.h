#pragma once

#include "ui/relatorio/planilhaxml.h"
#include "ui/relatorio/exportadorrelatorio.h"

#include <QByteArray>

// The report's tables as text separated by ";", in the Windows-1252 code page of the suite's
// workstations (not UTF-8, not the OEM page): a line of titles, then the values as the report
// shows them, lines ended by CR LF, a blank line between tables. A value holding ";", a quote or
// a line break is quoted, its quotes doubled.
class TExportadorCsv : public IExportadorRelatorio
{
public:
    QString Titulo() const override { return QStringLiteral("Texto separado por \";\" (CSV)"); }
    QString Filtro() const override { return QStringLiteral("Arquivo CSV|*.csv"); }
    QString Extensao() const override { return QStringLiteral("csv"); }
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

    static QByteArray Documento(const QList<TFolhaPlanilha> &tabelas);
};
