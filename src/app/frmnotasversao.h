#pragma once

#include "app/frmnotasversaopadrao.h"

// The release notes of the shipping module.
class TFrmNotasVersao : public TFrmNotasVersaoPadrao
{
    Q_OBJECT

public:
    explicit TFrmNotasVersao(QWidget *parent = nullptr);
};
