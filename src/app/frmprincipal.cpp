#include "app/frmprincipal.h"

#include "data/dmprincipal.h"
#include "util/versao.h"

#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

TfrmPrincipal::TfrmPrincipal(TdmPrincipal &dm, QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(TituloAplicacao());

    vlArea = new QMdiArea(this);
    vlArea->setBackground(QColor(65, 30, 90));
    setCentralWidget(vlArea);

    ImgLogo = new QLabel(vlArea);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setAlignment(Qt::AlignCenter);
    ImgLogo->setText(QStringLiteral("<div style='color:#e8e4f0'><span style='font-size:44pt; font-weight:600'>"
                                    "Vexo WMS</span><br/><span style='font-size:22pt'>Expedição</span></div>"));
    ImgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgLogo->resize(553, 200);

    const int larguras[4] = {150, 400, 300, 120};
    for (int i = 0; i < 4; ++i) {
        vlPaineis[i] = new QLabel(this);
        vlPaineis[i]->setMinimumWidth(larguras[i]);
        statusBar()->addWidget(vlPaineis[i], i == 2 ? 1 : 0);
    }
    vlPaineis[0]->setText(QStringLiteral("Versão: ") + VersaoExe());
    vlPaineis[1]->setText(QStringLiteral("Servidor/Banco: ") + dm.NomeServidor() + QStringLiteral(" / ")
                          + dm.NomeBanco());

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TfrmPrincipal::atualizarRelogio);
    Timer1->start(1000);
    atualizarRelogio();
}

QString TfrmPrincipal::TextoPainel(int painel) const
{
    return vlPaineis[painel]->text();
}

void TfrmPrincipal::atualizarRelogio()
{
    vlPaineis[3]->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char('h'));
}

void TfrmPrincipal::centralizarLogo()
{
    ImgLogo->move((vlArea->width() - ImgLogo->width()) / 2, (vlArea->height() - ImgLogo->height()) / 2);
}

void TfrmPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    centralizarLogo();
}
