#pragma once

#include <QUrl>

// Opening a web page in the workstation's browser, behind an interface so that tests see the
// address instead of starting a browser.
class IServicoUrl
{
public:
    virtual ~IServicoUrl() = default;
    // False when the desktop could not open it.
    virtual bool AbrirUrl(const QUrl &endereco) = 0;
};
