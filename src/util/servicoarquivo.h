#pragma once

#include <QString>

// The save-file dialog, behind an interface so that tests answer it.
class IServicoArquivo
{
public:
    virtual ~IServicoArquivo() = default;
    // The chosen file, or empty when the user cancels. "filtro" is "Description|*.ext";
    // an existing file is overwritten only after the user confirms.
    virtual QString SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensaoPadrao) = 0;
    // The same dialog opened on a proposed file (its folder and name), which the user may change.
    virtual QString SalvarArquivoProposto(const QString &titulo, const QString &filtro, const QString &extensaoPadrao,
                                          const QString &arquivoProposto)
    {
        return SalvarArquivo(titulo, filtro, extensaoPadrao);
    }
};
