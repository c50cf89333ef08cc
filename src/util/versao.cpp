/*
 * Fixed texts that name the program; the version is the VEXO_VERSAO macro given at build time.
 */
#include "util/versao.h"

QString VersaoExe()
{
    return QStringLiteral(VEXO_VERSAO);
}

QString TituloAplicacao()
{
    return QStringLiteral("Vexo WMS - Expedição");
}

QString NomeAplicacao()
{
    return QStringLiteral("Expedicao");
}
