#pragma once

#include "util/textos.h"

#include <QString>

// The filter of a name or plate in the searches of this folder: a blank text becomes "%" and
// the result is wrapped in "%" on both sides, so it matches the text anywhere ("%%%" for blank).
inline QString CuringaContem(QString texto)
{
    CuringaSeVazio(texto);
    return QLatin1Char('%') + texto + QLatin1Char('%');
}
