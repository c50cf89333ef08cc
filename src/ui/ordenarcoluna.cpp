/*
 * Moves the clicked column to the front of the sort-key list and drops its earlier place.
 */
#include "ui/ordenarcoluna.h"

QString ProximaOrdenacao(const QString &atual, const QString &campo)
{
    // Blanks around the name keep it from matching inside a longer name.
    const QString chave = QLatin1Char(' ') + campo + QLatin1Char(' ');
    if (atual.trimmed().isEmpty())
        return chave;
    if (atual == chave)
        return atual;
    QString resto = atual;
    if (resto.startsWith(chave)) {
        const qsizetype posicao = resto.indexOf(chave + QLatin1Char(';'));
        if (posicao >= 0)
            resto.remove(posicao, chave.size() + 1);
    } else {
        // Example: atual " a ; b ", campo b: "; b " is found at 3 and removed, leaving " a ", so
        // the result is " b ; a ".
        const qsizetype posicao = resto.indexOf(QLatin1Char(';') + chave);
        if (posicao >= 0)
            resto.remove(posicao, chave.size() + 1);
    }
    return chave + QLatin1Char(';') + resto;
}
