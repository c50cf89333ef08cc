/*
 * Builds the report window of box situation by route and customer: route code, customer code and a
 * date period above a grid. Typing a code clears the name read for it and empties the grid, and
 * leaving a non-blank code field fills its name from TRota or TCliente. Pesquisar converts the
 * dates, queries TCaixa::RelCaixaSitRotaCli, keeps the rows in vgResultado for printing and loads
 * them into the grid. fecharResultado puts the toolbar back to search alone, and a search with
 * rows adds export and print.
 */
#include "transport/frmrelatoriocaixassitrotacli.h"

#include "boxes/caixa.h"
#include "boxes/frmqrpcaixassitrotacli.h"
#include "transport/cliente.h"
#include "transport/frmclientepesquisar.h"
#include "transport/frmrotapesquisar.h"
#include "transport/rota.h"
#include "ui/botaocalendario.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/maiusculas.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"
#include "util/textos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Titles for the grid, keyed by the column names of the report rows; the exit date carries its
// display format.
const QList<TColunaGrade> Colunas = {
    {"CdRota", "Cód.Rota"},
    {"NmRota", "Rota"},
    {"CdCliente", "Cód.Cliente"},
    {"NmCliente", "Cliente"},
    {"DtSaida", "Dt.Saída", "dd/mm/yyyy hh:nn"},
    {"NmCaixaStatus", "Status"},
    {"QtdCxa", "Qtd.Caixas"},
    {"TCxa", "", "", false},
};

QPushButton *botaoPesquisa(QWidget *pai, const QString &nome)
{
    // A "..." button 30 pixels wide, owned by the window through its Qt parent.
    auto *botao = new QPushButton(QStringLiteral("..."), pai);
    botao->setObjectName(nome);
    botao->setFixedWidth(30);
    return botao;
}

// A code typed in a filter: 0 when blank or not a number.
int codigoDoCampo(const QLineEdit *campo)
{
    bool numero = false;
    // Surrounding spaces are dropped first: " 42 " gives 42, while "4a" or a blank field gives 0,
    // the report's value for no filter.
    const int codigo = campo->text().trimmed().toInt(&numero);
    return numero ? codigo : 0;
}

// A date field: open (invalid) without any digit, else its date or its error.
QDate dataDoCampo(QLineEdit *campo, const QString &nome)
{
    // Under the input mask an untouched field still holds its placeholders, so it counts as blank
    // by its digits; a partly typed date has digits and goes to conversion.
    return SomenteNumeros(campo->text()).isEmpty() ? QDate() : ConverterDataEdit(campo, nome);
}

} // namespace

TFrmRelatorioCaixasSitRotaCli::TFrmRelatorioCaixasSitRotaCli(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatórios - Caixas - Situação por Rota/Cliente"));

    // A width of 0 sets no maximum; read-only fields hold names filled by lookups, take no focus
    // and are at least 300 pixels wide.
    auto campo = [this](const QString &nome, int largura, bool leitura = false) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (largura > 0)
            edit->setMaximumWidth(largura);
        if (leitura) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setMinimumWidth(300);
        }
        return edit;
    };
    EdtCdRota = campo(QStringLiteral("EdtCdRota"), 80);
    EdtRota = campo(QStringLiteral("EdtRota"), 0, true);
    btnPesquisarCliente = botaoPesquisa(this, QStringLiteral("btnPesquisarCliente"));
    EdtCdCliente = campo(QStringLiteral("EdtCdCliente"), 90);
    edtCliente = campo(QStringLiteral("edtCliente"), 0, true);
    DigitarEmMaiusculas(edtCliente);
    BitBtn1 = botaoPesquisa(this, QStringLiteral("BitBtn1"));
    edtDataInicial = campo(QStringLiteral("edtDataInicial"), 110);
    edtDataFinal = campo(QStringLiteral("edtDataFinal"), 110);
    for (QLineEdit *data : {edtDataInicial, edtDataFinal}) {
        // Only digits can be typed; the minimum width comes from a sample one digit longer than a
        // date plus 12 pixels, so the whole date stays visible.
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        data->setMinimumWidth(data->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    }
    btnDataInicial = new TBotaoCalendario(edtDataInicial, this);
    btnDataFinal = new TBotaoCalendario(edtDataFinal, this);

    auto *filtros = new QGridLayout;
    filtros->setHorizontalSpacing(8);
    filtros->setVerticalSpacing(2);
    CampoRotulado(filtros, 0, 0, QStringLiteral("Cód.Rota"), EdtCdRota);
    filtros->addWidget(btnPesquisarCliente, 1, 1);
    CampoRotulado(filtros, 0, 2, QStringLiteral("Rota"), EdtRota);
    CampoRotulado(filtros, 2, 0, QStringLiteral("Cód. Cliente"), EdtCdCliente);
    filtros->addWidget(BitBtn1, 3, 1);
    CampoRotulado(filtros, 2, 2, QStringLiteral("Cliente"), edtCliente);

    auto *periodo = new QGroupBox(QStringLiteral("> Período <"), this);
    auto *datas = new QGridLayout(periodo);
    datas->setVerticalSpacing(2);
    CampoRotulado(datas, 0, 0, QStringLiteral("Data Inicial"), edtDataInicial);
    datas->addWidget(btnDataInicial, 1, 1);
    CampoRotulado(datas, 0, 2, QStringLiteral("Data Final"), edtDataFinal);
    datas->addWidget(btnDataFinal, 1, 3);

    auto *topo = new QHBoxLayout;
    topo->addLayout(filtros);
    topo->addSpacing(12);
    topo->addWidget(periodo, 0, Qt::AlignTop);
    topo->addStretch(1);

    GrdSitCaixa = new TGradeLista(this);
    GrdSitCaixa->setObjectName(QStringLiteral("GrdSitCaixa"));
    // NmCliente takes the spare width of the grid.
    GrdSitCaixa->DefinirColunaElastica(QStringLiteral("NmCliente"));
    dbgSitCaixa = GrdSitCaixa->Visao();
    dbgSitCaixa->setObjectName(QStringLiteral("dbgSitCaixa"));
    // The view and proxy are kept for the first column width and for export.
    cdsSitCaixa = GrdSitCaixa->Proxy();
    auto *saidas = new QGroupBox(QStringLiteral("Saídas"), this);
    auto *grade = new QVBoxLayout(saidas);
    grade->addWidget(GrdSitCaixa);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(saidas, 1);
    resize(1000, 560);
    OcuparAreaDeTrabalho();

    // A route or customer read by its code: a new code clears what was read for the old one.
    Conectar(EdtCdRota, &QLineEdit::textChanged, [this] {
        // Clearing the customer code fires its own textChanged, so a new route code also clears
        // the customer name.
        EdtCdCliente->clear();
        EdtRota->clear();
        fecharResultado();
    });
    AoSairDoCampo(EdtCdRota, [this] {
        // A code that is not a number reads as 0, so code 0 is looked up.
        if (!EdtCdRota->text().trimmed().isEmpty())
            EdtRota->setText(TRota::GetNome(codigoDoCampo(EdtCdRota)));
    });
    Conectar(EdtCdCliente, &QLineEdit::textChanged, [this] {
        edtCliente->clear();
        fecharResultado();
    });
    AoSairDoCampo(EdtCdCliente, [this] {
        if (!EdtCdCliente->text().trimmed().isEmpty())
            edtCliente->setText(TCliente::GetNome(codigoDoCampo(EdtCdCliente)).toUpper());
    });
    Conectar(btnPesquisarCliente, &QPushButton::clicked, &TFrmRelatorioCaixasSitRotaCli::pesquisarRota);
    Conectar(BitBtn1, &QPushButton::clicked, &TFrmRelatorioCaixasSitRotaCli::pesquisarCliente);
}

TFrmRelatorioCaixasSitRotaCli::~TFrmRelatorioCaixasSitRotaCli() = default;

void TFrmRelatorioCaixasSitRotaCli::inicializar()
{
    // The grid starts empty, with only the search on the toolbar.
    TfrmPadrao::inicializar();
    fecharResultado();
}

void TFrmRelatorioCaixasSitRotaCli::Limpar()
{
    TfrmPadrao::Limpar();
    fecharResultado();
}

void TFrmRelatorioCaixasSitRotaCli::fecharResultado()
{
    // Emptying vgResultado keeps Imprimir from printing rows of an earlier search.
    vgResultado = RowSet();
    // An empty row set still carries the columns, so the grid keeps its headers.
    GrdSitCaixa->Carregar(LinhasDaGrade(RowSet(), Colunas));
    larguraPrimeiraColuna();
    DefinirAtalhos({aPesquisar});
}

// Runs after each load of the grid: a first column 38 pixels wide is set to 50, one of 72 stays.
void TFrmRelatorioCaixasSitRotaCli::larguraPrimeiraColuna()
{
    // 50 pixels, or its title's width when that is more: nothing of the grid is cut.
    dbgSitCaixa->setColumnWidth(0, qMax(50, dbgSitCaixa->columnWidth(0)));
}

void TFrmRelatorioCaixasSitRotaCli::pesquisarRota()
{
    TfrmRotaPesquisar pesquisa(this);
    // A cancelled search leaves both fields as they were.
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    // Code first: setting it fires textChanged, which clears the name, so the name has to be
    // written after it.
    EdtCdRota->setText(pesquisa.ValorSelecionado(QStringLiteral("cdRota")).toString());
    EdtRota->setText(pesquisa.ValorSelecionado(QStringLiteral("nmRota")).toString());
}

void TFrmRelatorioCaixasSitRotaCli::pesquisarCliente()
{
    TfrmClientePesquisar pesquisa(this);
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    // Same order as for the route: the code clears the customer name, then the name is set.
    EdtCdCliente->setText(pesquisa.ValorSelecionado(QStringLiteral("cdCliente")).toString());
    edtCliente->setText(pesquisa.ValorSelecionado(QStringLiteral("nmCliente")).toString().toUpper());
}

void TFrmRelatorioCaixasSitRotaCli::Pesquisar()
{
    // Both dates are converted before the grid is closed, so a date that fails conversion leaves
    // the previous result in place.
    const QDate inicio = dataDoCampo(edtDataInicial, QStringLiteral("Data Inicial"));
    const QDate fim = dataDoCampo(edtDataFinal, QStringLiteral("Data Final"));
    fecharResultado();
    RowSet linhas;
    {
        // The wait indicator lives only in this block and ends once the query returns.
        TAguarde aguarde(*this);
        linhas = TCaixa::RelCaixaSitRotaCli(codigoDoCampo(EdtCdRota), codigoDoCampo(EdtCdCliente), inicio, fim);
    }
    if (linhas.Vazio()) {
        // When the route code had text, clearing it cascades through textChanged to the route
        // name, the customer code and name and the grid; a blank route code changes nothing.
        EdtCdRota->clear();
        GerarErro(QStringLiteral("Não encontramos dados da pesquisa!!!"));
    }
    vgResultado = linhas;
    // linhas is not used after this, so it is moved into the grid's rows.
    GrdSitCaixa->Carregar(LinhasDaGrade(std::move(linhas), Colunas));
    larguraPrimeiraColuna();
    // Export and print are offered only after a search that returned rows.
    DefinirAtalhos({aPesquisar, aExportar, aImprimir});
}

void TFrmRelatorioCaixasSitRotaCli::Exportar()
{
    // Exports the rows as the grid's proxy shows them; an empty grid does nothing.
    if (cdsSitCaixa->rowCount() > 0)
        ExportarPlanilha(*cdsSitCaixa, Arquivos(), Mensagens());
}

void TFrmRelatorioCaixasSitRotaCli::Imprimir()
{
    // The factory's report window is freed when Imprimir returns; it prints vgResultado in the
    // statement's order, not the grid's rows.
    const std::unique_ptr<TFrmQrpCaixasSitRotaCli> relatorio = Fabrica().Criar<TFrmQrpCaixasSitRotaCli>(this);
    ImprimirModelo(*relatorio, vgResultado, true, QStringLiteral("Relatório - Caixas Situação por Rota/Cliente."));
}
