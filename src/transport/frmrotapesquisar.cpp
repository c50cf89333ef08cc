/*
 * Sets up the route search on the standard search form, with the name as its only criterion, and
 * fills its grid with code, name and status from TRota::Pesquisar.
 */
#include "transport/frmrotapesquisar.h"

#include "transport/rota.h"

#include <QComboBox>
#include <QLineEdit>

TfrmRotaPesquisar::TfrmRotaPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Rotas"));
    cbbPesquisar->addItem(QStringLiteral("Nome"));
    DefinirColunas({{QStringLiteral("cdRota"), QStringLiteral("Código")},
                    {QStringLiteral("nmRota"), QStringLiteral("Rota")},
                    {QStringLiteral("nmRotaStatus"), QStringLiteral("Status")}});
}

void TfrmRotaPesquisar::PesquisarRegistros()
{
    // The previous result is closed first; any combo index other than the single name entry leaves
    // the list empty.
    FecharPesquisa();
    // An empty status: active and inactive routes alike, the status column tells them apart.
    if (cbbPesquisar->currentIndex() == 0)
        AbrirPesquisa(TRota::Pesquisar(QString(), edtPesquisar->text(), QString()));
}
