#pragma once

#include "ui/servicomensagemqt.h"

#include <QApplication>

// The program's application object and the one guard of its windows: every event, and so
// every slot, action, shortcut and event handler, is delivered inside notify(), which catches
// what they raise and shows it in the standard error box. No exception crosses the event
// loop, the window that raised goes on, and slots need no try/catch of their own.
class TAplicacaoVexo : public QApplication
{
    Q_OBJECT

public:
    TAplicacaoVexo(int &argc, char **argv);

    // The service that shows the caught errors; the desktop's boxes when none is given.
    void DefinirMensagens(IServicoMensagem *mensagens);

    bool notify(QObject *receptor, QEvent *evento) override;

private:
    void mostrarErro(const QString &texto, bool registrar);

    TServicoMensagemQt vlCaixas;
    IServicoMensagem *vlMensagens;
};
