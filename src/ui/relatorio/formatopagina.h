#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

// The paper of a report: its size, orientation and margins in millimetres. A4 portrait with 10
// mm on every side unless a report says otherwise.
struct TFormatoPagina
{
    QPageSize::PageSizeId tamanho = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{10, 10, 10, 10};

    // The sheet as it lies, in millimetres.
    QSizeF Tamanho() const;
    // The area inside the margins, in millimetres from the sheet's top-left corner.
    QRectF AreaUtil() const;
    // For a printer or PDF writer that draws from the sheet's corner: no margins of its own.
    QPageLayout LayoutSemMargens() const;
};
