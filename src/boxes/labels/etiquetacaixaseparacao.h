#pragma once

#include "boxes/labels/etiqueta.h"

#include <QString>

// The identification label of a returnable box: the Code 128 bar code of the box code with
// its digits printed under it; the Datamax and ZPL II forms also print "Vexo WMS" beside it.
class TEtiquetaCaixaSeparacao : public TEtiqueta
{
public:
    qint64 Codigo = 0;

    // The code as printed: its decimal digits with zeros in front up to 9 characters
    // (1234 is "000001234"); a longer code stays as it is.
    QString TextoCodigo() const;

protected:
    QStringList ComandosDataMax() const override;
    QStringList ComandosZebraEPL2() const override;
    QStringList ComandosZebraZPL2() const override;
};
