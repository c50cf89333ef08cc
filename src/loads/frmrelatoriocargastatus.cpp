/*
 * Lists the loads that the shared filter panel finds for a chosen status, with each grid row
 * coloured by its status code and a matching legend and row count below. inicializar fills the
 * status combo by code and loads an empty grid. Pesquisar empties the grid, runs the panel's
 * search with the chosen status and reloads it. definirAtalhos offers export and print only while
 * the grid has rows. Imprimir builds its report from the filters alone, not from the grid. A
 * double-click sends the current load to the load generation window, reusing an open one if there
 * is one.
 */
#include "loads/frmrelatoriocargastatus.h"

#include "loads/carga.h"
#include "loads/cargastatus.h"
#include "loads/frmcargacadastrar.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmqrpcargasstatus.h"
#include "log/errovexo.h"
#include "ui/camporotulado.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/janelaprincipal.h"
#include "ui/listacodigos.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemjanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Display mask with three decimals, used for the cubic-metre and kilogram columns.
const char *const FormatoMedida = "#####0.000";

// Fourteen columns in the width of a laptop's screen: the titles of the short columns over two
// lines.
const QList<TColunaGrade> Colunas = {
    {"cdCarga", "Código"},
    {"dtInicial", "Dt.\nInicial", "dd/mm/yy"},
    {"dtFinal", "Dt.\nFinal", "dd/mm/yy"},
    {"qtSaidas", "Qt.\nSaídas"},
    {"qtVolumes", "Qt.\nVolumes"},
    {"VolumeCarga", "Vol.Carga\n(m3)", FormatoMedida},
    {"PesoCarga", "Peso Carga\n(Kg)", FormatoMedida},
    {"cdRota", "Cód.\nRota"},
    {"nmTransportadora", "Transportadora"},
    {"nmMotorista", "Motorista"},
    {"nmCaminhao", "Caminhão"},
    {"Placa", "Placa"},
    {"VolumeCaminhao", "Vol.Cami.\n(m3)", FormatoMedida},
    {"CapacidadeCaminhao", "Capac.Cam\n(Kg)", FormatoMedida},
    {"cdCargaStatus", "", "", false},
    {"nmCargaStatus", "", "", false},
    {"nmRota", "", "", false},
    {"cdMotorista", "", "", false},
    {"cdCaminhao", "", "", false},
    {"cdTransportadora", "", "", false},
};

// The legend, status by status.
const QList<QPair<int, const char *>> Legenda = {
    {TCargaStatus::Cadastrada, "Aguardando"},   {TCargaStatus::EmConferencia, "Conferindo"},
    {TCargaStatus::Conferida, "Conferido"},     {TCargaStatus::EmCarregamento, "Carregando"},
    {TCargaStatus::Carregada, "Carregado"},     {TCargaStatus::EmTransito, "Em Trânsito"},
    {TCargaStatus::Entregue, "Entregue"},
};

} // namespace

// The grid rows and the legend both take their colours from here, so the two always match.
QColor TfrmRelatorioCargaStatus::CorDoStatus(int status)
{
    switch (status) {
    case TCargaStatus::Cadastrada: return QColor(Qt::white);
    case TCargaStatus::EmConferencia: return QColor(255, 255, 168);
    case TCargaStatus::Conferida: return QColor(255, 202, 149);
    case TCargaStatus::EmCarregamento: return QColor(128, 255, 255);
    case TCargaStatus::Carregada: return QColor(255, 174, 255);
    case TCargaStatus::EmTransito: return QColor(214, 214, 214);
    case TCargaStatus::Entregue: return QColor(128, 255, 128);
    default: return QColor();
    }
}

TfrmRelatorioCargaStatus::TfrmRelatorioCargaStatus(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório de Carga - Status"));

    // The filter panel's own grid is extended with the status field and the checkbox, and its free
    // column is stretched so that it takes any extra width.
    pnlFiltro = new TfrmFiltroCargas(*this);
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(QStringLiteral("cbbStatus"));
    cbbStatus->setMinimumWidth(240);
    // When ticked, Imprimir sets the report variable vDrillDown to "1"; otherwise it sets "0".
    ChkSintetico = new QCheckBox(QStringLiteral("Gerar Relatório Analítico"), this);
    ChkSintetico->setObjectName(QStringLiteral("ChkSintetico"));
    QGridLayout *grade = pnlFiltro->Grade();
    CampoRotulado(grade, 0, 3, QStringLiteral("Status"), cbbStatus);
    grade->addWidget(ChkSintetico, 1, 4);
    grade->setColumnStretch(TfrmFiltroCargas::ColunaLivre, 1);

    grdCargas = new TGradeLista(this);
    grdCargas->setObjectName(QStringLiteral("grdCargas"));
    // Setting the key lets ValorAtual read cdCarga from the current row in AbrirCarga.
    grdCargas->DefinirChave(QStringLiteral("cdCarga"));
    // The colour comes from cdCargaStatus, which is why that column stays in Colunas even though
    // it is hidden.
    grdCargas->DefinirCorLinha(
        [](const RowSet &linhas, int linha) { return CorDoStatus(int(linhas.Inteiro(linha, QStringLiteral("cdCargaStatus")))); });
    dbgCargas = grdCargas->Visao();
    dbgCargas->setObjectName(QStringLiteral("dbgCargas"));
    // cdsCargas is the proxy the view shows, so every row count and the export here work on what
    // the user sees.
    cdsCargas = grdCargas->Proxy();
    lblTotalRegistros = new QLabel(this);
    lblTotalRegistros->setObjectName(QStringLiteral("lblTotalRegistros"));
    QFont negrito = lblTotalRegistros->font();
    negrito.setBold(true);
    lblTotalRegistros->setFont(negrito);
    // Example: 12 rows give "Total Registros: 12"; an empty grid shows the caption with no number.
    grdCargas->AdicionarTotal(lblTotalRegistros, [](const TProxyRowSet &linhas) {
        return linhas.rowCount() > 0 ? QStringLiteral("Total Registros: ") + QString::number(linhas.rowCount())
                                     : QStringLiteral("Total Registros:");
    });
    QList<QPair<QColor, QString>> cores;
    for (const auto &[status, texto] : Legenda)
        cores.append({CorDoStatus(status), QString::fromUtf8(texto)});

    auto *grupo = new QGroupBox(QStringLiteral("Cargas Carregadas"), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    // Every pixel of the width for the grid's columns.
    grupoLayout->setContentsMargins(2, 4, 2, 2);
    grupoLayout->addWidget(grdCargas, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(grdCargas->Legenda(cores, Qt::Horizontal, grupo));
    rodape->addStretch();
    rodape->addWidget(lblTotalRegistros);
    grupoLayout->addLayout(rodape);

    auto *geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 6, 4, 4);
    geral->addWidget(pnlFiltro);
    geral->addWidget(grupo, 1);
    resize(1100, 600);
    OcuparAreaDeTrabalho();

    Conectar(dbgCargas, &QTableView::doubleClicked, &TfrmRelatorioCargaStatus::AbrirCarga);
}

TfrmRelatorioCargaStatus::~TfrmRelatorioCargaStatus() = default;

void TfrmRelatorioCargaStatus::inicializar()
{
    TfrmPadrao::inicializar();
    RowSet status = TCargaStatus::ListarStatus();
    status.Ordenar(QStringLiteral("cdCargaStatus"));
    // Each status by its code: the codes need not run 1, 2, 3... without a gap.
    PreencherListaCodigos(
        cbbStatus, status, QStringLiteral("cdCargaStatus"),
        [](const RowSet &linhas, int linha) { return linhas.Texto(linha, QStringLiteral("nmCargaStatus")); },
        QStringLiteral("Todos"));
    pnlFiltro->Inicializar();
    // An empty rowset with the columns shows the headers before the first search and leaves only
    // the search shortcut.
    grdCargas->Carregar(LinhasDaGrade(RowSet(), Colunas));
    definirAtalhos();
}

void TfrmRelatorioCargaStatus::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // After the base class has run, the shortcut set is worked out again from the grid's rows.
    definirAtalhos();
}

void TfrmRelatorioCargaStatus::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    pnlFiltro->LiberarRota();
}

void TfrmRelatorioCargaStatus::definirAtalhos()
{
    // Export and print need at least one row; an empty grid offers only search.
    if (cdsCargas->rowCount() > 0)
        DefinirAtalhos({aPesquisar, aExportar, aImprimir});
    else
        DefinirAtalhos({aPesquisar});
}

void TfrmRelatorioCargaStatus::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    const int status = int(CodigoEscolhido(cbbStatus));
    RowSet cargas;
    {
        // The grid is emptied and the shortcuts cut back before the search, so a search that
        // throws leaves an empty grid with only search offered. The block closes the wait window
        // before the grid is reloaded.
        TAguarde aguarde(*this);
        grdCargas->Carregar(LinhasDaGrade(RowSet(), Colunas));
        definirAtalhos();
        cargas = pnlFiltro->Pesquisar(status);
    }
    grdCargas->Carregar(LinhasDaGrade(std::move(cargas), Colunas));
    definirAtalhos();
}

void TfrmRelatorioCargaStatus::Exportar()
{
    // The export works on the proxy, so it writes the rows as the grid shows them.
    if (cdsCargas->rowCount() > 0)
        ExportarPlanilha(*cdsCargas, Arquivos(), Mensagens());
}

void TfrmRelatorioCargaStatus::Imprimir()
{
    if (cdsCargas->rowCount() == 0)
        return;
    // The filters as they stand now, every status: the report follows the loads the filters
    // select, not the list.
    const TfrmFiltroCargas::TFiltro f = pnlFiltro->Filtro();
    QPointer<TfrmVisualizarRelatorio> previa;
    {
        TAguarde aguarde(*this);
        const std::unique_ptr<TFrmQrpCargasStatus> relatorio = Fabrica().Criar<TFrmQrpCargasStatus>();
        // The report variable takes the text "1" or "0", not a boolean.
        relatorio->DefinirVariavel(QStringLiteral("vDrillDown"), ChkSintetico->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        relatorio->CdsRelBase = TFrmQrpCargasStatus::Linhas(
            TCarga::RelatorioCargaStatus(f.codigo, f.data, f.transportadora, QString(), f.caminhao, f.motorista, f.rota, true));
        // Returning here destroys the report and closes the wait window before the message stays
        // on screen.
        if (relatorio->CdsRelBase.Vazio()) {
            Mensagens().Informacao(QStringLiteral("Não há dados para gerar relatório..."), windowTitle());
            return;
        }
        // A report that cannot be prepared is reported with its reason.
        try {
            relatorio->MostrarRelatorio();
        } catch (const ErroVexo &erro) {
            GerarErro(QStringLiteral("Problema ao Gerar o Relatório!\r") + erro.Texto());
        } catch (const std::exception &erro) {
            GerarErro(QStringLiteral("Problema ao Gerar o Relatório!\r") + QString::fromUtf8(erro.what()));
        }
        // QPointer becomes null if the preview widget is deleted before the block ends, and the
        // check below depends on that.
        previa = relatorio->Visualizacao();
    }
    // The wait window gave the keyboard back to this window: the preview is what the user reads.
    if (previa) {
        previa->raise();
        previa->activateWindow();
    }
}

void TfrmRelatorioCargaStatus::AbrirCarga()
{
    const int carga = int(grdCargas->ValorAtual(QStringLiteral("cdCarga")).toLongLong());
    // Nothing is opened on an empty grid or for a code of zero or less.
    if (cdsCargas->rowCount() == 0 || carga <= 0)
        return;
    const QString chave = QStringLiteral("TfrmCargaCadastrar");
    IJanelaPrincipal &principal = Fabrica().Principal();
    // qobject_cast gives null when no window is open under the key or when it is not a
    // TfrmCargaCadastrar; in either case a new window is made below.
    auto *janela = qobject_cast<TfrmCargaCadastrar *>(principal.TrazerJanela(chave));
    if (janela) {
        janela->AbrirCarga(carga);
        return;
    }
    // A new generation window is checked against the user's functions and opened on the load
    // before it is shown: a refusal or a failure frees it, and the error box says why.
    std::unique_ptr<TfrmCargaCadastrar> nova = Fabrica().Criar<TfrmCargaCadastrar>();
    nova->ValidarAcesso();
    nova->AbrirCarga(carga);
    // release passes ownership to the main window only after both calls have succeeded.
    principal.MostrarJanela(chave, nova.release());
}
