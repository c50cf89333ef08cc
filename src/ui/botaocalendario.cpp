/*
 * A tool button that pops up a menu holding a single calendar widget. Opening the menu sets the
 * calendar from the field's text, and choosing a day writes it back to the field and closes the
 * menu.
 */
#include "ui/botaocalendario.h"

#include "util/datas.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>

TBotaoCalendario::TBotaoCalendario(QLineEdit *campo, QWidget *parent) : QToolButton(parent), vlCampo(campo)
{
    setText(QStringLiteral("..."));
    setToolTip(QStringLiteral("Calendário"));
    // With NoFocus, clicking the button does not take the focus away from the date field.
    setFocusPolicy(Qt::NoFocus);
    vlMenu = new QMenu(this);
    vlCalendario = new QCalendarWidget(vlMenu);
    vlCalendario->setGridVisible(true);
    auto *acao = new QWidgetAction(vlMenu);
    acao->setDefaultWidget(vlCalendario);
    vlMenu->addAction(acao);
    connect(this, &QToolButton::clicked, this, &TBotaoCalendario::abrir);
    // A click on a day, or Enter on the day chosen with the arrows.
    for (auto sinal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(vlCalendario, sinal, this, [this](QDate dia) {
            vlMenu->hide();
            vlCampo->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
            // The focus goes back to the field so the operator can keep typing there after picking
            // a day.
            vlCampo->setFocus();
        });
    }
}

void TBotaoCalendario::abrir()
{
    QDate dia = QDate::currentDate();
    try {
        // ConverterData is given an empty name; any failure to convert is caught below, and dia
        // keeps today's date.
        dia = ConverterData(vlCampo->text(), QString());
    } catch (...) {
        // A field without a whole date opens on today.
    }
    vlCalendario->setSelectedDate(dia);
    // The menu pops up at the button's bottom-left corner, just under it.
    vlMenu->popup(mapToGlobal(QPoint(0, height())));
}
