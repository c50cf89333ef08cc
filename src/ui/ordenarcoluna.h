#pragma once

#include <QString>

// The sort-key list after a click on a column title, from the list before it: the column
// becomes the first key, the keys clicked before follow in the order of their last click;
// always ascending. Each name stands between blanks, the keys separated by ";" (" b ; a ").
QString ProximaOrdenacao(const QString &atual, const QString &campo);
