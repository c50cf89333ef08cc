#pragma once

#include "ui/servicomensagemqt.h"

#include <QApplication>
#include <QTranslator>

// The program's application object and the one guard of its windows: every event, and so
// every slot, action, shortcut and event handler, is delivered inside notify(), which catches
// what they raise, logs it once under the name of the window the event was for (as the windows'
// error boundary does) and shows it in the standard error box. No exception crosses the event
// loop, the window that raised goes on, and slots need no try/catch of their own.
//
// It also makes Qt's own texts Portuguese: the file and print dialogs, the buttons of the
// standard boxes and the context menu of the edit fields speak the operator's language, from
// the Brazilian Portuguese translations of Qt installed on the system (Debian package
// qt6-translations-l10n). Without them those texts stay in English and the log says why.
class TAplicacaoVexo : public QApplication
{
    Q_OBJECT

public:
    TAplicacaoVexo(int &argc, char **argv);

    // The service that shows the caught errors; the desktop's boxes when none is given.
    void DefinirMensagens(IServicoMensagem *mensagens);

    bool notify(QObject *receptor, QEvent *evento) override;

    // The file of Qt's Brazilian Portuguese texts this program loads.
    static QString ArquivoTraducaoQt();

private:
    void mostrarErro(const QString &texto);

    TServicoMensagemQt vlCaixas;
    IServicoMensagem *vlMensagens;
    QTranslator vlTraducaoQt;
};
