#pragma once

#include <QString>
#include <QStringList>

// A line of sums after a group or a section: a label at the left ("[name]" expanded with the
// first row of the group) and, under each listed detail column, the sum of its values over the
// rows of the group, in that column's format or in the one format given for every sum.
struct TLinhaSomas
{
    QString rotulo;
    QStringList colunas;
    QString formato;

    bool Vazia() const { return rotulo.isEmpty() && colunas.isEmpty(); }
};
