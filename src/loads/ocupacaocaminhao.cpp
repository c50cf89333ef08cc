/*
 * Gives the reason a load does not fit the truck, checking volume before weight; it returns empty
 * text when neither limit is exceeded.
 */
#include "loads/ocupacaocaminhao.h"

QString TOcupacaoCaminhao::Motivo() const
{
    if (VolumeExcedido())
        return QStringLiteral("O Volume da Carga está acima da capacidade do Caminhão.");
    if (PesoExcedido())
        return QStringLiteral("O Peso da Carga está acima da capacidade do Caminhão.");
    return QString();
}
