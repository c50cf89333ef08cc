#pragma once

#include "ui/servicourl.h"

// The desktop's default browser.
class TServicoUrlQt : public IServicoUrl
{
public:
    bool AbrirUrl(const QUrl &endereco) override;
};
