/*
 * Opens addresses through QDesktopServices and returns its success result unchanged.
 */
#include "ui/servicourlqt.h"

#include <QDesktopServices>

bool TServicoUrlQt::AbrirUrl(const QUrl &endereco)
{
    return QDesktopServices::openUrl(endereco);
}
