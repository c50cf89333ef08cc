#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

// Reads what a field names when the user leaves it: when the focus moves from the field to
// another control (Tab, Enter, a click), `leitura` runs from the event loop once the focus has
// moved. A box or a list opened over the window only borrows the keyboard and is no leave; the
// field has it back when they close. One read waits at a time, so the refusal's own box, shown
// while a read runs, starts none; and a field back in focus before the read ran was not left
// after all; nor was a field whose window closed. Lives as long as the field.
class TLeituraAoSair : public QObject
{
public:
    TLeituraAoSair(QLineEdit *campo, std::function<void()> leitura);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void ler();

    QLineEdit *vlCampo;
    std::function<void()> vlLeitura;
    bool vlPendente = false;
};
