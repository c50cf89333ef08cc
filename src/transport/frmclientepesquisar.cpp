/*
 * Sets up the customer search on the standard search form, with the name as its only criterion,
 * typed in capitals, and a grid of code and name.
 */
#include "transport/frmclientepesquisar.h"

#include "transport/cliente.h"
#include "ui/maiusculas.h"

#include <QComboBox>
#include <QLineEdit>

TfrmClientePesquisar::TfrmClientePesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Clientes"));
    cbbPesquisar->addItem(QStringLiteral("Nome"));
    DigitarEmMaiusculas(edtPesquisar);
    DefinirColunas({{QStringLiteral("cdCliente"), QStringLiteral("Código")},
                    {QStringLiteral("nmCliente"), QStringLiteral("Cliente")}});
}

void TfrmClientePesquisar::PesquisarRegistros()
{
    // The previous result is closed first, so a criterion other than the name leaves the grid
    // empty.
    FecharPesquisa();
    // The code filter stays blank and so matches every code; only the typed name narrows the list.
    if (cbbPesquisar->currentIndex() == 0)
        AbrirPesquisa(TCliente::Pesquisar(QString(), edtPesquisar->text()));
}
