/*
 * Registers the departure of loads that are in the loaded status. The constructor builds the
 * shared filter panel and the ticked-load list, and copies their widget pointers into this
 * window's fields. Pesquisar asks the filter for loaded loads, shapes them into grid rows with
 * ColunasCargas, sorts them by code and loads the grid. SalvarRegistro collects the ticked codes
 * and registers each departure separately, keeping lists of loads that left and loads that failed.
 * A lone failure is passed up unchanged; with several loads, the list is reloaded and one summary
 * error reports both lists. inicializar must run before a search, because it fills the filter's
 * lists and date.
 */
#include "loads/frmcargaregistrarsaida.h"

#include "loads/carga.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmlistacargasmarcadas.h"
#include "log/errovexo.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Must match TfrmListaCargasMarcadas::ColunaMarcacao, the grid's tick column, or SalvarRegistro
// finds no ticked rows.
const QString Ativo = QStringLiteral("Ativo");

// Ativo comes first, so it is column 0, which inicializar and Pesquisar set to 45 pixels wide.
const QList<TColunaGrade> ColunasCargas = {
    {"Ativo", "."},
    {"cdCarga", "Código"},
    {"dtInicial", "Dt. Inicial", "dd/mm/yy"},
    {"dtFinal", "Dt. Final", "dd/mm/yy"},
    {"qtSaidas", "Qt. Saídas"},
    {"cdRota", "Cód. Rota"},
    {"nmTransportadora", "Transportadora"},
    {"nmMotorista", "Motorista"},
    {"nmCaminhao", "Caminhão"},
    {"Placa", "Placa"},
    {"cdCargaStatus", "", "", false},
    {"nmCargaStatus", "", "", false},
    {"nmRota", "", "", false},
    {"cdMotorista", "", "", false},
    {"cdCaminhao", "", "", false},
    {"cdTransportadora", "", "", false},
};

} // namespace

TfrmCargaRegistrarSaida::TfrmCargaRegistrarSaida(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Registrar Saída da Carga - Versão BETA"));

    // The filter panel creates these fields as its own children, and the window's pointers only
    // alias them.
    pnlFiltro = new TfrmFiltroCargas(*this);
    edtCodigoCarga = pnlFiltro->edtCodigoCarga;
    edtDataSaida = pnlFiltro->edtDataSaida;
    edtCodigoRota = pnlFiltro->edtCodigoRota;
    btnPesquisarRota = pnlFiltro->btnPesquisarRota;
    edtNomeRota = pnlFiltro->edtNomeRota;
    cbbTransportadora = pnlFiltro->cbbTransportadora;
    cbbMotorista = pnlFiltro->cbbMotorista;
    cbbCaminhao = pnlFiltro->cbbCaminhao;
    // Column ColunaLivre (5) takes the spare width, so the filter fields keep their sizes and the
    // free space falls to the right.
    pnlFiltro->Grade()->setColumnStretch(TfrmFiltroCargas::ColunaLivre, 1);

    auto *grupo = new TfrmListaCargasMarcadas(QStringLiteral("Cargas Carregadas"), this);
    grdCargas = grupo->grdCargas;
    dbgCargas = grupo->dbgCargas;
    cdsCargas = grupo->cdsCargas;
    chkTodos = grupo->chkTodos;

    auto *geral = new QVBoxLayout(this);
    geral->addWidget(pnlFiltro);
    geral->addWidget(grupo, 1);
    resize(980, 560);
    OcuparAreaDeTrabalho();
}

TfrmCargaRegistrarSaida::~TfrmCargaRegistrarSaida() = default;

void TfrmCargaRegistrarSaida::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = CodigoFuncao;
    pnlFiltro->Inicializar();
    // The grid starts with no loads but with the same columns a search produces.
    grdCargas->Carregar(LinhasDaGrade(RowSet(), ColunasCargas));
    dbgCargas->setColumnWidth(0, 45);
}

void TfrmCargaRegistrarSaida::DesabilitarCampos()
{
    // No edit mode: every control stays as it is, and so do the two shortcuts.
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aSalvar, aPesquisar});
}

void TfrmCargaRegistrarSaida::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    // Dropping the confirmed route makes the next Filtro read the route code again, because Filtro
    // only reads a typed code while no route is held.
    pnlFiltro->LiberarRota();
}

void TfrmCargaRegistrarSaida::Pesquisar()
{
    RowSet cargas;
    {
        // The wait object is scoped to the query alone and ends before the grid is filled.
        TAguarde aguarde(*this);
        // Only the loads loaded and waiting.
        cargas = pnlFiltro->Pesquisar(TCargaStatus::Carregada);
    }
    RowSet linhas = LinhasDaGrade(std::move(cargas), ColunasCargas);
    linhas.Ordenar(QStringLiteral("cdCarga"));
    grdCargas->Carregar(std::move(linhas));
    dbgCargas->setColumnWidth(0, 45);
}

void TfrmCargaRegistrarSaida::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    QList<qint64> marcadas;
    // Scans every row of the grid's model.
    const RowSet &linhas = grdCargas->Modelo()->rowSet();
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        // A row counts as ticked only when its Ativo value reads as 1.
        if (linhas.Inteiro(i, Ativo) == 1)
            marcadas << linhas.Inteiro(i, QStringLiteral("cdCarga"));
    }
    if (marcadas.isEmpty())
        GerarErro(QStringLiteral("Operação inválida!\rNenhuma Carga foi selecionada."));
    // Departures run in ascending code order, and both result lists follow it: ticked 30, 7 and 12
    // run as 7, 12, 30.
    std::sort(marcadas.begin(), marcadas.end());
    QStringList sairam, falhas;
    {
        TAguarde aguarde(*this);
        // Each load leaves in its own transaction: those before a failure stay gone.
        for (const qint64 codigo : std::as_const(marcadas)) {
            try {
                TCarga::PegarCarga(int(codigo))->RegistrarSaida(*vgHistorico);
                sairam << QString::number(codigo);
            } catch (const ErroVexo &erro) {
                // With a single ticked load, its own error goes up unchanged, with no reload and
                // no summary.
                if (marcadas.size() == 1)
                    throw;
                // The message's '\r' breaks become spaces, so each failure takes exactly one line
                // of the summary, whose entries are separated by '\r'.
                falhas << QString(erro.Texto()).replace(QLatin1Char('\r'), QLatin1Char(' '));
            }
        }
    }
    if (falhas.isEmpty())
        return;
    // Which loads left and which did not, each with its reason; the list as it is now. No
    // success follows a departure that was not whole.
    try {
        // A failed reload is only recorded as information, so the summary error below is still
        // raised.
        Pesquisar();
    } catch (const std::exception &erro) {
        RegistrarInformacao(QStringLiteral("Falha ao recarregar as Cargas: ") + QString::fromLocal8Bit(erro.what()));
    }
    // For example, ticked loads 7, 12 and 30 with 12 failing give "Saíram as Cargas: 7, 30." and,
    // under "Não saíram:", load 12's message on one line.
    GerarErro(QStringLiteral("Algumas Cargas apresentaram erros durante o Registro de Saída.\r%1\rNão saíram:\r%2")
                  .arg(sairam.isEmpty() ? QStringLiteral("Nenhuma Carga saiu.")
                                        : QStringLiteral("Saíram as Cargas: ") + sairam.join(QStringLiteral(", ")) + QLatin1Char('.'),
                       falhas.join(QLatin1Char('\r'))));
}
