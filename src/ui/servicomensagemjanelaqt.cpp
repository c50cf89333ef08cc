#include "ui/servicomensagemjanelaqt.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// A "\r" of the program's messages is a line break.
QString comQuebras(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

void TServicoMensagemJanelaQt::Aviso(const QString &texto, const QString &titulo)
{
    QMessageBox caixa(QMessageBox::Warning, titulo, comQuebras(texto), QMessageBox::NoButton, vlPai);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

bool TServicoMensagemJanelaQt::Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone)
{
    static constexpr QMessageBox::Icon icones[] = {QMessageBox::Question, QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox caixa(icones[int(icone)], titulo, comQuebras(texto), QMessageBox::NoButton, vlPai);
    QPushButton *sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}
