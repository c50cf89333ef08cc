/*
 * Lists the loads that the shared filter panel finds, in code order, with a tick column, and shows
 * only loads whose status is outside 5, 6 and 7. The grid, view, proxy and "all" checkbox belong
 * to a TfrmListaCargasMarcadas group and are kept here as fields. Imprimir collects the ticked
 * codes and narrows the grid to them while it prints. For each load it then runs the
 * ConferenciaCarga report on the three data sets that DadosConferencia builds, and the pending
 * filter is put back afterwards.
 */
#include "loads/frmrelatorioconferenciacarga.h"

#include "data/condicaofiltro.h"
#include "loads/carga.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmlistacargasmarcadas.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/rowsetmodel.h"
#include "util/textos.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Name of the tick column; a row counts as ticked when its value is 1.
const QString Ativo = QStringLiteral("Ativo");

const QList<TColunaGrade> Colunas = {
    {"Ativo", "."},
    {"cdCarga", "Código"},
    {"dtInicial", "Dt. Inicial", "dd/mm/yy"},
    {"dtFinal", "Dt. Final", "dd/mm/yy"},
    {"qtSaidas", "Qt. Saídas"},
    {"qtVolumes", "Qt. Volumes"},
    {"nmCargaStatus", "Status"},
    {"cdRota", "Cód. Rota"},
    {"nmTransportadora", "Transportadora"},
    {"nmMotorista", "Motorista"},
    {"nmCaminhao", "Caminhão"},
    {"Placa", "Placa"},
    {"cdCargaStatus", "", "", false},
    {"nmRota", "", "", false},
    {"cdMotorista", "", "", false},
    {"cdCaminhao", "", "", false},
    {"cdTransportadora", "", "", false},
};

// The loads a checking sheet is for: not loaded, in transit or delivered.
CondicaoFiltro pendentes()
{
    // The status is in {5, 6, 7}, negated.
    return CondicaoFiltro::Em(QStringLiteral("cdCargaStatus"), {5, 6, 7}).Nao();
}

// The columns of the sheet's orders, for the list left empty when the load is checked by customer.
RowSet saidasVazias()
{
    // A rowset with these columns and no rows, so the report still gets its orders data set when
    // orders are not printed.
    RowSet saidas;
    for (const auto &[nome, tipo] : {std::pair{"cdSaida", QMetaType::LongLong}, std::pair{"dtSaida", QMetaType::QDateTime},
                                     std::pair{"nrDocumento", QMetaType::QString}, std::pair{"cdCliente", QMetaType::LongLong},
                                     std::pair{"nmCliente", QMetaType::QString}, std::pair{"qtVolumes", QMetaType::LongLong}})
        saidas.AdicionarColuna({QString::fromLatin1(nome), QMetaType(tipo)});
    return saidas;
}

} // namespace

TfrmRelatorioConferenciaCarga::TfrmRelatorioConferenciaCarga(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório Conferência de Carga"));

    pnlFiltro = new TfrmFiltroCargas(*this);
    // Stretching the panel's free column lets it take any extra width.
    pnlFiltro->Grade()->setColumnStretch(TfrmFiltroCargas::ColunaLivre, 1);

    auto *grupo = new TfrmListaCargasMarcadas(QStringLiteral("Cargas Pendentes"), this);
    grdCargas = grupo->grdCargas;
    dbgCargas = grupo->dbgCargas;
    cdsCargas = grupo->cdsCargas;
    chkTodos = grupo->chkTodos;
    grdCargas->DefinirColunaElastica(QStringLiteral("nmTransportadora"));

    auto *geral = new QVBoxLayout(this);
    geral->addWidget(pnlFiltro);
    geral->addWidget(grupo, 1);
    resize(1100, 600);
    OcuparAreaDeTrabalho();
}

TfrmRelatorioConferenciaCarga::~TfrmRelatorioConferenciaCarga() = default;

void TfrmRelatorioConferenciaCarga::inicializar()
{
    TfrmPadrao::inicializar();
    pnlFiltro->Inicializar();
    // The first column (the tick) is narrowed after each load, here and in Pesquisar.
    grdCargas->Carregar(LinhasDaGrade(RowSet(), Colunas));
    mostrarPendentes();
    dbgCargas->setColumnWidth(0, 45);
}

void TfrmRelatorioConferenciaCarga::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aPesquisar, aImprimir});
}

void TfrmRelatorioConferenciaCarga::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    pnlFiltro->LiberarRota();
}

void TfrmRelatorioConferenciaCarga::mostrarPendentes()
{
    grdCargas->DefinirFiltro(pendentes());
}

void TfrmRelatorioConferenciaCarga::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    RowSet cargas;
    {
        TAguarde aguarde(*this);
        // The search is given status 0; the pending rule is applied afterwards to the grid by
        // mostrarPendentes.
        cargas = pnlFiltro->Pesquisar(0);
    }
    RowSet linhas = LinhasDaGrade(std::move(cargas), Colunas);
    linhas.Ordenar(QStringLiteral("cdCarga"));
    grdCargas->Carregar(std::move(linhas));
    mostrarPendentes();
    dbgCargas->setColumnWidth(0, 45);
}

TDadosRelatorio TfrmRelatorioConferenciaCarga::DadosConferencia(TCarga &carga, bool porSaida) const
{
    // The load's row as the list holds it.
    const RowSet &lista = grdCargas->Modelo()->rowSet();
    RowSet cargaImpressa;
    for (const ColunaRowSet &coluna : lista.Colunas())
        cargaImpressa.AdicionarColuna(coluna);
    // Localizar gives a negative index when the load is not in the list; the data set then keeps
    // the columns with no row.
    const int linha = lista.Localizar(QStringLiteral("cdCarga"), carga.Codigo);
    if (linha >= 0)
        cargaImpressa.AdicionarLinha(lista.Linha(linha));

    // The customer delivered last is loaded first: highest place in the route first.
    RowSet clientes = carga.ListarClientes(QStringLiteral("1"));
    // Sorting by name first and then stably by OrdemRota keeps names in order within a stop.
    // Example: A(1), B(3), C(3) become B(3), C(3), A(1).
    clientes.Ordenar(QStringLiteral("nmCliente"));
    const int ordem = clientes.IndiceObrigatorio(QStringLiteral("OrdemRota"));
    std::stable_sort(clientes.Linhas().begin(), clientes.Linhas().end(), [ordem](const QList<QVariant> &a, const QList<QVariant> &b) {
        return RowSet::CompararValores(a.at(ordem), b.at(ordem)) > 0;
    });

    // When orders are printed, they come in code order.
    RowSet saidas = porSaida ? carga.ListarSaidas() : saidasVazias();
    saidas.Ordenar(QStringLiteral("cdSaida"));
    return TDadosRelatorio{{QStringLiteral("dscConferenciaCargaCargas"), std::move(cargaImpressa)},
                           {QStringLiteral("dscConferenciaCargaClientes"), std::move(clientes)},
                           {QStringLiteral("dscConferenciaCargaSaidas"), std::move(saidas)}};
}

void TfrmRelatorioConferenciaCarga::Imprimir()
{
    QList<qint64> marcadas;
    // Only rows the proxy holds are read, so a load that is ticked but hidden by the pending
    // filter is not printed.
    for (int i = 0; i < cdsCargas->rowCount(); ++i) {
        if (cdsCargas->Valor(i, Ativo).toInt() == 1)
            marcadas << cdsCargas->Valor(i, QStringLiteral("cdCarga")).toLongLong();
    }
    if (marcadas.isEmpty())
        return;
    // Sheets come out in ascending load code.
    std::sort(marcadas.begin(), marcadas.end());
    // While the sheets are made the list shows the ticked loads alone, and comes back to the
    // pending loads however the printing ends.
    struct Restaurar
    {
        TfrmRelatorioConferenciaCarga &janela;
        ~Restaurar()
        {
            janela.mostrarPendentes();
            janela.dbgCargas->setUpdatesEnabled(true);
        }
    } restaurar{*this};
    // Both the pending rule and the tick are required; repaints of the view stay off until
    // Restaurar turns them on again.
    grdCargas->DefinirFiltro(pendentes().E(CondicaoFiltro::Valor(Ativo, CondicaoFiltro::Operador::Igual, 1)));
    dbgCargas->setUpdatesEnabled(false);

    // Example: one ticked load opens a preview; two or more go to the printer.
    const TDestinoRelatorio destino = marcadas.size() == 1 ? TDestinoRelatorio::Visualizacao : TDestinoRelatorio::Impressora;
    {
        TAguarde aguarde(*this);
        // One load after another: a failure stops there, the sheets already printed stay printed.
        for (const qint64 codigo : std::as_const(marcadas)) {
            // The parameter is read again for each load, so every sheet uses its value at the
            // moment that sheet is made.
            const bool porSaida = ConverterInteiro(LerParametro(QStringLiteral("expTipoConferencia"))) == 1;
            const std::unique_ptr<TCarga> carga = TCarga::PegarCarga(int(codigo));
            ExecutarRelatorio(QString::fromLatin1(NomeRelatorio), DadosConferencia(*carga, porSaida), destino);
        }
    }
    // The wait window gave the keyboard back to this window: the preview is what the user reads.
    if (destino == TDestinoRelatorio::Visualizacao) {
        // Every visible preview among the top-level windows is raised, since the report window is
        // not returned here.
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (auto *previa = qobject_cast<TfrmVisualizarRelatorio *>(janela); previa && previa->isVisible()) {
                previa->raise();
                previa->activateWindow();
            }
        }
    }
}
