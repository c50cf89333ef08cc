#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class RowSet;

// A row filter written as the grids' filter texts are: comparisons in parentheses joined by
// "and" / "or", e.g. "(qtVolumes > qtExpedicao) and (cdRota = 12)" or
// "(Ativo = 1) and (cdSaidaStatus in (4, 5, 6))". Operands are column names, numbers or texts in
// single quotes; operators =, <>, <, >, <=, >= and in (list); "not" negates. A comparison with a
// NULL value is false. Names are resolved against the row set when the filter is applied, and a
// name the row set lacks raises ErroVexo.
class FiltroRowSet
{
public:
    // The empty text is the filter that keeps every row. Raises ErroVexo on a text it cannot read.
    explicit FiltroRowSet(const QString &texto = QString());
    ~FiltroRowSet();
    FiltroRowSet(FiltroRowSet &&) noexcept;
    FiltroRowSet &operator=(FiltroRowSet &&) noexcept;

    const QString &Texto() const { return vlTexto; }
    bool Vazio() const { return !vlRaiz; }
    // The rows of the row set that pass, in their order.
    QList<int> Aplicar(const RowSet &linhas) const;
    bool Aceita(const RowSet &linhas, int linha) const;
    // The test of a row of this row set with the names resolved once (raises ErroVexo for a
    // name the row set lacks). The filter must outlive the test, and the row set too.
    std::function<bool(const RowSet &linhas, int linha)> Preparar(const RowSet &linhas) const;

    struct No;

private:
    QString vlTexto;
    std::unique_ptr<No> vlRaiz;
};
