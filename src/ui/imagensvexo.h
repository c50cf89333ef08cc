#pragma once

#include "ui/atalhos.h"

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn here so that they are the house's own and sharp at any size.

// The main window's buttons besides the seven actions.
enum class TBotaoPrincipal { Login, Contato, Sair, Janelas };

// Toolbar icons (32 by 32): grey at rest, in colour while the pointer is over an enabled
// button (QIcon's Active mode, which auto-raise tool buttons use), faded when disabled.
QIcon IconeAtalho(TAtalhos atalho);
QIcon IconeBotao(TBotaoPrincipal botao);
// The same picture grey also under the pointer: a button that may not act now.
QIcon IconeApagado(TBotaoPrincipal botao);

// The suite's mark: a shipping box with a travelling arrow, light on dark backgrounds.
QPixmap ImagemEmblema(int lado);
// The logo of the main window (553 by 200): the mark, "Vexo WMS" and "Expedição".
QPixmap ImagemLogo();
// The hourglass of the wait window.
QPixmap ImagemAguarde(int lado);
// The result of an operation on one item: a green tick in a circle (success) or a red cross
// (failure).
QPixmap ImagemResultado(bool sucesso, int lado);
