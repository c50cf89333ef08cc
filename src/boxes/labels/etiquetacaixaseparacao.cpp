#include "boxes/labels/etiquetacaixaseparacao.h"

namespace {
// Datamax lines start with STX where they are commands and every line of the Datamax and
// EPL2 forms ends with CR, before the CR LF the printer object adds.
const QString stx = QStringLiteral("\x02");
const QString cr = QStringLiteral("\r");
} // namespace

QString TEtiquetaCaixaSeparacao::TextoCodigo() const
{
    return QString::number(Codigo).rightJustified(9, QLatin1Char('0'));
}

// DPL: enter label formatting; "Vexo WMS" in the scalable font, rotated, at row 0040 column
// 0030; the Code 128 bar code (height 080) at row 0015 column 0050; one label; print.
QStringList TEtiquetaCaixaSeparacao::ComandosDataMax() const
{
    return {
        stx + QStringLiteral("L") + cr,
        QStringLiteral("4911S0100400030P005P005Vexo WMS") + cr,
        QStringLiteral("1E1108000150050") + TextoCodigo() + cr,
        QStringLiteral("Q0001") + cr,
        QStringLiteral("E") + cr,
    };
}

// EPL2: clear the image buffer; Code 128 (automatic subset) at 50,50, bars of 2 and 3 dots,
// 150 dots high, with the human-readable line; print one label.
QStringList TEtiquetaCaixaSeparacao::ComandosZebraEPL2() const
{
    return {
        QStringLiteral("N") + cr,
        QStringLiteral("B50,50,0,1,2,3,150,B,\"") + TextoCodigo() + QStringLiteral("\"") + cr,
        QStringLiteral("P1") + cr,
    };
}

// ZPL II: tear-off mode; Code 128 at 100,80 with 2-dot modules, 160 dots high, the
// interpretation line below; "Vexo WMS" in font 0 read bottom-up at 40,120. No CR inside.
QStringList TEtiquetaCaixaSeparacao::ComandosZebraZPL2() const
{
    return {
        QStringLiteral("^XA"),
        QStringLiteral("^MMT"),
        QStringLiteral("^FO100,80^BY2^BCN,160,Y,N,N^FD") + TextoCodigo() + QStringLiteral("^FS"),
        QStringLiteral("^FO40,120^A0B,30,30^FDVexo WMS^FS"),
        QStringLiteral("^XZ"),
    };
}
