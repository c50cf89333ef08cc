/*
 * Chooses the print service of the report windows: one set through DefinirImpressaoDaAplicacao, or
 * else a static QPrintDialog-based default.
 */
#include "ui/relatorio/servicoimpressaoqt.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
IServicoImpressao *impressaoDaAplicacao = nullptr;
}

bool TServicoImpressaoQt::EscolherImpressora(QPrinter &impressora, int paginas, QWidget *pai)
{
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setWindowTitle(QStringLiteral("Vexo WMS - Imprimir"));
    // A report of zero pages still offers page 1.
    dialogo.setMinMax(1, qMax(1, paginas));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile);
    return dialogo.exec() == QDialog::Accepted;
}

IServicoImpressao &ImpressaoDaAplicacao()
{
    static TServicoImpressaoQt dialogo;
    return impressaoDaAplicacao ? *impressaoDaAplicacao : dialogo;
}

void DefinirImpressaoDaAplicacao(IServicoImpressao *impressao)
{
    // Passing null brings back the dialog.
    impressaoDaAplicacao = impressao;
}
