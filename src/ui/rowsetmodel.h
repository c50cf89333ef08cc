#pragma once

#include "data/rowset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <functional>
#include <utility>

// The grid's view of a row set: one model column per visible column, titles from the
// column labels, values shown with the column's display format (FormatarValor,
// util/formatovalor.h). A model of the ui layer: its colours are Qt Gui's.
class RowSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RowSetModel(QObject *parent = nullptr);

    // New rows: a reset of the model. Sorting and filtering are left to a proxy in front of it
    // (the grids' TProxyRowSet): model rows are the row set's rows, in its order.
    void DefinirRowSet(RowSet rowSet);
    const RowSet &rowSet() const { return vlRowSet; }
    // For changes made in place; call the notifications below after them.
    RowSet &AlterarRowSet()
    {
        esquecerIndice();
        return vlRowSet;
    }
    // A value of a row changed (a model row).
    void LinhaAlterada(int linha);
    void ColunasAlteradas(); // visibility, titles or formats changed

    // Replaces the rows whose column `chave` holds `valor` by `novas` (same columns, possibly
    // none): one record refreshed without reading the others again. The rows that held the key
    // take the new values in their places, the ones left over go and new ones come at the end;
    // the model reports those rows only, never a reset.
    void SubstituirLinhas(const QString &chave, const QVariant &valor, const RowSet &novas);

    // Model rows are row-set rows; -1 for a row that does not exist.
    int LinhaDoRowSet(int linhaModelo) const { return linhaModelo >= 0 && linhaModelo < rowCount() ? linhaModelo : -1; }
    int LinhaDoModelo(int linhaRowSet) const { return LinhaDoRowSet(linhaRowSet); }
    // The first row whose column holds the value; -1 when none holds it.
    int Localizar(const QString &coluna, const QVariant &valor) const;
    // Every row whose column holds the value, in row order. The rows are found through an index
    // of the column, made on the first search by it and kept until the rows change: a scan finds
    // its order among tens of thousands without walking them.
    QList<int> LinhasComValor(const QString &coluna, const QVariant &valor) const;
    // A value of a model row; invalid for a row that does not exist.
    QVariant Valor(int linhaModelo, const QString &coluna) const;

    // The background of each row (the grids' colour rules), given the row set and a row-set row;
    // an invalid colour leaves the grid's own. Rows with a colour are written in black.
    using CorLinha = std::function<QColor(const RowSet &linhas, int linha)>;
    void DefinirCorLinha(CorLinha cor);
    // A cell's own background over its row's (a value past a limit), given the row-set row and
    // column; an invalid colour leaves the row's.
    using CorCelula = std::function<QColor(const RowSet &linhas, int linha, int coluna)>;
    void DefinirCorCelula(CorCelula cor);

    // Tick columns: a value 1 is shown ticked and 0 unticked (Qt::CheckStateRole, no text), and
    // setData with Qt::CheckStateRole writes 1 or 0; other values are neither shown nor changed.
    void DefinirColunasMarcacao(const QStringList &nomes);
    bool ColunaMarcacao(int colunaModelo) const;
    // Ticks or unticks the column in the row-set rows given, as one change.
    void Marcar(const QString &coluna, const QList<int> &linhasRowSet, bool marcado);

    // The model column that shows a row-set column; -1 when hidden or absent.
    int ColunaDoModelo(const QString &nome) const;
    // The row-set column shown in a model column.
    int ColunaDoRowSet(int colunaModelo) const { return vlVisiveis.value(colunaModelo, -1); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void mapearColunas();
    void esquecerIndice() { vlColunaIndice = -1; }
    // A value's place in the index: whole numbers (also when held as a real or a text) by value,
    // the rest by text. Values the grids take as equal share a place.
    struct ChaveIndice
    {
        bool numero = false;
        qint64 inteiro = 0;
        QString texto;
    };
    static ChaveIndice chaveIndice(const QVariant &valor);

    RowSet vlRowSet;
    QList<int> vlVisiveis;
    CorLinha vlCorLinha;
    CorCelula vlCorCelula;
    QStringList vlNomesMarcacao;
    QList<bool> vlMarcacao; // per model column
    mutable int vlColunaIndice = -1;            // the row-set column indexed, -1 for none
    // Whole-number keys as (key, row) pairs sorted by key: one flat list, quicker to make for
    // tens of thousands of rows than a hash node per row.
    mutable QList<std::pair<qint64, int>> vlIndiceNumeros;
    mutable QMultiHash<QString, int> vlIndiceTextos;
};
