/*
 * Builds one QAction for each toolbar entry on the main window, plus an extra Esc action, and all
 * start disabled. When the work area activates another child, HabilitarAtalhos disables every
 * action and enables those the active standard window lists. Triggering an action looks up the
 * active window again and runs the matching method inside that window's Proteger boundary.
 */
#include "ui/barraatalhos.h"

#include "ui/frmpadrao.h"
#include "ui/imagensvexo.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

TBarraAtalhos::TBarraAtalhos(QWidget *janelaPrincipal, QMdiArea *area) : QObject(janelaPrincipal), vlArea(area)
{
    struct Definicao {
        const char *texto;
        const char *dica;
        QKeySequence tecla;
    };
    // The table is indexed by TAtalhos, so its order must match the enum; entry 4, for example, is
    // aPesquisar with F5.
    const Definicao definicoes[QuantidadeAtalhos] = {
        {"Novo", "Novo", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Salvar", "Salvar", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Cancelar", "Cancelar", QKeySequence()},
        {"Excluir", "Excluir", QKeySequence()},
        {"Pesquisar", "Pesquisar/Atualizar", QKeySequence(Qt::Key_F5)},
        {"Imprimir", "Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Exportar", "Exportar", QKeySequence(Qt::Key_F12)},
    };
    for (int i = 0; i < QuantidadeAtalhos; ++i) {
        const auto atalho = TAtalhos(i);
        auto *acao = new QAction(IconeAtalho(atalho), QString::fromUtf8(definicoes[i].texto), this);
        acao->setToolTip(QString::fromUtf8(definicoes[i].dica));
        acao->setShortcut(definicoes[i].tecla);
        // The action stays disabled until a standard window becomes active and names it in
        // vgAtalhos.
        acao->setEnabled(false);
        connect(acao, &QAction::triggered, this, [this, atalho] { executar(atalho); });
        // Adding the action to the main window makes its shortcut fire while that window has the
        // keyboard.
        janelaPrincipal->addAction(acao);
        vlAcoes[i] = acao;
    }
    // Esc has an action of its own, enabled whenever a standard window is active: the
    // Cancelar button's state does not stop it.
    vlEsc = new QAction(this);
    vlEsc->setShortcut(QKeySequence(Qt::Key_Escape));
    vlEsc->setEnabled(false);
    connect(vlEsc, &QAction::triggered, this, [this] { executar(aCancelar); });
    janelaPrincipal->addAction(vlEsc);

    connect(area, &QMdiArea::subWindowActivated, this, &TBarraAtalhos::HabilitarAtalhos);
}

TfrmPadrao *TBarraAtalhos::JanelaAtiva() const
{
    const QMdiSubWindow *moldura = vlArea->currentSubWindow();
    // A child that is not a TfrmPadrao yields null, which leaves every action disabled.
    return moldura ? qobject_cast<TfrmPadrao *>(moldura->widget()) : nullptr;
}

void TBarraAtalhos::HabilitarAtalhos()
{
    // Every action is cleared first, so those enabled for the previously active window do not stay
    // on.
    for (QAction *acao : vlAcoes)
        acao->setEnabled(false);
    const TfrmPadrao *janela = JanelaAtiva();
    vlEsc->setEnabled(janela != nullptr);
    if (!janela)
        return;
    // The values in vgAtalhos are TAtalhos values, used directly as indices into vlAcoes.
    for (const TAtalhos atalho : janela->vgAtalhos)
        vlAcoes[atalho]->setEnabled(true);
}

// The action runs inside the active window's error boundary.
void TBarraAtalhos::executar(TAtalhos atalho)
{
    // The window is looked up when the action fires rather than captured, so the action acts on
    // whichever window is active now.
    TfrmPadrao *janela = JanelaAtiva();
    if (!janela)
        return;
    janela->Proteger([janela, atalho] {
        switch (atalho) {
        case aNovo: janela->Novo(); break;
        case aSalvar: janela->Salvar(); break;
        case aCancelar: janela->Cancelar(); break;
        case aExcluir: janela->Excluir(); break;
        case aPesquisar: janela->Pesquisar(); break;
        case aImprimir: janela->Imprimir(); break;
        case aExportar: janela->Exportar(); break;
        }
    });
}
