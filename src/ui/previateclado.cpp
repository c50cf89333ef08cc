/*
 * Holds the application-wide key filter that offers each key press to the nearest IPreviaTeclado
 * widget between the control and its window, and the helpers that move the focus along a window's
 * tab order by code.
 */
#include "ui/previateclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace
{

class FiltroTeclado : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Any other event, and a key press on a non-widget object, passes on untouched.
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        // From the control up to its window, never beyond it: a message box or a drop-down
        // list opened over a window keeps its own keys.
        for (QWidget *w = static_cast<QWidget *>(objeto); w; w = w->parentWidget()) {
            // The first implementer found decides, whether it takes the key or not; no widget
            // further up is asked.
            if (auto *previa = dynamic_cast<IPreviaTeclado *>(w))
                return previa->TeclaPrevia(static_cast<QKeyEvent *>(evento));
            if (w->isWindow())
                break;
        }
        return false;
    }
};

bool recebeFoco(QWidget *janela, QWidget *w)
{
    // Skips the window itself, widgets outside it, disabled or hidden ones, ones that hand their
    // focus to a proxy, and ones Tab would not stop at.
    return w != janela && janela->isAncestorOf(w) && w->isEnabled() && w->isVisible() && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

void InstalarPreviaTeclado()
{
    static QPointer<FiltroTeclado> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroTeclado(qApp);
    qApp->installEventFilter(filtro);
}

void FocarProximoControle(QWidget *janela)
{
    QWidget *atual = janela->focusWidget() ? janela->focusWidget() : janela;
    // The walk ends on coming back to the start, so a window with no eligible control keeps its
    // focus where it was.
    for (QWidget *w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain()) {
        if (recebeFoco(janela, w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PressionarOuAvancar(QWidget *janela)
{
    if (auto *botao = qobject_cast<QPushButton *>(janela->focusWidget()); botao && botao->isEnabled())
        botao->click();
    else
        FocarProximoControle(janela);
}
