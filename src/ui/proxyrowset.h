#pragma once

#include "data/condicaofiltro.h"

#include <QSortFilterProxyModel>
#include <QStringList>

class RowSetModel;

// What a list grid shows of a RowSetModel: the rows that meet the filter, in the order of the
// sort keys. The keys are column names, ascending, the first one deciding first (a title click
// puts its column in front, see ProximaOrdenacao); NULL comes first and rows equal in every key
// keep the row set's order. Names the rows lack are passed over. The order and the filter follow
// each change the model reports: a changed row moves to its place and leaves or joins the rows
// shown, without the others being read again.
class TProxyRowSet : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TProxyRowSet(RowSetModel *modelo, QObject *parent = nullptr);

    RowSetModel *Modelo() const { return vlModelo; }

    const QStringList &Ordem() const { return vlOrdem; }
    void DefinirOrdem(const QStringList &campos);
    // The keys after a click on the column's title.
    void OrdenarPor(const QString &campo);

    // The empty condition shows every row. Raises ErroVexo, keeping the filter it had, when the
    // condition names a column the rows lack. New rows that lack a column of the filter are
    // shown without it (Filtro() becomes empty, and TomarFalhaFiltro tells why).
    const CondicaoFiltro &Filtro() const { return vlFiltro; }
    void DefinirFiltro(const CondicaoFiltro &filtro);
    // The message of the filter dropped by the last new rows, once; empty when none was.
    QString TomarFalhaFiltro();

    // The row-set row shown in a row of this model; -1 for a row that does not exist.
    int LinhaDoRowSet(int linha) const;
    // A value of a row shown; invalid for a row that does not exist.
    QVariant Valor(int linha, const QString &coluna) const;
    // A row shown whose column holds the value (the first of them in the row set); -1 when no
    // row shown holds it (also on a grid not opened). Raises ErroVexo for a column the rows lack.
    int Localizar(const QString &coluna, const QVariant &valor) const;
    // Sum of a numeric column over the rows shown; 0 when no row is shown (also on a grid not
    // opened). Raises ErroVexo for a column the rows lack.
    double Soma(const QString &coluna) const;
    // The sums of several columns, in the order named. Each column summed is kept as a flat copy
    // of its values in the rows shown, brought up to date row by row as rows change: a scan that
    // refreshes one order of tens of thousands re-adds numbers, never walks the rows again.
    QList<double> Somas(const QStringList &colunas) const;
    // The column of this model that shows a row-set column; -1 when hidden or absent.
    int ColunaDoModelo(const QString &nome) const;

protected:
    bool filterAcceptsRow(int linhaOrigem, const QModelIndex &pai) const override;
    bool lessThan(const QModelIndex &esquerda, const QModelIndex &direita) const override;

private:
    // The names turned into row-set columns, again for each new set of rows.
    void ligar();
    void aplicarOrdem();
    // Whether the filter keeps a row of the row set.
    bool mostrada(int linhaRowSet) const;
    void atualizarSomas(const QModelIndex &primeira, const QModelIndex &ultima);

    RowSetModel *vlModelo;
    QStringList vlOrdem;
    QList<int> vlChaves;
    CondicaoFiltro vlFiltro;
    CondicaoFiltro::Predicado vlPredicado;
    QString vlFalhaFiltro;
    // Row-set column -> its value in each row-set row, 0 in rows the filter hides.
    mutable QHash<int, QList<double>> vlColunasSomadas;
};
