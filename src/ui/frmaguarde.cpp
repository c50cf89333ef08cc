/*
 * A small borderless-style box that stays on top and says "Aguarde..." with an animated word while
 * a long operation runs. A 500 ms timer spells the word out letter by letter, and repaints at once
 * because the busy event loop would not.
 */
#include "ui/frmaguarde.h"

#include "ui/estilovexo.h"
#include "ui/imagensvexo.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TfrmAguarde::TfrmAguarde(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Processando..."));
    setFixedSize(264, 85);
    // When shown, the box leaves the focus where it was, so typing continues in the window
    // underneath.
    setAttribute(Qt::WA_ShowWithoutActivating);

    imgAguarde = new QLabel(this);
    imgAguarde->setPixmap(ImagemAguarde(48));
    imgAguarde->setFixedSize(48, 48);

    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont fonte = lblAguarde->font();
    fonte.setPixelSize(24);
    fonte.setBold(true);
    lblAguarde->setFont(fonte);
    QPalette cores = lblAguarde->palette();
    cores.setColor(QPalette::WindowText, CorVexo::AzulMarinho);
    lblAguarde->setPalette(cores);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 12, 8);
    layout->setSpacing(14);
    layout->addWidget(imgAguarde);
    layout->addWidget(lblAguarde, 1);

    // Centred on the primary screen's usable area; without a screen the box stays where it was
    // placed.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfrmAguarde::Timer1Timer);
    Timer1->start();
}

void TfrmAguarde::Timer1Timer()
{
    static const QString palavra = QStringLiteral("AGUARDE...");
    // Cont 1 to 7 shows as many letters; 8 shows the word with its three points.
    lblAguarde->setText(Cont >= 8 ? palavra : palavra.left(Cont));
    // Drawn now: the long operation keeps the event loop from painting it later.
    lblAguarde->repaint();
    // Counts 1 to 8 and back to 1, so one full spelling of the word takes eight ticks, that is 4
    // s.
    Cont = Cont >= 8 ? 1 : Cont + 1;
}
