#include "ui/servicosomqt.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

TServicoSomQt::TServicoSomQt() = default;
TServicoSomQt::~TServicoSomQt() = default;

void TServicoSomQt::TocarArquivo(const QString &caminho)
{
    // One effect, kept alive while it plays; a new alert restarts it.
    if (!vlEfeito)
        vlEfeito = std::make_unique<QSoundEffect>();
    const QUrl origem = QUrl::fromLocalFile(caminho);
    if (vlEfeito->source() != origem)
        vlEfeito->setSource(origem);
    vlEfeito->play();
}

void TServicoSomQt::SomErro()
{
    QApplication::beep();
}
