/*
 * Builds the load search window and turns its single search text into the filter list of the load
 * search. The constructor sets the title, the six search choices in the order of Escolha and the
 * ten result columns. PesquisarRegistros closes the previous results, puts the typed text in the
 * one filter the chosen index names and leaves the others empty, then opens the loads found.
 */
#include "loads/frmcargapesquisar.h"

#include "loads/carga.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The choices of "Pesquisar por", in their order: the search text goes to one filter of the
// load search, the others match everything.
enum Escolha { Data, CodigoRota, Motorista, Caminhao, Placa, Transportadora };

} // namespace

TfrmCargaPesquisar::TfrmCargaPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Cargas"));
    // Ten columns: room to read them without scrolling.
    resize(960, 440);
    // These captions must stay in the order of Escolha, since the combo index is used directly as
    // the filter's slot.
    cbbPesquisar->addItems({QStringLiteral("Data"), QStringLiteral("Código da Rota"), QStringLiteral("Motorista"),
                            QStringLiteral("Caminhão"), QStringLiteral("Placa do Caminhão"),
                            QStringLiteral("Transportadora")});
    DefinirColunas({{QStringLiteral("cdCarga"), QStringLiteral("Código")},
                    {QStringLiteral("dtInicial"), QStringLiteral("Dt. Inicial"), QStringLiteral("dd/mm/yy")},
                    {QStringLiteral("dtFinal"), QStringLiteral("Dt. Final"), QStringLiteral("dd/mm/yy")},
                    {QStringLiteral("nmCargaStatus"), QStringLiteral("Status")},
                    {QStringLiteral("cdRota"), QStringLiteral("Cód. Rota")},
                    {QStringLiteral("nmRota"), QStringLiteral("Rota")},
                    {QStringLiteral("nmMotorista"), QStringLiteral("Motorista")},
                    {QStringLiteral("nmCaminhao"), QStringLiteral("Caminhão")},
                    {QStringLiteral("Placa"), QStringLiteral("Placa")},
                    {QStringLiteral("nmTransportadora"), QStringLiteral("Transportadora")}});
}

void TfrmCargaPesquisar::PesquisarRegistros()
{
    FecharPesquisa();
    // One slot per Escolha value; each slot but the chosen one stays an empty string.
    QString filtros[6];
    const int escolha = cbbPesquisar->currentIndex();
    // With no choice selected (index -1) or an index past Transportadora, nothing is searched and
    // the closed results stay empty.
    if (escolha < 0 || escolha > Transportadora)
        return;
    // The text goes in untrimmed, exactly as typed.
    filtros[escolha] = edtPesquisar->text();
    // Status 0: loads of every status.
    AbrirPesquisa(TCarga::Pesquisar(QString(), filtros[Data], filtros[CodigoRota], filtros[Motorista],
                                    filtros[Caminhao], filtros[Placa], filtros[Transportadora], 0));
}
