#pragma once

#include "ui/frmpadraopesquisar.h"

// The user search: by name. Callers read cdUsuario of the chosen row. The statement it runs
// has no password column, so no password ever reaches the dialog.
class TfrmUsuarioPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmUsuarioPesquisar(QWidget *parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
