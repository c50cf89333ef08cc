/*
 * Creates, edits, deletes, prints and exports loads. Choosing a route, by code or search, fills
 * the customer grid, and the route's default driver leads to a carrier whose drivers and trucks
 * fill the drop-downs. On the Filtros tab the dates and the ticked customers, sectors and types
 * feed Filtrar, which lists on the Saídas tab the orders the load may take; the ticked orders'
 * volume and weight are summed against the truck's usable volume and capacity. A saved load at
 * status 5 or above is view-only. vlPreenchendo is held while fields are filled by code, so their
 * change handlers neither discard the route nor reload the lists.
 */
#include "loads/frmcargacadastrar.h"

#include "access/historico.h"
#include "loads/carga.h"
#include "loads/frmcargaseletor.h"
#include "log/errovexo.h"
#include "outbound/saidatipo.h"
#include "stock/enderecosetor.h"
#include "transport/caminhao.h"
#include "transport/frmrotapesquisar.h"
#include "transport/motorista.h"
#include "transport/rota.h"
#include "transport/transportadora.h"
#include "ui/camporotulado.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/gradelista.h"
#include "ui/listacodigos.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/destinorelatorio.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemjanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The stored colour value 5373951 (0x00BBGGRR): RGB 255, 255, 81, a light yellow.
const QColor TfrmCargaCadastrar::CorRotaAlterada(255, 255, 81);

namespace {

const QString Ativo = QStringLiteral("Ativo");
const QString FormatoData = QStringLiteral("dd/MM/yy");
const QString TextoVolumeCaminhao = QStringLiteral("Volume do Caminhão: ");
const QString TextoCapacidadeCaminhao = QStringLiteral("Capacidade do Caminhão: ");
const QString TextoVolumeCarga = QStringLiteral("Volume da Carga: ");
const QString TextoPesoCarga = QStringLiteral("Peso da Carga: ");
constexpr int LarguraMarcacao = 45;

// cdRota is read by the row colour and OrdemRota by the manifest's stop order.
const QList<TColunaGrade> ColunasClientes = {
    {"Ativo", "."},
    {"cdCliente", "Código"},
    {"nmCliente", "Cliente"},
    {"cdRota", "Rota", "", false},
    {"OrdemRota", "Ordem", "", false},
};
const QList<TColunaGrade> ColunasSetores = {
    {"Ativo", "."},
    {"cdEnderecoSetor", "Código", "", false},
    {"nmEnderecoSetor", "Setor"},
};
const QList<TColunaGrade> ColunasTipos = {
    {"Ativo", "."},
    {"cdSaidaTipo", "Código", "", false},
    {"nmSaidaTipo", "Tipo de Saída"},
};
// Volume and Peso are summed over the ticked rows by atualizarTotais, and cdSaida is the key
// carregarSaidas keeps ticks by.
const QList<TColunaGrade> ColunasSaidas = {
    {"Ativo", "."},
    {"cdSaida", "Código"},
    {"dtSaida", "Data", "dd/mm/yy"},
    {"QtVolumes", "Qtd. Volumes", "###,###,###,##0"},
    {"Volume", "Volume (m3)", "#,##0.000000"},
    {"Peso", "Peso (kg)", "#,##0.000"},
    {"cdCliente", "Cód. Cliente"},
    {"nmCliente", "Cliente"},
    {"cdRota", "Rota", "", false},
    {"nrDocumento", "Documento", "", false},
};

// Three decimals with the default QLocale's separators, used for every measure shown in m3 or kg.
QString Numero(double valor)
{
    return QLocale().toString(valor, 'f', 3);
}

// A share of the truck in a capacity bar: the bar fills to 100 % and turns red beyond.
void MostrarParte(QProgressBar *barra, double valor, double limite, const QString &unidade)
{
    // A limit of zero or less is what caminhaoEscolhido leaves when no truck is chosen. The bar is
    // emptied and any red style from before is cleared.
    if (limite <= 0) {
        barra->setValue(0);
        barra->setFormat(QStringLiteral("— ") + unidade);
        barra->setStyleSheet(QString());
        return;
    }
    // For example, 12 against a limit of 10 gives 120 %: the bar stops at 100, the text reads
    // 120,0 % (with the locale's separator), and the chunk turns red.
    const double percentual = valor / limite * 100.0;
    barra->setValue(int(std::lround(std::min(percentual, 100.0))));
    barra->setFormat(QLocale().toString(percentual, 'f', 1) + QStringLiteral(" % do ") + unidade);
    // A style sheet on the bar draws it anew: the text is centred again, in white on the red.
    barra->setStyleSheet(percentual > 100.0 ? QStringLiteral("QProgressBar { text-align: center; color: white; }"
                                                             " QProgressBar::chunk { background: #d62828; }")
                                            : QString());
}

void Pintar(QLabel *rotulo, bool vermelho)
{
    // The text colour is always set, black or red, so a label painted red goes back to black once
    // the load fits again.
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, vermelho ? QColor(Qt::red) : QColor(Qt::black));
    rotulo->setPalette(paleta);
}

// The tick column 45 pixels wide; the last column (the name) takes the room left.
void AjustarColunas(TGradeLista *grade)
{
    grade->Visao()->setColumnWidth(0, LarguraMarcacao);
    // Hidden trailing columns are skipped, so the stretched column is one the user sees.
    // ColunaDoRowSet maps the proxy's column to the row set's column. When only the tick column is
    // visible, nothing is stretched.
    int ultima = grade->Proxy()->columnCount() - 1;
    while (ultima > 0 && grade->Visao()->isColumnHidden(ultima))
        --ultima;
    if (ultima > 0)
        grade->DefinirColunaElastica(grade->Modelo()->rowSet().Coluna(grade->Modelo()->ColunaDoRowSet(ultima)).nome);
}

// The item of a drop-down whose data holds the code; -1 when none.
int ItemDoCodigo(const QComboBox *lista, qint64 codigo)
{
    // The code is wrapped as qint64, the type this file gives to the item data it adds, so
    // findData can match it.
    return lista->findData(QVariant::fromValue(codigo));
}

} // namespace

// The top fields, the two tabs and the grids are built here, and the events are connected. The
// form is emptied later by inicializar, through Limpar.
TfrmCargaCadastrar::TfrmCargaCadastrar(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Cadastrar Carga"));

    // A read-only field also gets no focus, so tabbing skips it.
    auto campo = [this](const QString &nome, bool somenteLeitura = false) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (somenteLeitura) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        return edit;
    };
    auto lista = [this](const QString &nome) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(nome);
        combo->setMinimumWidth(270);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return combo;
    };
    auto botao = [this](const QString &nome) {
        auto *b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(nome);
        b->setFixedWidth(30);
        return b;
    };
    // The selector owns the load code field and its search button. A code it accepts opens that
    // load through AbrirCarga, and its other callback clears the form.
    vlSeletor = new TfrmCargaSeletor(*this, [this](int codigo) { AbrirCarga(codigo); }, [this] { Limpar(); });
    edtCodigoCarga = vlSeletor->edtCodigoCarga;
    edtCodigoCarga->setMaximumWidth(90);
    btnPesquisarCarga = vlSeletor->btnPesquisarCarga;
    edtStatusCarga = campo(QStringLiteral("edtStatusCarga"), true);
    edtDataExpedicao = campo(QStringLiteral("edtDataExpedicao"), true);
    // The mask takes two digits each for day, month and year, matching FormatoData, in which
    // lerDatas and mostrarCarga write dates.
    edtDataExpedicao->setInputMask(QStringLiteral("99/99/99;_"));
    edtDataExpedicao->setMaximumWidth(90);
    edtCodigoRota = campo(QStringLiteral("edtCodigoRota"));
    edtCodigoRota->setMaximumWidth(90);
    InstalarFiltroNumerico(edtCodigoRota);
    btnPesquisarRota = botao(QStringLiteral("btnPesquisarRota"));
    edtNomeRota = campo(QStringLiteral("edtNomeRota"), true);
    cbbTransportadora = lista(QStringLiteral("cbbTransportadora"));
    cbbMotorista = lista(QStringLiteral("cbbMotorista"));
    cbbCaminhao = lista(QStringLiteral("cbbCaminhao"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    CampoRotulado(topo, 0, 0, QStringLiteral("Nº Carga"), edtCodigoCarga);
    topo->addWidget(btnPesquisarCarga, 1, 1);
    // The labels returned here are kept in two lists. DesabilitarCampos and HabilitarCampos grey
    // them with their fields: the view labels in every mode, the edit labels only when editing.
    QLabel *lblStatus = CampoRotulado(topo, 0, 2, QStringLiteral("Status"), edtStatusCarga, 2);
    QLabel *lblDataExpedicao = CampoRotulado(topo, 0, 4, QStringLiteral("Dt. Expedição"), edtDataExpedicao);
    QLabel *lblCodigoRota = CampoRotulado(topo, 2, 0, QStringLiteral("Cód. Rota"), edtCodigoRota);
    topo->addWidget(btnPesquisarRota, 3, 1);
    QLabel *lblNomeRota = CampoRotulado(topo, 2, 2, QStringLiteral("Rota"), edtNomeRota, 3);
    QLabel *lblTransportadora = CampoRotulado(topo, 4, 0, QStringLiteral("Transportadora"), cbbTransportadora, 3);
    QLabel *lblMotorista = CampoRotulado(topo, 4, 3, QStringLiteral("Motorista"), cbbMotorista, 2);
    QLabel *lblCaminhao = CampoRotulado(topo, 4, 5, QStringLiteral("Placa | Caminhão"), cbbCaminhao);
    topo->setColumnStretch(6, 1);
    vlRotulosVisualizacao = {lblStatus, lblDataExpedicao, lblNomeRota, lblTransportadora, lblMotorista, lblCaminhao};
    vlRotulosEdicao = {lblCodigoRota};

    // A list grid with its tick column, its "Todos" box and, for the customers, the legend.
    auto grade = [this](const QString &nome, const QString &chave) {
        auto *g = new TGradeLista(this);
        g->setObjectName(nome);
        // The view is named after the grid with its three-letter prefix swapped, for example
        // grdClientes gives dbgClientes.
        g->Visao()->setObjectName(QStringLiteral("dbg") + nome.mid(3));
        g->DefinirChave(chave);
        // The Ativo column holds 1 for a ticked row and 0 otherwise. atualizarTotais,
        // carregarSaidas and DadosDoManifesto all read it as that number.
        g->DefinirColunasMarcacao({Ativo});
        return g;
    };
    // A customer or order row is painted when its cdRota differs from the chosen route's code.
    // With no route chosen, no row is coloured.
    auto corRota = [this](const RowSet &linhas, int linha) {
        if (vgRota && linhas.Inteiro(linha, QStringLiteral("cdRota")) != vgRota->Codigo)
            return CorRotaAlterada;
        return QColor();
    };
    grdClientes = grade(QStringLiteral("grdClientes"), QStringLiteral("cdCliente"));
    grdClientes->DefinirCorLinha(corRota);
    dbgClientes = grdClientes->Visao();
    grdSetores = grade(QStringLiteral("grdSetores"), QStringLiteral("cdEnderecoSetor"));
    grdTipos = grade(QStringLiteral("grdTipos"), QStringLiteral("cdSaidaTipo"));
    grdSaidas = grade(QStringLiteral("grdSaidas"), QStringLiteral("cdSaida"));
    grdSaidas->DefinirCorLinha(corRota);
    dbgSaidas = grdSaidas->Visao();
    // cdsSaidas is the grid's proxy, the rows Exportar writes out.
    cdsSaidas = grdSaidas->Proxy();
    auto todos = [this](const QString &nome) {
        auto *caixa = new QCheckBox(QStringLiteral("Todos"), this);
        caixa->setObjectName(nome);
        return caixa;
    };
    chkTodosClientes = todos(QStringLiteral("chkTodosClientes"));
    chkTodosSetores = todos(QStringLiteral("chkTodosSetores"));
    chkTodosTipos = todos(QStringLiteral("chkTodosTipos"));
    chkTodosSaidas = todos(QStringLiteral("chkTodosSaidas"));
    const QList<QPair<QColor, QString>> legenda = {{CorRotaAlterada, QStringLiteral("Rota Alterada")}};

    // Tab "Filtros".
    pgcCarga = new QTabWidget(this);
    tbsFiltros = new QWidget(pgcCarga);
    edtDataInicial = campo(QStringLiteral("edtDataInicial"));
    edtDataFinal = campo(QStringLiteral("edtDataFinal"));
    // The date fields start as children of the form and are moved onto the Filtros tab that lays
    // them out.
    for (QLineEdit *data : {edtDataInicial, edtDataFinal}) {
        data->setParent(tbsFiltros);
        data->setInputMask(QStringLiteral("99/99/99;_"));
        data->setMaximumWidth(90);
    }
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), tbsFiltros);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    auto *datas = new QHBoxLayout;
    auto *lblData = new QLabel(QStringLiteral("Data"), tbsFiltros);
    lblData->setBuddy(edtDataInicial);
    vlRotulosVisualizacao.append(lblData);
    datas->addWidget(lblData);
    datas->addWidget(edtDataInicial);
    datas->addWidget(new QLabel(QStringLiteral("a"), tbsFiltros));
    datas->addWidget(edtDataFinal);
    datas->addSpacing(12);
    datas->addWidget(btnFiltrar);
    datas->addStretch();
    auto grupo = [this](const QString &titulo, TGradeLista *g, QCheckBox *caixa, QWidget *extra) {
        auto *caixaGrupo = new QGroupBox(titulo, tbsFiltros);
        auto *l = new QVBoxLayout(caixaGrupo);
        l->addWidget(g, 1);
        auto *rodape = new QHBoxLayout;
        rodape->addWidget(caixa);
        rodape->addStretch();
        if (extra)
            rodape->addWidget(extra);
        l->addLayout(rodape);
        return caixaGrupo;
    };
    auto *listas = new QHBoxLayout;
    // The customers take three parts of the width, the sectors and the types two each.
    listas->addWidget(grupo(QStringLiteral("Clientes"), grdClientes, chkTodosClientes,
                            grdClientes->Legenda(legenda, Qt::Horizontal, this)),
                      3);
    listas->addWidget(grupo(QStringLiteral("Setores"), grdSetores, chkTodosSetores, nullptr), 2);
    listas->addWidget(grupo(QStringLiteral("Tipos"), grdTipos, chkTodosTipos, nullptr), 2);
    auto *filtros = new QVBoxLayout(tbsFiltros);
    filtros->addLayout(datas);
    filtros->addLayout(listas, 1);
    pgcCarga->addTab(tbsFiltros, QStringLiteral("Filtros"));

    // Tab "Saídas": the orders, the totals and the truck's share.
    tbsSaidas = new QWidget(pgcCarga);
    auto rotuloTotal = [this](const QString &nome, const QString &texto) {
        auto *r = new QLabel(texto, tbsSaidas);
        r->setObjectName(nome);
        return r;
    };
    lblVolumeCaminhao = rotuloTotal(QStringLiteral("lblVolumeCaminhao"), TextoVolumeCaminhao);
    lblCapacidadeCaminhao = rotuloTotal(QStringLiteral("lblCapacidadeCaminhao"), TextoCapacidadeCaminhao);
    lblVolumeCarga = rotuloTotal(QStringLiteral("lblVolumeCarga"), TextoVolumeCarga);
    lblPesoCarga = rotuloTotal(QStringLiteral("lblPesoCarga"), TextoPesoCarga);
    auto barra = [this](const QString &nome) {
        auto *b = new QProgressBar(tbsSaidas);
        b->setObjectName(nome);
        // MostrarParte clamps the value it sets to this 0–100 range and puts the real percentage
        // in the bar's text.
        b->setRange(0, 100);
        b->setTextVisible(true);
        return b;
    };
    pbVolume = barra(QStringLiteral("pbVolume"));
    pbPeso = barra(QStringLiteral("pbPeso"));
    auto *saidas = new QVBoxLayout(tbsSaidas);
    saidas->addWidget(grdSaidas, 1);
    auto *linhaTodos = new QHBoxLayout;
    linhaTodos->addWidget(chkTodosSaidas);
    linhaTodos->addStretch();
    linhaTodos->addWidget(grdSaidas->Legenda(legenda, Qt::Horizontal, tbsSaidas));
    saidas->addLayout(linhaTodos);
    auto *totais = new QGridLayout;
    totais->addWidget(lblVolumeCaminhao, 0, 0);
    totais->addWidget(lblCapacidadeCaminhao, 1, 0);
    totais->addWidget(lblVolumeCarga, 0, 1);
    totais->addWidget(lblPesoCarga, 1, 1);
    totais->addWidget(pbVolume, 0, 2);
    totais->addWidget(pbPeso, 1, 2);
    totais->setColumnMinimumWidth(0, 270);
    totais->setColumnMinimumWidth(1, 230);
    totais->setColumnStretch(2, 1);
    saidas->addLayout(totais);
    pgcCarga->addTab(tbsSaidas, QStringLiteral("Saídas"));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(pgcCarga, 1);
    resize(980, 620);
    OcuparAreaDeTrabalho();

    // Events.
    Conectar(edtCodigoRota, &QLineEdit::textChanged, [this] {
        if (!vlPreenchendo)
            descartarRota();
    });
    AoSairDoCampo(edtCodigoRota, [this] {
        if (!vgRota)
            SelecionarRota(edtCodigoRota->text());
    });
    Conectar(btnPesquisarRota, &QPushButton::clicked, &TfrmCargaCadastrar::btnPesquisarRotaClick);
    // A carrier chosen by the user reloads that carrier's drivers and trucks, with none chosen.
    Conectar(cbbTransportadora, &QComboBox::currentIndexChanged, [this] {
        if (!vlPreenchendo)
            transportadoraEscolhida();
    });
    Conectar(cbbCaminhao, &QComboBox::currentIndexChanged, [this] {
        if (!vlPreenchendo)
            caminhaoEscolhido();
    });
    Conectar(btnFiltrar, &QPushButton::clicked, &TfrmCargaCadastrar::Filtrar);
    const QList<QPair<QCheckBox *, TGradeLista *>> caixas = {
        {chkTodosClientes, grdClientes}, {chkTodosSetores, grdSetores}, {chkTodosTipos, grdTipos}, {chkTodosSaidas, grdSaidas}};
    for (const auto &[caixa, g] : caixas) {
        Conectar(caixa, &QCheckBox::clicked, [g](bool marcado) {
            if (g->Proxy()->rowCount() == 0 || !g->MarcacaoPermitida())
                return;
            g->MarcarTodas(Ativo, marcado);
            g->Visao()->setCurrentIndex(g->Proxy()->index(0, 0));
        });
    }
    // atualizarTotais is the grid's totals callback, so the labels and bars follow the orders
    // shown and their ticks.
    grdSaidas->AdicionarTotais([this](const TProxyRowSet &) { atualizarTotais(); });
}

TfrmCargaCadastrar::~TfrmCargaCadastrar() = default;

void TfrmCargaCadastrar::inicializar()
{
    TfrmPadrao::inicializar();
    // vgCodigoFuncao is set before Limpar runs.
    vgCodigoFuncao = CodigoFuncao;
    Limpar();
}

bool TfrmCargaCadastrar::emVisualizacao() const
{
    // A view-only load is a saved one (non-zero code) whose status is 5 or above. A new load, with
    // code 0, is never view-only.
    return vgCarga && vgCarga->Codigo != 0 && vgCarga->Status.Codigo >= 5;
}

QList<QWidget *> TfrmCargaCadastrar::camposEdicao() const
{
    // These widgets are enabled only while a load that is not view-only is being edited.
    return {edtCodigoRota,    btnPesquisarRota, cbbTransportadora, cbbMotorista,  cbbCaminhao,    chkTodosClientes,
            chkTodosSetores,  chkTodosTipos,    chkTodosSaidas,    edtDataInicial, edtDataFinal,  btnFiltrar};
}

QList<QWidget *> TfrmCargaCadastrar::camposVisualizacao() const
{
    // These widgets are enabled whenever a load is shown, in view mode too. Their contents then
    // cannot be ticked, since ticking is turned off separately.
    return {edtStatusCarga, edtDataExpedicao, edtNomeRota, grdClientes, grdSetores, grdTipos, grdSaidas};
}

void TfrmCargaCadastrar::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // With everything else greyed, only the load selector stays usable, and the shortcuts left are
    // New and Search.
    vlSeletor->Habilitar(true);
    for (QWidget *w : camposEdicao() + camposVisualizacao())
        w->setEnabled(false);
    for (QLabel *r : vlRotulosEdicao + vlRotulosVisualizacao)
        r->setEnabled(false);
    // The grids' viewports are repainted so the ticks and row colours are drawn in their disabled
    // look.
    for (TGradeLista *g : {grdClientes, grdSetores, grdTipos, grdSaidas})
        g->Visao()->viewport()->update();
    DefinirAtalhos({aNovo, aPesquisar});
}

void TfrmCargaCadastrar::HabilitarCampos()
{
    // vgCarga must be set before this runs: Novo and AbrirCarga both set it first.
    TfrmPadrao::HabilitarCampos();
    vlSeletor->Habilitar(false);
    for (QWidget *w : camposVisualizacao())
        w->setEnabled(true);
    for (QLabel *r : vlRotulosVisualizacao)
        r->setEnabled(true);
    const bool visualizar = emVisualizacao();
    for (TGradeLista *g : {grdClientes, grdSetores, grdTipos, grdSaidas})
        g->PermitirMarcacao(!visualizar);
    // In view mode the edit widgets stay disabled. A load at status 5 can be deleted; one beyond 5
    // can be exported instead.
    if (visualizar) {
        if (vgCarga->Status.Codigo == 5)
            DefinirAtalhos({aCancelar, aExcluir, aImprimir});
        else
            DefinirAtalhos({aCancelar, aImprimir, aExportar});
        return;
    }
    for (QWidget *w : camposEdicao())
        w->setEnabled(true);
    for (QLabel *r : vlRotulosEdicao)
        r->setEnabled(true);
    // A new load starts with no carrier chosen, and fresh sector and type lists sorted by name. A
    // saved load keeps the lists mostrarCarga filled.
    if (vgCarga->Codigo == 0) {
        carregarTransportadoras(0);
        RowSet setores = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
        setores.Ordenar(QStringLiteral("nmEnderecoSetor"));
        grdSetores->Carregar(LinhasDaGrade(setores, ColunasSetores));
        RowSet tipos = TSaidaTipo::ListarTipos();
        tipos.Ordenar(QStringLiteral("nmSaidaTipo"));
        grdTipos->Carregar(LinhasDaGrade(tipos, ColunasTipos));
        DefinirAtalhos({aSalvar, aCancelar, aPesquisar});
    } else {
        // The sector and type ticks stored with the load stay as shown.
        DefinirAtalhos({aSalvar, aCancelar, aExcluir, aPesquisar});
    }
}

// The form goes back to the empty state. The selector is released, the fields are cleared with
// vlPreenchendo held so no handler reloads anything mid-way, and the route is dropped explicitly.
// The dates are set to today, and vgCarga and vgRota are freed last.
void TfrmCargaCadastrar::Limpar()
{
    vlSeletor->Largar();
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtStatusCarga->clear();
        edtDataExpedicao->clear();
        edtCodigoRota->clear();
        edtNomeRota->clear();
        cbbTransportadora->clear();
        cbbMotorista->clear();
        cbbCaminhao->clear();
    }
    descartarRota();
    cdsTransportadoras = RowSet();
    cdsMotoristas = RowSet();
    cdsCaminhoes = RowSet();
    const QString hoje = QDate::currentDate().toString(FormatoData);
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    // Loading empty row sets still gives each grid its columns, so AjustarColunas below has
    // columns to size.
    grdSetores->Carregar(LinhasDaGrade(RowSet(), ColunasSetores));
    grdTipos->Carregar(LinhasDaGrade(RowSet(), ColunasTipos));
    grdSaidas->Carregar(LinhasDaGrade(RowSet(), ColunasSaidas));
    for (TGradeLista *g : {grdClientes, grdSetores, grdTipos, grdSaidas})
        AjustarColunas(g);
    // With zero truck measures, the bars show only a dash until a truck is chosen.
    vlOcupacao.VolumeCaminhao = vlOcupacao.CapacidadeCaminhao = 0;
    lblVolumeCaminhao->setText(TextoVolumeCaminhao);
    lblCapacidadeCaminhao->setText(TextoCapacidadeCaminhao);
    // The bold weight set by mostrarCarga for an overweight loaded load is undone here.
    QFont fonte = lblPesoCarga->font();
    fonte.setBold(false);
    lblPesoCarga->setFont(fonte);
    // atualizarTotais resets the bars and the red labels with the empty order grid. The bare label
    // texts are written after it, over its zero totals.
    atualizarTotais();
    lblVolumeCarga->setText(TextoVolumeCarga);
    lblPesoCarga->setText(TextoPesoCarga);
    pgcCarga->setCurrentWidget(tbsFiltros);
    LiberarObjetos();
}

void TfrmCargaCadastrar::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgCarga.reset();
    vgRota.reset();
}

// Only this method reloads the customer grid empty. Limpar therefore calls it even though it has
// already cleared the route field.
void TfrmCargaCadastrar::descartarRota()
{
    edtNomeRota->clear();
    vgRota.reset();
    grdClientes->Carregar(LinhasDaGrade(RowSet(), ColunasClientes));
    AjustarColunas(grdClientes);
}

void TfrmCargaCadastrar::Novo()
{
    TfrmPadrao::Novo();
    // The code of the load shown before (a load just saved) is not the new one's.
    vlSeletor->Mostrar(0);
    vgCarga = std::make_unique<TCarga>();
    // The status field reads Cadastrando until the save gives the real status name.
    edtStatusCarga->setText(QStringLiteral("Cadastrando"));
    HabilitarCampos();
    edtCodigoRota->setFocus();
}

// --- Opening a load -----------------------------------------------------------------------

void TfrmCargaCadastrar::AbrirCarga(int cdCarga)
{
    // Limpar runs first because it frees vgCarga and vgRota; the load is then read and shown while
    // the wait indicator is up, and the fields are enabled only after it closes.
    Limpar();
    {
        TAguarde aguarde(*this);
        vgCarga = TCarga::PegarCarga(cdCarga);
        mostrarCarga();
    }
    HabilitarCampos();
}

// The load's own data fills the form in a fixed order. Route and dates come first, then the load's
// type, sector and customer ticks, then carrier, driver and truck, and last the orders and the
// truck measures.
void TfrmCargaCadastrar::mostrarCarga()
{
    TCarga &carga = *vgCarga;
    vlSeletor->Mostrar(carga.Codigo);
    {
        // vlPreenchendo keeps the route code's change from discarding the route about to be read.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtStatusCarga->setText(carga.Status.Nome);
        edtCodigoRota->setText(QString::number(carga.CodigoRota()));
        if (carga.DataExpedicao.isValid())
            edtDataExpedicao->setText(carga.DataExpedicao.toString(FormatoData));
        if (carga.DataInicial.isValid())
            edtDataInicial->setText(carga.DataInicial.toString(FormatoData));
        if (carga.DataFinal.isValid())
            edtDataFinal->setText(carga.DataFinal.toString(FormatoData));
    }
    vgRota = TRota::PegarRota(carga.CodigoRota());
    edtNomeRota->setText(vgRota->Nome);

    RowSet tipos = carga.ListarTiposSaida();
    tipos.Ordenar(QStringLiteral("nmSaidaTipo"));
    grdTipos->Carregar(LinhasDaGrade(tipos, ColunasTipos));
    RowSet setores = carga.ListarSetores();
    setores.Ordenar(QStringLiteral("nmEnderecoSetor"));
    grdSetores->Carregar(LinhasDaGrade(setores, ColunasSetores));
    RowSet clientes = carga.ListarClientes(QString());
    clientes.Ordenar(QStringLiteral("nmCliente"));
    grdClientes->Carregar(LinhasDaGrade(clientes, ColunasClientes));

    const TMotorista *motorista = carga.Motorista();
    if (carga.Status.Codigo >= 5) {
        // Only its own orders, all ticked; the measures are those frozen when it was loaded.
        RowSet saidas = carga.ListarSaidas();
        saidas.Ordenar(QStringLiteral("dtSaida;cdSaida"));
        grdSaidas->Carregar(LinhasDaGrade(saidas, ColunasSaidas));
        // Weight is drawn in bold when the capacity frozen with the loaded load is below its
        // frozen weight.
        if (carga.CapacidadeCaminhao < carga.PesoCarga) {
            QFont fonte = lblPesoCarga->font();
            fonte.setBold(true);
            lblPesoCarga->setFont(fonte);
        }
    }
    // The carrier is taken from the load's driver, not from the route.
    carregarTransportadoras(motorista->CodigoTransportadora());
    // If that carrier is missing from the list, it is appended and selected under vlPreenchendo,
    // so the drop-down does not reload its drivers and trucks.
    if (ItemDoCodigo(cbbTransportadora, motorista->CodigoTransportadora()) < 0 && motorista->Transportadora()) {
        // The carrier of the load's driver, made inactive since: still the load's.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        cbbTransportadora->addItem(motorista->Transportadora()->Nome,
                                   QVariant::fromValue(qint64(motorista->CodigoTransportadora())));
        cbbTransportadora->setCurrentIndex(cbbTransportadora->count() - 1);
    }
    carregarMotoristasECaminhoes(carga.CodigoMotorista(), carga.CodigoCaminhao());
    garantirTransporteDaCarga();
    if (carga.Status.Codigo < 5)
        carregarSaidas(false);
    for (TGradeLista *g : {grdClientes, grdSetores, grdTipos, grdSaidas})
        AjustarColunas(g);
    // Called last, so the truck measures and totals use the load's truck and the orders just
    // listed.
    caminhaoEscolhido();
}

void TfrmCargaCadastrar::garantirTransporteDaCarga()
{
    // A driver or truck made inactive since the load was saved is still the load's: it is
    // shown, and saving refuses it until another is chosen.
    TCarga &carga = *vgCarga;
    const QScopedValueRollback preenchendo(vlPreenchendo, true);
    // The row added to cdsMotoristas lets SalvarRegistro find the driver by code like any listed
    // one. The drop-down item carries the same qint64 code.
    if (ItemDoCodigo(cbbMotorista, carga.CodigoMotorista()) < 0 && carga.CodigoMotorista() > 0) {
        const TMotorista *motorista = carga.Motorista();
        const int linha = cdsMotoristas.AdicionarLinha();
        cdsMotoristas.DefinirValor(linha, QStringLiteral("cdMotorista"), motorista->Codigo);
        cdsMotoristas.DefinirValor(linha, QStringLiteral("nmMotorista"), motorista->Nome);
        cbbMotorista->addItem(motorista->Nome, QVariant::fromValue(qint64(motorista->Codigo)));
    }
    EscolherCodigo(cbbMotorista, carga.CodigoMotorista());
    if (ItemDoCodigo(cbbCaminhao, carga.CodigoCaminhao()) < 0 && carga.CodigoCaminhao() > 0) {
        const TCaminhao *caminhao = carga.Caminhao();
        const int linha = cdsCaminhoes.AdicionarLinha();
        cdsCaminhoes.DefinirValor(linha, QStringLiteral("cdCaminhao"), caminhao->Codigo);
        cdsCaminhoes.DefinirValor(linha, QStringLiteral("Placa"), caminhao->Placa);
        cdsCaminhoes.DefinirValor(linha, QStringLiteral("nmCaminhao"), caminhao->Nome);
        // Usable volume in cm³ and capacity in grams, as the truck search gives them.
        cdsCaminhoes.DefinirValor(linha, QStringLiteral("Volume"),
                                  qint64(std::llround(double(caminhao->Volume) * caminhao->Aproveitamento / 100.0 * 1e6)));
        cdsCaminhoes.DefinirValor(linha, QStringLiteral("Capacidade"), caminhao->Capacidade * 1000);
        cbbCaminhao->addItem(caminhao->Placa + QStringLiteral(" | ") + caminhao->Nome,
                             QVariant::fromValue(qint64(caminhao->Codigo)));
    }
    EscolherCodigo(cbbCaminhao, carga.CodigoCaminhao());
}

// --- Route, carrier, driver and truck ------------------------------------------------------

void TfrmCargaCadastrar::SelecionarRota(const QString &codigo)
{
    const QString naoEncontrado = QStringLiteral("Código da Rota não encontrado!");
    // The typed or chosen code is read and checked against the int range; nothing happens when no
    // code comes back.
    const std::optional<qint64> lido = CodigoDoCampo(edtCodigoRota, codigo, naoEncontrado, std::numeric_limits<int>::max());
    if (!lido)
        return;
    const int cdRota = int(*lido);
    // Retyping the saved load's own route brings back the load's customer ticks rather than the
    // route's unticked list. It does nothing when that route is still selected.
    if (vgCarga && vgCarga->Codigo != 0 && vgCarga->CodigoRota() == cdRota) {
        // The load's own route typed again: the route and its customers as the load has them.
        if (!vgRota) {
            vgRota = TRota::PegarRota(cdRota);
            edtNomeRota->setText(vgRota->Nome);
            RowSet clientes = vgCarga->ListarClientes(QString());
            clientes.Ordenar(QStringLiteral("nmCliente"));
            grdClientes->Carregar(LinhasDaGrade(clientes, ColunasClientes));
            AjustarColunas(grdClientes);
        }
        return;
    }
    std::unique_ptr<TRota> rota;
    try {
        rota = TRota::PegarRota(cdRota);
    } catch (const ErroVexo &) {
        edtCodigoRota->setFocus();
        GerarErro(naoEncontrado);
    }
    {
        // The field is rewritten with the route's own code under vlPreenchendo, so this change
        // does not discard the route being chosen.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCodigoRota->setText(QString::number(rota->Codigo));
        edtNomeRota->setText(rota->Nome);
    }
    // The route's default driver leads to its carrier.
    int cdTransportadora = 0;
    // When the route has no default driver, or its driver cannot be read, no carrier is chosen.
    if (rota->CodigoMotorista() > 0) {
        try {
            cdTransportadora = rota->Motorista()->CodigoTransportadora();
        } catch (const ErroVexo &) {
            cdTransportadora = 0;
        }
    }
    // The customers are read before rota is moved into vgRota.
    RowSet clientes = rota->ListarClientes();
    vgRota = std::move(rota);
    // carregarTransportadoras leaves no driver or truck chosen. The second call lists the chosen
    // carrier's drivers and trucks again and picks the route's default ones.
    carregarTransportadoras(cdTransportadora);
    carregarMotoristasECaminhoes(vgRota->CodigoMotorista(), vgRota->CodigoCaminhao());
    caminhaoEscolhido();

    RowSet grade = LinhasDaGrade(clientes, ColunasClientes);
    // Every customer of a newly chosen route starts unticked. Its cdRota is set to this route, so
    // no row is coloured, and its route order is cleared.
    for (int i = 0; i < grade.QuantidadeLinhas(); ++i) {
        grade.DefinirValor(i, Ativo, 0);
        grade.DefinirValor(i, QStringLiteral("cdRota"), vgRota->Codigo);
        grade.DefinirValor(i, QStringLiteral("OrdemRota"), QVariant());
    }
    grade.Ordenar(QStringLiteral("nmCliente"));
    grdClientes->Carregar(grade);
    AjustarColunas(grdClientes);
}

void TfrmCargaCadastrar::carregarTransportadoras(int cdTransportadora)
{
    // Every search argument is empty except the third, "1". The list is sorted by name before the
    // drop-down is filled.
    cdsTransportadoras = TTransportadora::Pesquisar(QString(), QString(), QStringLiteral("1"));
    cdsTransportadoras.Ordenar(QStringLiteral("nmTransportadora"));
    PreencherListaCodigos(cbbTransportadora, cdsTransportadoras, QStringLiteral("cdTransportadora"),
                          [](const RowSet &linhas, int linha) { return linhas.Texto(linha, QStringLiteral("nmTransportadora")); });
    EscolherCodigo(cbbTransportadora, cdTransportadora);
    // A new carrier list always resets the drivers and trucks, with none chosen.
    carregarMotoristasECaminhoes(0, 0);
}

void TfrmCargaCadastrar::carregarMotoristasECaminhoes(int cdMotorista, int cdCaminhao)
{
    // With no carrier chosen, both lists are emptied and the drop-downs keep no item.
    const qint64 transportadora = CodigoEscolhido(cbbTransportadora);
    cdsMotoristas = RowSet();
    cdsCaminhoes = RowSet();
    if (transportadora > 0) {
        const QString codigo = QString::number(transportadora);
        cdsMotoristas = TMotorista::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        cdsMotoristas.Ordenar(QStringLiteral("nmMotorista"));
        cdsCaminhoes = TCaminhao::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        cdsCaminhoes.Ordenar(QStringLiteral("Placa;nmCaminhao"));
    }
    PreencherListaCodigos(cbbMotorista, cdsMotoristas, QStringLiteral("cdMotorista"),
                          [](const RowSet &linhas, int linha) { return linhas.Texto(linha, QStringLiteral("nmMotorista")); });
    PreencherListaCodigos(cbbCaminhao, cdsCaminhoes, QStringLiteral("cdCaminhao"), [](const RowSet &linhas, int linha) {
        return linhas.Texto(linha, QStringLiteral("Placa")) + QStringLiteral(" | ") + linhas.Texto(linha, QStringLiteral("nmCaminhao"));
    });
    // Found again by code: two drivers may share a name, and a truck is more than its plate.
    EscolherCodigo(cbbMotorista, cdMotorista);
    EscolherCodigo(cbbCaminhao, cdCaminhao);
}

void TfrmCargaCadastrar::transportadoraEscolhida()
{
    carregarMotoristasECaminhoes(0, 0);
    caminhaoEscolhido();
}

void TfrmCargaCadastrar::caminhaoEscolhido()
{
    // The truck row is found by the code the drop-down carries; -1 when nothing is chosen or the
    // code is not in cdsCaminhoes.
    const int linha = cbbCaminhao->currentIndex() < 0
                          ? -1
                          : cdsCaminhoes.Localizar(QStringLiteral("cdCaminhao"), cbbCaminhao->currentData());
    if (linha < 0) {
        vlOcupacao.VolumeCaminhao = vlOcupacao.CapacidadeCaminhao = 0;
        lblVolumeCaminhao->setText(TextoVolumeCaminhao);
        lblCapacidadeCaminhao->setText(TextoCapacidadeCaminhao);
        atualizarTotais();
        return;
    }
    // The frozen measures are used only in view mode and when a frozen volume was stored.
    // Otherwise the listed truck's current measures are used.
    if (emVisualizacao() && vgCarga->VolumeCaminhao > 0) {
        // A loaded load keeps the truck's measures of the moment it was loaded.
        vlOcupacao.VolumeCaminhao = double(vgCarga->VolumeCaminhao) / 1e6;
        vlOcupacao.CapacidadeCaminhao = double(vgCarga->CapacidadeCaminhao) / 1000.0;
    } else {
        vlOcupacao.VolumeCaminhao = cdsCaminhoes.Real(linha, QStringLiteral("Volume")) / 1e6;
        vlOcupacao.CapacidadeCaminhao = cdsCaminhoes.Real(linha, QStringLiteral("Capacidade")) / 1000.0;
    }
    lblVolumeCaminhao->setText(TextoVolumeCaminhao + Numero(vlOcupacao.VolumeCaminhao) + QStringLiteral("m3"));
    lblCapacidadeCaminhao->setText(TextoCapacidadeCaminhao + Numero(vlOcupacao.CapacidadeCaminhao) + QStringLiteral("kg"));
    atualizarTotais();
}

// --- Totals and the capacity signal ---------------------------------------------------------

void TfrmCargaCadastrar::atualizarTotais()
{
    // Each order counts times its Ativo value, 1 or 0. For example, orders of 1.2 and 0.8 m3
    // ticked and one of 3 m3 unticked total 2.0 m3. A grid loaded with no columns yet gives zero
    // totals.
    double volume = 0;
    double peso = 0;
    const RowSet &saidas = grdSaidas->Modelo()->rowSet();
    if (saidas.QuantidadeColunas() > 0) {
        for (int i = 0; i < saidas.QuantidadeLinhas(); ++i) {
            const qint64 ativo = saidas.Inteiro(i, Ativo);
            volume += ativo * saidas.Real(i, QStringLiteral("Volume"));
            peso += ativo * saidas.Real(i, QStringLiteral("Peso"));
        }
    }
    vlOcupacao.VolumeCarga = volume;
    vlOcupacao.PesoCarga = peso;
    lblVolumeCarga->setText(TextoVolumeCarga + Numero(volume) + QStringLiteral("m3"));
    lblPesoCarga->setText(TextoPesoCarga + Numero(peso) + QStringLiteral("kg"));
    // Labels turn red and bars fill against the truck measures that caminhaoEscolhido left in
    // vlOcupacao. With no truck, the bars show a dash.
    Pintar(lblVolumeCarga, vlOcupacao.VolumeExcedido());
    Pintar(lblPesoCarga, vlOcupacao.PesoExcedido());
    MostrarParte(pbVolume, volume, vlOcupacao.VolumeCaminhao, QStringLiteral("volume"));
    MostrarParte(pbPeso, peso, vlOcupacao.CapacidadeCaminhao, QStringLiteral("peso"));
}

// --- Filtering --------------------------------------------------------------------------------

void TfrmCargaCadastrar::lerDatas(QDate &inicial, QDate &final)
{
    // Each date is converted with the caption used when reporting a bad date. When the final date
    // comes before the initial one, the two are swapped and written back, so the fields show what
    // is used.
    inicial = ConverterDataEdit(edtDataInicial, QStringLiteral("Data Inicial"));
    final = ConverterDataEdit(edtDataFinal, QStringLiteral("Data Final"));
    if (final < inicial) {
        std::swap(inicial, final);
        edtDataInicial->setText(inicial.toString(FormatoData));
        edtDataFinal->setText(final.toString(FormatoData));
    }
}

void TfrmCargaCadastrar::Filtrar()
{
    QDate inicial, final;
    lerDatas(inicial, final);
    // Orders can only be filtered once a route is chosen.
    if (!vgRota) {
        edtCodigoRota->setFocus();
        GerarErro(QStringLiteral("Selecione uma Rota!"));
    }
    // The dates are stored on the load before FiltrarSaidas runs.
    vgCarga->DataInicial = inicial.startOfDay();
    vgCarga->DataFinal = final.startOfDay();
    {
        TAguarde aguarde(*this);
        // Filtering always replaces the ticks with what FiltrarSaidas returns.
        carregarSaidas(false);
    }
    pgcCarga->setCurrentWidget(tbsSaidas);
}

// With manterMarcas, the codes of the ticked orders are saved first and reapplied to the new list:
// orders no longer offered drop out, and newly offered ones come unticked. FiltrarSaidas receives
// the current type, sector and customer grids with their ticks.
void TfrmCargaCadastrar::carregarSaidas(bool manterMarcas)
{
    QSet<qint64> marcadas;
    const RowSet &atuais = grdSaidas->Modelo()->rowSet();
    if (manterMarcas && atuais.QuantidadeColunas() > 0) {
        for (int i = 0; i < atuais.QuantidadeLinhas(); ++i) {
            if (atuais.Inteiro(i, Ativo) == 1)
                marcadas.insert(atuais.Inteiro(i, QStringLiteral("cdSaida")));
        }
    }
    RowSet saidas = LinhasDaGrade(vgCarga->FiltrarSaidas(grdTipos->Modelo()->rowSet(), grdSetores->Modelo()->rowSet(),
                                                         grdClientes->Modelo()->rowSet()),
                                  ColunasSaidas);
    if (manterMarcas) {
        for (int i = 0; i < saidas.QuantidadeLinhas(); ++i)
            saidas.DefinirValor(i, Ativo, marcadas.contains(saidas.Inteiro(i, QStringLiteral("cdSaida"))) ? 1 : 0);
    }
    grdSaidas->Carregar(std::move(saidas));
    AjustarColunas(grdSaidas);
}

// --- Search dialogs and leaving the code fields ----------------------------------------------

void TfrmCargaCadastrar::Pesquisar()
{
    // The search shortcut opens the load search while the selector is enabled, which
    // DesabilitarCampos allows and HabilitarCampos prevents. While editing, it opens the route
    // search instead.
    if (btnPesquisarCarga->isEnabled())
        vlSeletor->Pesquisar();
    else if (btnPesquisarRota->isEnabled())
        btnPesquisarRotaClick();
}

void TfrmCargaCadastrar::btnPesquisarRotaClick()
{
    TfrmRotaPesquisar pesquisa(this);
    if (pesquisa.exec() == QDialog::Accepted)
        SelecionarRota(pesquisa.ValorSelecionado(QStringLiteral("cdRota")).toString());
}

// --- Saving and deleting --------------------------------------------------------------------

void TfrmCargaCadastrar::SalvarRegistro()
{
    // The route, the driver, the truck and the capacity are checked in that order. Each failure
    // focuses its field and reports a message.
    TfrmPadrao::SalvarRegistro();
    if (!vgRota) {
        edtCodigoRota->setFocus();
        GerarErro(QStringLiteral("Informe a Rota!"));
    }
    // Driver and truck by the codes their drop-downs carry.
    const int motorista = cbbMotorista->currentIndex() < 0
                              ? -1
                              : cdsMotoristas.Localizar(QStringLiteral("cdMotorista"), cbbMotorista->currentData());
    if (motorista < 0) {
        cbbMotorista->setFocus();
        GerarErro(QStringLiteral("Selecione um Motorista!"));
    }
    const int caminhao = cbbCaminhao->currentIndex() < 0
                             ? -1
                             : cdsCaminhoes.Localizar(QStringLiteral("cdCaminhao"), cbbCaminhao->currentData());
    if (caminhao < 0) {
        cbbCaminhao->setFocus();
        GerarErro(QStringLiteral("Selecione um Caminhão!"));
    }
    // An overweight or overfull load needs both the user's confirmation and the
    // FuncaoCargaAcimaCapacidade permission.
    if (vlOcupacao.Excedida()) {
        if (!Mensagens().Confirmar(QStringLiteral("Operação não permitida!\r\n") + vlOcupacao.Motivo()
                                       + QStringLiteral("\r\nDeseja salvar a Carga assim mesmo?"),
                                   QStringLiteral("Atenção"), TIconeMensagem::Aviso, TRespostaPadrao::Sim))
            GerarErro(QStringLiteral("Operação cancelada!"));
        ValidarPermissao(FuncaoCargaAcimaCapacidade);
    }
    QDate inicial, final;
    // The dates are read again, swapping them if needed, so the saved dates are those in the
    // fields even when Filtrar was not run after editing them.
    lerDatas(inicial, final);
    vgCarga->DataInicial = inicial.startOfDay();
    vgCarga->DataFinal = final.startOfDay();
    const int cdMotorista = int(cdsMotoristas.Inteiro(motorista, QStringLiteral("cdMotorista")));
    const int cdCaminhao = int(cdsCaminhoes.Inteiro(caminhao, QStringLiteral("cdCaminhao")));
    try {
        TAguarde aguarde(*this);
        // Every grid row set is passed with its Ativo ticks, and the history is passed along with
        // them.
        vgCarga->Salvar(vgRota->Codigo, cdMotorista, cdCaminhao, grdTipos->Modelo()->rowSet(),
                        grdSetores->Modelo()->rowSet(), grdClientes->Modelo()->rowSet(), grdSaidas->Modelo()->rowSet(),
                        *vgHistorico);
    } catch (const ErroVexo &erro) {
        recarregarAposRecusa(erro.ContextoAjuda());
        throw;
    }
    // After saving, the selector shows the code the save gave the load.
    vlSeletor->Mostrar(vgCarga->Codigo);
    edtStatusCarga->setText(vgCarga->Status.Nome);
}

void TfrmCargaCadastrar::recarregarAposRecusa(int contextoAjuda)
{
    // The refusal is what the user reads; a failing reload must not hide it.
    try {
        // The chosen codes are read before any list is rebuilt, because rebuilding clears the
        // selections.
        const int transportadora = int(CodigoEscolhido(cbbTransportadora));
        const int motorista = int(CodigoEscolhido(cbbMotorista));
        const int caminhao = int(CodigoEscolhido(cbbCaminhao));
        switch (contextoAjuda) {
        // A refused route only moves the focus back to the route code.
        case TCarga::ContextoRota:
            edtCodigoRota->setFocus();
            return;
        case TCarga::ContextoMotorista:
        case TCarga::ContextoCaminhao:
            // The driver or truck was made inactive or removed meanwhile: the lists as they are now.
            carregarTransportadoras(transportadora);
            carregarMotoristasECaminhoes(motorista, caminhao);
            caminhaoEscolhido();
            (contextoAjuda == TCarga::ContextoMotorista ? static_cast<QWidget *>(cbbMotorista) : cbbCaminhao)->setFocus();
            return;
        default:
            break;
        }
        // Another workstation changed what this load takes: a saved load already loaded is shown
        // as it is now; otherwise the orders are listed again, the ticks of those still free kept.
        if (vgCarga->Codigo != 0) {
            vgCarga->AtualizarStatus();
            if (TCargaStatus::Fechada(vgCarga->Status.Codigo)) {
                const int codigo = vgCarga->Codigo;
                DesabilitarCampos();
                AbrirCarga(codigo);
                return;
            }
        }
        // The ticks of orders still offered are kept, so the user can save again.
        carregarSaidas(true);
        pgcCarga->setCurrentWidget(tbsSaidas);
    } catch (const std::exception &erro) {
        RegistrarInformacao(QStringLiteral("Falha ao recarregar a Carga: ") + QString::fromLocal8Bit(erro.what()));
    }
}

void TfrmCargaCadastrar::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    TAguarde aguarde(*this);
    // The code deleted is that of the load on screen, and the history is passed along.
    TCarga::Excluir(vgCarga->Codigo, *vgHistorico);
}

void TfrmCargaCadastrar::Exportar()
{
    // Only a view-only load with orders is exported. The first row is made current, and the
    // proxy's rows are written as shown.
    if (!emVisualizacao() || cdsSaidas->rowCount() == 0)
        return;
    dbgSaidas->setCurrentIndex(cdsSaidas->index(0, 0));
    ExportarPlanilha(*cdsSaidas, Arquivos(), Mensagens());
}

TDadosRelatorio TfrmCargaCadastrar::DadosDoManifesto()
{
    RowSet clientes = grdClientes->Modelo()->rowSet();
    // Only the ticked customers go into the manifest. The loop runs backwards so that removing a
    // row does not shift rows not yet visited.
    for (int i = clientes.QuantidadeLinhas() - 1; i >= 0; --i) {
        if (clientes.Inteiro(i, Ativo) != 1)
            clientes.RemoverLinha(i);
    }
    // The truck unloads from the back: the route's last stop is the first listed.
    clientes.Ordenar(QStringLiteral("OrdemRota"));
    // For example, stops 1, 2 and 3 sorted by OrdemRota become 3, 2, 1 once the rows are reversed.
    std::reverse(clientes.Linhas().begin(), clientes.Linhas().end());
    RowSet saidas = grdSaidas->Modelo()->rowSet();
    saidas.Ordenar(QStringLiteral("cdSaida"));
    // The report reads three named datasets: the load's record, the customers in unloading order,
    // and the orders sorted by code.
    return {{QStringLiteral("dscCargaCarga"), vgCarga->RegistroManifesto()},
            {QStringLiteral("dscCargaClientes"), std::move(clientes)},
            {QStringLiteral("dscCargaSaidas"), std::move(saidas)}};
}

void TfrmCargaCadastrar::Imprimir()
{
    // The manifest is printed only for a view-only load and opens in preview.
    if (!emVisualizacao())
        return;
    ExecutarRelatorio(QStringLiteral("Carga"), DadosDoManifesto(), TDestinoRelatorio::Visualizacao);
}
