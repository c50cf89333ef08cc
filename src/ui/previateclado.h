#pragma once

class QKeyEvent;
class QWidget;

// Keyboard preview: a window that implements this interface sees the key presses of its
// controls before they do. One application-wide filter hands each key press to the nearest
// window (or standard window inside the main window) that implements it.
class IPreviaTeclado
{
public:
    // True when the window took the key: the control never receives it.
    virtual bool TeclaPrevia(QKeyEvent *evento) = 0;

protected:
    ~IPreviaTeclado() = default;
};

// Installs the filter once per application; every window with keyboard preview calls it.
void InstalarPreviaTeclado();

// Passes the focus on to the next control of the window's tab order (after the last comes the
// first).
void FocarProximoControle(QWidget *janela);
// Enter in a search dialog: a focused push button is pressed, any other control passes the
// focus on.
void PressionarOuAvancar(QWidget *janela);
