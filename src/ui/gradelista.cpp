#include "ui/gradelista.h"

#include "data/rowset.h"
#include "log/errovexo.h"
#include "ui/delegatecheck.h"
#include "ui/delegategrade.h"
#include "ui/delegatepercentual.h"
#include "ui/frmpadrao.h"
#include "ui/limiteerros.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/servicomensagem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Raises again an error caught in a callback, as one the boundary knows.
[[noreturn]] void relancar(const std::exception_ptr &erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception &) {
        throw;
    } catch (...) {
        throw std::runtime_error("Erro desconhecido na lista.");
    }
}

// The boundary without its box: an error raised while another one waits to be shown is logged
// (when it was not) and not shown on top of it.
class SemCaixa : public IServicoMensagem
{
public:
    void Erro(const QString &, const QString &) override {}
    void Informacao(const QString &, const QString &) override {}
    bool Pergunta(const QString &, const QString &, TRespostaPadrao) override { return false; }
};

} // namespace

TGradeLista::TGradeLista(QWidget *parent) : QWidget(parent)
{
    vlModelo = new RowSetModel(this);
    vlProxy = new TProxyRowSet(vlModelo, this);
    vlVisao = new QTableView(this);
    vlVisao->setModel(vlProxy);
    vlVisao->setItemDelegate(new TDelegateGrade(vlVisao));
    // One tick delegate and one percentage delegate for their columns and every load.
    vlDelegateCheck = new TDelegateCheck(vlVisao);
    vlDelegatePercentual = new TDelegatePercentual(vlVisao);
    vlVisao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vlVisao->setSelectionBehavior(QAbstractItemView::SelectRows);
    vlVisao->setSelectionMode(QAbstractItemView::SingleSelection);
    vlVisao->verticalHeader()->hide();
    vlVisao->verticalHeader()->setDefaultSectionSize(vlVisao->fontMetrics().height() + 8);
    QHeaderView *titulos = vlVisao->horizontalHeader();
    titulos->setSectionsClickable(true);
    titulos->setHighlightSections(false);
    titulos->setStretchLastSection(false);
    // Columns are measured when rows are loaded (Carregar), not again on every change of a row:
    // a scan refreshing one order does not re-measure the grid. The user may widen them.
    titulos->setSectionResizeMode(QHeaderView::Interactive);
    // Measured on the rows in sight: a list of tens of thousands of rows is not walked for it
    // (Carregar measures a hidden grid's first hundred rows instead).
    titulos->setResizeContentsPrecision(0);
    vlVisao->installEventFilter(this);
    vlVisao->viewport()->installEventFilter(this);
    setFocusProxy(vlVisao);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vlVisao);

    connect(titulos, &QHeaderView::sectionClicked, this,
            [this](int secao) { proteger([&] { tituloClicado(secao); }); });
    // A column made wider or narrower changes the room the elastic one takes.
    connect(titulos, &QHeaderView::sectionResized, this, [this](int secao) {
        if (secao != vlProxy->ColunaDoModelo(vlColunaElastica))
            ajustarColunaElastica(false);
    });
    connect(vlVisao, &QTableView::clicked, this,
            [this](const QModelIndex &indice) { proteger([&] { celulaClicada(indice); }); });
    // New columns (new rows, tick columns named): the column delegates placed again.
    connect(vlModelo, &QAbstractItemModel::modelReset, this, &TGradeLista::colocarDelegates);
    // Whatever changes the rows shown changes the totals.
    connect(vlProxy, &QAbstractItemModel::modelReset, this, &TGradeLista::escreverTotais);
    connect(vlProxy, &QAbstractItemModel::layoutChanged, this, &TGradeLista::escreverTotais);
    connect(vlProxy, &QAbstractItemModel::rowsInserted, this, &TGradeLista::escreverTotais);
    connect(vlProxy, &QAbstractItemModel::rowsRemoved, this, &TGradeLista::escreverTotais);
    connect(vlProxy, &QAbstractItemModel::dataChanged, this, &TGradeLista::escreverTotais);
}

TGradeLista::~TGradeLista() = default;

void TGradeLista::DefinirColunasMarcacao(const QStringList &nomes)
{
    vlModelo->DefinirColunasMarcacao(nomes);
}

void TGradeLista::DefinirColunasPercentual(const QStringList &nomes)
{
    vlColunasPercentual = nomes;
    colocarDelegates();
}

void TGradeLista::DefinirColunaElastica(const QString &coluna)
{
    vlColunaElastica = coluna;
    ajustarColunaElastica(true);
}

void TGradeLista::ajustarColunaElastica(bool medir)
{
    const int elastica = vlColunaElastica.isEmpty() ? -1 : vlProxy->ColunaDoModelo(vlColunaElastica);
    QHeaderView *titulos = vlVisao->horizontalHeader();
    if (elastica < 0 || titulos->isSectionHidden(elastica))
        return;
    if (medir) {
        vlVisao->resizeColumnToContents(elastica);
        vlLarguraElastica = titulos->sectionSize(elastica);
    }
    int outras = 0;
    for (int coluna = 0; coluna < titulos->count(); ++coluna) {
        if (coluna != elastica && !titulos->isSectionHidden(coluna))
            outras += titulos->sectionSize(coluna);
    }
    titulos->resizeSection(elastica, qMax(vlLarguraElastica, vlVisao->viewport()->width() - outras));
}

void TGradeLista::colocarDelegates()
{
    const int colunas = vlModelo->columnCount();
    for (int coluna = 0; coluna < qMax(colunas, vlColunasComDelegate); ++coluna) {
        QAbstractItemDelegate *delegate = nullptr;
        if (coluna < colunas && vlModelo->ColunaMarcacao(coluna)) {
            delegate = vlDelegateCheck;
        } else if (coluna < colunas && vlModelo->ColunaDoRowSet(coluna) >= 0) {
            const QString nome = vlModelo->rowSet().Coluna(vlModelo->ColunaDoRowSet(coluna)).nome;
            if (vlColunasPercentual.contains(nome, Qt::CaseInsensitive))
                delegate = vlDelegatePercentual;
        }
        if (vlVisao->itemDelegateForColumn(coluna) != delegate)
            vlVisao->setItemDelegateForColumn(coluna, delegate);
    }
    vlColunasComDelegate = colunas;
}

// The rules are called for each cell Qt paints: an error is caught here, before it reaches Qt's
// frames, and reported once the paint is over.
void TGradeLista::DefinirCorLinha(CorLinha cor)
{
    vlCoresSuspensas = false;
    if (!cor) {
        vlModelo->DefinirCorLinha(nullptr);
        return;
    }
    vlModelo->DefinirCorLinha([this, cor = std::move(cor)](const RowSet &linhas, int linha) -> QColor {
        if (vlCoresSuspensas)
            return {};
        try {
            return cor(linhas, linha);
        } catch (...) {
            suspenderCores(std::current_exception());
            return {};
        }
    });
}

void TGradeLista::DefinirCorCelula(std::function<QColor(const RowSet &linhas, int linha, int coluna)> cor)
{
    vlCoresSuspensas = false;
    if (!cor) {
        vlModelo->DefinirCorCelula(nullptr);
        return;
    }
    vlModelo->DefinirCorCelula([this, cor = std::move(cor)](const RowSet &linhas, int linha, int coluna) -> QColor {
        if (vlCoresSuspensas)
            return {};
        try {
            return cor(linhas, linha, coluna);
        } catch (...) {
            suspenderCores(std::current_exception());
            return {};
        }
    });
}

void TGradeLista::suspenderCores(std::exception_ptr erro)
{
    vlCoresSuspensas = true;
    // Drawn again without the colours: the cells painted before the error had them.
    vlVisao->viewport()->update();
    adiarErro(std::move(erro));
}

bool TGradeLista::proteger(const std::function<void()> &acao)
{
    for (QWidget *pai = parentWidget(); pai; pai = pai->parentWidget()) {
        if (auto *janela = qobject_cast<TfrmPadrao *>(pai))
            return janela->Proteger(acao);
    }
    return limiteerros::Proteger(limiteerros::MensagensDaAplicacao(), acao, this);
}

void TGradeLista::adiarErro(std::exception_ptr erro)
{
    // One box at a time: errors raised while one waits or is on the screen are only logged.
    if (vlErroAdiado) {
        SemCaixa semCaixa;
        limiteerros::Proteger(semCaixa, [&] { relancar(erro); }, this);
        return;
    }
    vlErroAdiado = true;
    QMetaObject::invokeMethod(
        this,
        [this, erro = std::move(erro)] {
            proteger([&] { relancar(erro); });
            vlErroAdiado = false;
        },
        Qt::QueuedConnection);
}

void TGradeLista::manterAtual(const std::function<void()> &mudanca)
{
    const QVariant chave = vlChave.isEmpty() ? QVariant() : ValorAtual(vlChave);
    const int coluna = qMax(vlVisao->currentIndex().column(), 0);
    mudanca();
    if (chave.isNull())
        return;
    const int linha = vlProxy->Localizar(vlChave, chave);
    if (linha >= 0 && (linha != LinhaAtual() || vlVisao->currentIndex().column() != coluna))
        vlVisao->setCurrentIndex(vlProxy->index(linha, qMin(coluna, vlProxy->columnCount() - 1)));
}

void TGradeLista::Carregar(RowSet linhas)
{
    // A hidden view has no rows in sight, and Qt then measures every row of the list.
    vlVisao->horizontalHeader()->setResizeContentsPrecision(vlVisao->isVisible() ? 0 : 100);
    // A colour rule set aside by an error is tried again on the new rows.
    vlCoresSuspensas = false;
    manterAtual([&] { vlModelo->DefinirRowSet(std::move(linhas)); });
    vlVisao->resizeColumnsToContents();
    ajustarColunaElastica(true);
    // New rows that lack a column of the filter are all shown; the user is told.
    const QString falha = vlProxy->TomarFalhaFiltro();
    if (!falha.isEmpty())
        throw ErroVexo(falha + QStringLiteral("\rA lista é mostrada sem esse filtro."));
}

void TGradeLista::SubstituirLinhas(const QString &chave, const QVariant &valor, const RowSet &novas)
{
    manterAtual([&] { vlModelo->SubstituirLinhas(chave, valor, novas); });
}

void TGradeLista::DefinirFiltro(const CondicaoFiltro &filtro)
{
    manterAtual([&] { vlProxy->DefinirFiltro(filtro); });
}

void TGradeLista::OrdenarPor(const QString &campo)
{
    manterAtual([&] { vlProxy->OrdenarPor(campo); });
}

int TGradeLista::LinhaAtual() const
{
    const QModelIndex atual = vlVisao->currentIndex();
    return atual.isValid() && atual.row() < vlProxy->rowCount() ? atual.row() : -1;
}

QVariant TGradeLista::ValorAtual(const QString &coluna) const
{
    const int linha = LinhaAtual();
    return linha < 0 ? QVariant() : vlProxy->Valor(linha, coluna);
}

bool TGradeLista::Posicionar(const QVariant &chave)
{
    if (vlModelo->rowSet().QuantidadeColunas() == 0)
        return false;
    const int linha = vlProxy->Localizar(vlChave, chave);
    if (linha < 0)
        return false;
    const QModelIndex indice = vlProxy->index(linha, qMax(vlVisao->currentIndex().column(), 0));
    vlVisao->setCurrentIndex(indice);
    vlVisao->scrollTo(indice);
    return true;
}

void TGradeLista::MarcarTodas(const QString &coluna, bool marcado)
{
    QList<int> linhas;
    linhas.reserve(vlProxy->rowCount());
    for (int i = 0; i < vlProxy->rowCount(); ++i)
        linhas.append(vlProxy->LinhaDoRowSet(i));
    vlModelo->Marcar(coluna, linhas, marcado);
}

void TGradeLista::AdicionarTotais(Totais escrever, const QList<QLabel *> &rotulos)
{
    escrever(*vlProxy);
    vlTotais.append(std::move(escrever));
    vlRotulosTotais.append(rotulos);
}

void TGradeLista::AdicionarTotal(QLabel *rotulo, std::function<QString(const TProxyRowSet &linhas)> texto)
{
    AdicionarTotais([rotulo, texto = std::move(texto)](const TProxyRowSet &linhas) { rotulo->setText(texto(linhas)); }, {rotulo});
}

void TGradeLista::escreverTotais()
{
    // Called while the proxy reports a change: an error is reported after it, and the other
    // totals are still written.
    for (const Totais &escrever : std::as_const(vlTotais)) {
        try {
            escrever(*vlProxy);
        } catch (...) {
            adiarErro(std::current_exception());
        }
    }
    Q_EMIT LinhasAlteradas();
}

QWidget *TGradeLista::Legenda(const QList<QPair<QColor, QString>> &cores, Qt::Orientation orientacao, QWidget *pai)
{
    auto *legenda = new QWidget(pai);
    QBoxLayout *itens = orientacao == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(legenda))
                                                     : static_cast<QBoxLayout *>(new QVBoxLayout(legenda));
    itens->setContentsMargins(0, 0, 0, 0);
    itens->setSpacing(orientacao == Qt::Horizontal ? 10 : 2);
    for (const auto &[cor, texto] : cores) {
        auto *linha = new QHBoxLayout;
        auto *amostra = new QLabel(legenda);
        amostra->setFixedSize(18, 14);
        amostra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #7a8290;").arg(cor.name()));
        linha->addWidget(amostra);
        linha->addWidget(new QLabel(texto, legenda));
        itens->addLayout(linha);
    }
    return legenda;
}

void TGradeLista::tituloClicado(int secao)
{
    const int coluna = vlModelo->ColunaDoRowSet(secao);
    if (coluna < 0 || vlModelo->ColunaMarcacao(secao))
        return;
    const QString nome = vlModelo->rowSet().Coluna(coluna).nome;
    OrdenarPor(vlOrdenacoes.value(nome.toLower(), nome));
}

void TGradeLista::celulaClicada(const QModelIndex &indice)
{
    if (indice.isValid() && vlModelo->ColunaMarcacao(indice.column()))
        inverterMarcacao(indice);
}

void TGradeLista::inverterMarcacao(const QModelIndex &indice)
{
    const QVariant estado = indice.data(Qt::CheckStateRole);
    if (estado.isValid() && vlMarcacaoPermitida)
        vlProxy->setData(indice, estado.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool TGradeLista::eventFilter(QObject *objeto, QEvent *evento)
{
    // The elastic column follows the grid's width.
    if (objeto == vlVisao->viewport() && evento->type() == QEvent::Resize)
        ajustarColunaElastica(false);
    // The space bar ticks or unticks the current row in the (first) tick column.
    if (objeto == vlVisao && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        const int linha = LinhaAtual();
        for (int coluna = 0; coluna < vlProxy->columnCount(); ++coluna) {
            if (vlModelo->ColunaMarcacao(coluna)) {
                if (linha >= 0)
                    proteger([&] { inverterMarcacao(vlProxy->index(linha, coluna)); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
RowSet LinhasDaGrade(RowSet linhas, const QList<TColunaGrade> &colunas)
{
    RowSet grade;
    QList<int> origem;
    for (const TColunaGrade &coluna : colunas) {
        const QString nome = QString::fromLatin1(coluna.nome);
        const int indice = linhas.IndiceColuna(nome);
        origem.append(indice);
        ColunaRowSet nova;
        nova.nome = nome;
        nova.tipo = indice >= 0 ? linhas.Coluna(indice).tipo : QMetaType(QMetaType::Int);
        nova.rotulo = QString::fromUtf8(coluna.titulo);
        nova.formato = QString::fromLatin1(coluna.formato);
        nova.visivel = coluna.visivel;
        grade.AdicionarColuna(nova);
    }
    // Rows whose columns are already the grid's, in its order (the statement was written for
    // it), keep their values where they are: only the columns' titles and formats change.
    bool mesmaOrdem = origem.size() == linhas.QuantidadeColunas();
    for (qsizetype i = 0; mesmaOrdem && i < origem.size(); ++i)
        mesmaOrdem = origem.at(i) == i;
    if (mesmaOrdem) {
        for (int i = 0; i < grade.QuantidadeColunas(); ++i)
            linhas.Coluna(i) = grade.Coluna(i);
        return linhas;
    }
    // The values move into the grid's rows: a list of tens of thousands of rows is not copied.
    for (QList<QVariant> &linha : linhas.Linhas()) {
        QList<QVariant> valores;
        valores.reserve(origem.size());
        for (const int indice : std::as_const(origem))
            valores.append(indice >= 0 ? std::move(linha[indice]) : QVariant(0));
        grade.AdicionarLinha(std::move(valores));
    }
    return grade;
}
