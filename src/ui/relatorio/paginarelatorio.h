#pragma once

#include "ui/relatorio/itempagina.h"

#include <QList>

// A laid-out page: what it shows, in drawing order (backgrounds before the texts over them).
struct TPaginaRelatorio
{
    int numero = 0;
    QList<TItemPagina> itens;
};
