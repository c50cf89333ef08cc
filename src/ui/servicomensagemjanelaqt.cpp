#include "ui/servicomensagemjanelaqt.h"

#include <QMessageBox>
#include <QPushButton>

bool TServicoMensagemJanelaQt::Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone)
{
    static constexpr QMessageBox::Icon icones[] = {QMessageBox::Question, QMessageBox::Warning, QMessageBox::Critical};
    // A "\r" of the program's messages is a line break.
    QString linhas = texto;
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox caixa(icones[int(icone)], titulo, linhas, QMessageBox::NoButton, vlPai);
    QPushButton *sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}
