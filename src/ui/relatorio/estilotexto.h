#pragma once

#include <QColor>

// How a text of a report is written: weight, size in points, colour and, when valid, the
// background of its box.
struct TEstiloTexto
{
    bool negrito = false;
    double tamanho = 8;
    QColor cor = Qt::black;
    QColor fundo;
};
