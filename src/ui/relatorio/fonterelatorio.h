#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The type face of the reports (a sans-serif) at a weight and a size in points, without
// hinting, so that a text takes the same width on paper, in the PDF and on the screen; the
// layout measures texts with it.
QFont FonteRelatorio(bool negrito, double pontos);
// The width of a text in millimetres.
double LarguraTexto(const QString &texto, bool negrito, double pontos);

// A text as a field of a report shows it: its lines and the size they are written at.
struct TTextoAjustado
{
    QStringList linhas;
    double pontos = 8;
};
// The whole text in a field `largura` millimetres wide, never cut: on one line when it fits;
// else a little smaller (down to four fifths of its size) when that is enough; else broken into
// lines at its blanks (and inside a word longer than the width), at its own size, for a band
// that grows to hold them. A box of one line whose height is fixed (a page's header and footer,
// a total) takes smaller sizes instead, down to a legible minimum; a text still too long there
// runs past the box's edge rather than losing its end.
TTextoAjustado AjustarTexto(const QString &texto, bool negrito, double pontos, double largura);
TTextoAjustado AjustarTextoEmUmaLinha(const QString &texto, bool negrito, double pontos, double largura);
