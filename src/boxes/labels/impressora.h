#pragma once

#include "boxes/labels/impressoramodelo.h"
#include "log/padrao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TEtiqueta;

// The workstation's label printer: the command language it speaks and the name of the port it
// is opened under (the names a port can have are those of PortaImpressao). The main window
// creates the program's one printer from the workstation settings; the settings window changes
// the two fields in place, so the next label already uses them.
class TImpressora : public TPadrao<TImpressora>
{
public:
    TImpressoraModelo Modelo = imDataMax;
    QString Porta = QStringLiteral("LPT1");

    TImpressora() = default;
    TImpressora(TImpressoraModelo pModelo, QString pPorta) : Modelo(pModelo), Porta(std::move(pPorta)) {}

    // The printer of the workstation settings ([ESTACAO] Impressora and Porta of VexoWMS.ini).
    // A model number outside the three languages is kept as read (and logged as a warning): the
    // printer refuses to print with it, so the user is sent to the settings window.
    static TImpressora CriarDaEstacao();

    // The text sent to a printer: each line followed by CR LF, one more CR LF after the last,
    // in the Windows-1252 code page.
    static QByteArray MontarTexto(const QStringList &linhas);
    // The bytes this printer receives for the label, in the printer's language.
    QByteArray Bytes(const TEtiqueta &pEtiqueta) const;

    // Prints one label: its bytes in one piece to the port, then a pause of 500 ms while the
    // printer takes it. When the bytes do not reach the port, the reason is written to the log
    // and "Falha ao imprimir etiqueta!..." is raised; nothing is retried.
    void Imprimir(const TEtiqueta &pEtiqueta) const;
};
