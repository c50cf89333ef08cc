/*
 * Shows the program's error, information and Yes/No boxes with Portuguese buttons; each box is
 * modal, runs its own event loop in exec and is destroyed when the call returns.
 */
#include "ui/servicomensagemqt.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// A "\r" of the program's messages is a line break.
QString comQuebras(QString texto)
{
    // Pairs are replaced first, so "\r\n" gives one break and not two; any lone "\r" left after
    // that becomes a break.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}
} // namespace

void TServicoMensagemQt::Erro(const QString &texto, const QString &titulo)
{
    QMessageBox caixa(QMessageBox::Critical, titulo, comQuebras(texto), QMessageBox::NoButton, vlPai);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

void TServicoMensagemQt::Informacao(const QString &texto, const QString &titulo)
{
    QMessageBox caixa(QMessageBox::Information, titulo, comQuebras(texto), QMessageBox::NoButton, vlPai);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

bool TServicoMensagemQt::Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao)
{
    return Perguntar(vlPai, QMessageBox::Question, texto, titulo, padrao);
}

bool TServicoMensagemQt::Perguntar(QWidget *pai, int icone, const QString &texto, const QString &titulo,
                                   TRespostaPadrao padrao)
{
    QMessageBox caixa(QMessageBox::Icon(icone), titulo, comQuebras(texto), QMessageBox::NoButton, pai);
    QPushButton *sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(padrao == TRespostaPadrao::Sim ? sim : nao);
    // Esc and the window's close box both count as the "Não" button.
    caixa.setEscapeButton(nao);
    caixa.exec();
    // Only a click on "Sim" returns true; a box closed any other way answers false.
    return caixa.clickedButton() == sim;
}
