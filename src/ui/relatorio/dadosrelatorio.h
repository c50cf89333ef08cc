#pragma once

#include "data/rowset.h"

#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

// The named data sets a report reads, found by name without regard to letter case.
class TDadosRelatorio
{
public:
    TDadosRelatorio() = default;
    TDadosRelatorio(std::initializer_list<std::pair<QString, RowSet>> conjuntos);

    void Definir(const QString &nome, RowSet linhas);
    // None when the report was given no data set of that name.
    const RowSet *Procurar(const QString &nome) const;

private:
    QHash<QString, RowSet> vlConjuntos; // lower-case name -> rows
};
