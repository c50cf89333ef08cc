#pragma once

#include "ui/frmpadraopesquisar.h"

// The customer search ("Pesquisar Clientes"): by name, typed in capitals; callers read cdCliente.
class TfrmClientePesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmClientePesquisar(QWidget *parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
