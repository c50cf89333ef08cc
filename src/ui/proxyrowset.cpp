#include "ui/proxyrowset.h"

#include "data/rowsetmodel.h"
#include "log/errovexo.h"
#include "ui/ordenarcoluna.h"

#include <utility>

TProxyRowSet::TProxyRowSet(RowSetModel *modelo, QObject *parent) : QSortFilterProxyModel(parent), vlModelo(modelo)
{
    // Connected before the proxy takes the model, so that the names are bound to the new rows
    // before the proxy sorts and filters them.
    connect(modelo, &QAbstractItemModel::modelReset, this, &TProxyRowSet::ligar);
    setSourceModel(modelo);
    ligar();
}

void TProxyRowSet::ligar()
{
    const RowSet &linhas = vlModelo->rowSet();
    vlChaves.clear();
    for (const QString &campo : std::as_const(vlOrdem)) {
        const int coluna = linhas.IndiceColuna(campo);
        if (coluna >= 0)
            vlChaves.append(coluna);
    }
    if (linhas.QuantidadeColunas() == 0) {
        // A grid not opened yet (or closed): the filter waits for rows to bind to.
        vlPredicado = nullptr;
        return;
    }
    try {
        vlPredicado = vlFiltro.Vazia() ? CondicaoFiltro::Predicado() : vlFiltro.Preparar(linhas);
    } catch (const ErroVexo &erro) {
        vlFiltro = CondicaoFiltro();
        vlPredicado = nullptr;
        vlFalhaFiltro = erro.Mensagem();
    }
}

QString TProxyRowSet::TomarFalhaFiltro()
{
    return std::exchange(vlFalhaFiltro, QString());
}

void TProxyRowSet::DefinirOrdem(const QStringList &campos)
{
    vlOrdem = campos;
    ligar();
    aplicarOrdem();
}

void TProxyRowSet::OrdenarPor(const QString &campo)
{
    // ProximaOrdenacao works on the key list as text, each name between blanks.
    const QString atual = vlOrdem.isEmpty() ? QString() : QLatin1Char(' ') + vlOrdem.join(QStringLiteral(" ; ")) + QLatin1Char(' ');
    QStringList campos;
    for (const QString &chave : ProximaOrdenacao(atual, campo).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        campos.append(chave.trimmed());
    DefinirOrdem(campos);
}

void TProxyRowSet::aplicarOrdem()
{
    // Every key is weighed in lessThan; the column given to sort() only tells the proxy to sort.
    if (vlOrdem.isEmpty())
        sort(-1);
    else if (sortColumn() == 0)
        invalidate();
    else
        sort(0, Qt::AscendingOrder);
}

void TProxyRowSet::DefinirFiltro(const CondicaoFiltro &filtro)
{
    const RowSet &linhas = vlModelo->rowSet();
    // Bound before anything changes: a filter naming a missing column leaves the grid as it was.
    CondicaoFiltro::Predicado predicado;
    if (!filtro.Vazia() && linhas.QuantidadeColunas() > 0)
        predicado = filtro.Preparar(linhas);
    vlFiltro = filtro;
    vlPredicado = std::move(predicado);
    invalidateRowsFilter();
}

bool TProxyRowSet::filterAcceptsRow(int linhaOrigem, const QModelIndex &pai) const
{
    if (pai.isValid() || !vlPredicado)
        return true;
    const int linha = vlModelo->LinhaDoRowSet(linhaOrigem);
    return linha >= 0 && vlPredicado(vlModelo->rowSet(), linha);
}

bool TProxyRowSet::lessThan(const QModelIndex &esquerda, const QModelIndex &direita) const
{
    const RowSet &linhas = vlModelo->rowSet();
    const int a = vlModelo->LinhaDoRowSet(esquerda.row());
    const int b = vlModelo->LinhaDoRowSet(direita.row());
    for (const int coluna : vlChaves) {
        const int ordem = RowSet::CompararValores(linhas.Valor(a, coluna), linhas.Valor(b, coluna));
        if (ordem != 0)
            return ordem < 0;
    }
    return esquerda.row() < direita.row();
}

int TProxyRowSet::LinhaDoRowSet(int linha) const
{
    if (linha < 0 || linha >= rowCount())
        return -1;
    return vlModelo->LinhaDoRowSet(mapToSource(index(linha, 0)).row());
}

QVariant TProxyRowSet::Valor(int linha, const QString &coluna) const
{
    const int linhaRowSet = LinhaDoRowSet(linha);
    return linhaRowSet < 0 ? QVariant() : vlModelo->rowSet().Valor(linhaRowSet, coluna);
}

bool TProxyRowSet::mostrada(int linhaRowSet) const
{
    return !vlPredicado || vlPredicado(vlModelo->rowSet(), linhaRowSet);
}

int TProxyRowSet::Localizar(const QString &coluna, const QVariant &valor) const
{
    if (rowCount() == 0)
        return -1;
    // Walked in the row set, which a list of tens of thousands of rows reads much faster than
    // through the proxy's mapping; only the row found is mapped.
    const RowSet &linhas = vlModelo->rowSet();
    const int indice = linhas.IndiceObrigatorio(coluna);
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (RowSet::CompararValores(linhas.Valor(i, indice), valor) == 0 && mostrada(i)) {
            const int linhaModelo = vlModelo->LinhaDoModelo(i);
            if (linhaModelo >= 0)
                return mapFromSource(vlModelo->index(linhaModelo, 0)).row();
        }
    }
    return -1;
}

double TProxyRowSet::Soma(const QString &coluna) const
{
    if (rowCount() == 0)
        return 0;
    // The order does not change a sum: the rows of the row set that the filter keeps.
    const RowSet &linhas = vlModelo->rowSet();
    const int indice = linhas.IndiceObrigatorio(coluna);
    double soma = 0;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (mostrada(i))
            soma += linhas.Valor(i, indice).toDouble();
    }
    return soma;
}

int TProxyRowSet::ColunaDoModelo(const QString &nome) const
{
    // The proxy keeps every column of the model, in its place.
    return vlModelo->ColunaDoModelo(nome);
}
