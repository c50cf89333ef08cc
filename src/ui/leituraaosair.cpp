#include "ui/leituraaosair.h"

#include <QFocusEvent>
#include <QLineEdit>

TLeituraAoSair::TLeituraAoSair(QLineEdit *campo, std::function<void()> leitura)
    : QObject(campo), vlCampo(campo), vlLeitura(std::move(leitura))
{
    campo->installEventFilter(this);
}

bool TLeituraAoSair::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == vlCampo && evento->type() == QEvent::FocusOut && vlCampo->window()->isVisible() && !vlPendente) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            vlPendente = true;
            QMetaObject::invokeMethod(this, &TLeituraAoSair::ler, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void TLeituraAoSair::ler()
{
    // Cleared before the read: a read that fails still lets the next leave read again.
    struct Fim {
        bool &pendente;
        ~Fim() { pendente = false; }
    } fim{vlPendente};
    // A window that closes takes the focus from its fields too: that is no leave, and what the
    // field names is not read again (the window has just let it go).
    if (!vlCampo->hasFocus() && vlCampo->isEnabled() && vlCampo->isVisible())
        vlLeitura();
}
