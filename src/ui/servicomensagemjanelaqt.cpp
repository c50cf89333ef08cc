/*
 * Shows the windows' warning box and their Yes/No boxes with any icon. Every "\r" in a message
 * becomes a line break, and the Yes/No box is TServicoMensagemQt::Perguntar's, given the icon
 * chosen here.
 */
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

bool TServicoMensagemJanelaQt::Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone,
                                         TRespostaPadrao padrao)
{
    // Indexed by the enum's order: Pergunta 0 is the question mark, Aviso 1 the warning, Erro 2
    // the critical icon.
    static constexpr QMessageBox::Icon icones[] = {QMessageBox::Question, QMessageBox::Warning, QMessageBox::Critical};
    return TServicoMensagemQt::Perguntar(vlPai, icones[int(icone)], texto, titulo, padrao);
}
