#pragma once

#include <QFont>
#include <QString>

// The type face of the reports (a sans-serif) at a weight and a size in points, without
// hinting, so that a text takes the same width on paper, in the PDF and on the screen; the
// layout measures texts with it.
QFont FonteRelatorio(bool negrito, double pontos);
// The text as it fits `largura` millimetres: whole, or cut with "…".
QString AjustarTexto(const QString &texto, bool negrito, double pontos, double largura);
