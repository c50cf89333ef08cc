#pragma once

#include "ui/relatorio/estilotexto.h"

#include <QImage>
#include <QRectF>
#include <QString>

// A thing placed on a laid-out page, in millimetres from the sheet's top-left corner: a text
// in its box, a line from the box's top-left to its bottom-right corner, a box (filled with the
// style's background, bordered when `espessura` is above 0) or a picture.
struct TItemPagina
{
    enum class Tipo : quint8 { Texto, Linha, Caixa, Imagem };

    Tipo tipo = Tipo::Texto;
    QRectF retangulo;
    QString texto;
    TEstiloTexto estilo;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    // Millimetres.
    double espessura = 0;
    // The group instance whose header this item belongs to, when the group folds; else -1.
    int grupo = -1;
    QImage imagem;
};
