/*
 * Searches users by name: the single choice runs TUsuario::Pesquisar with the search text. The
 * grid shows code, name, status and profile, with the code first as the row key.
 */
#include "ui/frmusuariopesquisar.h"

#include "access/usuario.h"

#include <QComboBox>
#include <QLineEdit>

TfrmUsuarioPesquisar::TfrmUsuarioPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Usuário"));
    cbbPesquisar->addItem(QStringLiteral("Nome"));
    DefinirColunas({{QStringLiteral("cdUsuario"), QStringLiteral("Código")},
                    {QStringLiteral("nmUsuario"), QStringLiteral("Usuário")},
                    {QStringLiteral("nmUsuarioStatus"), QStringLiteral("Status")},
                    {QStringLiteral("nmPerfil"), QStringLiteral("Perfil")}});
}

void TfrmUsuarioPesquisar::PesquisarRegistros()
{
    // Cleared first, so any choice other than Nome leaves the grid empty.
    FecharPesquisa();
    if (cbbPesquisar->currentIndex() == 0)
        AbrirPesquisa(TUsuario::Pesquisar(QString(), edtPesquisar->text()));
}
