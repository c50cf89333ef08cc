#pragma once

#include <QtGlobal>

class QPrinter;
class QWidget;

// The print dialog, behind an interface so that tests answer it: printer, page range and copies
// chosen into a QPrinter.
class IServicoImpressao
{
public:
    virtual ~IServicoImpressao() = default;
    // For a report of `paginas` pages; false when the user cancels.
    virtual bool EscolherImpressora(QPrinter &impressora, int paginas, QWidget *pai) = 0;
    // The printer of a report sent straight to print, without the dialog: the workstation's
    // default printer as the QPrinter comes (a test points it at a file printer).
    virtual void ImpressoraPadrao(QPrinter &impressora) { Q_UNUSED(impressora); }
};

// The print service of the report windows: the one set here (a test's), else the desktop's
// print dialog.
IServicoImpressao &ImpressaoDaAplicacao();
void DefinirImpressaoDaAplicacao(IServicoImpressao *impressao);
