/*
 * Runs the shared search dialog. The person picks what to search by, types a text and presses
 * Pesquisar or Enter, which calls pesquisar and then the descendant's PesquisarRegistros. That
 * override calls FecharPesquisa and then AbrirPesquisa, which loads the rows into the TGradeLista,
 * shows only the columns named by DefinirColunas in their order, and widens the dialog to fit
 * them. A double-click, or Enter in the grid, accepts the dialog when a row is current. The caller
 * then reads that row through ValorSelecionado.
 */
#include "ui/frmpadraopesquisar.h"

#include "data/rowset.h"
#include "ui/estilovexo.h"
#include "ui/gradelista.h"
#include "ui/limiteerros.h"
#include "ui/proxyrowset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

TfrmPadraoPesquisar::TfrmPadraoPesquisar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Label1 = new QLabel(QStringLiteral("Pesquisar por"), this);
    cbbPesquisar = new QComboBox(this);
    lblPesquisar = new QLabel(QStringLiteral("Pesquisar"), this);
    edtPesquisar = new QLineEdit(this);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    // Not auto-default: Enter is handled in TeclaPrevia, so a focused button is not pressed by
    // Qt's default-button rule as well.
    btnPesquisar->setAutoDefault(false);
    grdPesquisar = new TGradeLista(this);
    // Kept as fields so the dialog and its descendants reach the grid's view and its sorted,
    // filtered rows directly.
    dbgPesquisar = grdPesquisar->Visao();
    cdsPesquisar = grdPesquisar->Proxy();
    PrepararGrade(dbgPesquisar);
    // The dialog sizes its columns when the rows arrive (AbrirPesquisa).
    dbgPesquisar->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lblTotal = new QLabel(this);
    // Written once now, with 0 rows, and again on each reset, relayout, insertion, removal or data
    // change the grid's proxy reports, so the count follows any filter; QLocale groups thousands,
    // e.g. 12345 as 12,345 under an English locale.
    grdPesquisar->AdicionarTotal(lblTotal, [](const TProxyRowSet &linhas) {
        return QStringLiteral("Total de registros: ") + QLocale().toString(linhas.rowCount());
    });
    Label1->setBuddy(cbbPesquisar);
    lblPesquisar->setBuddy(edtPesquisar);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(lblPesquisar, 0, 1);
    layout->addWidget(cbbPesquisar, 1, 0);
    layout->addWidget(edtPesquisar, 1, 1);
    layout->addWidget(btnPesquisar, 1, 2);
    layout->addWidget(grdPesquisar, 2, 0, 1, 3);
    layout->addWidget(lblTotal, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    // Keeps the search-by choice readable while column 1 takes the extra width.
    layout->setColumnMinimumWidth(0, 170);
    setTabOrder(cbbPesquisar, edtPesquisar);
    setTabOrder(edtPesquisar, btnPesquisar);
    setTabOrder(btnPesquisar, dbgPesquisar);
    // The dialog opens ready for the search text: the person types at once.
    edtPesquisar->setFocus();

    setMinimumSize(550, 300);
    resize(640, 400);
    // Centred on the primary screen's free area; with no screen the dialog stays where Qt places
    // it.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    // The edit's label follows the chosen item, also the first one a descendant adds.
    connect(cbbPesquisar, &QComboBox::currentTextChanged, lblPesquisar, &QLabel::setText);
    // Both slots run through the application's message service, so an error in a search or a
    // choice is reported there rather than leaving the slot.
    ConectarProtegido(btnPesquisar, &QPushButton::clicked, this, limiteerros::MensagensDaAplicacao(), &TfrmPadraoPesquisar::pesquisar);
    ConectarProtegido(dbgPesquisar, &QTableView::doubleClicked, this, limiteerros::MensagensDaAplicacao(), &TfrmPadraoPesquisar::escolher);
    InstalarPreviaTeclado();
}

TfrmPadraoPesquisar::~TfrmPadraoPesquisar() = default;

void TfrmPadraoPesquisar::DefinirColunas(const QList<TColunaPesquisa> &colunas)
{
    vlColunas = colunas;
    // The first column becomes the grid's key, so the current row is found again by its value
    // after sorting or filtering; with no columns the key is cleared.
    grdPesquisar->DefinirChave(colunas.isEmpty() ? QString() : colunas.first().nome);
}

void TfrmPadraoPesquisar::FecharPesquisa()
{
    // Loading an empty RowSet clears the previous results, so a choice with no search shows
    // nothing and LinhaAtual gives -1.
    grdPesquisar->Carregar(RowSet());
}

void TfrmPadraoPesquisar::AbrirPesquisa(RowSet linhas)
{
    // Every column of the statement starts hidden, so columns not named in vlColunas stay out of
    // sight.
    for (int i = 0; i < linhas.QuantidadeColunas(); ++i)
        linhas.Coluna(i).visivel = false;
    for (const TColunaPesquisa &coluna : std::as_const(vlColunas)) {
        ColunaRowSet &definicao = linhas.Coluna(coluna.nome);
        definicao.visivel = true;
        definicao.rotulo = coluna.titulo;
        definicao.formato = coluna.formato;
    }
    // Carregar throws when the grid's filter lacks a column, after the rows are already in; the
    // reorder and sizing below are then skipped.
    grdPesquisar->Carregar(std::move(linhas));

    // The model shows the columns in the statement's order; the header shows them in ours.
    QHeaderView *titulos = dbgPesquisar->horizontalHeader();
    for (int posicao = 0; posicao < vlColunas.size(); ++posicao) {
        const int coluna = cdsPesquisar->ColunaDoModelo(vlColunas.at(posicao).nome);
        // Each pass moves the column for posicao into visual slot posicao. Columns placed earlier
        // sit left of it and are never shifted. E.g. with cdUsuario at model column 3, the first
        // pass moves it from visual slot 3 to slot 0.
        titulos->moveSection(titulos->visualIndex(coluna), posicao);
    }
    // Each column as wide as its contents, with room to breathe; the last one takes the rest.
    dbgPesquisar->resizeColumnsToContents();
    // Each section except the one in the last visual position gains 16 px of padding.
    for (int posicao = 0; posicao + 1 < titulos->count(); ++posicao) {
        const int coluna = titulos->logicalIndex(posicao);
        titulos->resizeSection(coluna, titulos->sectionSize(coluna) + 16);
    }
    // The leftmost column of row 0 becomes current, so Enter in the grid can choose at once.
    if (cdsPesquisar->rowCount() > 0)
        dbgPesquisar->setCurrentIndex(cdsPesquisar->index(0, titulos->logicalIndex(0)));
    alargarParaAsColunas();
}

void TfrmPadraoPesquisar::alargarParaAsColunas()
{
    // Every column as wide as its texts, the last one too (it may have been stretched), the
    // grid's frame and a vertical scroll bar.
    QHeaderView *titulos = dbgPesquisar->horizontalHeader();
    int colunas = 0;
    for (int coluna = 0; coluna < titulos->count(); ++coluna) {
        if (!titulos->isSectionHidden(coluna))
            colunas += titulos->sectionSize(coluna);
    }
    const int ultima = titulos->logicalIndex(titulos->count() - 1);
    if (ultima >= 0 && !titulos->isSectionHidden(ultima)) {
        const int texto = qMax(static_cast<QAbstractItemView *>(dbgPesquisar)->sizeHintForColumn(ultima),
                               titulos->sectionSizeHint(ultima));
        // The last section counts as its text width plus 16, not its present width. E.g. a section
        // 300 px wide whose content hint is 120 adds 120+16-300 = -164, so any stretch it had is
        // not counted.
        colunas += texto + 16 - titulos->sectionSize(ultima);
    }
    // Includes both frame sides and the vertical scroll bar's hint width, whether or not a bar is
    // showing.
    const int grade = colunas + 2 * dbgPesquisar->frameWidth() + dbgPesquisar->verticalScrollBar()->sizeHint().width();
    const int falta = grade - dbgPesquisar->width();
    // Only growth: a dialog already wide enough keeps its size and place.
    if (falta <= 0)
        return;
    // Wider by what the grid lacks, as far as the screen allows, around the same centre.
    const QScreen *tela = screen();
    // Without a screen the area is the dialog grown by the lack, so the full lack is granted and
    // the left edge stays where it is.
    const QRect area = tela ? tela->availableGeometry() : QRect(pos(), size() + QSize(falta, 0));
    const int largura = qMin(width() + falta, area.width());
    // Moves left by half the growth to keep the centre, then clamps the dialog inside the area.
    // E.g. width 640, lack 100 and x 20 on an area starting at 0 give largura 740 and left 20-50 =
    // -30, clamped to 0.
    const int esquerda = qBound(area.left(), x() - (largura - width()) / 2, area.right() + 1 - largura);
    setGeometry(esquerda, y(), largura, height());
}

void TfrmPadraoPesquisar::pesquisar()
{
    // A blank or spaces-only text runs no search and leaves the previous results.
    if (edtPesquisar->text().trimmed().isEmpty())
        return;
    PesquisarRegistros();
    // Focus moves to the grid only when something was found, so Enter then chooses; otherwise it
    // stays for a new text.
    if (cdsPesquisar->rowCount() > 0)
        dbgPesquisar->setFocus();
}

int TfrmPadraoPesquisar::LinhaAtual() const
{
    return grdPesquisar->LinhaAtual();
}

QVariant TfrmPadraoPesquisar::ValorSelecionado(const QString &coluna) const
{
    return grdPesquisar->ValorAtual(coluna);
}

void TfrmPadraoPesquisar::escolher()
{
    // Accepting needs a current row, so the caller's ValorSelecionado has a row to read.
    if (LinhaAtual() >= 0)
        accept();
}

bool TfrmPadraoPesquisar::TeclaPrevia(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the grid chooses; anywhere else it goes to PressionarOuAvancar with the dialog.
        // The key is consumed in both cases.
        if (dbgPesquisar->hasFocus())
            escolher();
        else
            PressionarOuAvancar(this);
        return true;
    case Qt::Key_Escape:
        // Esc ends with Rejected, the same end as the close button, so the caller reads nothing.
        reject();
        return true;
    default:
        return false;
    }
}
