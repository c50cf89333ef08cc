/*
 * Builds the user analysis window: a user code with its lookup, a period with calendar buttons,
 * the analytic option, a grid and a record count. Pesquisar converts the dates, runs
 * TSaidaVolume::RelatorioAnaliseUsuario, keeps the rows in vgResultado and loads the grid.
 * Exportar writes the grid's rows and Imprimir hands vgResultado and the checkbox to the printed
 * report. Any edit of the user code goes through fecharResultado, which also sets the toolbar back
 * to search only, so export and print are offered only after a search.
 */
#include "outbound/frmrelatorioexpedicaoanaliseusuario.h"

#include "access/usuario.h"
#include "outbound/frmqrpexpedicaoanaliseporusuario.h"
#include "outbound/saidavolume.h"
#include "ui/botaocalendario.h"
#include "ui/camporotulado.h"
#include "ui/converteredit.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/frmusuariopesquisar.h"
#include "ui/gradelista.h"
#include "ui/maiusculas.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The counts stay in the rows for the report.
const QList<TColunaGrade> Colunas = {
    {"CdSaida", "Saída"},
    {"Dtsaida", "Data", "dd/mm/yyyy"},
    {"CdVolume", "Volume"},
    {"nmVolumeStatus", "Status"},
    {"DataHora", "Data Expedição", "dd/mm/yyyy hh:nn:ss"},
    {"CdUsuario", "Cód.Usuário"},
    {"nmUsuario", "Nome Usuário"},
    {"QtVol", "", "", false},
    {"TotVol", "", "", false},
};

// The count is appended after a space, e.g. 25 rows give "Total de Registros.: 25".
const QString TotalRegistros = QStringLiteral("Total de Registros.:");

// A cleared date field holds only the mask's separators, so no digit means the field was left
// blank.
bool temDigito(const QString &texto)
{
    return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

TFrmRelatorioExpedicaoAnaliseUsuario::TFrmRelatorioExpedicaoAnaliseUsuario(const TContextoJanela &contexto)
    : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Expedição - Relatório Análise por Usuário"));

    // A width of 0 leaves the field without a maximum width.
    auto campo = [this](const QString &nome, int largura) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (largura > 0)
            edit->setMaximumWidth(largura);
        return edit;
    };
    EdtCdUsuario = campo(QStringLiteral("EdtCdUsuario"), 90);
    btnPesquisarUsuario = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarUsuario->setObjectName(QStringLiteral("btnPesquisarUsuario"));
    btnPesquisarUsuario->setFixedWidth(30);
    Edtusuario = campo(QStringLiteral("Edtusuario"), 0);
    Edtusuario->setReadOnly(true);
    Edtusuario->setFocusPolicy(Qt::NoFocus);
    Edtusuario->setMinimumWidth(260);
    DigitarEmMaiusculas(Edtusuario);
    edtDataInicial = campo(QStringLiteral("edtDataInicial"), 100);
    edtDataFinal = campo(QStringLiteral("edtDataFinal"), 100);
    for (QLineEdit *data : {edtDataInicial, edtDataFinal}) {
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        // Wide enough for a full date plus a margin, so the masked text is not cut off.
        data->setMinimumWidth(data->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    }
    btnDataInicial = new TBotaoCalendario(edtDataInicial, this);
    btnDataFinal = new TBotaoCalendario(edtDataFinal, this);
    ChkSintetico = new QCheckBox(QStringLiteral("Gerar Relatório Analítico"), this);
    ChkSintetico->setObjectName(QStringLiteral("ChkSintetico"));

    auto *periodo = new QGroupBox(QStringLiteral("> Período <"), this);
    auto *datas = new QGridLayout(periodo);
    datas->setHorizontalSpacing(4);
    datas->setVerticalSpacing(2);
    CampoRotulado(datas, 0, 0, QStringLiteral("Data Inicial"), edtDataInicial);
    datas->addWidget(btnDataInicial, 1, 1);
    datas->setColumnMinimumWidth(2, 12);
    CampoRotulado(datas, 0, 3, QStringLiteral("Data Final"), edtDataFinal);
    datas->addWidget(btnDataFinal, 1, 4);

    // The user's fields and the option at the foot of the period's group, side by side.
    auto *usuario = new QGridLayout;
    usuario->setHorizontalSpacing(8);
    usuario->setVerticalSpacing(2);
    CampoRotulado(usuario, 0, 0, QStringLiteral("Cód.Usuário"), EdtCdUsuario);
    usuario->addWidget(btnPesquisarUsuario, 1, 1);
    CampoRotulado(usuario, 0, 2, QStringLiteral("Nome Usuário"), Edtusuario);
    auto *filtros = new QHBoxLayout;
    filtros->addLayout(usuario);
    // Bottom alignment puts the user fields level with the date fields inside the group box.
    filtros->setAlignment(usuario, Qt::AlignBottom);
    filtros->addWidget(periodo);
    filtros->addWidget(ChkSintetico, 0, Qt::AlignBottom);
    filtros->addStretch(1);

    GrdVolume = new TGradeLista(this);
    GrdVolume->setObjectName(QStringLiteral("GrdVolume"));
    GrdVolume->DefinirColunaElastica(QStringLiteral("nmUsuario"));
    dbgVolume = GrdVolume->Visao();
    dbgVolume->setObjectName(QStringLiteral("dbgVolume"));
    cdsVolume = GrdVolume->Proxy();
    LblTotReg = new QLabel(TotalRegistros, this);
    LblTotReg->setObjectName(QStringLiteral("LblTotReg"));
    QFont negrito = LblTotReg->font();
    negrito.setBold(true);
    LblTotReg->setFont(negrito);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(GrdVolume, 1);
    geral->addWidget(LblTotReg);
    resize(940, 560);
    OcuparAreaDeTrabalho();

    // Any change of the code, typed or set by the lookup, drops the shown name and the result, so
    // neither can belong to another code.
    Conectar(EdtCdUsuario, &QLineEdit::textChanged, [this] {
        Edtusuario->clear();
        fecharResultado();
    });
    AoSairDoCampo(EdtCdUsuario, [this] { EdtCdUsuarioExit(); });
    Conectar(btnPesquisarUsuario, &QPushButton::clicked,
             &TFrmRelatorioExpedicaoAnaliseUsuario::btnPesquisarUsuarioClick);
}

TFrmRelatorioExpedicaoAnaliseUsuario::~TFrmRelatorioExpedicaoAnaliseUsuario() = default;

void TFrmRelatorioExpedicaoAnaliseUsuario::inicializar()
{
    TfrmPadrao::inicializar();
    // Both ends of the period start at today, and the window opens with no result.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    fecharResultado();
}

void TFrmRelatorioExpedicaoAnaliseUsuario::fecharResultado()
{
    // Emptied so that Imprimir never prints the rows of an earlier search.
    vgResultado = RowSet();
    // An empty row set with the same columns keeps the headings on screen.
    GrdVolume->Carregar(LinhasDaGrade(RowSet(), Colunas));
    // Runs after every load so the first column is never narrower than 60 pixels.
    dbgVolume->setColumnWidth(0, qMax(60, dbgVolume->columnWidth(0)));
    LblTotReg->setText(TotalRegistros);
    DefinirAtalhos({aPesquisar});
}

void TFrmRelatorioExpedicaoAnaliseUsuario::EdtCdUsuarioExit()
{
    // The name is cleared first, so an empty code leaves it empty.
    Edtusuario->clear();
    const QString codigo = EdtCdUsuario->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = false;
    // A code that is not a number is looked up as 0.
    const int cdUsuario = codigo.toInt(&numero);
    Edtusuario->setText(TUsuario::PegarUsuario(numero ? cdUsuario : 0)->Nome.toUpper());
}

void TFrmRelatorioExpedicaoAnaliseUsuario::btnPesquisarUsuarioClick()
{
    TfrmUsuarioPesquisar pesquisa(this);
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    // The code is set before the name, because the code's textChanged handler clears the name.
    EdtCdUsuario->setText(pesquisa.ValorSelecionado(QStringLiteral("cdUsuario")).toString());
    Edtusuario->setText(pesquisa.ValorSelecionado(QStringLiteral("nmUsuario")).toString().toUpper());
}

void TFrmRelatorioExpedicaoAnaliseUsuario::Pesquisar()
{
    // A date field without digits leaves its side of the period open.
    auto data = [](QLineEdit *edit, const QString &nome) {
        // Each end converts to dd/MM/yyyy, or stays empty when its field holds no digit.
        return temDigito(edit->text()) ? ConverterDataEdit(edit, nome).toString(QStringLiteral("dd/MM/yyyy"))
                                       : QString();
    };
    const QString inicio = data(edtDataInicial, QStringLiteral("Data Inicial"));
    const QString fim = data(edtDataFinal, QStringLiteral("Data Final"));
    bool numero = false;
    // A code that is not a number is sent as 0, like an empty one.
    const int cdUsuario = EdtCdUsuario->text().trimmed().toInt(&numero);
    // The old result is dropped before the query runs, so an empty search leaves no rows from
    // before.
    fecharResultado();
    RowSet linhas;
    {
        // The wait indicator is scoped to the query alone.
        TAguarde aguarde(*this);
        linhas = TSaidaVolume::RelatorioAnaliseUsuario(numero ? cdUsuario : 0, inicio, fim);
    }
    if (linhas.Vazio()) {
        // The user fields are emptied for the next search.
        EdtCdUsuario->clear();
        GerarErro(QStringLiteral("Não encontramos dados da pesquisa!!!"));
    }
    LblTotReg->setText(TotalRegistros + QLatin1Char(' ') + QString::number(linhas.QuantidadeLinhas()));
    // Copied before the rows are moved into the grid, so the report keeps the query's order
    // whatever sorting the grid applies.
    vgResultado = linhas;
    GrdVolume->Carregar(LinhasDaGrade(std::move(linhas), Colunas));
    dbgVolume->setColumnWidth(0, qMax(60, dbgVolume->columnWidth(0)));
    // Export and print are offered only from here on.
    DefinirAtalhos({aPesquisar, aExportar, aImprimir});
}

void TFrmRelatorioExpedicaoAnaliseUsuario::Exportar()
{
    // Exports the proxy's rows, as the grid shows them; an empty grid writes nothing.
    if (cdsVolume->rowCount() > 0)
        ExportarPlanilha(*cdsVolume, Arquivos(), Mensagens());
}

void TFrmRelatorioExpedicaoAnaliseUsuario::Imprimir()
{
    // A new report window for each print, released when this method returns.
    const std::unique_ptr<TFrmQrpExpedicaoAnalisePorUsuario> relatorio =
        Fabrica().Criar<TFrmQrpExpedicaoAnalisePorUsuario>(this);
    // The checkbox's state is passed along with the stored rows.
    ImprimirModelo(*relatorio, vgResultado, ChkSintetico->isChecked(),
                   QStringLiteral("Relatório Expedição - Análise por Usuário."));
}
