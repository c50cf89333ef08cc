#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

// The report as a PDF file, proposed as the window's caption + ".Pdf" in the report folder.
class TExportadorPdf : public IExportadorRelatorio
{
public:
    QString Titulo() const override { return QStringLiteral("Arquivo PDF"); }
    QString Filtro() const override { return QStringLiteral("Arquivo PDF|*.pdf"); }
    QString Extensao() const override { return QStringLiteral("Pdf"); }
    // Creates the folder when it is missing.
    QString ArquivoProposto(const TContextoExportacao &contexto) const override;
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

    // The caption as a file name: each character that cannot stand in a file name (/ \ : * ? "
    // < > | and control characters) becomes "-", and blanks and dots at its ends go, so that it
    // never names another folder; "Relatorio" when nothing is left.
    static QString NomeArquivo(const QString &titulo);
    // pasta + "/" + NomeArquivo(titulo) + ".Pdf".
    static QString ArquivoPdf(const QString &pasta, const QString &titulo);
};
