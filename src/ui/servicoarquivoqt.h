#pragma once

#include "util/servicoarquivo.h"

class QWidget;

// The desktop's save-file dialog.
class TServicoArquivoQt : public IServicoArquivo
{
public:
    explicit TServicoArquivoQt(QWidget *pai = nullptr) : vlPai(pai) {}
    QString SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensaoPadrao) override;

private:
    QWidget *vlPai;
};
