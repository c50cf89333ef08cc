/*
 * Decides from a system parameter whether customers are shown and supplies the name that replaces
 * a hidden one.
 */
#include "transport/dadoscliente.h"

#include "access/parametro.h"

bool ExibirDadosCliente()
{
    return TParametro::PegarParametro(QStringLiteral("saiExibirDadosCliente")).trimmed() != QLatin1String("0");
}

QString NomeClienteOculto()
{
    return QStringLiteral("DADOS DO CLIENTE OCULTOS");
}
