#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>

class CondicaoFiltro;
class QLabel;
class QTableView;
class RowSet;
class RowSetModel;
class TDelegateCheck;
class TDelegatePercentual;
class TProxyRowSet;

// A grid column: the row-set column it shows, its title and display format ("#,##0",
// "dd/mm/yy"); a hidden column stays in the rows for colours and filters.
struct TColunaGrade
{
    const char *nome;
    const char *titulo;
    const char *formato = "";
    bool visivel = true;
};
// The rows a grid shows: the columns listed, in that order, with their titles and formats; a
// column the rows lack (a tick column of the window's own) starts at 0 in every row.
RowSet LinhasDaGrade(RowSet linhas, const QList<TColunaGrade> &colunas);

// The list grid of the working windows and search dialogs: the rows of a RowSetModel shown
// through a TProxyRowSet (the filter and the sort keys), whole rows selected one at a time, no
// row numbers, columns as wide as their titles and the rows in sight, the house delegate (row
// colours kept when selected). One column may take the room the others leave (a name, a
// remark): it grows with the grid and never gets narrower than its texts, so that nothing in
// the grid is cut; a grid narrower than its columns scrolls.
//
// A click on a column title sorts by that column (ProximaOrdenacao). The current row is kept by
// the value of its key column across new rows, sorts and filters, as long as it is shown. Tick
// columns are ticked by a click on the cell or by the space bar on the current row. The totals
// (labels with their texts, from the rows shown) are written again after each change of what
// the grid shows. The grid makes its delegates once: a monitor may load it again every few
// seconds all day.
//
// The grid's own callbacks run inside the error boundary of its window (TfrmPadrao::Proteger;
// the application's boundary for a grid outside a standard window): an error raised by a title
// click, a tick, a totals callback or a colour rule is shown in the standard error box and never
// travels through Qt's frames. The totals and the colour rules are called while Qt paints or
// reports a change, so their errors are shown just after it, one box at a time; a colour rule
// that raised is set aside (the rows keep the grid's own colours) until the next load or a new
// rule.
class TGradeLista : public QWidget
{
    Q_OBJECT

public:
    explicit TGradeLista(QWidget *parent = nullptr);
    ~TGradeLista() override;

    QTableView *Visao() const { return vlVisao; }
    RowSetModel *Modelo() const { return vlModelo; }
    TProxyRowSet *Proxy() const { return vlProxy; }

    // The column whose value names a row (the current row is found again by it).
    void DefinirChave(const QString &coluna) { vlChave = coluna; }
    // The column that takes the room the other columns leave; none by default.
    void DefinirColunaElastica(const QString &coluna);
    // Columns shown as ticks (value 1 ticked, 0 unticked); their titles do not sort.
    void DefinirColunasMarcacao(const QStringList &nomes);
    // Percentage columns (0 to 100), drawn as a bar inside the cell under their text.
    void DefinirColunasPercentual(const QStringList &nomes);
    // The background of each row, as RowSetModel::DefinirCorLinha (inside the boundary, see above).
    using CorLinha = std::function<QColor(const RowSet &linhas, int linha)>;
    void DefinirCorLinha(CorLinha cor);
    // A cell's own background over its row's, as RowSetModel::DefinirCorCelula.
    void DefinirCorCelula(std::function<QColor(const RowSet &linhas, int linha, int coluna)> cor);

    // New rows; sorting and filter stay, and so does the current row if it is still shown. A
    // filter naming a column the new rows lack is dropped: every row is shown, then ErroVexo.
    void Carregar(RowSet linhas);
    // The rows whose column `chave` holds `valor` replaced by `novas` (see
    // RowSetModel::SubstituirLinhas): only those rows change place.
    void SubstituirLinhas(const QString &chave, const QVariant &valor, const RowSet &novas);
    void DefinirFiltro(const CondicaoFiltro &filtro);
    // What a click on the column's title does.
    void OrdenarPor(const QString &campo);
    // A click on the title of `coluna` sorts by `campo` instead (a formatted text sorted by the
    // stored value it shows).
    void DefinirOrdenacao(const QString &coluna, const QString &campo) { vlOrdenacoes.insert(coluna.toLower(), campo); }

    // The current row of the rows shown; -1 when there is none.
    int LinhaAtual() const;
    // A value of the current row; invalid when there is none.
    QVariant ValorAtual(const QString &coluna) const;
    // Makes the row whose key holds the value current and brings it into sight; false (and the
    // current row unchanged) when no row shown holds it.
    bool Posicionar(const QVariant &chave);
    // Ticks or unticks a tick column in every row shown.
    void MarcarTodas(const QString &coluna, bool marcado);
    // Whether a click or the space bar may change a tick (a record only viewed refuses them).
    void PermitirMarcacao(bool permitir) { vlMarcacaoPermitida = permitir; }
    bool MarcacaoPermitida() const { return vlMarcacaoPermitida; }

    // Totals written from the rows shown, now and after each change of them: `escrever` sets
    // the texts of its labels (one pass for several labels over a long list). The first call, here,
    // raises to the caller; the later ones run inside the boundary.
    using Totais = std::function<void(const TProxyRowSet &linhas)>;
    void AdicionarTotais(Totais escrever, const QList<QLabel *> &rotulos = {});
    // One label and its text.
    void AdicionarTotal(QLabel *rotulo, std::function<QString(const TProxyRowSet &linhas)> texto);
    // A colour legend: a sample of each colour with its text, side by side or one under another.
    // The labels of the totals, in the order they were added (a printed list ends with them).
    const QList<QLabel *> &RotulosTotais() const { return vlRotulosTotais; }
    QWidget *Legenda(const QList<QPair<QColor, QString>> &cores, Qt::Orientation orientacao, QWidget *pai);

Q_SIGNALS:
    // The rows shown changed (new rows, a filter, a refreshed row, a tick).
    void LinhasAlteradas();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Runs a change that may move or drop the current row, then finds it again by its key.
    void manterAtual(const std::function<void()> &mudanca);
    void escreverTotais();
    // The elastic column as wide as its texts (measured again when `medir`) or as the room the
    // other columns leave, whichever is more.
    void ajustarColunaElastica(bool medir);
    void tituloClicado(int secao);
    void celulaClicada(const QModelIndex &indice);
    void inverterMarcacao(const QModelIndex &indice);
    // The tick delegate on the tick columns, the percentage delegate on the percentage columns,
    // no delegate of its own on the others.
    void colocarDelegates();
    // Runs a callback of the grid inside its window's error boundary; false when it raised.
    bool proteger(const std::function<void()> &acao);
    // An error raised where no box may be shown (a paint, a change being reported): shown by the
    // boundary as soon as the event loop is back; only logged while another one waits or is shown.
    void adiarErro(std::exception_ptr erro);
    // A colour rule raised: the colours are set aside and the error reported.
    void suspenderCores(std::exception_ptr erro);

    QTableView *vlVisao;
    TDelegateCheck *vlDelegateCheck;
    TDelegatePercentual *vlDelegatePercentual;
    QStringList vlColunasPercentual;
    int vlColunasComDelegate = 0; // the view's columns given a delegate of their own so far
    RowSetModel *vlModelo;
    TProxyRowSet *vlProxy;
    QString vlChave;
    QString vlColunaElastica;
    int vlLarguraElastica = 0;
    QList<Totais> vlTotais;
    QList<QLabel *> vlRotulosTotais;
    QHash<QString, QString> vlOrdenacoes;
    bool vlMarcacaoPermitida = true;
    bool vlCoresSuspensas = false;
    bool vlErroAdiado = false;
};
