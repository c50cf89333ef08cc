/*
 * Sets the program-wide look once at start-up and gives each list grid the same setup. The
 * application gets the Fusion style, a slate palette for every colour role the widgets use, greyed
 * text and background for disabled controls, and the suite's emblem as the window icon.
 */
#include "ui/estilovexo.h"

#include "ui/imagensvexo.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QStyleFactory>
#include <QTableView>

void AplicarEstiloVexo(QApplication &aplicacao)
{
    aplicacao.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Blue-grey slate: light panels, white fields, a deep slate blue for what is selected.
    const QColor painel(221, 226, 233);
    const QColor botao(207, 214, 224);
    const QColor texto(27, 35, 48);
    const QColor selecao(62, 94, 135);
    const QColor apagado(128, 136, 148);

    QPalette p;
    p.setColor(QPalette::Window, painel);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(238, 241, 245));
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, botao);
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, selecao);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(250, 250, 235));
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::PlaceholderText, apagado);
    p.setColor(QPalette::Link, selecao);
    p.setColor(QPalette::Light, QColor(245, 247, 250));
    p.setColor(QPalette::Midlight, QColor(232, 236, 241));
    p.setColor(QPalette::Mid, QColor(160, 170, 184));
    p.setColor(QPalette::Dark, QColor(118, 128, 143));
    p.setColor(QPalette::Shadow, QColor(60, 66, 76));
    // Disabled labels, fields and buttons all show their text in the same grey used for
    // placeholders.
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, papel, apagado);
    // A disabled field takes the panel colour, so it reads as part of the window rather than as
    // something to type in.
    p.setColor(QPalette::Disabled, QPalette::Base, painel);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(150, 160, 175));
    // Set on the application, this palette becomes the default for widgets created afterwards.
    aplicacao.setPalette(p);
    aplicacao.setWindowIcon(QIcon(ImagemEmblema(64)));
}

void PrepararGrade(QTableView *grade)
{
    // One whole row is selected at a time and nothing is edited in place.
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    // Rows are the font's height plus 6 px; a 16 px font gives 22 px rows.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->horizontalHeader()->setSectionsClickable(true);
    grade->horizontalHeader()->setHighlightSections(false);
    // Titles are left-aligned like the cells and are not highlighted with the selection.
    grade->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The last column takes the leftover width, so the grid has no empty strip on the right.
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setWordWrap(false);
}
