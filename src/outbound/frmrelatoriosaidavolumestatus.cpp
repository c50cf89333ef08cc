/*
 * Lists the orders of one day with their volumes counted by status, for the filters on the screen:
 * date, order, route, sector and box type. Each row has a fixed Volumes column, a closed-box
 * column and one column for each of the 11 statuses in the Status table. That table drives the
 * grid's columns, the cell colours and the total labels alike. A search loads the rows into the
 * grid, and the grid calls escreverTotais with them. A double-click opens the order in the order
 * inquiry.
 */
#include "outbound/frmrelatoriosaidavolumestatus.h"

#include "boxes/caixatipo.h"
#include "data/rowset.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/saidavolume.h"
#include "stock/endereco.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

const QColor TfrmRelatorioSaidaVolumeStatus::CorVolumes(214, 241, 245);
const QColor TfrmRelatorioSaidaVolumeStatus::CorCaixaFechada(224, 217, 225);
const QColor TfrmRelatorioSaidaVolumeStatus::CorParcial(255, 255, 0);
const QColor TfrmRelatorioSaidaVolumeStatus::CorTotal(0, 255, 0);

namespace {

// The status columns, in the order of the statuses 1 to 11, with their titles and the captions of
// their totals.
struct ColunaStatus
{
    // Column name in the rows and the key used for its colour and sum.
    const char *nome;
    const char *titulo;
    // Caption of the label that shows this status's total.
    const char *total;
};
const ColunaStatus Status[] = {
    {"Processados", "Processados", "Processados: "},      {"Impressos", "Impressos", "Impressos: "},
    {"EmSeparacao", "Separação", "Em Separação: "},       {"Separados", "Separados", "Separados: "},
    {"EmConferencia", "EmConferencia", "Em Conferência: "}, {"Conferidos", "Conferidos", "Conferidos: "},
    {"EmExpedicao", "Expedição", "Em Expedição: "},       {"Carregados", "Carregados", "Carregados: "},
    {"EmTransito", "EmTransito", "Em Trânsito: "},        {"Entregues", "Entregues", "Entregues: "},
    {"Cancelados", "Cancelados", "Cancelados: "},
};

QList<TColunaGrade> colunasDaGrade()
{
    QList<TColunaGrade> colunas = {{"DtSaida", "DtSaida", "dd/mm/yy"}, {"CdRota", "CdRota"},
                                   {"NmCliente", "NmCliente"},         {"Cdsaida", "Cdsaida"},
                                   {"Volumes", "Volumes", "#,##0"},    {"CxaFechada", "CxaFechada", "#,##0"}};
    // Six fixed columns, then one per status, all with whole-number formatting: 17 in all.
    for (const ColunaStatus &s : Status)
        colunas.append({s.nome, s.titulo, "#,##0"});
    return colunas;
}
// Built once when the program starts and shared by every load of the grid.
const QList<TColunaGrade> Colunas = colunasDaGrade();

QString milhares(double valor)
{
    return QLocale().toString(valor, 'f', 0);
}

// The code of the entry chosen in a list filled by preencher; empty for "Todos".
QString codigoEscolhido(const QComboBox *lista)
{
    return lista->currentData().toString();
}

// "Todos" and then the names of the rows, each with its code, by name.
void preencher(QComboBox *lista, RowSet linhas, const QString &codigo, const QString &nome)
{
    // The rows are taken by value, so the sort by name does not reach the caller's RowSet.
    linhas.Ordenar(nome);
    lista->clear();
    lista->addItem(QStringLiteral("Todos"), QString());
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        lista->addItem(linhas.Texto(i, nome), linhas.Texto(i, codigo));
    lista->setCurrentIndex(0);
}

} // namespace

QColor TfrmRelatorioSaidaVolumeStatus::CorDaCelula(const RowSet &linhas, int linha, int coluna)
{
    // Columns are matched by name without regard to case, so a column's colour does not depend on
    // the case of its name in the rows.
    const QString nome = linhas.Coluna(coluna).nome;
    if (nome.compare(QLatin1String("Volumes"), Qt::CaseInsensitive) == 0)
        return CorVolumes;
    if (nome.compare(QLatin1String("CxaFechada"), Qt::CaseInsensitive) == 0)
        return CorCaixaFechada;
    for (const ColunaStatus &s : Status) {
        if (nome.compare(QLatin1String(s.nome), Qt::CaseInsensitive) != 0)
            continue;
        // The cell's count is read at the column given; the order's total comes from its Volumes
        // column in the same row.
        const qint64 quantidade = linhas.Valor(linha, coluna).toLongLong();
        const qint64 volumes = linhas.Inteiro(linha, QStringLiteral("Volumes"));
        // A status with none of the order's volumes keeps the grid's colour, also when the order
        // has no volume in any status.
        if (quantidade <= 0)
            return QColor();
        // With 5 volumes in the order, a status holding 3 is partial (yellow), 5 is total (green),
        // and 6 gets no colour.
        return quantidade < volumes ? CorParcial : (quantidade == volumes ? CorTotal : QColor());
    }
    return QColor();
}

TfrmRelatorioSaidaVolumeStatus::TfrmRelatorioSaidaVolumeStatus(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório de Status dos Volumes"));

    edtDataSaida = new QLineEdit(this);
    edtDataSaida->setObjectName(QStringLiteral("edtDataSaida"));
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    // Ten average characters plus 16 pixels for the frame, so the width of the date field follows
    // the font in use.
    edtDataSaida->setFixedWidth(edtDataSaida->fontMetrics().averageCharWidth() * 10 + 16);
    edtCodigoSaida = new QLineEdit(this);
    edtCodigoSaida->setObjectName(QStringLiteral("edtCodigoSaida"));
    edtCodigoSaida->setMaximumWidth(120);
    // Order and route accept digits only; Pesquisar reads them again by name before the search.
    InstalarFiltroNumerico(edtCodigoSaida);
    edtCodigoRota = new QLineEdit(this);
    edtCodigoRota->setObjectName(QStringLiteral("edtCodigoRota"));
    edtCodigoRota->setMaximumWidth(90);
    InstalarFiltroNumerico(edtCodigoRota);
    cbbSetor = new QComboBox(this);
    cbbSetor->setObjectName(QStringLiteral("cbbSetor"));
    cbbSetor->setMinimumContentsLength(22);
    cbbTipoCaixa = new QComboBox(this);
    cbbTipoCaixa->setObjectName(QStringLiteral("cbbTipoCaixa"));
    cbbTipoCaixa->setMinimumContentsLength(16);

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(8);
    filtros->setVerticalSpacing(2);
    CampoRotulado(filtros, 0, 0, QStringLiteral("Dt. &Saída"), edtDataSaida);
    CampoRotulado(filtros, 0, 1, QStringLiteral("Cód. Sa&ída"), edtCodigoSaida);
    CampoRotulado(filtros, 0, 2, QStringLiteral("Cód. &Rota"), edtCodigoRota);
    CampoRotulado(filtros, 0, 3, QStringLiteral("S&etor"), cbbSetor);
    CampoRotulado(filtros, 0, 4, QStringLiteral("&Tipo de Caixa"), cbbTipoCaixa);
    filtros->setColumnStretch(5, 1);

    auto *grupo = new QGroupBox(QStringLiteral("Saídas"), this);
    grdSaidas = new TGradeLista(grupo);
    grdSaidas->setObjectName(QStringLiteral("grdSaidas"));
    dbgSaidas = grdSaidas->Visao();
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    cdsSaidas = grdSaidas->Proxy();
    // Cdsaida is set as the grid's row key; AbrirSaida reads it from the current row.
    grdSaidas->DefinirChave(QStringLiteral("Cdsaida"));
    grdSaidas->DefinirColunaElastica(QStringLiteral("NmCliente"));
    grdSaidas->DefinirCorCelula(&TfrmRelatorioSaidaVolumeStatus::CorDaCelula);
    // Seventeen columns: a slightly smaller type, so that a laptop's screen shows them all.
    QFont fonte = dbgSaidas->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 0.85);
    dbgSaidas->setFont(fonte);
    dbgSaidas->horizontalHeader()->setFont(fonte);
    // Loading empty rows at once shows the headings and zero totals before any search.
    grdSaidas->Carregar(LinhasDaGrade(RowSet(), Colunas));
    auto *lista = new QVBoxLayout(grupo);
    lista->setContentsMargins(2, 2, 2, 2);
    lista->addWidget(grdSaidas);

    auto *caixaTotal = new QGroupBox(QStringLiteral("Total"), this);
    auto *totais = new QGridLayout(caixaTotal);
    totais->setHorizontalSpacing(18);
    totais->setVerticalSpacing(2);
    // Three fixed captions and then one per status: 14 labels.
    QStringList captions = {QStringLiteral("Saídas: "), QStringLiteral("Volumes: "), QStringLiteral("Cxa. Fechada: ")};
    for (const ColunaStatus &s : Status)
        captions << QString::fromUtf8(s.total);
    for (int i = 0; i < captions.size(); ++i) {
        auto *rotulo = new QLabel(captions.at(i), caixaTotal);
        rotulo->setObjectName(QStringLiteral("lblTotal%1").arg(i));
        // Seven labels to a line: for example, label 9 goes to row 1, column 2.
        totais->addWidget(rotulo, i / 7, i % 7);
        lblTotais << rotulo;
    }
    // The labels are handed to the grid together with the writer of their texts.
    grdSaidas->AdicionarTotais([this](const TProxyRowSet &linhas) { escreverTotais(linhas); }, lblTotais);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(grupo, 1);
    geral->addWidget(caixaTotal);
    resize(1100, 600);
    OcuparAreaDeTrabalho();

    Conectar(dbgSaidas, &QTableView::doubleClicked, &TfrmRelatorioSaidaVolumeStatus::AbrirSaida);
}

TfrmRelatorioSaidaVolumeStatus::~TfrmRelatorioSaidaVolumeStatus() = default;

void TfrmRelatorioSaidaVolumeStatus::inicializar()
{
    TfrmPadrao::inicializar();
    preencher(cbbSetor, TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1")), QStringLiteral("cdEnderecoSetor"),
              QStringLiteral("nmEnderecoSetor"));
    preencher(cbbTipoCaixa, TCaixaTipo::Pesquisar(QString(), QString(), QString(), QStringLiteral("1")),
              QStringLiteral("cdCaixaTipo"), QStringLiteral("nmCaixaTipo"));
    // The date filter starts at today in the same two-digit-year form as its input mask.
    edtDataSaida->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    DefinirAtalhos({aPesquisar, aExportar});
}

void TfrmRelatorioSaidaVolumeStatus::Pesquisar()
{
    // Both codes are read before the wait indicator starts.
    const QString saida = LerCampoNumerico(edtCodigoSaida, QStringLiteral("Código da Saída"));
    const QString rota = LerCampoNumerico(edtCodigoRota, QStringLiteral("Código da Rota"));
    TAguarde aguarde(*this);
    RowSet linhas;
    try {
        linhas = TSaidaVolume::RelatorioStatus(edtDataSaida->text(), saida, codigoEscolhido(cbbTipoCaixa),
                                               codigoEscolhido(cbbSetor), rota);
    } catch (...) {
        // The list stays closed and its totals say so.
        grdSaidas->Carregar(LinhasDaGrade(RowSet(), Colunas));
        throw;
    }
    grdSaidas->Carregar(LinhasDaGrade(std::move(linhas), Colunas));
}

void TfrmRelatorioSaidaVolumeStatus::escreverTotais(const TProxyRowSet &linhas)
{
    // Same order as the sums read below: Volumes, CxaFechada, then the statuses.
    QStringList colunas = {QStringLiteral("Volumes"), QStringLiteral("CxaFechada")};
    for (const ColunaStatus &s : Status)
        colunas << QString::fromLatin1(s.nome);
    // A closed list has no columns to add.
    const QList<double> somas = linhas.rowCount() > 0 ? linhas.Somas(colunas) : QList<double>(colunas.size(), 0.0);
    lblTotais.at(0)->setText(QStringLiteral("Saídas: ") + milhares(linhas.rowCount()));
    lblTotais.at(1)->setText(QStringLiteral("Volumes: ") + milhares(somas.at(0)));
    lblTotais.at(2)->setText(QStringLiteral("Cxa. Fechada: ") + milhares(somas.at(1)));
    for (int i = 0; i < int(std::size(Status)); ++i)
        lblTotais.at(3 + i)->setText(QString::fromUtf8(Status[i].total) + milhares(somas.at(2 + i)));
}

void TfrmRelatorioSaidaVolumeStatus::Exportar()
{
    // An empty list is not exported.
    if (cdsSaidas->rowCount() > 0)
        ExportarPlanilha(*cdsSaidas, Arquivos(), Mensagens());
}

void TfrmRelatorioSaidaVolumeStatus::AbrirSaida()
{
    // Reads the order code of the grid's current row; the check below also requires rows in the
    // list.
    const QVariant saida = grdSaidas->ValorAtual(QStringLiteral("Cdsaida"));
    if (cdsSaidas->rowCount() > 0 && saida.isValid())
        TfrmRelatorioSaida::MostrarSaida(Fabrica(), saida.toLongLong());
}
