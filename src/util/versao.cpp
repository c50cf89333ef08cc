#include "util/versao.h"

QString VersaoExe()
{
    return QStringLiteral(VEXO_VERSAO);
}
