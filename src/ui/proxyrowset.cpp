#include "ui/proxyrowset.h"

#include "log/errovexo.h"
#include "ui/ordenarcoluna.h"
#include "ui/rowsetmodel.h"

#include <numeric>
#include <utility>

TProxyRowSet::TProxyRowSet(RowSetModel *modelo, QObject *parent) : QSortFilterProxyModel(parent), vlModelo(modelo)
{
    // Connected before the proxy takes the model, so that the names are bound to the new rows
    // before the proxy sorts and filters them.
    connect(modelo, &QAbstractItemModel::modelReset, this, &TProxyRowSet::ligar);
    // Also before the proxy takes the model, so that the sums are right when the proxy tells its
    // own listeners (the grid's totals) of the change.
    connect(modelo, &QAbstractItemModel::dataChanged, this, &TProxyRowSet::atualizarSomas);
    for (const auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(modelo, sinal, this, [this] { vlColunasSomadas.clear(); });
    connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] { vlColunasSomadas.clear(); });
    setSourceModel(modelo);
    ligar();
}

void TProxyRowSet::ligar()
{
    vlColunasSomadas.clear();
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
    // The same filter again (a window re-applies its filter after each refresh) keeps the rows
    // as they are: filtering tens of thousands of rows again would only find the same ones.
    if (filtro.Texto() == vlFiltro.Texto())
        return;
    const RowSet &linhas = vlModelo->rowSet();
    // Bound before anything changes: a filter naming a missing column leaves the grid as it was.
    CondicaoFiltro::Predicado predicado;
    if (!filtro.Vazia() && linhas.QuantidadeColunas() > 0)
        predicado = filtro.Preparar(linhas);
    vlFiltro = filtro;
    vlPredicado = std::move(predicado);
    vlColunasSomadas.clear();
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
    // Found through the model's index of the column; only the row found is mapped.
    for (const int linha : vlModelo->LinhasComValor(coluna, valor)) {
        if (mostrada(linha)) {
            const int linhaModelo = vlModelo->LinhaDoModelo(linha);
            if (linhaModelo >= 0)
                return mapFromSource(vlModelo->index(linhaModelo, 0)).row();
        }
    }
    return -1;
}

double TProxyRowSet::Soma(const QString &coluna) const
{
    return Somas({coluna}).constFirst();
}

QList<double> TProxyRowSet::Somas(const QStringList &colunas) const
{
    QList<double> somas(colunas.size(), 0.0);
    if (rowCount() == 0)
        return somas;
    const RowSet &linhas = vlModelo->rowSet();
    QList<int> indices;
    for (const QString &coluna : colunas)
        indices.append(linhas.IndiceObrigatorio(coluna));
    // The columns not yet copied, in one walk over the rows.
    QList<int> novas;
    for (const int indice : std::as_const(indices)) {
        if (!vlColunasSomadas.contains(indice) && !novas.contains(indice))
            novas.append(indice);
    }
    if (!novas.isEmpty()) {
        QList<QList<double>> copias(novas.size());
        for (QList<double> &copia : copias)
            copia.reserve(linhas.QuantidadeLinhas());
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            const bool mostra = mostrada(i);
            const QList<QVariant> &linha = linhas.Linha(i);
            for (qsizetype c = 0; c < novas.size(); ++c)
                copias[c].append(mostra ? RowSet::ParaReal(linha.at(novas.at(c))) : 0.0);
        }
        for (qsizetype c = 0; c < novas.size(); ++c)
            vlColunasSomadas.insert(novas.at(c), std::move(copias[c]));
    }
    for (qsizetype c = 0; c < indices.size(); ++c) {
        const QList<double> &valores = vlColunasSomadas.value(indices.at(c));
        somas[c] = std::accumulate(valores.cbegin(), valores.cend(), 0.0);
    }
    return somas;
}

void TProxyRowSet::atualizarSomas(const QModelIndex &primeira, const QModelIndex &ultima)
{
    const RowSet &linhas = vlModelo->rowSet();
    for (auto coluna = vlColunasSomadas.begin(); coluna != vlColunasSomadas.end(); ++coluna) {
        for (int linhaModelo = primeira.row(); linhaModelo <= ultima.row(); ++linhaModelo) {
            const int linha = vlModelo->LinhaDoRowSet(linhaModelo);
            if (linha >= 0 && linha < coluna->size())
                (*coluna)[linha] = mostrada(linha) ? RowSet::ParaReal(linhas.Valor(linha, coluna.key())) : 0.0;
        }
    }
}

int TProxyRowSet::ColunaDoModelo(const QString &nome) const
{
    // The proxy keeps every column of the model, in its place.
    return vlModelo->ColunaDoModelo(nome);
}
