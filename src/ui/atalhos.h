#pragma once

// The toolbar actions a standard window may offer, in the order of the toolbar.
enum TAtalhos { aNovo, aSalvar, aCancelar, aExcluir, aPesquisar, aImprimir, aExportar };

inline constexpr int QuantidadeAtalhos = aExportar + 1;
