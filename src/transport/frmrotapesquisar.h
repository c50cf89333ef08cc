#pragma once

#include "ui/frmpadraopesquisar.h"

// The route search ("Pesquisar Rotas"): by name, routes of every status; callers read cdRota.
class TfrmRotaPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmRotaPesquisar(QWidget *parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
