#pragma once

#include "ui/atalhos.h"

#include <QObject>

class QAction;
class QMdiArea;
class QWidget;
class TfrmPadrao;

// The main window's seven toolbar actions, which act on the active standard window of its work
// area: Novo (Ctrl+N), Salvar (Ctrl+S), Cancelar, Excluir, Pesquisar (F5), Imprimir (Ctrl+P) and
// Exportar (F12). HabilitarAtalhos enables those the active window lists in vgAtalhos; it runs
// whenever another child window becomes active and when the active one calls DefinirAtalhos.
// Esc runs the active window's Cancelar whatever the state of its button.
class TBarraAtalhos : public QObject
{
    Q_OBJECT

public:
    // The shortcuts act while the main window (janelaPrincipal) has the keyboard.
    TBarraAtalhos(QWidget *janelaPrincipal, QMdiArea *area);

    // For the toolbar's buttons: icon, hint and enabled state.
    QAction *Acao(TAtalhos atalho) const { return vlAcoes[atalho]; }
    // The standard window the actions act on; none when the active child is not one.
    TfrmPadrao *JanelaAtiva() const;
    void HabilitarAtalhos();

private:
    void executar(TAtalhos atalho);

    QMdiArea *vlArea;
    QAction *vlAcoes[QuantidadeAtalhos];
    QAction *vlEsc;
};
