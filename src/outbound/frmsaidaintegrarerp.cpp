#include "outbound/frmsaidaintegrarerp.h"

#include "data/rowsetmodel.h"
#include "log/errovexo.h"
#include "outbound/saida.h"
#include "outbound/saidatipo.h"
#include "stock/enderecosetor.h"
#include "transport/cliente.h"
#include "transport/frmclientepesquisar.h"
#include "ui/converteredit.h"
#include "ui/delegatecheck.h"
#include "ui/gradelista.h"
#include "ui/ordenarcoluna.h"
#include "util/textos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

const QColor TfrmSaidaIntegrarERP::CorEmExpedicao(255, 202, 149);
const QColor TfrmSaidaIntegrarERP::CorFinalizado(174, 255, 174);
const QColor TfrmSaidaIntegrarERP::CorCancelado(254, 129, 122);

namespace {

const QString Todos = QStringLiteral("Todos");
const QString FiltroIntegraveis = QStringLiteral("(cdSaidaStatus in (4, 5, 6))");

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

} // namespace

TfrmSaidaIntegrarERP::TfrmSaidaIntegrarERP(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Integrar Saída com ERP"));

    auto campo = [this](const QString &nome) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        return edit;
    };
    edtCodigoSaida = campo(QStringLiteral("edtCodigoSaida"));
    edtDataSaida = campo(QStringLiteral("edtDataSaida"));
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDataSaida->setMaximumWidth(90);
    edtDocumento = campo(QStringLiteral("edtDocumento"));
    edtCodigoCliente = campo(QStringLiteral("edtCodigoCliente"));
    edtCodigoCliente->setMaximumWidth(90);
    btnPesquisarCliente = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarCliente->setFixedWidth(30);
    edtCliente = campo(QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    edtRota = campo(QStringLiteral("edtRota"));
    edtLacre = campo(QStringLiteral("edtLacre"));
    edtCaixa = campo(QStringLiteral("edtCaixa"));
    cbbTipo = new QComboBox(this);
    cbbSetor = new QComboBox(this);
    cbbSetor->setMinimumWidth(160);

    Conectar(edtCodigoCliente, &QLineEdit::textChanged, [this] {
        if (vlCarregandoCliente)
            return;
        LiberarObjetos();
        edtCliente->clear();
    });
    edtCodigoCliente->installEventFilter(this);
    Conectar(btnPesquisarCliente, &QPushButton::clicked, &TfrmSaidaIntegrarERP::btnPesquisarClienteClick);

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(10);
    filtros->setVerticalSpacing(2);
    auto rotulo = [this, filtros](int linha, int coluna, const QString &texto, QWidget *controle, int largura = 1) {
        auto *r = new QLabel(texto, this);
        r->setBuddy(controle);
        filtros->addWidget(r, linha, coluna, 1, largura);
        filtros->addWidget(controle, linha + 1, coluna, 1, largura);
    };
    rotulo(0, 0, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    rotulo(0, 1, QStringLiteral("Dt. Saída"), edtDataSaida);
    rotulo(0, 2, QStringLiteral("Nº Documento"), edtDocumento);
    rotulo(0, 3, QStringLiteral("Cód. Cliente"), edtCodigoCliente);
    filtros->addWidget(btnPesquisarCliente, 1, 4);
    rotulo(0, 5, QStringLiteral("Cliente"), edtCliente, 3);
    rotulo(2, 0, QStringLiteral("Cód. Rota"), edtRota);
    rotulo(2, 1, QStringLiteral("Nº Lacre"), edtLacre);
    rotulo(2, 2, QStringLiteral("Nº Caixa"), edtCaixa);
    rotulo(2, 3, QStringLiteral("Tipo"), cbbTipo, 2);
    rotulo(2, 5, QStringLiteral("Setor"), cbbSetor);
    filtros->setColumnStretch(7, 1);

    grpSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    dbgSaidas = new QTableView(grpSaidas);
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    cdsSaidas = new RowSetModel(this);
    cdsSaidas->DefinirCorLinha([](const RowSet &linhas, int linha) {
        switch (linhas.Inteiro(linha, QStringLiteral("cdSaidaStatus"))) {
        case 4: return CorEmExpedicao;
        case 5: return CorFinalizado;
        case 6: return CorCancelado;
        default: return QColor();
        }
    });
    PrepararGradeLista(dbgSaidas, cdsSaidas);
    dbgSaidas->setItemDelegateForColumn(0, new TDelegateCheck(dbgSaidas));
    dbgSaidas->installEventFilter(this);
    Conectar(dbgSaidas, &QTableView::clicked, &TfrmSaidaIntegrarERP::dbgSaidasCellClick);
    Conectar(dbgSaidas->horizontalHeader(), &QHeaderView::sectionClicked, &TfrmSaidaIntegrarERP::dbgSaidasTitleClick);
    auto *grade = new QVBoxLayout(grpSaidas);
    grade->addWidget(dbgSaidas);

    chkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    Conectar(chkTodos, &QCheckBox::clicked, &TfrmSaidaIntegrarERP::chkTodosClick);
    lblTotalRegistros = new QLabel(QStringLiteral("Total Registros: 0"), this);
    QFont negrito = lblTotalRegistros->font();
    negrito.setBold(true);
    lblTotalRegistros->setFont(negrito);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(chkTodos);
    rodape->addSpacing(20);
    rodape->addWidget(lblTotalRegistros);
    rodape->addStretch();
    rodape->addWidget(ItemLegenda(CorEmExpedicao, QStringLiteral("Em Expedição"), this));
    rodape->addSpacing(10);
    rodape->addWidget(ItemLegenda(CorFinalizado, QStringLiteral("Finalizado"), this));
    rodape->addSpacing(10);
    rodape->addWidget(ItemLegenda(CorCancelado, QStringLiteral("Cancelado"), this));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(grpSaidas, 1);
    geral->addLayout(rodape);
    resize(940, 560);
}

TfrmSaidaIntegrarERP::~TfrmSaidaIntegrarERP() = default;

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
    DefinirAtalhos({aSalvar, aPesquisar});
}

void TfrmSaidaIntegrarERP::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgCliente.reset();
}

bool TfrmSaidaIntegrarERP::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving the customer code reads the customer, from the event loop once the focus has moved.
    if (objeto == edtCodigoCliente && evento->type() == QEvent::FocusOut && isVisible()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                Proteger([this] {
                    if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
                        CarregarCliente(edtCodigoCliente->text());
                });
            },
            Qt::QueuedConnection);
    }
    // The space bar ticks or unticks the current order.
    if (objeto == dbgSaidas && evento->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        InverterCheck(*cdsSaidas, dbgSaidas->currentIndex().row(), QStringLiteral("Ativo"));
        return true;
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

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
    vlCarregandoCliente = true;
    edtCodigoCliente->setText(QString::number(vgCliente->Codigo));
    vlCarregandoCliente = false;
    edtCliente->setText(vgCliente->Nome);
}

void TfrmSaidaIntegrarERP::btnPesquisarClienteClick()
{
    TfrmClientePesquisar pesquisa(this);
    if (pesquisa.exec() == QDialog::Accepted)
        CarregarCliente(pesquisa.ValorSelecionado(QStringLiteral("cdCliente")).toString());
}

void TfrmSaidaIntegrarERP::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    chkTodos->setChecked(false);
    QString data;
    if (!SomenteNumeros(edtDataSaida->text()).isEmpty())
        data = ConverterDataEdit(edtDataSaida, QStringLiteral("Data de Saída")).toString(QStringLiteral("dd/MM/yy"));
    TSaida::Filtro filtro;
    // The order code is matched as a pattern: "%" and "_" may stand for digits.
    filtro.codigo = LerCampoNumerico(edtCodigoSaida, QStringLiteral("Código da Saída"), QStringLiteral("%_"));
    filtro.dataInicial = filtro.dataFinal = data;
    filtro.documento = edtDocumento->text().trimmed();
    filtro.caixa = LerCampoNumerico(edtCaixa, QStringLiteral("Número da Caixa"));
    filtro.lacre = edtLacre->text().trimmed();
    filtro.rotaInicial = filtro.rotaFinal = LerCampoNumerico(edtRota, QStringLiteral("Código da Rota"));
    // "Todos" names no row: no filter.
    const int tipo = cdsTipos.Localizar(QStringLiteral("nmSaidaTipo"), cbbTipo->currentText());
    if (tipo >= 0)
        filtro.tipo = cdsTipos.Texto(tipo, QStringLiteral("cdSaidaTipo"));
    const int setor = cdsSetores.Localizar(QStringLiteral("nmEnderecoSetor"), cbbSetor->currentText());
    if (setor >= 0)
        filtro.setor = cdsSetores.Texto(setor, QStringLiteral("cdEnderecoSetor"));
    if (!edtCodigoCliente->text().trimmed().isEmpty() && edtCliente->text().isEmpty())
        CarregarCliente(edtCodigoCliente->text());
    filtro.cliente = edtCodigoCliente->text().trimmed();
    // Fully cancelled orders too: their release may have failed after the cancellation.
    filtro.incluirCanceladas = true;
    {
        TAguarde aguarde(*this);
        cdsSaidas->DefinirFiltro(QString());
        cdsSaidas->DefinirRowSet(LinhasDaGrade(TSaida::Pesquisar(filtro), Colunas));
        cdsSaidas->DefinirFiltro(FiltroIntegraveis);
    }
    dbgSaidas->horizontalHeader()->setSectionResizeMode(cdsSaidas->ColunaDoModelo(QStringLiteral("nmCliente")),
                                                        QHeaderView::Stretch);
    lblTotalRegistros->setText(QStringLiteral("Total Registros: ") + QLocale().toString(cdsSaidas->rowCount()));
}

void TfrmSaidaIntegrarERP::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    const QString anterior = cdsSaidas->Filtro();
    QList<qint64> marcadas;
    if (cdsSaidas->rowSet().QuantidadeColunas() > 0) {
        cdsSaidas->DefinirFiltro(QStringLiteral("(Ativo = 1)") + (anterior.isEmpty() ? QString() : QStringLiteral(" and ") + anterior));
        for (int i = 0; i < cdsSaidas->rowCount(); ++i)
            marcadas.append(cdsSaidas->Valor(i, QStringLiteral("cdSaida")).toLongLong());
    }
    QString falha;
    if (!marcadas.isEmpty()) {
        TAguarde aguarde(*this);
        for (const qint64 saida : marcadas) {
            try {
                TSaida::IntegrarComERP(saida);
            } catch (const ErroVexo &erro) {
                falha = erro.Mensagem();
            } catch (const std::exception &erro) {
                falha = QString::fromLocal8Bit(erro.what());
            }
        }
    }
    // The list shows what the database holds now, whatever happened; the selection goes.
    if (cdsSaidas->rowSet().QuantidadeColunas() > 0)
        cdsSaidas->DefinirFiltro(anterior);
    Pesquisar();
    if (falha.isEmpty())
        return;
    if (marcadas.size() != 1)
        GerarErro(QStringLiteral("Alguns pedidos não puderam ser integrados!"));
    GerarErro(QStringLiteral("Erro ao tentar Integrar a Saída selecionada com o ERP.\rMensagem: ") + falha);
}

void TfrmSaidaIntegrarERP::chkTodosClick(bool marcado)
{
    if (cdsSaidas->rowCount() == 0)
        return;
    RowSet &linhas = cdsSaidas->rowSet();
    for (int i = 0; i < cdsSaidas->rowCount(); ++i)
        linhas.DefinirValor(cdsSaidas->LinhaDoRowSet(i), QStringLiteral("Ativo"), marcado ? 1 : 0);
    Q_EMIT cdsSaidas->dataChanged(cdsSaidas->index(0, 0),
                                  cdsSaidas->index(cdsSaidas->rowCount() - 1, cdsSaidas->columnCount() - 1));
}

void TfrmSaidaIntegrarERP::dbgSaidasCellClick(const QModelIndex &indice)
{
    if (indice.isValid() && indice.column() == cdsSaidas->ColunaDoModelo(QStringLiteral("Ativo")))
        InverterCheck(*cdsSaidas, indice.row(), QStringLiteral("Ativo"));
}

void TfrmSaidaIntegrarERP::dbgSaidasTitleClick(int secao)
{
    const int coluna = cdsSaidas->ColunaDoRowSet(secao);
    if (coluna < 0 || cdsSaidas->rowSet().Coluna(coluna).nome == QLatin1String("Ativo"))
        return;
    OrdenarColuna(*cdsSaidas, cdsSaidas->rowSet().Coluna(coluna).nome);
}
