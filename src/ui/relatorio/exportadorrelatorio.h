#pragma once

#include <QString>

class QWidget;
class TLayoutRelatorio;

// What an export knows besides the report: the caption of the report's window (files are named
// after it), the folder proposed for the files, the text of an e-mailed report, and the window
// over which an exporter may ask something.
struct TContextoExportacao
{
    QString nome;
    QString pasta;
    QString textoEmail;
    QWidget *janela = nullptr;
};

// An entry of the preview's export menu. The preview asks for the file (with the filter and the
// file proposed here) and hands it over; an exporter with no filter is given no file and asks
// for what it needs itself (the e-mail). Exportar returns false when the user gave up on the way
// (nothing done), true when done; a failure raises ErroVexo with its reason.
class IExportadorRelatorio
{
public:
    virtual ~IExportadorRelatorio() = default;

    // The menu entry.
    virtual QString Titulo() const = 0;
    // "Description|*.ext" for the save dialog, and the extension it adds; empty: no file.
    virtual QString Filtro() const = 0;
    virtual QString Extensao() const = 0;
    // The file proposed in the save dialog; empty lets the dialog choose.
    virtual QString ArquivoProposto(const TContextoExportacao &contexto) const { return {}; }
    // What the preview tells the user once the export is done.
    virtual QString MensagemConcluida() const { return QStringLiteral("Exportação realizada com sucesso!"); }
    virtual bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) = 0;
};
