#pragma once

#include "ui/relatorio/servicoimpressao.h"

// The desktop's print dialog (QPrintDialog).
class TServicoImpressaoQt : public IServicoImpressao
{
public:
    bool EscolherImpressora(QPrinter &impressora, int paginas, QWidget *pai) override;
};
