#pragma once

#include <QString>
#include <optional>

// A percentage as the monitors write it: the workstation's thousands separator and `casas`
// decimals, rounded once, to at most `significativos` significant digits when given (0: no such
// limit): 66,6666 with 2 decimals and 5 digits is "66,67"; 12.345,678 is "12.346,00".
QString FormatarPercentual(double valor, int casas, int significativos = 0);

// The checking monitor's total: "Conferência Total: " + the checked share of the units with two
// decimals + "%"; "Conferência Total: 0" when there are no units.
QString TextoConferenciaTotal(double unidadesConferidas, double unidades);

// The loading monitor's total: "Carregamento Total: " + the loaded share of the volumes with two
// decimals and five significant digits + "%"; none when there are no volumes (the label keeps
// what it said).
std::optional<QString> TextoCarregamentoTotal(double volumesCarregados, double volumes);
