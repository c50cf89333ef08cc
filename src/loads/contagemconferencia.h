#pragma once

#include "data/rowset.h"

#include <QMap>
#include <QStringList>

// What a count-based check of a load counts against: per customer or per order of the load, the
// number of its volumes that are not cancelled.
struct TContagemConferencia
{
    bool PorSaida = false;
    QMap<qint64, qint64> Volumes;

    // The key column of the counting unit's list: cdSaida per order, cdCliente per customer.
    static QString ColunaChave(bool porSaida);
    // From the load's list of the unit (its key column and qtVolumes).
    static TContagemConferencia DaLista(const RowSet &lista, bool porSaida);
    // The rows whose volumes are not those of the other count (the load as it is now), each as
    // "Cliente 20 (eram 2 volumes, agora 1)", in key order; empty when both agree.
    QStringList Diferencas(const TContagemConferencia &atual) const;
};
