#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class RowSet;

// A row filter built from typed conditions: a column compared with a value, with a list of
// values or with another column of the same row, the conditions joined by "and" / "or" and
// negated with "not". A comparison with a NULL value is false, as in the grids' filter texts.
// Column names are resolved when the filter is bound to a row set (Preparar).
class CondicaoFiltro
{
public:
    enum class Operador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

    // The condition every row meets.
    CondicaoFiltro();

    static CondicaoFiltro Valor(const QString &coluna, Operador operador, const QVariant &valor);
    static CondicaoFiltro Colunas(const QString &coluna, Operador operador, const QString &outra);
    // The column holds one of the values.
    static CondicaoFiltro Em(const QString &coluna, const QList<QVariant> &valores);

    // A condition written in the grids' filter-text language, for the lists whose filter comes
    // as a text: "(qtVolumes > qtExpedicao) and (cdRota = 12)", "(Ativo = 1) and (cdSaidaStatus
    // in (4, 5, 6))", "not (...)"; operands are column names, numbers or texts in single quotes.
    // Raises ErroVexo on a text it cannot read.
    static CondicaoFiltro DeTexto(const QString &texto);

    // An empty side leaves the other one as it is.
    CondicaoFiltro E(const CondicaoFiltro &outra) const;
    CondicaoFiltro Ou(const CondicaoFiltro &outra) const;
    CondicaoFiltro Nao() const;

    bool Vazia() const { return !vlRaiz; }
    // The condition written as the grids' filter texts are (DeTexto reads it back), for logs and
    // messages: "(qtVolumes > qtExpedicao) and (cdRota = 1)"; empty for the empty condition.
    QString Texto() const;

    // The test of one row of a row set with the columns this one was bound to.
    using Predicado = std::function<bool(const RowSet &linhas, int linha)>;
    // Binds the names to the row set's columns; raises ErroVexo naming a column it lacks ("Filtro
    // inválido: o campo '...' não existe nesta lista.").
    Predicado Preparar(const RowSet &linhas) const;

    struct No;

private:
    explicit CondicaoFiltro(std::shared_ptr<const No> raiz);
    std::shared_ptr<const No> vlRaiz;
};
