/*
 * Shows a RowSet as a flat Qt table of its visible columns, with optional tick columns and colour
 * callbacks. mapearColunas rebuilds vlVisiveis, which maps model columns to rowset columns, and
 * vlMarcacao whenever the data, columns or tick names change. LinhasComValor keeps a lazy index of
 * one column: whole numbers sorted, and other values bucketed by text. The index is rebuilt when
 * another column is searched. Every change that can alter values or positions in that column calls
 * esquecerIndice before the next search. SubstituirLinhas swaps in refreshed rows for one key
 * value, signalling changes, removals and appends separately.
 */
#include "ui/rowsetmodel.h"

#include "util/formatovalor.h"

#include <algorithm>

RowSetModel::RowSetModel(QObject *parent) : QAbstractTableModel(parent) {}

void RowSetModel::DefinirRowSet(RowSet rowSet)
{
    beginResetModel();
    // Dropping the index before the swap keeps a later search from using the old rows' positions.
    esquecerIndice();
    vlRowSet = std::move(rowSet);
    mapearColunas();
    endResetModel();
}

void RowSetModel::SubstituirLinhas(const QString &chave, const QVariant &valor, const RowSet &novas)
{
    const int coluna = vlRowSet.IndiceObrigatorio(chave);
    // The new rows are read before the model changes: a refresh that lacks a column of the grid
    // leaves it as it was.
    QList<QList<QVariant>> chegadas;
    for (int i = 0; i < novas.QuantidadeLinhas(); ++i) {
        // By name: the statement of one record may return its columns in another letter case.
        QList<QVariant> linha;
        for (int c = 0; c < vlRowSet.QuantidadeColunas(); ++c)
            linha.append(novas.Valor(i, novas.IndiceObrigatorio(vlRowSet.Coluna(c).nome)));
        chegadas.append(linha);
    }
    // Each change reported on its own, so that a proxy in front of the model moves only those
    // rows.
    const QList<int> antigas = LinhasComValor(chave, valor);
    QList<QList<QVariant>> &linhas = vlRowSet.Linhas();
    // Rows that go or come move the others: the index is made again on the next search.
    if (antigas.size() != chegadas.size()
        || (!chegadas.isEmpty() && RowSet::CompararValores(chegadas.first().at(coluna), valor) != 0))
        esquecerIndice();
    const qsizetype trocadas = qMin(antigas.size(), chegadas.size());
    // Example: with 3 old rows and 2 new ones, the rows at antigas[0] and antigas[1] are
    // overwritten in place, and antigas[2] is then removed.
    for (qsizetype i = 0; i < trocadas; ++i) {
        const int linha = antigas.at(i);
        linhas[linha] = std::move(chegadas[i]);
        Q_EMIT dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    }
    // Removal goes backwards over the ascending positions, so one removal never shifts a position
    // still to be removed.
    for (qsizetype i = antigas.size() - 1; i >= trocadas; --i) {
        const int linha = antigas.at(i);
        beginRemoveRows(QModelIndex(), linha, linha);
        linhas.removeAt(linha);
        endRemoveRows();
    }
    if (chegadas.size() > trocadas) {
        // Rows beyond the old count are appended at the end, not next to the replaced ones.
        const int primeira = int(linhas.size());
        beginInsertRows(QModelIndex(), primeira, primeira + int(chegadas.size() - trocadas) - 1);
        for (qsizetype i = trocadas; i < chegadas.size(); ++i)
            linhas.append(std::move(chegadas[i]));
        endInsertRows();
    }
}

void RowSetModel::DefinirCorLinha(CorLinha cor)
{
    // A colour callback affects every row, so the model is reset.
    beginResetModel();
    vlCorLinha = std::move(cor);
    endResetModel();
}

void RowSetModel::DefinirCorCelula(CorCelula cor)
{
    beginResetModel();
    vlCorCelula = std::move(cor);
    endResetModel();
}

QVariant RowSetModel::Valor(int linhaModelo, const QString &coluna) const
{
    const int linha = LinhaDoRowSet(linhaModelo);
    // A model row that maps to no rowset row gives an empty value.
    return linha < 0 ? QVariant() : vlRowSet.Valor(linha, coluna);
}

int RowSetModel::Localizar(const QString &coluna, const QVariant &valor) const
{
    const QList<int> linhas = LinhasComValor(coluna, valor);
    // Gives -1 when no row matches, else the lowest matching row.
    return linhas.isEmpty() ? -1 : linhas.first();
}

RowSetModel::ChaveIndice RowSetModel::chaveIndice(const QVariant &valor)
{
    // Integers, doubles with no fraction and texts that read wholly as integers share a numeric
    // key, so 42, 42.0 and "42" fall together. Other values are keyed by their text, and null by
    // the null string.
    ChaveIndice chave;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UInt:
        chave.numero = !valor.isNull();
        chave.inteiro = valor.toLongLong();
        return chave;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: {
        // PostgreSQL's driver hands some whole numbers over as unsigned.
        const double x = valor.toDouble();
        // 2.5 fails the round trip and is keyed as the text "2.5".
        chave.numero = !valor.isNull() && x == double(qint64(x));
        chave.inteiro = qint64(x);
        break;
    }
    case QMetaType::QString:
        // "007" reads as 7 and shares its key. The exact comparison below decides whether the two
        // match.
        chave.inteiro = valor.toString().toLongLong(&chave.numero);
        break;
    default:
        break;
    }
    if (!chave.numero)
        chave.texto = valor.isNull() ? QString() : valor.toString();
    return chave;
}

QList<int> RowSetModel::LinhasComValor(const QString &coluna, const QVariant &valor) const
{
    const int indice = vlRowSet.IndiceObrigatorio(coluna);
    // The index covers one column at a time, so a search on another column rebuilds it.
    if (vlColunaIndice != indice) {
        vlIndiceNumeros.clear();
        vlIndiceTextos.clear();
        vlIndiceNumeros.reserve(vlRowSet.QuantidadeLinhas());
        for (int i = 0; i < vlRowSet.QuantidadeLinhas(); ++i) {
            const ChaveIndice chave = chaveIndice(vlRowSet.Linha(i).at(indice));
            if (chave.numero)
                vlIndiceNumeros.append({chave.inteiro, i});
            else
                vlIndiceTextos.insert(chave.texto, i);
        }
        // Pairs sort by value and then by row, so lower_bound finds the first row of a key and its
        // run follows.
        std::sort(vlIndiceNumeros.begin(), vlIndiceNumeros.end());
        vlColunaIndice = indice;
    }
    const ChaveIndice chave = chaveIndice(valor);
    QList<int> linhas;
    if (chave.numero) {
        const auto menor = [](const std::pair<qint64, int> &par, qint64 k) { return par.first < k; };
        for (auto it = std::lower_bound(vlIndiceNumeros.cbegin(), vlIndiceNumeros.cend(), chave.inteiro, menor);
             it != vlIndiceNumeros.cend() && it->first == chave.inteiro; ++it)
            linhas.append(it->second);
    } else {
        linhas = vlIndiceTextos.values(chave.texto);
    }
    // Then compared as the grids compare, in row order.
    linhas.removeIf([&](int linha) { return RowSet::CompararValores(vlRowSet.Valor(linha, indice), valor) != 0; });
    // Sorting gives ascending row positions, whichever bucket the rows came from.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void RowSetModel::LinhaAlterada(int linha)
{
    // The row changed in place, possibly in the indexed column.
    esquecerIndice();
    Q_EMIT dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

void RowSetModel::ColunasAlteradas()
{
    beginResetModel();
    esquecerIndice();
    mapearColunas();
    endResetModel();
}

void RowSetModel::mapearColunas()
{
    vlVisiveis.clear();
    vlMarcacao.clear();
    for (int i = 0; i < vlRowSet.QuantidadeColunas(); ++i) {
        if (vlRowSet.Coluna(i).visivel) {
            vlVisiveis.append(i);
            // Tick columns are matched by name, without regard to letter case.
            vlMarcacao.append(vlNomesMarcacao.contains(vlRowSet.Coluna(i).nome, Qt::CaseInsensitive));
        }
    }
}

void RowSetModel::DefinirColunasMarcacao(const QStringList &nomes)
{
    beginResetModel();
    vlNomesMarcacao = nomes;
    mapearColunas();
    endResetModel();
}

bool RowSetModel::ColunaMarcacao(int colunaModelo) const
{
    return vlMarcacao.value(colunaModelo, false);
}

void RowSetModel::Marcar(const QString &coluna, const QList<int> &linhasRowSet, bool marcado)
{
    const int indice = vlRowSet.IndiceObrigatorio(coluna);
    // Only a change in the indexed column spoils the index.
    if (indice == vlColunaIndice)
        esquecerIndice();
    int primeira = -1;
    int ultima = -1;
    for (const int linha : linhasRowSet) {
        const QVariant valor = vlRowSet.Valor(linha, indice);
        // Only cells already holding 0 or 1 toggle. Null and other values stay as they are, and
        // data() shows no tick for them.
        if (valor.isNull() || (valor.toLongLong() != 0 && valor.toLongLong() != 1))
            continue;
        vlRowSet.DefinirValor(linha, indice, marcado ? 1 : 0);
        const int linhaModelo = LinhaDoModelo(linha);
        // A row with no model row still changes, but it adds nothing to the signalled range.
        if (linhaModelo < 0)
            continue;
        primeira = primeira < 0 ? linhaModelo : qMin(primeira, linhaModelo);
        ultima = qMax(ultima, linhaModelo);
    }
    const int colunaModelo = ColunaDoModelo(coluna);
    // One signal spans the lowest to the highest changed row. Rows 3 and 9 signal 3 to 9,
    // including the rows between.
    if (primeira >= 0 && colunaModelo >= 0)
        Q_EMIT dataChanged(index(primeira, colunaModelo), index(ultima, colunaModelo),
                           {Qt::CheckStateRole, Qt::EditRole});
}

Qt::ItemFlags RowSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags marcas = QAbstractTableModel::flags(index);
    // A cell is checkable only while it holds 0 or 1.
    if (index.isValid() && ColunaMarcacao(index.column()) && data(index, Qt::CheckStateRole).isValid())
        marcas |= Qt::ItemIsUserCheckable;
    return marcas;
}

bool RowSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !ColunaMarcacao(index.column())
        || !data(index, Qt::CheckStateRole).isValid())
        return false;
    if (ColunaDoRowSet(index.column()) == vlColunaIndice)
        esquecerIndice();
    // Model rows are rowset rows one to one. The stored value is 1 or 0, never Qt::Checked itself.
    vlRowSet.DefinirValor(index.row(), ColunaDoRowSet(index.column()), value.toInt() == Qt::Checked ? 1 : 0);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole, Qt::EditRole});
    return true;
}

int RowSetModel::ColunaDoModelo(const QString &nome) const
{
    // A hidden or unknown column gives -1.
    return int(vlVisiveis.indexOf(vlRowSet.IndiceColuna(nome)));
}

int RowSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : vlRowSet.QuantidadeLinhas();
}

int RowSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(vlVisiveis.size());
}

QVariant RowSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int coluna = ColunaDoRowSet(index.column());
    const QVariant valor = vlRowSet.Valor(index.row(), coluna);
    if (ColunaMarcacao(index.column())) {
        switch (role) {
        case Qt::DisplayRole:
            // A tick column shows its checkbox but no text.
            return {};
        case Qt::CheckStateRole:
            if (valor.isNull() || (valor.toLongLong() != 0 && valor.toLongLong() != 1))
                return {};
            return int(valor.toLongLong() == 1 ? Qt::Checked : Qt::Unchecked);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            break;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        // Display text goes through the column's format, while EditRole keeps the raw value.
        return FormatarValor(valor, vlRowSet.Coluna(coluna).formato);
    case Qt::EditRole:
        return valor;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        QColor cor;
        if (vlCorCelula)
            cor = vlCorCelula(vlRowSet, index.row(), coluna);
        // A cell's own colour wins. The row callback is asked only when the cell gives none.
        if (!cor.isValid() && vlCorLinha)
            cor = vlCorLinha(vlRowSet, index.row());
        if (!cor.isValid())
            return {};
        // A coloured cell gets black text. An uncoloured cell leaves both roles to the view.
        return role == Qt::BackgroundRole ? cor : QColor(Qt::black);
    }
    case Qt::TextAlignmentRole:
        if (RowSet::EhNumero(valor))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const int coluna = ColunaDoRowSet(section);
    return coluna < 0 ? QVariant() : QVariant(vlRowSet.Coluna(coluna).rotulo);
}
