/*
 * Expands "[name]" placeholders in one left-to-right scan, copying the text between brackets
 * unchanged.
 */
#include "ui/relatorio/descricaorelatorio.h"

#include "data/rowset.h"
#include "util/formatovalor.h"

QString TDescricaoRelatorio::Expandir(const QString &texto, const RowSet *linhas, int linha) const
{
    // Text with no '[' is returned as it is, without building a copy.
    if (!texto.contains(QLatin1Char('[')))
        return texto;
    QString saida;
    saida.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype abre = texto.indexOf(QLatin1Char('['), i);
        // A '[' with no ']' after it ends the scan, and the rest is copied verbatim. For example,
        // "Lote [x" stays "Lote [x".
        const qsizetype fecha = abre < 0 ? -1 : texto.indexOf(QLatin1Char(']'), abre + 1);
        if (fecha < 0) {
            saida += QStringView(texto).mid(i);
            break;
        }
        saida += QStringView(texto).mid(i, abre - i);
        const QString nome = texto.mid(abre + 1, fecha - abre - 1);
        // A variable wins over a column of the same name. In "[a[b]" the name is "a[b", because
        // the search looks for the first ']' after the first '['.
        const auto variavel = vlVariaveis.constFind(nome);
        const int coluna = linhas && linha >= 0 ? linhas->IndiceColuna(nome) : -1;
        if (variavel != vlVariaveis.constEnd())
            saida += variavel.value();
        else if (coluna >= 0)
            saida += FormatarValor(linhas->Valor(linha, coluna), linhas->Coluna(coluna).formato);
        else
            saida += QStringView(texto).mid(abre, fecha - abre + 1);
        // Scanning resumes after the closing bracket, so brackets inside an inserted value are
        // never expanded.
        i = fecha + 1;
    }
    return saida;
}
