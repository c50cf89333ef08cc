#pragma once

#include "ui/frmpadraopesquisar.h"

// The product search ("Pesquisar Produto") through which a window picks a product: by name or
// by picking location, the location shown through the picking mask; callers read cdProduto.
class TfrmProdutoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmProdutoPesquisar(QWidget *parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
