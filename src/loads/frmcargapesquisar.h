#pragma once

#include "ui/frmpadraopesquisar.h"

// The load search ("Pesquisar Cargas") through which the load windows pick a load: by date,
// route code, driver, truck, plate or carrier, loads of every status; callers read cdCarga.
class TfrmCargaPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmCargaPesquisar(QWidget *parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
