#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The wait window around long operations (TfrmPadrao::MostrarAguarde): an hourglass and the
// word "AGUARDE..." spelled out letter by letter every half second while the operation lets
// the screen update. A window of its own, so that it stays usable while the program's other
// windows are disabled.
class TfrmAguarde : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAguarde(QWidget *parent = nullptr);

    QLabel *imgAguarde;
    QLabel *lblAguarde;
    qint64 Cont = 1;
    QTimer *Timer1;

public Q_SLOTS:
    // One step of the animation: "A", "AG" ... "AGUARDE", "AGUARDE...", then "A" again.
    void Timer1Timer();
};
