#include "util/formatopercentual.h"

#include <QLocale>

#include <cmath>

QString FormatarPercentual(double valor, int casas, int significativos)
{
    int decimais = casas;
    if (significativos > 0 && valor != 0) {
        // Digits before the decimal point; the significant ones left go after it, down to none
        // (and to tens or hundreds when the integer part alone is longer).
        const int inteiros = int(std::floor(std::log10(std::fabs(valor)))) + 1;
        decimais = qMin(casas, significativos - inteiros);
    }
    const double escala = std::pow(10.0, decimais);
    const double arredondado = std::round(valor * escala) / escala;
    return QLocale().toString(arredondado, 'f', casas);
}

QString TextoConferenciaTotal(double unidadesConferidas, double unidades)
{
    if (unidades < 1)
        return QStringLiteral("Conferência Total: 0");
    return QStringLiteral("Conferência Total: ") + FormatarPercentual(unidadesConferidas * 100 / unidades, 2) + QLatin1Char('%');
}

std::optional<QString> TextoCarregamentoTotal(double volumesCarregados, double volumes)
{
    if (volumes == 0)
        return std::nullopt;
    return QStringLiteral("Carregamento Total: ") + FormatarPercentual(volumesCarregados * 100 / volumes, 2, 5)
           + QLatin1Char('%');
}
