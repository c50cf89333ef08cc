#pragma once

#include "app/frmpadraoprincipal.h"

// This module's main window: module code 8 and the menu of the expedition's windows. Entries
// whose windows are not part of this version yet are shown disabled.
class TfrmPrincipal : public TfrmPadraoPrincipal
{
    Q_OBJECT

public:
    static constexpr int CodigoModulo = 8;

    TfrmPrincipal(TdmPrincipal &dm, const TServicosJanela &servicos, QWidget *parent = nullptr);

    // The menu entry with this path of captions ("&Sair", "&Alterar Senha"); none when absent.
    QAction *EntradaMenu(const QStringList &caminho) const;

private:
    void montarMenu();
};
