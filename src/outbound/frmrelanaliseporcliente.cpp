/*
 * Runs the on-screen search for the order analysis by customer and hands its rows to export and
 * print. The constructor builds the filters (a date range, a route range, type, status and sector
 * lists, customer, order) and the result grid. It also wires every filter change to
 * fecharResultado, so an old result never outlives a change of filter. inicializar fills the lists
 * and today's dates. Pesquisar turns the filters into a TSaida::FiltroAnalise, loads the rows and
 * enables export and print. vgResultado keeps the rows as the search returned them for Imprimir,
 * while Exportar reads the grid's proxy.
 */
#include "outbound/frmrelanaliseporcliente.h"

#include "outbound/frmqrpanaliseporcliente.h"
#include "outbound/saida.h"
#include "outbound/saidastatus.h"
#include "outbound/saidatipo.h"
#include "stock/enderecosetor.h"
#include "transport/cliente.h"
#include "transport/frmclientepesquisar.h"
#include "transport/frmrotapesquisar.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/listacodigos.h"
#include "ui/maiusculas.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// The route's name and the box type stay in the rows for the report.
const QList<TColunaGrade> Colunas = {
    {"CdCliente", "Cód.Cliente"},
    {"NmCliente", "Cliente"},
    {"CdSaida", "Cód.Saída"},
    {"DtSaida", "Dt.Saída", "dd/mm/yyyy"},
    {"NmSaidaTipo", "Tipo Saída"},
    {"NmSaidaStatus", "Status"},
    {"CdCarga", "Carga"},
    {"CdRota", "Rota"},
    {"CdVolume", "Volume"},
    {"NrVolume", "Nr.Volume"},
    {"NmVolumeStatus", "Vol.Status"},
    {"NmRota", "", "", false},
    {"NmCaixaTipo", "", "", false},
};

// Shortens the reads of one text column for the list-filling lambdas.
QString texto(const RowSet &linhas, int linha, const char *coluna)
{
    return linhas.Texto(linha, QString::fromLatin1(coluna));
}

// The code of the chosen item as the search takes it: blank for "Todos".
QString codigoDaLista(const QComboBox *lista)
{
    // Any code of 0 or below gives blank. A chosen code of 12 gives "12".
    const qint64 codigo = CodigoEscolhido(lista);
    return codigo > 0 ? QString::number(codigo) : QString();
}

QPushButton *botaoPesquisa(QWidget *pai, const QString &nome)
{
    // A fixed 30-pixel "..." button placed beside the field it fills.
    auto *botao = new QPushButton(QStringLiteral("..."), pai);
    botao->setObjectName(nome);
    botao->setFixedWidth(30);
    return botao;
}

} // namespace

TFrmRelAnalisePorCliente::TFrmRelAnalisePorCliente(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatórios - Análise de Saidas por Cliente"));

    // A width of 0 or less sets no maximum, which lets the customer name field grow.
    auto campo = [this](const QString &nome, int largura) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (largura > 0)
            edit->setMaximumWidth(largura);
        return edit;
    };
    auto lista = [this](const QString &nome) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(nome);
        combo->setMinimumWidth(150);
        return combo;
    };
    edtDataInicial = campo(QStringLiteral("edtDataInicial"), 100);
    edtDataFinal = campo(QStringLiteral("edtDataFinal"), 100);
    for (QLineEdit *data : {edtDataInicial, edtDataFinal}) {
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        // The minimum width is measured on one digit more than the mask, plus 12 pixels, so the
        // full date shows with room to spare.
        data->setMinimumWidth(data->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    }
    EdtRotaInicial = campo(QStringLiteral("EdtRotaInicial"), 80);
    EdtRotaFinal = campo(QStringLiteral("EdtRotaFinal"), 80);
    btnPesquisarRotaInicial = botaoPesquisa(this, QStringLiteral("btnPesquisarRotaInicial"));
    btnPesquisarRotaFinal = botaoPesquisa(this, QStringLiteral("btnPesquisarRotaFinal"));
    cbbTipo = lista(QStringLiteral("cbbTipo"));
    cbbStatus = lista(QStringLiteral("cbbStatus"));
    cbbSetor = lista(QStringLiteral("cbbSetor"));
    edtCdCliente = campo(QStringLiteral("edtCdCliente"), 90);
    btnPesquisarCliente = botaoPesquisa(this, QStringLiteral("btnPesquisarCliente"));
    // The name is only ever filled by code, from the customer lookup, so it takes no focus and
    // cannot be typed into.
    edtCliente = campo(QStringLiteral("edtCliente"), 0);
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    edtCliente->setMinimumWidth(360);
    DigitarEmMaiusculas(edtCliente);
    edtSaida = campo(QStringLiteral("edtSaida"), 110);
    // Checked by default. Its state goes to the print as it stands, whatever the control's name
    // suggests.
    ChkSintetico = new QCheckBox(QStringLiteral("Gerar Relatório Analítico"), this);
    ChkSintetico->setObjectName(QStringLiteral("ChkSintetico"));
    ChkSintetico->setChecked(true);

    // Two ranges in their groups, "De" and "A" side by side.
    auto faixa = [this](const QString &titulo, const QList<QPair<QString, QList<QWidget *>>> &partes) {
        auto *grupo = new QGroupBox(titulo, this);
        auto *linha = new QHBoxLayout(grupo);
        for (const auto &[rotulo, controles] : partes) {
            auto *legenda = new QLabel(rotulo, grupo);
            legenda->setBuddy(controles.first());
            linha->addWidget(legenda);
            for (QWidget *controle : controles)
                linha->addWidget(controle);
            linha->addSpacing(6);
        }
        return grupo;
    };
    QGroupBox *periodo = faixa(QStringLiteral("> Periodo <"),
                               {{QStringLiteral("De"), {edtDataInicial}}, {QStringLiteral("A"), {edtDataFinal}}});
    QGroupBox *rotas =
        faixa(QStringLiteral("> Rotas <"), {{QStringLiteral("De"), {EdtRotaInicial, btnPesquisarRotaInicial}},
                                            {QStringLiteral("A"), {EdtRotaFinal, btnPesquisarRotaFinal}}});

    // The ranges and the lists on the first row; the customer, the order and the report option
    // on the second.
    auto *listas = new QGridLayout;
    listas->setHorizontalSpacing(8);
    listas->setVerticalSpacing(2);
    CampoRotulado(listas, 0, 0, QStringLiteral("Tipo"), cbbTipo);
    CampoRotulado(listas, 0, 1, QStringLiteral("Status"), cbbStatus);
    CampoRotulado(listas, 0, 2, QStringLiteral("Setor"), cbbSetor);
    auto *primeira = new QHBoxLayout;
    primeira->addWidget(periodo);
    primeira->addWidget(rotas);
    primeira->addLayout(listas);
    primeira->addStretch(1);
    auto *segunda = new QGridLayout;
    segunda->setHorizontalSpacing(8);
    segunda->setVerticalSpacing(2);
    CampoRotulado(segunda, 0, 0, QStringLiteral("Cód. Cliente"), edtCdCliente);
    // The button is placed in column 1, on row 1 of the grid, between the customer code in column
    // 0 and the name in column 2.
    segunda->addWidget(btnPesquisarCliente, 1, 1);
    CampoRotulado(segunda, 0, 2, QStringLiteral("Cliente"), edtCliente);
    CampoRotulado(segunda, 0, 3, QStringLiteral("Saída"), edtSaida);
    segunda->addWidget(ChkSintetico, 1, 4);
    // The empty column 5 takes all spare width, so the fields keep their sizes on the left.
    segunda->setColumnStretch(5, 1);

    grdAnalise = new TGradeLista(this);
    grdAnalise->setObjectName(QStringLiteral("grdAnalise"));
    // CdVolume is the key because the grid shows one line per volume.
    grdAnalise->DefinirChave(QStringLiteral("CdVolume"));
    grdAnalise->DefinirColunaElastica(QStringLiteral("NmCliente"));
    dbgAnalise = grdAnalise->Visao();
    dbgAnalise->setObjectName(QStringLiteral("dbgAnalise"));
    // The proxy holds the grid's rows as shown, and Exportar reads from it.
    cdsAnalise = grdAnalise->Proxy();

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(primeira);
    geral->addLayout(segunda);
    geral->addWidget(grdAnalise, 1);
    resize(1000, 560);
    OcuparAreaDeTrabalho();

    // Any change of filter empties the grid and drops back to search only, so the export and print
    // of a stale result are never offered.
    for (QLineEdit *filtro : {edtDataInicial, edtDataFinal, EdtRotaInicial, EdtRotaFinal, edtSaida})
        Conectar(filtro, &QLineEdit::textChanged, [this] { fecharResultado(); });
    for (QComboBox *filtro : {cbbTipo, cbbStatus, cbbSetor})
        Conectar(filtro, &QComboBox::currentIndexChanged, [this] { fecharResultado(); });
    // The name goes with the code it was read for; leaving the field reads it again.
    Conectar(edtCdCliente, &QLineEdit::textChanged, [this] {
        edtCliente->clear();
        fecharResultado();
    });
    // The name is read when the code field is left, not on each keystroke.
    AoSairDoCampo(edtCdCliente, [this] { edtCdClienteExit(); });
    // The lookup sets the code first, which clears the name through the handler above; the name is
    // then set after it.
    Conectar(btnPesquisarCliente, &QPushButton::clicked, &TFrmRelAnalisePorCliente::btnPesquisarClienteClick);
    Conectar(btnPesquisarRotaInicial, &QPushButton::clicked, [this] { pesquisarRota(EdtRotaInicial); });
    Conectar(btnPesquisarRotaFinal, &QPushButton::clicked, [this] { pesquisarRota(EdtRotaFinal); });
}

TFrmRelAnalisePorCliente::~TFrmRelAnalisePorCliente() = default;

void TFrmRelAnalisePorCliente::inicializar()
{
    TfrmPadrao::inicializar();
    RowSet tipos = TSaidaTipo::ListarTipos();
    tipos.Ordenar(QStringLiteral("nmSaidaTipo"));
    PreencherListaCodigos(
        cbbTipo, tipos, QStringLiteral("cdSaidaTipo"),
        [](const RowSet &l, int i) { return texto(l, i, "nmSaidaTipo"); }, QStringLiteral("Todos"));
    RowSet status = TSaidaStatus::Listar();
    status.Ordenar(QStringLiteral("cdSaidaStatus"));
    PreencherListaCodigos(
        cbbStatus, status, QStringLiteral("cdSaidaStatus"),
        [](const RowSet &l, int i) { return texto(l, i, "nmSaidaStatus"); }, QStringLiteral("Todos"));
    RowSet setores = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
    setores.Ordenar(QStringLiteral("nmEnderecoSetor"));
    PreencherListaCodigos(
        cbbSetor, setores, QStringLiteral("cdEnderecoSetor"),
        [](const RowSet &l, int i) { return texto(l, i, "nmEnderecoSetor"); }, QStringLiteral("Todos"));
    // The text format matches the date mask. Setting both fields fires their change handlers,
    // which already close the result.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    // Called explicitly as well, so the grid shows its columns even when nothing was changed.
    fecharResultado();
}

void TFrmRelAnalisePorCliente::Limpar()
{
    TfrmPadrao::Limpar();
    fecharResultado();
}

void TFrmRelAnalisePorCliente::fecharResultado()
{
    // The stored rows are emptied along with the grid, so Imprimir never prints rows that are no
    // longer shown.
    vgResultado = RowSet();
    // An empty load still lays out the columns, so the headers show before any search.
    grdAnalise->Carregar(LinhasDaGrade(RowSet(), Colunas));
    // Called after every load of the grid.
    larguraPrimeiraColuna();
    DefinirAtalhos({aPesquisar});
}

void TFrmRelAnalisePorCliente::larguraPrimeiraColuna()
{
    // 65 pixels, or its title's width when that is more: nothing of the grid is cut.
    dbgAnalise->setColumnWidth(0, qMax(65, dbgAnalise->columnWidth(0)));
}

void TFrmRelAnalisePorCliente::edtCdClienteExit()
{
    const QString codigo = edtCdCliente->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = false;
    const int cdCliente = codigo.toInt(&numero);
    // Text that is not a number, such as "12a", looks up code 0. The name is shown in upper case,
    // as the lookup does.
    edtCliente->setText(TCliente::GetNome(numero ? cdCliente : 0).toUpper());
}

void TFrmRelAnalisePorCliente::btnPesquisarClienteClick()
{
    TfrmClientePesquisar pesquisa(this);
    // A cancelled lookup leaves both fields as they were.
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    edtCdCliente->setText(pesquisa.ValorSelecionado(QStringLiteral("cdCliente")).toString());
    edtCliente->setText(pesquisa.ValorSelecionado(QStringLiteral("nmCliente")).toString().toUpper());
}

void TFrmRelAnalisePorCliente::pesquisarRota(QLineEdit *campo)
{
    TfrmRotaPesquisar pesquisa(this);
    // Setting the text fires the route field's change handler, which closes the result.
    if (pesquisa.exec() == QDialog::Accepted)
        campo->setText(pesquisa.ValorSelecionado(QStringLiteral("cdRota")).toString());
}

void TFrmRelAnalisePorCliente::Pesquisar()
{
    // Both dates are needed: a field left without a date is refused by its name, with the focus
    // back in it.
    TSaida::FiltroAnalise filtro;
    filtro.dataInicial =
        ConverterDataEdit(edtDataInicial, QStringLiteral("Data Inicial")).toString(QStringLiteral("dd/MM/yy"));
    filtro.dataFinal =
        ConverterDataEdit(edtDataFinal, QStringLiteral("Data Final")).toString(QStringLiteral("dd/MM/yy"));
    // Route texts go as typed, while the customer code is trimmed. The dates are sent with
    // two-digit years, "dd/MM/yy".
    filtro.rotaInicial = EdtRotaInicial->text();
    filtro.rotaFinal = EdtRotaFinal->text();
    filtro.tipo = codigoDaLista(cbbTipo);
    filtro.status = codigoDaLista(cbbStatus);
    filtro.setor = codigoDaLista(cbbSetor);
    filtro.cliente = edtCdCliente->text().trimmed();
    // Closed before the search, so when the search returns no rows the grid is left empty.
    fecharResultado();
    RowSet linhas;
    {
        // The wait indicator lasts only for the query; its scope ends before any message.
        TAguarde aguarde(*this);
        linhas = TSaida::RelAnalisePorCliente(filtro);
    }
    if (linhas.Vazio())
        GerarErro(QStringLiteral("Não encontramos dados da pesquisa!!!"));
    // The rows are copied into vgResultado before they are moved into the grid, so Imprimir keeps
    // its own set.
    vgResultado = linhas;
    grdAnalise->Carregar(LinhasDaGrade(std::move(linhas), Colunas));
    larguraPrimeiraColuna();
    DefinirAtalhos({aPesquisar, aExportar, aImprimir});
}

void TFrmRelAnalisePorCliente::Exportar()
{
    // With no rows in the proxy nothing is exported and no message is shown.
    if (cdsAnalise->rowCount() > 0)
        ExportarPlanilha(*cdsAnalise, Arquivos(), Mensagens());
}

void TFrmRelAnalisePorCliente::Imprimir()
{
    // The report window is owned here and destroyed when Imprimir returns.
    const std::unique_ptr<TFrmQrpAnalisePorCliente> relatorio = Fabrica().Criar<TFrmQrpAnalisePorCliente>(this);
    // Prints vgResultado, the rows as the search returned them, not the grid's proxy, together
    // with the checkbox state.
    ImprimirModelo(*relatorio, vgResultado, ChkSintetico->isChecked(),
                   QStringLiteral("Relatório - Análise de Saídas por Cliente."));
}
