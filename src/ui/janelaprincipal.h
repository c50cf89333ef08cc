#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class TImpressora;
class TUsuario;

// What a standard window asks of the main window: the session objects it copies when it is
// created, and the toolbar, which follows the actions the active window offers.
class IJanelaPrincipal
{
public:
    // The session user; none before the login.
    virtual TUsuario *Usuario() const = 0;
    // The workstation's label printer; none when its settings could not be read.
    virtual TImpressora *Impressora() const = 0;
    // The tick pictures of the list grids: 0 unticked, 1 ticked.
    virtual const QList<QPixmap> &ImagemAtivo() const = 0;
    virtual QString NomeComputador() const = 0;
    // The program directory.
    virtual QString Path() const = 0;
    // Enables the toolbar buttons of the active standard window's vgAtalhos, disables the rest.
    virtual void HabilitarAtalhos() = 0;

protected:
    ~IJanelaPrincipal() = default;
};
