/*
 * Gives the sheet's size, its printable area and a margin-free layout from the paper, orientation
 * and margins.
 */
#include "ui/relatorio/formatopagina.h"

QSizeF TFormatoPagina::Tamanho() const
{
    const QSizeF retrato = QPageSize(tamanho).size(QPageSize::Millimeter);
    // Landscape swaps QPageSize's portrait sides: A4's 210×297 mm becomes 297×210.
    return orientacao == QPageLayout::Landscape ? retrato.transposed() : retrato;
}

QRectF TFormatoPagina::AreaUtil() const
{
    return QRectF(QPointF(0, 0), Tamanho()).marginsRemoved(margens);
}

QPageLayout TFormatoPagina::LayoutSemMargens() const
{
    return QPageLayout(QPageSize(tamanho), orientacao, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
