#include "boxes/labels/etiqueta.h"

QStringList TEtiqueta::Comandos(TImpressoraModelo pModelo) const
{
    switch (pModelo) {
    case imDataMax:
        return ComandosDataMax();
    case imZebraEPL2:
        return ComandosZebraEPL2();
    case imZebraZPL2:
        return ComandosZebraZPL2();
    }
    // An ordinal read from a hand-edited VexoWMS.ini can hold anything.
    GerarErro(QStringLiteral("Modelo de impressora inválido (%1)!").arg(int(pModelo)));
}
