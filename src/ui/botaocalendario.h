#pragma once

#include <QToolButton>

class QCalendarWidget;
class QLineEdit;
class QMenu;

// The calendar beside a date field: a click opens the month of the field's date (today's when
// it holds none) under the button, and the day clicked (or chosen with the arrows and Enter)
// goes into the field as "dd/mm/yyyy",
// as if typed (the field's change signals follow).
class TBotaoCalendario : public QToolButton
{
    Q_OBJECT

public:
    TBotaoCalendario(QLineEdit *campo, QWidget *parent);

    QCalendarWidget *Calendario() const { return vlCalendario; }

private:
    void abrir();

    QLineEdit *vlCampo;
    QMenu *vlMenu;
    QCalendarWidget *vlCalendario;
};
