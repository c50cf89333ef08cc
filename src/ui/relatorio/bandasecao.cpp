/*
 * Turns a section's ordered rows into a flat list of bands. For each row it emits the group
 * headers that open there, then the row's detail line; footers are emitted whenever a group
 * closes. The group key columns are resolved once, up front. While a level is open, abertos holds
 * the index of its header band. Closing a level copies the header as a footer and writes the last
 * row into both, so header and footer carry the group's full row range.
 */
#include "ui/relatorio/bandasecao.h"

#include "data/rowset.h"
#include "ui/relatorio/secaorelatorio.h"

QList<TBandaSecao> TBandaSecao::Percorrer(const TSecaoRelatorio &secao, const RowSet &linhas, int primeiroGrupo)
{
    const int niveis = int(secao.grupos.size());
    QList<int> chaves;
    for (const TGrupoRelatorio &grupo : secao.grupos)
        chaves.append(linhas.IndiceObrigatorio(grupo.chave));

    QList<TBandaSecao> bandas;
    bandas.reserve(linhas.QuantidadeLinhas() + 2 * niveis);
    // Per level, the open instance: its header's place among the bands.
    QList<int> abertos(niveis, -1);
    // Instance numbers count up from primeiroGrupo, in the order headers are emitted.
    int proximo = primeiroGrupo;
    // Levels close from the innermost out to desdeNivel, so inner footers come before outer ones.
    auto fechar = [&](int desdeNivel, int ultima) {
        for (int nivel = niveis - 1; nivel >= desdeNivel; --nivel) {
            TBandaSecao rodape = bandas.at(abertos.at(nivel));
            rodape.tipo = Tipo::RodapeGrupo;
            rodape.ultimaLinha = ultima;
            // The header band gets the last row too, not only the footer copy.
            bandas[abertos.at(nivel)].ultimaLinha = ultima;
            bandas.append(rodape);
            abertos[nivel] = -1;
        }
    };

    for (int linha = 0; linha < linhas.QuantidadeLinhas(); ++linha) {
        // The outermost level whose key differs from the previous row's opens anew with all
        // the levels inside it.
        int muda = linha == 0 ? 0 : niveis;
        for (int nivel = 0; linha > 0 && nivel < niveis; ++nivel) {
            if (RowSet::CompararValores(linhas.Valor(linha, chaves.at(nivel)), linhas.Valor(linha - 1, chaves.at(nivel))) != 0) {
                muda = nivel;
                break;
            }
        }
        if (linha > 0 && muda < niveis)
            fechar(muda, linha - 1);
        for (int nivel = muda; nivel < niveis; ++nivel) {
            abertos[nivel] = int(bandas.size());
            bandas.append({Tipo::CabecalhoGrupo, nivel, linha, linha, proximo++});
        }
        bandas.append({Tipo::Detalhe, -1, linha, linha, -1});
    }
    // With no rows, no level was ever opened, and fechar would index abertos at -1.
    if (linhas.QuantidadeLinhas() > 0)
        fechar(0, linhas.QuantidadeLinhas() - 1);
    return bandas;
}
