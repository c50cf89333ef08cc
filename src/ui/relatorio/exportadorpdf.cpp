/*
 * Turns the window's caption into a PDF file name, proposed in the report folder, and leaves the
 * drawing to the report painter.
 */
#include "ui/relatorio/exportadorpdf.h"

#include "ui/relatorio/pintorrelatorio.h"

#include <QDir>

QString TExportadorPdf::NomeArquivo(const QString &titulo)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString nome;
    nome.reserve(titulo.size());
    for (const QChar c : titulo)
        nome += c.unicode() < 0x20 || c.unicode() == 0x7F || proibidos.contains(c) ? QLatin1Char('-') : c;
    while (!nome.isEmpty() && (nome.front().isSpace() || nome.front() == QLatin1Char('.')))
        nome.remove(0, 1);
    while (!nome.isEmpty() && (nome.back().isSpace() || nome.back() == QLatin1Char('.')))
        nome.chop(1);
    // A caption of only blanks and dots, such as " . ", ends empty and falls back to the default
    // name.
    return nome.isEmpty() ? QStringLiteral("Relatorio") : nome;
}

QString TExportadorPdf::ArquivoPdf(const QString &pasta, const QString &titulo)
{
    return QDir(pasta).filePath(NomeArquivo(titulo) + QStringLiteral(".Pdf"));
}

QString TExportadorPdf::ArquivoProposto(const TContextoExportacao &contexto) const
{
    // With no folder only the bare name is proposed, leaving the folder to the save dialog.
    if (contexto.pasta.isEmpty())
        return NomeArquivo(contexto.nome) + QStringLiteral(".Pdf");
    QDir().mkpath(contexto.pasta);
    return ArquivoPdf(contexto.pasta, contexto.nome);
}

bool TExportadorPdf::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &)
{
    TPintorRelatorio::GravarPdf(relatorio, caminho);
    return true;
}
