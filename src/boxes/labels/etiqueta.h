#pragma once

#include "boxes/labels/impressoramodelo.h"
#include "log/padrao.h"

#include <QStringList>

// A label as lines of a printer's command language. Each label kind overrides the three
// languages; the base gives no lines. The lines carry no line ends: the printer adds them
// (TImpressora::Bytes).
class TEtiqueta : public TPadrao<TEtiqueta>
{
public:
    virtual ~TEtiqueta() = default;

    // The lines of the label in the language of pModelo. A value outside the three languages
    // is refused.
    QStringList Comandos(TImpressoraModelo pModelo) const;

protected:
    virtual QStringList ComandosDataMax() const { return {}; }
    virtual QStringList ComandosZebraEPL2() const { return {}; }
    virtual QStringList ComandosZebraZPL2() const { return {}; }
};
