/*
 * Stores the report's data sets in a hash keyed by the lower-cased name, so Definir and Procurar
 * match names regardless of letter case.
 */
#include "ui/relatorio/dadosrelatorio.h"

TDadosRelatorio::TDadosRelatorio(std::initializer_list<std::pair<QString, RowSet>> conjuntos)
{
    for (const auto &[nome, linhas] : conjuntos)
        Definir(nome, linhas);
}

void TDadosRelatorio::Definir(const QString &nome, RowSet linhas)
{
    // Defining a name a second time, in any letter case, replaces the earlier rows.
    vlConjuntos.insert(nome.toLower(), std::move(linhas));
}

const RowSet *TDadosRelatorio::Procurar(const QString &nome) const
{
    const auto achado = vlConjuntos.constFind(nome.toLower());
    // Points into the hash entry, or nullptr when the name is absent.
    return achado == vlConjuntos.constEnd() ? nullptr : &achado.value();
}
