/*
 * Declares the save-file service used on the desktop; every dialog it opens is parented to the
 * widget given at construction, which may be none.
 */
#pragma once

#include "util/servicoarquivo.h"

class QWidget;

// The desktop's save-file dialog.
class TServicoArquivoQt : public IServicoArquivo
{
public:
    explicit TServicoArquivoQt(QWidget *pai = nullptr) : vlPai(pai) {}
    QString SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensaoPadrao) override;
    // Opens the dialog with arquivoProposto already selected; an empty name proposes nothing.
    QString SalvarArquivoProposto(const QString &titulo, const QString &filtro, const QString &extensaoPadrao,
                                  const QString &arquivoProposto) override;

private:
    QWidget *vlPai;
};
