#pragma once

#include "ui/relatorio/camporelatorio.h"

#include <QColor>
#include <QList>

// A line of fields laid side by side from the left margin: a group header, a header of the
// first page, a block of text after a group.
struct TLinhaRelatorio
{
    QList<TCampoRelatorio> campos;
    // Millimetres; 0 takes the height its largest font needs (more when a field has a border).
    double altura = 0;
    QColor fundo;

    double Altura() const
    {
        if (altura > 0)
            return altura;
        double tamanho = 0;
        bool borda = false;
        for (const TCampoRelatorio &campo : campos) {
            tamanho = qMax(tamanho, campo.estilo.tamanho);
            borda = borda || campo.borda;
        }
        // A point is 25.4 / 72 mm; the line keeps half its font again for the space between lines.
        return tamanho * 25.4 / 72 * 1.5 + (borda ? 2.0 : 0.4);
    }
};
