#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

// A long loop over many items (a range of box codes, a run of labels) driven from the event
// loop, one item per turn, under a modal progress dialog whose "Cancelar" stops it after the
// current item. The screen stays painted and answers between items without any processEvents
// inside an item. One loop at a time per window: a second start while one runs is refused. The
// window closing while the loop runs stops it after the current item and closes the window
// once the loop has returned, so the loop never outlives its window.
class TLacoProgresso : public QObject
{
public:
    struct Resultado {
        qint64 Feitos = 0;          // items whose step ran to its end
        bool Cancelado = false;     // stopped by "Cancelar" (or the window closing) before the end
        bool JanelaFechada = false; // the window was asked to close while the loop ran
    };

    // fechar closes the window (its frame, when it lives inside the main window).
    TLacoProgresso(QWidget *janela, std::function<void()> fechar);
    ~TLacoProgresso() override;

    bool EmExecucao() const { return vlEmExecucao; }

    // Runs passo(n) for n = 1 .. total, in order, each after the dialog shows texto(n); returns
    // when the last one ran, the user cancelled, or a step raised (the exception is passed on
    // after the dialog closed, the items before it done).
    Resultado Executar(const QString &titulo, qint64 total, const std::function<QString(qint64)> &texto,
                       const std::function<void(qint64)> &passo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *vlJanela;
    std::function<void()> vlFechar;
    QPointer<QProgressDialog> vlDialogo;
    bool vlEmExecucao = false;
    bool vlFecharAoTerminar = false;
};
