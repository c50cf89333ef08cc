#include "outbound/frmsaidaintegrarerp.h"

#include "data/condicaofiltro.h"
#include "log/errovexo.h"
#include "outbound/saida.h"
#include "outbound/saidatipo.h"
#include "stock/enderecosetor.h"
#include "transport/cliente.h"
#include "transport/frmclientepesquisar.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/textos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The row colours for statuses 4, 5 and 6, shared by DefinirCorLinha and the footer legend.
const QColor TfrmSaidaIntegrarERP::CorEmExpedicao(255, 202, 149);
const QColor TfrmSaidaIntegrarERP::CorFinalizado(174, 255, 174);
const QColor TfrmSaidaIntegrarERP::CorCancelado(254, 129, 122);

namespace {

// Added as item 0 of both the type and the sector lists, before the rows read from the database.
const QString Todos = QStringLiteral("Todos");

// The grid's columns in order; the status is kept hidden for the colours and the filter, and
// the tick column (Ativo) is the window's own.
const QList<TColunaGrade> Colunas = {
    {"Ativo", "."},
    {"cdSaida", "Código"},
    {"dtSaida", "Data", "dd/mm/yy"},
    {"qtVolumes", "Volumes", "#,##0"},
    {"nmSaidaTipo", "Tipo"},
    {"cdRota", "Rota"},
    {"cdCliente", "Cód. Cliente"},
    {"nmCliente", "Cliente"},
    {"cdSaidaStatus", "Status", "", false},
};

// The footer after a release: "1 pedido liberado para o ERP.", "3 pedidos liberados para o ERP.".
QString TextoLiberados(int liberadas)
{
    // Only exactly one takes the singular. Any other count, zero included, goes through the
    // default locale: 0 gives "0 pedidos liberados para o ERP.", and 1234 under a Brazilian locale
    // gives "1.234 pedidos liberados para o ERP.".
    if (liberadas == 1)
        return QStringLiteral("1 pedido liberado para o ERP.");
    return QLocale().toString(liberadas) + QStringLiteral(" pedidos liberados para o ERP.");
}

} // namespace

TfrmSaidaIntegrarERP::TfrmSaidaIntegrarERP(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Integrar Saída com ERP"));

    // Each filter edit is parented to the window and named, so Qt deletes it with the window and
    // it can be found by name.
    auto campo = [this](const QString &nome) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        return edit;
    };
    edtCodigoSaida = campo(QStringLiteral("edtCodigoSaida"));
    edtDataSaida = campo(QStringLiteral("edtDataSaida"));
    // Only digits are typed. Pesquisar strips everything else, so an empty mask (just "__/__/__")
    // means "any date".
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDataSaida->setMaximumWidth(90);
    edtDocumento = campo(QStringLiteral("edtDocumento"));
    edtCodigoCliente = campo(QStringLiteral("edtCodigoCliente"));
    edtCodigoCliente->setMaximumWidth(90);
    btnPesquisarCliente = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarCliente->setFixedWidth(30);
    edtCliente = campo(QStringLiteral("edtCliente"));
    // Display only. Only CarregarCliente writes it, and an empty name marks the code as not read
    // yet.
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    edtRota = campo(QStringLiteral("edtRota"));
    edtLacre = campo(QStringLiteral("edtLacre"));
    edtCaixa = campo(QStringLiteral("edtCaixa"));
    cbbTipo = new QComboBox(this);
    cbbSetor = new QComboBox(this);
    cbbSetor->setMinimumWidth(160);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));

    // Any edit of the code makes the customer stale: LiberarObjetos resets vgCliente and the name
    // is cleared. The flag skips this while CarregarCliente writes back the code it just read.
    Conectar(edtCodigoCliente, &QLineEdit::textChanged, [this] {
        if (vlCarregandoCliente)
            return;
        LiberarObjetos();
        edtCliente->clear();
    });
    // Back in the field before the read ran (a search refused the code and put the focus
    // there), the field was not left; a customer already read is not read again.
    AoSairDoCampo(edtCodigoCliente, [this] {
        if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
            CarregarCliente(edtCodigoCliente->text());
    });
    Conectar(btnPesquisarCliente, &QPushButton::clicked, &TfrmSaidaIntegrarERP::btnPesquisarClienteClick);
    // The toolbar's search (F5), also within reach beside the filters.
    Conectar(btnPesquisar, &QPushButton::clicked, &TfrmSaidaIntegrarERP::Pesquisar);

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(10);
    filtros->setVerticalSpacing(2);
    CampoRotulado(filtros, 0, 0, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    CampoRotulado(filtros, 0, 1, QStringLiteral("Dt. Saída"), edtDataSaida);
    CampoRotulado(filtros, 0, 2, QStringLiteral("Nº Documento"), edtDocumento);
    CampoRotulado(filtros, 0, 3, QStringLiteral("Cód. Cliente"), edtCodigoCliente);
    filtros->addWidget(btnPesquisarCliente, 1, 4);
    CampoRotulado(filtros, 0, 5, QStringLiteral("Cliente"), edtCliente, 3);
    CampoRotulado(filtros, 2, 0, QStringLiteral("Cód. Rota"), edtRota);
    CampoRotulado(filtros, 2, 1, QStringLiteral("Nº Lacre"), edtLacre);
    CampoRotulado(filtros, 2, 2, QStringLiteral("Nº Caixa"), edtCaixa);
    CampoRotulado(filtros, 2, 3, QStringLiteral("Tipo"), cbbTipo, 2);
    CampoRotulado(filtros, 2, 5, QStringLiteral("Setor"), cbbSetor);
    filtros->addWidget(btnPesquisar, 3, 6);
    // The spare column takes all extra width, so the filters stay packed to the left.
    filtros->setColumnStretch(7, 1);

    grpSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    grdSaidas = new TGradeLista(grpSaidas);
    dbgSaidas = grdSaidas->Visao();
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    cdsSaidas = grdSaidas->Proxy();
    // Rows are identified by cdSaida. The "Ativo" column holds the ticks that SalvarRegistro reads
    // back as 1.
    grdSaidas->DefinirChave(QStringLiteral("cdSaida"));
    grdSaidas->DefinirColunasMarcacao({QStringLiteral("Ativo")});
    grdSaidas->DefinirColunaElastica(QStringLiteral("nmCliente"));
    // Any other status returns an invalid QColor, which leaves the grid's normal background.
    grdSaidas->DefinirCorLinha([](const RowSet &linhas, int linha) {
        switch (linhas.Inteiro(linha, QStringLiteral("cdSaidaStatus"))) {
        case 4: return CorEmExpedicao;
        case 5: return CorFinalizado;
        case 6: return CorCancelado;
        default: return QColor();
        }
    });
    // The search finds orders of every status; only those in expedition, finished or
    // cancelled can be released again.
    grdSaidas->DefinirFiltro(CondicaoFiltro::Em(QStringLiteral("cdSaidaStatus"), {4, 5, 6}));
    auto *grade = new QVBoxLayout(grpSaidas);
    grade->addWidget(grdSaidas);

    chkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    Conectar(chkTodos, &QCheckBox::clicked, &TfrmSaidaIntegrarERP::chkTodosClick);
    lblTotalRegistros = new QLabel(this);
    QFont negrito = lblTotalRegistros->font();
    negrito.setBold(true);
    lblTotalRegistros->setFont(negrito);
    // The grid recomputes this label from the rows it currently holds. For example, 12 rows after
    // the status filter gives "Total Registros: 12" in bold.
    grdSaidas->AdicionarTotal(lblTotalRegistros, [](const TProxyRowSet &linhas) {
        return QStringLiteral("Total Registros: ") + QLocale().toString(linhas.rowCount());
    });
    lblLiberados = new QLabel(this);
    lblLiberados->setObjectName(QStringLiteral("lblLiberados"));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(chkTodos);
    rodape->addSpacing(20);
    rodape->addWidget(lblTotalRegistros);
    rodape->addSpacing(20);
    rodape->addWidget(lblLiberados);
    rodape->addStretch();
    rodape->addWidget(grdSaidas->Legenda({{CorEmExpedicao, QStringLiteral("Em Expedição")},
                                          {CorFinalizado, QStringLiteral("Finalizado")},
                                          {CorCancelado, QStringLiteral("Cancelado")}},
                                         Qt::Horizontal, this));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(grpSaidas, 1);
    geral->addLayout(rodape);
    resize(940, 560);
    OcuparAreaDeTrabalho();
}

TfrmSaidaIntegrarERP::~TfrmSaidaIntegrarERP() = default;

// The lists are sorted by name for display only: Pesquisar finds the chosen entry by name, not by
// index. The date starts as today, in the same dd/MM/yy form the input mask expects.
void TfrmSaidaIntegrarERP::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = CodigoFuncao;
    cdsTipos = TSaidaTipo::ListarTipos();
    cdsTipos.Ordenar(QStringLiteral("nmSaidaTipo"));
    cbbTipo->addItem(Todos);
    for (int i = 0; i < cdsTipos.QuantidadeLinhas(); ++i)
        cbbTipo->addItem(cdsTipos.Texto(i, QStringLiteral("nmSaidaTipo")));
    cdsSetores = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
    cdsSetores.Ordenar(QStringLiteral("nmEnderecoSetor"));
    cbbSetor->addItem(Todos);
    for (int i = 0; i < cdsSetores.QuantidadeLinhas(); ++i)
        cbbSetor->addItem(cdsSetores.Texto(i, QStringLiteral("nmEnderecoSetor")));
    edtDataSaida->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
}

void TfrmSaidaIntegrarERP::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // Only save and search are offered as shortcuts in this window.
    DefinirAtalhos({aSalvar, aPesquisar});
}

void TfrmSaidaIntegrarERP::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgCliente.reset();
}

// A code that is not a whole number, for example "12a", puts the focus back in the code field
// before GerarErro reports it.
void TfrmSaidaIntegrarERP::CarregarCliente(const QString &codigo)
{
    bool numero = false;
    const int cdCliente = codigo.trimmed().toInt(&numero);
    if (!numero) {
        edtCodigoCliente->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    vgCliente.reset();
    vgCliente = TCliente::PegarCliente(cdCliente);
    // The code is written back as read, for example " 007" becomes "7". The flag stops that edit
    // from clearing the customer and name just loaded.
    vlCarregandoCliente = true;
    edtCodigoCliente->setText(QString::number(vgCliente->Codigo));
    vlCarregandoCliente = false;
    edtCliente->setText(vgCliente->Nome);
}

void TfrmSaidaIntegrarERP::btnPesquisarClienteClick()
{
    // A modal search; on acceptance the chosen cdCliente goes through the same read as a typed
    // code.
    TfrmClientePesquisar pesquisa(this);
    if (pesquisa.exec() == QDialog::Accepted)
        CarregarCliente(pesquisa.ValorSelecionado(QStringLiteral("cdCliente")).toString());
}

void TfrmSaidaIntegrarERP::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    chkTodos->setChecked(false);
    QString data;
    // Only the digits decide whether a date is given. With a date, lines below use it as both the
    // start and the end of the range, so the search covers that single day.
    if (!SomenteNumeros(edtDataSaida->text()).isEmpty())
        data = ConverterDataEdit(edtDataSaida, QStringLiteral("Data de Saída")).toString(QStringLiteral("dd/MM/yy"));
    TSaida::Filtro filtro;
    // The order code is matched as a pattern: "%" and "_" may stand for digits.
    filtro.codigo = LerCampoNumerico(edtCodigoSaida, QStringLiteral("Código da Saída"), QStringLiteral("%_"));
    filtro.dataInicial = filtro.dataFinal = data;
    filtro.documento = edtDocumento->text().trimmed();
    filtro.caixa = LerCampoNumerico(edtCaixa, QStringLiteral("Número da Caixa"));
    filtro.lacre = edtLacre->text().trimmed();
    // One route code is used as both bounds of the route range.
    filtro.rotaInicial = filtro.rotaFinal = LerCampoNumerico(edtRota, QStringLiteral("Código da Rota"));
    // "Todos" names no row: no filter.
    const int tipo = cdsTipos.Localizar(QStringLiteral("nmSaidaTipo"), cbbTipo->currentText());
    if (tipo >= 0)
        filtro.tipo = cdsTipos.Texto(tipo, QStringLiteral("cdSaidaTipo"));
    const int setor = cdsSetores.Localizar(QStringLiteral("nmEnderecoSetor"), cbbSetor->currentText());
    if (setor >= 0)
        filtro.setor = cdsSetores.Texto(setor, QStringLiteral("cdEnderecoSetor"));
    // A code typed but never left, for example when the search is run from the keyboard, is read
    // here. A bad code is then reported before any query runs.
    if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
        CarregarCliente(edtCodigoCliente->text());
    filtro.cliente = edtCodigoCliente->text().trimmed();
    // Fully cancelled orders too: their release may have failed after the cancellation.
    filtro.incluirCanceladas = true;
    {
        // The wait indicator lives only for this block, covering the query and the grid load.
        TAguarde aguarde(*this);
        grdSaidas->Carregar(LinhasDaGrade(TSaida::Pesquisar(filtro), Colunas));
    }
}

void TfrmSaidaIntegrarERP::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    // The ticked orders among those shown, in the grid's order.
    QList<qint64> marcadas;
    for (int i = 0; i < cdsSaidas->rowCount(); ++i) {
        if (cdsSaidas->Valor(i, QStringLiteral("Ativo")).toInt() == 1)
            marcadas.append(cdsSaidas->Valor(i, QStringLiteral("cdSaida")).toLongLong());
    }
    QString falha;
    int liberadas = 0;
    // With nothing ticked, no release runs and the footer shows "0 pedidos liberados para o ERP.".
    if (!marcadas.isEmpty()) {
        TAguarde aguarde(*this);
        // Each order is released on its own. A failure is caught, and the loop goes on to the next
        // one.
        for (const qint64 saida : marcadas) {
            try {
                TSaida::IntegrarComERP(saida);
                ++liberadas;
            } catch (const ErroVexo &erro) {
                // Each failure overwrites the previous text, so only the last failing order's
                // message is kept.
                falha = erro.Mensagem();
            } catch (const std::exception &erro) {
                falha = QString::fromLocal8Bit(erro.what());
            }
        }
    }
    // The orders whose release went through, also when others failed.
    lblLiberados->setText(TextoLiberados(liberadas));
    // The list shows what the database holds now, whatever happened; the selection goes.
    Pesquisar();
    if (falha.isEmpty())
        return;
    // The message depends on how many orders were ticked: more than one gives the general message,
    // raised before the one carrying the last failure's text.
    if (marcadas.size() != 1)
        GerarErro(QStringLiteral("Alguns pedidos não puderam ser integrados!"));
    GerarErro(QStringLiteral("Erro ao tentar Integrar a Saída selecionada com o ERP.\rMensagem: ") + falha);
}

void TfrmSaidaIntegrarERP::chkTodosClick(bool marcado)
{
    // With an empty grid the box changes nothing. Otherwise every row's tick column is set to the
    // box's state.
    if (cdsSaidas->rowCount() > 0)
        grdSaidas->MarcarTodas(QStringLiteral("Ativo"), marcado);
}
