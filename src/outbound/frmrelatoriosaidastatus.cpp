/*
 * Searches outbound orders by date range, order code pattern, document, box, seal, route range,
 * type, status, sector and customer, and shows them in a grid coloured by status, with totals
 * beneath it. inicializar fills the three lists and sets both dates to today; Pesquisar builds a
 * TSaida::Filtro from the fields, loads the grid and opens the result; FecharResultado empties it
 * whenever the order code or customer changes. vlResultadoAberto decides whether the volume and
 * weight totals are written, and vlCarregandoCliente keeps CarregarCliente's own edit of the code
 * from discarding the customer it is loading. Imprimir sends every row to the status report or to
 * the load forecast, and a double-click opens the order in the order inquiry.
 */
#include "outbound/frmrelatoriosaidastatus.h"

#include "outbound/frmqrpsaidasstatus.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/saida.h"
#include "outbound/saidastatus.h"
#include "outbound/saidatipo.h"
#include "stock/enderecosetor.h"
#include "transport/cliente.h"
#include "transport/frmclientepesquisar.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/janelaprincipal.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemjanela.h"
#include "util/textos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Row colours by status; CorDoStatus and the legend both use them, so a row and its legend entry
// always match.
const QColor TfrmRelatorioSaidaStatus::CorImpressa(157, 255, 255);
const QColor TfrmRelatorioSaidaStatus::CorEmSeparacao(255, 255, 168);
const QColor TfrmRelatorioSaidaStatus::CorEmExpedicao(255, 202, 149);
const QColor TfrmRelatorioSaidaStatus::CorFinalizado(174, 255, 174);
const QColor TfrmRelatorioSaidaStatus::CorCancelado(254, 129, 122);

namespace {

// First item of every list; it matches no row, so choosing it yields an empty code for the filter.
const QString Todos = QStringLiteral("Todos");
// Shared by the grid columns and by Imprimir, so the printed measures use the same masks as the
// screen.
const char *const FormatoM3 = "##,##0.000000";
const char *const FormatoKg = "##,##0.000";

// The grid's columns in order, then the columns the colours and the printed reports read, kept
// hidden: the status, and the customer's totals and the measures by kind of box.
const QList<TColunaGrade> Colunas = {
    {"cdSaida", "Saída"},
    {"dtSaida", "Data", "dd/mm/yy"},
    {"nmSaidaTipo", "Tipo"},
    {"cdCliente", "Cd.Cliente"},
    {"nmCliente", "Cliente"},
    {"qtVolumes", "Volumes", "#,##0"},
    {"qtExpedicao", "Vol.Exp", "#,##0"},
    {"qtFinalizado", "Vol.Fin", "#,##0"},
    {"qtCancelado", "Vol.Can", "#,##0"},
    {"Volume", "Volume(m3)", FormatoM3},
    {"Peso", "Peso(Kg)", FormatoKg},
    {"cdRota", "Cd.Rota"},
    {"nmRota", "Rota"},
    {"cdSaidaStatus", "", "", false},
    {"NmSaidaStatus", "", "", false},
    {"TotSaidaCli", "", "", false},
    {"TotVolCli", "", "", false},
    {"VolExpCli", "", "", false},
    {"VolFinCli", "", "", false},
    {"VolCanCli", "", "", false},
    {"VolumeCli", "", "", false},
    {"PesoCli", "", "", false},
    {"CxaFec", "", "", false},
    {"CxaPla", "", "", false},
    {"VolFrac", "", "", false},
    {"VolFech", "", "", false},
    {"PesoFrac", "", "", false},
    {"PesoFech", "", "", false},
};

// The status name is held with 15 characters, as the printed report has room for.
constexpr int TamanhoNomeStatus = 15;
// Minimum pixel width of the order code column after each search; a wider automatic width is kept.
constexpr int LarguraPrimeiraColuna = 55;

// Uses the default locale, with its group separator; for example, 1234.6 with no decimals gives
// "1,235" in an English locale.
QString milhares(double valor, int decimais = 0)
{
    return QLocale().toString(valor, 'f', decimais);
}

QLabel *novoRotulo(QWidget *pai, const QString &nome)
{
    auto *r = new QLabel(pai);
    r->setObjectName(nome);
    return r;
}

// A list of names, "Todos" first and chosen.
void preencherLista(QComboBox *lista, const RowSet &linhas, const QString &coluna)
{
    // Cleared first so a second inicializar does not duplicate the names.
    lista->clear();
    lista->addItem(Todos);
    // Names go in row order, so the list follows whatever sort was applied before the call.
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        lista->addItem(linhas.Texto(i, coluna));
    lista->setCurrentIndex(0);
}

// The code of the name chosen in a list; empty for "Todos", which names no row.
QString codigoEscolhido(const QComboBox *lista, const RowSet &linhas, const QString &nome, const QString &codigo)
{
    // Looks the shown text up in the name column; a miss (a negative index) gives an empty code.
    const int linha = linhas.Localizar(nome, lista->currentText());
    return linha >= 0 ? linhas.Texto(linha, codigo) : QString();
}

} // namespace

// Not printed is white, the other five statuses use the constants, and any other code gives an
// invalid QColor; for example, 99 yields QColor().
QColor TfrmRelatorioSaidaStatus::CorDoStatus(int status)
{
    switch (status) {
    case TSaidaStatus::NaoImpressa: return QColor(Qt::white);
    case TSaidaStatus::Impressa: return CorImpressa;
    case TSaidaStatus::EmSeparacao: return CorEmSeparacao;
    case TSaidaStatus::EmExpedicao: return CorEmExpedicao;
    case TSaidaStatus::Finalizado: return CorFinalizado;
    case TSaidaStatus::Cancelado: return CorCancelado;
    default: return QColor();
    }
}

TfrmRelatorioSaidaStatus::TfrmRelatorioSaidaStatus(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório de Saída - Status"));

    // A width of 0 leaves the field's width unconstrained.
    auto campo = [this](const QString &nome, int largura = 0) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (largura > 0)
            edit->setMaximumWidth(largura);
        return edit;
    };
    edtCodigoSaida = campo(QStringLiteral("edtCodigoSaida"), 110);
    edtDataInicial = campo(QStringLiteral("edtDataInicial"), 90);
    edtDataFinal = campo(QStringLiteral("edtDataFinal"), 90);
    // With this mask an empty date still holds its slashes, which is why Pesquisar tests for
    // digits rather than for empty text.
    for (QLineEdit *data : {edtDataInicial, edtDataFinal})
        data->setInputMask(QStringLiteral("99/99/99;_"));
    cbbTipo = new QComboBox(this);
    cbbTipo->setObjectName(QStringLiteral("cbbTipo"));
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(QStringLiteral("cbbStatus"));
    cbbSetor = new QComboBox(this);
    cbbSetor->setObjectName(QStringLiteral("cbbSetor"));
    cbbSetor->setMinimumWidth(160);
    edtRotaInicial = campo(QStringLiteral("edtRotaInicial"), 110);
    edtRotaFinal = campo(QStringLiteral("edtRotaFinal"), 110);
    edtDocumento = campo(QStringLiteral("edtDocumento"));
    edtCaixa = campo(QStringLiteral("edtCaixa"));
    edtLacre = campo(QStringLiteral("edtLacre"));
    edtCodigoCliente = campo(QStringLiteral("edtCodigoCliente"), 90);
    btnPesquisarCliente = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarCliente->setObjectName(QStringLiteral("btnPesquisarCliente"));
    btnPesquisarCliente->setFixedWidth(30);
    edtCliente = campo(QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    edtCliente->setMinimumWidth(260);
    // Read only by Imprimir: when checked, the report variable vDrillDown is "1", otherwise "0".
    ChkSintetico = new QCheckBox(QStringLiteral("Gerar Relatório Analítico"), this);
    ChkSintetico->setObjectName(QStringLiteral("ChkSintetico"));
    ChkPrevGerarCarga = new QCheckBox(QStringLiteral("Previsão Gerar Carga"), this);
    ChkPrevGerarCarga->setObjectName(QStringLiteral("ChkPrevGerarCarga"));

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(10);
    filtros->setVerticalSpacing(2);
    CampoRotulado(filtros, 0, 0, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    CampoRotulado(filtros, 0, 1, QStringLiteral("Dt. Inicial"), edtDataInicial);
    CampoRotulado(filtros, 0, 2, QStringLiteral("Dt. Final"), edtDataFinal);
    CampoRotulado(filtros, 0, 3, QStringLiteral("Tipo"), cbbTipo, 2);
    CampoRotulado(filtros, 0, 5, QStringLiteral("Status"), cbbStatus);
    CampoRotulado(filtros, 0, 6, QStringLiteral("Setor"), cbbSetor);
    CampoRotulado(filtros, 2, 0, QStringLiteral("Cód. Rota Inicial"), edtRotaInicial);
    CampoRotulado(filtros, 2, 1, QStringLiteral("Cód. Rota Final"), edtRotaFinal);
    CampoRotulado(filtros, 2, 2, QStringLiteral("Nº Documento"), edtDocumento);
    CampoRotulado(filtros, 2, 3, QStringLiteral("Nº Caixa"), edtCaixa, 2);
    CampoRotulado(filtros, 2, 5, QStringLiteral("Nº Lacre"), edtLacre);
    CampoRotulado(filtros, 4, 0, QStringLiteral("Cód. Cliente"), edtCodigoCliente);
    filtros->addWidget(btnPesquisarCliente, 5, 1, Qt::AlignLeft);
    CampoRotulado(filtros, 4, 2, QStringLiteral("Cliente"), edtCliente, 4);
    auto *opcoes = new QVBoxLayout;
    opcoes->setSpacing(2);
    opcoes->addWidget(ChkSintetico);
    opcoes->addWidget(ChkPrevGerarCarga);
    // The two options span rows 4 and 5 of column 6; the stretch on column 7 keeps the filters
    // packed to the left.
    filtros->addLayout(opcoes, 4, 6, 2, 1);
    filtros->setColumnStretch(7, 1);

    grpSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    grdSaidas = new TGradeLista(grpSaidas);
    grdSaidas->setObjectName(QStringLiteral("grdSaidas"));
    dbgSaidas = grdSaidas->Visao();
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    cdsSaidas = grdSaidas->Proxy();
    // The key column AbrirSaida reads through ValorAtual to open the order.
    grdSaidas->DefinirChave(QStringLiteral("cdSaida"));
    grdSaidas->DefinirColunaElastica(QStringLiteral("nmCliente"));
    // The colour comes from the hidden cdSaidaStatus column, which is why Colunas carries it even
    // though it is never shown.
    grdSaidas->DefinirCorLinha([](const RowSet &linhas, int linha) {
        return CorDoStatus(int(linhas.Inteiro(linha, QStringLiteral("cdSaidaStatus"))));
    });
    auto *grade = new QVBoxLayout(grpSaidas);
    grade->addWidget(grdSaidas);

    lblTotalSaidas = novoRotulo(this, QStringLiteral("lblTotalSaidas"));
    lblTotalVolumes = novoRotulo(this, QStringLiteral("lblTotalVolumes"));
    lblFinalizados = novoRotulo(this, QStringLiteral("lblFinalizados"));
    lblCancelados = novoRotulo(this, QStringLiteral("lblCancelados"));
    // The bold font is copied from a label's own font, so only the weight differs from the rest of
    // the window.
    QFont negrito = lblTotalSaidas->font();
    negrito.setBold(true);
    for (QLabel *r : {lblTotalSaidas, lblTotalVolumes, lblFinalizados, lblCancelados})
        r->setFont(negrito);
    // The measures in their own box, each value after its caption.
    auto *medidas = new QFrame(this);
    medidas->setFrameShape(QFrame::StyledPanel);
    lblVolume = novoRotulo(medidas, QStringLiteral("lblVolume"));
    lblPeso = novoRotulo(medidas, QStringLiteral("lblPeso"));
    for (QLabel *r : {lblVolume, lblPeso}) {
        r->setFont(negrito);
        r->setMinimumWidth(120);
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *caixaMedidas = new QGridLayout(medidas);
    caixaMedidas->setContentsMargins(8, 2, 8, 2);
    caixaMedidas->setVerticalSpacing(0);
    caixaMedidas->addWidget(new QLabel(QStringLiteral("Vol(cm3): "), medidas), 0, 0);
    caixaMedidas->addWidget(lblVolume, 0, 1);
    caixaMedidas->addWidget(new QLabel(QStringLiteral("Peso(Kg): "), medidas), 1, 0);
    caixaMedidas->addWidget(lblPeso, 1, 1);
    // The totals are computed from the TProxyRowSet the grid passes, and written into the labels
    // listed here.
    grdSaidas->AdicionarTotais([this](const TProxyRowSet &linhas) { escreverTotais(linhas); },
                               {lblTotalSaidas, lblTotalVolumes, lblFinalizados, lblCancelados, lblVolume, lblPeso});

    auto *totais = new QHBoxLayout;
    totais->setSpacing(18);
    for (QLabel *r : {lblTotalSaidas, lblTotalVolumes, lblFinalizados, lblCancelados})
        totais->addWidget(r);
    totais->addStretch();
    totais->addWidget(medidas);
    auto *legenda = new QHBoxLayout;
    // Not printed goes through CorDoStatus to get the same white the rows use.
    legenda->addWidget(grdSaidas->Legenda({{CorDoStatus(TSaidaStatus::NaoImpressa), QStringLiteral("Não Impressa")},
                                           {CorImpressa, QStringLiteral("Impressa")},
                                           {CorEmSeparacao, QStringLiteral("Em Separação")},
                                           {CorEmExpedicao, QStringLiteral("Em Expedição")},
                                           {CorFinalizado, QStringLiteral("Finalizado")},
                                           {CorCancelado, QStringLiteral("Cancelado")}},
                                          Qt::Horizontal, this));
    legenda->addStretch();

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(grpSaidas, 1);
    geral->addLayout(totais);
    geral->addLayout(legenda);
    resize(1000, 600);
    OcuparAreaDeTrabalho();

    // A new order code or customer is a new question: the old answer goes.
    Conectar(edtCodigoSaida, &QLineEdit::textChanged, [this] { FecharResultado(); });
    // CarregarCliente rewrites the code with vlCarregandoCliente set; without this return the
    // handler would reset vgCliente just before CarregarCliente reads its name.
    Conectar(edtCodigoCliente, &QLineEdit::textChanged, [this] {
        if (vlCarregandoCliente)
            return;
        vgCliente.reset();
        edtCliente->clear();
        FecharResultado();
    });
    // Back in the field before the read ran (a search refused the code and put the focus
    // there), the field was not left; a customer already read is not read again.
    AoSairDoCampo(edtCodigoCliente, [this] {
        // A non-empty name means the customer was already read for this code, because any edit of
        // the code clears the name.
        if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
            CarregarCliente(edtCodigoCliente->text());
    });
    Conectar(btnPesquisarCliente, &QPushButton::clicked, &TfrmRelatorioSaidaStatus::btnPesquisarClienteClick);
    Conectar(dbgSaidas, &QTableView::doubleClicked, &TfrmRelatorioSaidaStatus::AbrirSaida);
}

TfrmRelatorioSaidaStatus::~TfrmRelatorioSaidaStatus() = default;

void TfrmRelatorioSaidaStatus::inicializar()
{
    TfrmPadrao::inicializar();
    // Each list is sorted before it is filled; statuses go by code and the others by name.
    cdsTipos = TSaidaTipo::ListarTipos();
    cdsTipos.Ordenar(QStringLiteral("nmSaidaTipo"));
    preencherLista(cbbTipo, cdsTipos, QStringLiteral("nmSaidaTipo"));
    cdsStatus = TSaidaStatus::Listar();
    cdsStatus.Ordenar(QStringLiteral("cdSaidaStatus"));
    preencherLista(cbbStatus, cdsStatus, QStringLiteral("nmSaidaStatus"));
    cdsSetores = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
    cdsSetores.Ordenar(QStringLiteral("nmEnderecoSetor"));
    preencherLista(cbbSetor, cdsSetores, QStringLiteral("nmEnderecoSetor"));
    // Two-digit year, to fit the "99/99/99" mask.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    // Starts with an empty, closed result so only searching is offered.
    FecharResultado();
}

void TfrmRelatorioSaidaStatus::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // After the base class disables the fields, searching is the only shortcut left.
    DefinirAtalhos({aPesquisar});
}

void TfrmRelatorioSaidaStatus::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgCliente.reset();
}

// The empty RowSet still goes through LinhasDaGrade with Colunas, so the grid keeps its columns.
// The flag is cleared before the load so the measure labels are left blank.
void TfrmRelatorioSaidaStatus::FecharResultado()
{
    vlResultadoAberto = false;
    grdSaidas->Carregar(LinhasDaGrade(RowSet(), Colunas));
    DefinirAtalhos({aPesquisar});
}

void TfrmRelatorioSaidaStatus::escreverTotais(const TProxyRowSet &linhas)
{
    // Sums come back in the order of the names; value() gives 0 for any missing entry.
    const QList<double> somas = linhas.Somas({QStringLiteral("qtVolumes"), QStringLiteral("qtFinalizado"),
                                              QStringLiteral("qtCancelado"), QStringLiteral("Volume"), QStringLiteral("Peso")});
    // The order count is the proxy's row count, not a sum.
    lblTotalSaidas->setText(QStringLiteral("Total Saídas: ") + milhares(linhas.rowCount()));
    lblTotalVolumes->setText(QStringLiteral("Total Volumes: ") + milhares(somas.value(0)));
    lblFinalizados->setText(QStringLiteral("Finalizados: ") + milhares(somas.value(1)));
    lblCancelados->setText(QStringLiteral("Cancelados: ") + milhares(somas.value(2)));
    // A closed result has no measures to show.
    lblVolume->setText(vlResultadoAberto ? milhares(somas.value(3), 3) + QStringLiteral(" m3") : QString());
    lblPeso->setText(vlResultadoAberto ? milhares(somas.value(4), 3) + QStringLiteral(" kg") : QString());
}

void TfrmRelatorioSaidaStatus::CarregarCliente(const QString &codigo)
{
    // The code is trimmed and must parse as an integer; for example, "12a" sends the focus back to
    // the code field before GerarErro reports it.
    bool numero = false;
    const int cdCliente = codigo.trimmed().toInt(&numero);
    if (!numero) {
        edtCodigoCliente->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    // The previous customer is dropped before the new one is fetched.
    vgCliente.reset();
    vgCliente = TCliente::PegarCliente(cdCliente);
    vlCarregandoCliente = true;
    // Writes back the customer's own number, so " 0042" becomes "42"; the flag keeps the
    // textChanged handler from clearing the customer.
    edtCodigoCliente->setText(QString::number(vgCliente->Codigo));
    vlCarregandoCliente = false;
    // A non-empty name marks the customer as read for the leave handler and for Pesquisar.
    edtCliente->setText(vgCliente->Nome.toUpper());
}

void TfrmRelatorioSaidaStatus::btnPesquisarClienteClick()
{
    // The dialog is modal; the chosen cdCliente goes through the same parsing as a typed code.
    TfrmClientePesquisar pesquisa(this);
    if (pesquisa.exec() == QDialog::Accepted)
        CarregarCliente(pesquisa.ValorSelecionado(QStringLiteral("cdCliente")).toString());
}

void TfrmRelatorioSaidaStatus::Pesquisar()
{
    // The base class runs first.
    TfrmPadrao::Pesquisar();
    TSaida::Filtro filtro;
    // A date field without any digit searches every date.
    if (!SomenteNumeros(edtDataInicial->text()).isEmpty())
        filtro.dataInicial = ConverterDataEdit(edtDataInicial, QStringLiteral("Data Inicial")).toString(QStringLiteral("dd/MM/yy"));
    if (!SomenteNumeros(edtDataFinal->text()).isEmpty())
        filtro.dataFinal = ConverterDataEdit(edtDataFinal, QStringLiteral("Data Final")).toString(QStringLiteral("dd/MM/yy"));
    // The order code is matched as a pattern: "%" and "_" may stand for digits.
    filtro.codigo = LerCampoNumerico(edtCodigoSaida, QStringLiteral("Código da Saída"), QStringLiteral("%_"));
    filtro.documento = edtDocumento->text().trimmed();
    filtro.caixa = LerCampoNumerico(edtCaixa, QStringLiteral("Número da Caixa"));
    filtro.lacre = edtLacre->text().trimmed();
    filtro.rotaInicial = LerCampoNumerico(edtRotaInicial, QStringLiteral("Código da Rota Inicial"));
    filtro.rotaFinal = LerCampoNumerico(edtRotaFinal, QStringLiteral("Código da Rota Final"));
    filtro.tipo = codigoEscolhido(cbbTipo, cdsTipos, QStringLiteral("nmSaidaTipo"), QStringLiteral("cdSaidaTipo"));
    filtro.status = codigoEscolhido(cbbStatus, cdsStatus, QStringLiteral("nmSaidaStatus"), QStringLiteral("cdSaidaStatus"));
    filtro.setor = codigoEscolhido(cbbSetor, cdsSetores, QStringLiteral("nmEnderecoSetor"), QStringLiteral("cdEnderecoSetor"));
    // A code typed without leaving the field is read now, so the filter gets the customer's
    // normalised number.
    if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
        CarregarCliente(edtCodigoCliente->text());
    filtro.cliente = edtCodigoCliente->text().trimmed();

    RowSet linhas;
    {
        // The wait window lives only for the query, so it is gone before the grid reloads.
        TAguarde aguarde(*this);
        linhas = LinhasDaGrade(TSaida::Pesquisar(filtro), Colunas);
    }
    // IndiceObrigatorio requires the column; each status name is cut to its first 15 characters,
    // so a 20-character name keeps 15.
    const int nome = linhas.IndiceObrigatorio(QStringLiteral("NmSaidaStatus"));
    for (QList<QVariant> &linha : linhas.Linhas())
        linha[nome] = linha.at(nome).toString().left(TamanhoNomeStatus);
    // Set before the load so the totals include volume and weight.
    vlResultadoAberto = true;
    grdSaidas->Carregar(std::move(linhas));
    dbgSaidas->setColumnWidth(0, qMax(LarguraPrimeiraColuna, dbgSaidas->columnWidth(0)));
    // Export and print are offered only when the search returned rows.
    if (cdsSaidas->rowCount() > 0)
        DefinirAtalhos({aPesquisar, aExportar, aImprimir});
    else
        DefinirAtalhos({aPesquisar});
}

void TfrmRelatorioSaidaStatus::Exportar()
{
    // Does nothing when the grid is empty.
    if (cdsSaidas->rowCount() > 0)
        ExportarPlanilha(*cdsSaidas, Arquivos(), Mensagens());
}

void TfrmRelatorioSaidaStatus::Imprimir()
{
    if (cdsSaidas->rowCount() == 0)
        return;
    // Forecast mode chooses the forecast description, its footer variables and the route-first
    // sort below.
    const bool previsao = ChkPrevGerarCarga->isChecked();
    const QString drillDown = ChkSintetico->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    QPointer<TfrmVisualizarRelatorio> previa;
    {
        TAguarde aguarde(*this);
        // The report object is destroyed at the end of this block; the preview is tracked through
        // a QPointer, which becomes null if the preview is destroyed.
        const std::unique_ptr<TFrmQrpSaidasStatus> relatorio = Fabrica().Criar<TFrmQrpSaidasStatus>();
        relatorio->DefinirVariavel(QStringLiteral("vDrillDown"), drillDown);
        if (previsao) {
            // Module, version and user are set only on the forecast description.
            const TRodapeRelatorio rodape = RodapeRelatorio();
            TDescricaoRelatorio &d = relatorio->RelatorioPrevisao;
            d.DefinirVariavel(QStringLiteral("vDrillDown"), drillDown);
            d.DefinirVariavel(QStringLiteral("vModulo"), rodape.modulo);
            d.DefinirVariavel(QStringLiteral("vVersao"), rodape.versao);
            d.DefinirVariavel(QStringLiteral("vUsuario"), rodape.usuario);
        }
        // Every row of the list (the grid's order does not matter: each report has its own).
        RowSet linhas = grdSaidas->Modelo()->rowSet();
        // Sort keys are separated by ";": the forecast groups by route, then customer, and the
        // plain report groups by customer.
        linhas.Ordenar(previsao ? QStringLiteral("CdRota;CdCliente;DtSaida;CdSaida")
                                : QStringLiteral("CdCliente;DtSaida;NmCliente;CdSaida"));
        // The formats are set on this copy only, so the printed measures match the grid's six and
        // three decimals.
        for (const char *coluna : {"VolFrac", "VolFech", "Volume"})
            linhas.Coluna(QString::fromLatin1(coluna)).formato = QString::fromLatin1(FormatoM3);
        for (const char *coluna : {"PesoFrac", "PesoFech", "Peso"})
            linhas.Coluna(QString::fromLatin1(coluna)).formato = QString::fromLatin1(FormatoKg);
        // The rows are moved into the report; linhas is not used after this.
        relatorio->CdsRelBase = std::move(linhas);
        // Whatever goes wrong reaches the window's error box with its reason.
        if (previsao)
            relatorio->MostrarPrevisao();
        else
            relatorio->MostrarRelatorio();
        previa = relatorio->Visualizacao();
    }
    // The wait window gave the keyboard back to this window: the preview is what the user reads.
    if (previa) {
        previa->raise();
        previa->activateWindow();
    }
}

void TfrmRelatorioSaidaStatus::AbrirSaida()
{
    // A row without a code converts to 0, which returns below like an empty grid.
    const qint64 saida = grdSaidas->ValorAtual(QStringLiteral("cdSaida")).toLongLong();
    if (cdsSaidas->rowCount() == 0 || saida <= 0)
        return;
    IJanelaPrincipal &principal = Fabrica().Principal();
    // TrazerJanela gives the open inquiry, if any; the cast is null when none exists or the window
    // is of another type.
    auto *janela = qobject_cast<TfrmRelatorioSaida *>(principal.TrazerJanela(TfrmRelatorioSaida::ChaveJanela()));
    if (!janela) {
        // Ownership passes to the main window through release; janela keeps a plain pointer to
        // call PegarSaida.
        std::unique_ptr<TfrmRelatorioSaida> nova = Fabrica().Criar<TfrmRelatorioSaida>();
        janela = nova.get();
        principal.MostrarJanela(TfrmRelatorioSaida::ChaveJanela(), nova.release());
    }
    // The code is passed as plain digits, which PegarSaida keeps intact.
    janela->PegarSaida(QString::number(saida));
}
