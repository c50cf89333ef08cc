#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;

// While it lives, the digits typed anywhere in the program are kept instead of reaching the
// control that has the focus: a scanner that reads the next code while a message box is open
// would otherwise type into the box and lose the code. The window shows them afterwards.
class TDigitosEmEspera : public QObject
{
public:
    TDigitosEmEspera();
    ~TDigitosEmEspera() override;

    const QString &Digitos() const { return vlDigitos; }
    // The digit a key press types (a scanner's keys), or a null character for any other key.
    static QChar DigitoDaTecla(const QKeyEvent &evento);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString vlDigitos;
};
