#pragma once

// The command languages of the label printers, in the order the workstation settings store
// them ([ESTACAO] Impressora of VexoWMS.ini holds the ordinal).
enum TImpressoraModelo { imDataMax = 0, imZebraEPL2 = 1, imZebraZPL2 = 2 };

// Whether an ordinal read from the settings names one of the languages above.
constexpr bool ModeloImpressoraValido(int valor)
{
    return valor >= imDataMax && valor <= imZebraZPL2;
}
