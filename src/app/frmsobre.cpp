/*
 * Builds the about dialog as a fixed 450×290 tool window. A 200-pixel coloured column on the left
 * holds the emblem, the maker's name and a rights notice. The right side holds the product title,
 * a subtitle, and a form with the module name and the executable's version. The dialog centres
 * itself once on the primary screen when it is constructed, and Esc is acted on when the key is
 * released.
 */
#include "app/frmsobre.h"

#include "ui/estilovexo.h"
#include "ui/imagensvexo.h"
#include "util/versao.h"

#include <QDate>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

// Sets the pixel size, weight and text colour through the label's own font and palette. Because
// the label is parented to pai, Qt deletes it along with that widget.
QLabel *rotulo(const QString &texto, QWidget *pai, int tamanho, bool negrito, const QColor &cor)
{
    auto *label = new QLabel(texto, pai);
    QFont fonte = label->font();
    fonte.setPixelSize(tamanho);
    fonte.setBold(negrito);
    label->setFont(fonte);
    QPalette cores = label->palette();
    cores.setColor(QPalette::WindowText, cor);
    label->setPalette(cores);
    return label;
}

} // namespace

// Only the title and close hints are given, so the window has no minimise or maximise buttons.
TfrmSobre::TfrmSobre(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Sobre"));
    setFixedSize(450, 290);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);

    // The maker's panel.
    auto *painel = new QWidget(this);
    painel->setFixedWidth(200);
    // A child widget paints its palette's Window colour only with autoFillBackground on; without
    // it the purple would not show behind the panel.
    painel->setAutoFillBackground(true);
    QPalette roxo = painel->palette();
    roxo.setColor(QPalette::Window, CorVexo::RoxoVexo);
    painel->setPalette(roxo);
    Image1 = new QLabel(painel);
    Image1->setPixmap(ImagemEmblema(120));
    Image1->setAlignment(Qt::AlignCenter);
    Label3 = rotulo(QStringLiteral("Quelt"), painel, 36, true, Qt::white);
    Label3->setAlignment(Qt::AlignCenter);
    // The notice's closing year comes from the current date, so the text changes each year without
    // any edit.
    lblDireitos = rotulo(
        QStringLiteral("© 2008-%1 Quelt Sistemas\nTodos os direitos reservados.").arg(QDate::currentDate().year()),
        painel, 11, false, Qt::white);
    lblDireitos->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto *colunaPainel = new QVBoxLayout(painel);
    colunaPainel->setContentsMargins(10, 18, 10, 14);
    colunaPainel->addWidget(Image1);
    colunaPainel->addWidget(Label3);
    colunaPainel->addStretch(1);
    colunaPainel->addWidget(lblDireitos);

    // The module.
    const QColor escuro(40, 40, 52);
    auto *titulo = rotulo(QStringLiteral("Vexo WMS"), this, 24, true, CorVexo::RoxoVexo);
    auto *subtitulo = rotulo(QStringLiteral("Gerenciamento de Armazém"), this, 12, false, QColor(96, 96, 110));
    lblModulo = rotulo(NomeAplicacao(), this, 13, true, escuro);
    lblVersao = rotulo(VersaoExe(), this, 13, true, escuro);
    auto *dados = new QFormLayout;
    dados->setHorizontalSpacing(10);
    dados->setVerticalSpacing(8);
    dados->addRow(rotulo(QStringLiteral("Módulo:"), this, 13, false, escuro), lblModulo);
    dados->addRow(rotulo(QStringLiteral("Versão:"), this, 13, false, escuro), lblVersao);
    auto *colunaDados = new QVBoxLayout;
    colunaDados->setContentsMargins(20, 24, 16, 16);
    colunaDados->addWidget(titulo);
    colunaDados->addWidget(subtitulo);
    colunaDados->addSpacing(24);
    colunaDados->addLayout(dados);
    colunaDados->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(painel);
    layout->addLayout(colunaDados, 1);

    // primaryScreen() can return null, and then the dialog keeps its default position. Example: an
    // available area of 1920×1040 at the origin has its centre at (959, 519), and rect().center()
    // is (224, 144), so the dialog moves to (735, 375).
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfrmSobre::keyPressEvent(QKeyEvent *evento)
{
    // The box closes when Esc is let go, not when it goes down.
    if (evento->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(evento);
}

void TfrmSobre::keyReleaseEvent(QKeyEvent *evento)
{
    // Holding Esc sends repeated release events. Skipping auto-repeats means only the real release
    // closes the dialog.
    if (evento->key() == Qt::Key_Escape && !evento->isAutoRepeat()) {
        reject();
        return;
    }
    QDialog::keyReleaseEvent(evento);
}
