/*
 * A stock report window: the user picks a product by code or through the product search and may
 * give a lot, then Pesquisar loads rows from CarregarEstoque into a grid. The grid's computed
 * qtSaldo column is the lot quantity minus the reserved quantity. Cells are coloured by column and
 * by due date, footer totals are rewritten through escreverTotais, and the grid's proxy rows feed
 * Exportar and Imprimir. vgProduto holds the product read; vlEscrevendoCodigo keeps the code
 * field's change handler from discarding it while the window writes the code itself.
 */
#include "stock/frmpadraorelatorioestoque.h"

#include "stock/frmprodutopesquisar.h"
#include "stock/frmqprestoque.h"
#include "log/errovexo.h"
#include "stock/produto.h"
#include "ui/camporotulado.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/maiusculas.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemjanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The expired and near-expiry colours also appear in the footer legend; the balance and reserved
// colours fill their whole columns.
const QColor TfrmPadraoRelatorioEstoque::CorVencido(254, 129, 122);
const QColor TfrmPadraoRelatorioEstoque::CorPreVencido(255, 255, 168);
const QColor TfrmPadraoRelatorioEstoque::CorSaldo(0x35, 0xFF, 0x35);
const QColor TfrmPadraoRelatorioEstoque::CorReservada(0xC0, 0xC0, 0xC0);

namespace {

// Number pattern the grid uses for the three quantity columns.
const char *const FormatoQuantidade = "#,##0";

// The grid's columns; the lot code and the manufacture date stay in the rows, hidden (the
// printed report reads the second). qtSaldo is the window's own, computed for every row.
const QList<TColunaGrade> Colunas = {
    {"cdProduto", "Código"},
    {"nmProduto", "Produto"},
    {"cdLote", "", "", false},
    {"nmLote", "Lote"},
    {"dtFabricacao", "", "dd/mm/yy", false},
    {"dtVencimento", "Vencimento", "dd/mm/yy"},
    {"qtLote", "Qtd. Lote", FormatoQuantidade},
    {"qtReservada", "Qtd. Reserv.", FormatoQuantidade},
    {"qtSaldo", "Qtd. Saldo", FormatoQuantidade},
};

// A whole number with the thousands separator of the workstation.
QString milhares(double valor)
{
    // Rounded before formatting: a sum of 1234.6 shows as 1,235 under an English locale.
    return QLocale().toString(qint64(qRound64(valor)));
}

// A bold label for the footer totals.
QLabel *novoRotulo(QWidget *pai, const QString &nome)
{
    auto *r = new QLabel(pai);
    r->setObjectName(nome);
    QFont negrito = r->font();
    negrito.setBold(true);
    r->setFont(negrito);
    return r;
}

} // namespace

TfrmPadraoRelatorioEstoque::TfrmPadraoRelatorioEstoque(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Padrão Relatorio de Estoque"));

    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaximumWidth(150);
    btnPesquisar = new QPushButton(QStringLiteral("..."), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setFixedWidth(30);
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar Produto"));
    edtProduto = new QLineEdit(this);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setReadOnly(true);
    edtProduto->setFocusPolicy(Qt::NoFocus);
    edtProduto->setMinimumWidth(360);
    edtLote = new QLineEdit(this);
    edtLote->setObjectName(QStringLiteral("edtLote"));
    edtLote->setMaximumWidth(200);
    DigitarEmMaiusculas(edtLote);

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(6);
    filtros->setVerticalSpacing(2);
    CampoRotulado(filtros, 0, 0, QStringLiteral("Código"), edtCodigo);
    filtros->addWidget(btnPesquisar, 1, 1);
    CampoRotulado(filtros, 0, 2, QStringLiteral("Produto"), edtProduto);
    CampoRotulado(filtros, 0, 3, QStringLiteral("Lote"), edtLote);
    filtros->setColumnMinimumWidth(3, 160);
    filtros->setColumnStretch(4, 1);

    grpEstoque = new QGroupBox(QStringLiteral("Estoque"), this);
    grdEstoque = new TGradeLista(grpEstoque);
    grdEstoque->setObjectName(QStringLiteral("grdEstoque"));
    dbgEstoque = grdEstoque->Visao();
    dbgEstoque->setObjectName(QStringLiteral("dbgEstoque"));
    cdsEstoque = grdEstoque->Proxy();
    grdEstoque->DefinirChave(QStringLiteral("cdLote"));
    grdEstoque->DefinirColunaElastica(QStringLiteral("nmProduto"));
    grdEstoque->DefinirCorCelula([this](const RowSet &linhas, int linha, int coluna) {
        return corDaCelula(linhas, linha, coluna);
    });
    auto *grade = new QVBoxLayout(grpEstoque);
    grade->addWidget(grdEstoque);

    lblEstoqueTotal = novoRotulo(this, QStringLiteral("lblEstoqueTotal"));
    lblEstoqueReservado = novoRotulo(this, QStringLiteral("lblEstoqueReservado"));
    lblSaldoTotal = novoRotulo(this, QStringLiteral("lblSaldoTotal"));
    // The three labels are registered with the grid together with the function that writes them.
    grdEstoque->AdicionarTotais([this](const TProxyRowSet &linhas) { escreverTotais(linhas); },
                                {lblEstoqueTotal, lblEstoqueReservado, lblSaldoTotal});

    auto *rodape = new QHBoxLayout;
    rodape->setSpacing(24);
    for (QLabel *r : {lblEstoqueTotal, lblEstoqueReservado, lblSaldoTotal})
        rodape->addWidget(r);
    rodape->addStretch();
    rodape->addWidget(grdEstoque->Legenda({{CorPreVencido, QStringLiteral("Produto Pré-Vencido")},
                                           {CorVencido, QStringLiteral("Produto Vencido")}},
                                          Qt::Horizontal, this));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(grpEstoque, 1);
    geral->addLayout(rodape);
    resize(900, 560);
    OcuparAreaDeTrabalho();

    // A code edited is no longer the product chosen.
    Conectar(edtCodigo, &QLineEdit::textChanged, [this] {
        // Set only while PegarProduto writes the code, so that write does not clear the product
        // just read.
        if (vlEscrevendoCodigo)
            return;
        vgProduto.reset();
        edtProduto->clear();
    });
    // Leaving the field with a code not read yet reads its product.
    AoSairDoCampo(edtCodigo, [this] {
        if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
            PegarProduto(edtCodigo->text());
    });
    Conectar(btnPesquisar, &QPushButton::clicked, &TfrmPadraoRelatorioEstoque::btnPesquisarClick);
}

TfrmPadraoRelatorioEstoque::~TfrmPadraoRelatorioEstoque() = default;

void TfrmPadraoRelatorioEstoque::inicializar()
{
    TfrmPadrao::inicializar();
    // Loads an empty row set shaped by Colunas, so the grid shows its columns before any search.
    grdEstoque->Carregar(LinhasDaGrade(RowSet(), Colunas));
}

void TfrmPadraoRelatorioEstoque::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aPesquisar, aExportar, aImprimir});
}

void TfrmPadraoRelatorioEstoque::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    // The chosen product is dropped along with the other released objects.
    vgProduto.reset();
}

void TfrmPadraoRelatorioEstoque::PegarProduto(const QString &codigo)
{
    // Clearing fires the text-changed handler, which drops any previous product and clears its
    // name before the new read.
    edtCodigo->clear();
    try {
        vgProduto = TProduto::PegarProduto(codigo);
    } catch (const ErroVexo &erro) {
        // The product's refusal ("Produto não encontrado!") reported again as this window's.
        edtCodigo->clear();
        edtCodigo->setFocus();
        GerarErro(erro.Texto());
    }
    vlEscrevendoCodigo = true;
    edtCodigo->setText(QString::number(vgProduto->Codigo));
    vlEscrevendoCodigo = false;
    // The name is shown in upper case whatever its stored case.
    edtProduto->setText(vgProduto->Nome.toUpper());
}

void TfrmPadraoRelatorioEstoque::btnPesquisarClick()
{
    TfrmProdutoPesquisar pesquisa(this);
    // The selected code is read as text and goes through the same path as a typed code.
    if (pesquisa.exec() == QDialog::Accepted)
        PegarProduto(pesquisa.ValorSelecionado(QStringLiteral("cdProduto")).toString());
}

void TfrmPadraoRelatorioEstoque::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    TAguarde aguarde(*this);
    // The old list goes first: a refusal below leaves an empty list, totalled 0.
    grdEstoque->Carregar(LinhasDaGrade(RowSet(), Colunas));
    // A code typed but not yet read, such as when the cursor never left the field, is read now.
    if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
        PegarProduto(edtCodigo->text());
    // With no product, an empty code is passed on to CarregarEstoque.
    const QString produto = vgProduto ? QString::number(vgProduto->Codigo) : QString();
    // LinhasDaGrade shapes the loaded rows to Colunas, which also brings the qtSaldo column that
    // this loop fills.
    RowSet linhas = LinhasDaGrade(CarregarEstoque(produto, edtLote->text().trimmed()), Colunas);
    const int lote = linhas.IndiceObrigatorio(QStringLiteral("qtLote"));
    const int reservada = linhas.IndiceObrigatorio(QStringLiteral("qtReservada"));
    const int saldo = linhas.IndiceObrigatorio(QStringLiteral("qtSaldo"));
    // The column is typed as a 64-bit integer before it is filled, matching the values computed
    // below.
    linhas.Coluna(saldo).tipo = QMetaType(QMetaType::LongLong);
    for (QList<QVariant> &linha : linhas.Linhas())
        linha[saldo] = linha.at(lote).toLongLong() - linha.at(reservada).toLongLong();
    grdEstoque->Carregar(std::move(linhas));
}

void TfrmPadraoRelatorioEstoque::escreverTotais(const TProxyRowSet &linhas)
{
    // The sums come back in the order the columns are named; value() gives 0 for a missing entry.
    const QList<double> somas =
        linhas.Somas({QStringLiteral("qtLote"), QStringLiteral("qtReservada"), QStringLiteral("qtSaldo")});
    lblEstoqueTotal->setText(QStringLiteral("Estoque Total: ") + milhares(somas.value(0)));
    lblEstoqueReservado->setText(QStringLiteral("Estoque Reservado: ") + milhares(somas.value(1)));
    lblSaldoTotal->setText(QStringLiteral("Saldo Total: ") + milhares(somas.value(2)));
}

QColor TfrmPadraoRelatorioEstoque::corDaCelula(const RowSet &linhas, int linha, int coluna) const
{
    // The quantity columns take their fixed colour first; every other cell is coloured by the
    // row's due date.
    const QString &nome = linhas.Coluna(coluna).nome;
    if (nome == QLatin1String("qtSaldo"))
        return CorSaldo;
    if (nome == QLatin1String("qtReservada"))
        return CorReservada;
    const QDateTime data = RowSet::ParaDataHora(linhas.Valor(linha, QStringLiteral("dtVencimento")));
    // A row with no valid due date stays white.
    if (!data.isValid())
        return QColor(Qt::white);
    const QDateTime agora = Fabrica().Agora();
    if (data <= agora)
        return CorVencido;
    // Expired when the due date is now or earlier, near expiry when it falls within
    // MesesPreVencido months from now, otherwise white.
    if (data <= agora.addMonths(MesesPreVencido))
        return CorPreVencido;
    return QColor(Qt::white);
}

void TfrmPadraoRelatorioEstoque::Exportar()
{
    // Nothing is exported when the grid shows no rows.
    if (cdsEstoque->rowCount() > 0)
        ExportarPlanilha(*cdsEstoque, Arquivos(), Mensagens());
}

void TfrmPadraoRelatorioEstoque::Imprimir()
{
    if (cdsEstoque->rowCount() == 0)
        return;
    // A copy of the rows in the order the grid shows them. The lists carry no entry date: the
    // report's "Entrada" column stays blank.
    const RowSet &origem = grdEstoque->Modelo()->rowSet();
    RowSet linhas;
    for (const ColunaRowSet &coluna : origem.Colunas())
        linhas.AdicionarColuna(coluna);
    for (int i = 0; i < cdsEstoque->rowCount(); ++i)
        linhas.AdicionarLinha(origem.Linha(cdsEstoque->LinhaDoRowSet(i)));
    // The column is added only when the rows lack it, so rows that carry it keep their values.
    if (linhas.IndiceColuna(QStringLiteral("dtEntrada")) < 0)
        linhas.AdicionarColuna({QStringLiteral("dtEntrada"), QMetaType(QMetaType::QDateTime)});
    const std::unique_ptr<TFrmQprEstoque> relatorio = Fabrica().Criar<TFrmQprEstoque>(this);
    ImprimirModelo(*relatorio, linhas, false, windowTitle());
}
