#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class TImpressora;
class TUsuario;

// What a standard window asks of the main window: the session objects it copies when it is
// created, the toolbar, which follows the actions the active window offers, and the work area,
// where a window opens another by its key.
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
    // The open window of the key, brought to the front; none when it is not open. Without a work
    // area no window is kept by key.
    virtual QWidget *TrazerJanela(const QString &chave)
    {
        Q_UNUSED(chave);
        return nullptr;
    }
    // Shows a window the factory made as the one instance of the key, owned from then on by the
    // main window (freed when it is closed). Without a work area it is shown on its own.
    virtual void MostrarJanela(const QString &chave, QWidget *janela)
    {
        Q_UNUSED(chave);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }

protected:
    ~IJanelaPrincipal() = default;
};
