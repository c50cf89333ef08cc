#pragma once

#include <QImage>

// The box identification label as a ZPL II printer of 203 dpi prints it, one pixel per dot: the
// Code 128 bar code of the code text (two-dot modules, 160 dots high, its top left corner at
// 100,80), the code text under it and "Vexo WMS" read bottom-up at the left. For the windows that
// show a label before it is printed.
QImage DesenharEtiquetaCaixa(qint64 codigo);
