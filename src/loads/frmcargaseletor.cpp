/*
 * Creates the load code field and its search button as children of the window, and sends their
 * events to the window's callbacks through Proteger. Typing in the field raises aoMudar, unless
 * Mostrar is the one writing. Leaving the field, or accepting the search dialog, passes the text
 * to ler, which turns it into a code for aoEscolher. The window drives the pair through Mostrar,
 * Largar and Habilitar.
 */
#include "loads/frmcargaseletor.h"

#include "loads/frmcargapesquisar.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/frmpadrao.h"
#include "ui/leituraaosair.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <limits>

TfrmCargaSeletor::TfrmCargaSeletor(TfrmPadrao &janela, std::function<void(int)> aoEscolher, std::function<void()> aoMudar)
    : QObject(&janela),
      edtCodigoCarga(new QLineEdit(&janela)),
      btnPesquisarCarga(new QPushButton(QStringLiteral("..."), &janela)),
      vlJanela(janela),
      vlAoEscolher(std::move(aoEscolher)),
      vlAoMudar(std::move(aoMudar))
{
    edtCodigoCarga->setObjectName(QStringLiteral("edtCodigoCarga"));
    InstalarFiltroNumerico(edtCodigoCarga);
    btnPesquisarCarga->setObjectName(QStringLiteral("btnPesquisarCarga"));
    btnPesquisarCarga->setFixedWidth(30);

    connect(edtCodigoCarga, &QLineEdit::textChanged, this, [this] {
        // vlMostrando keeps Mostrar's own writes from counting as the user's change, and changes
        // made while the field is disabled are ignored as well.
        if (!vlMostrando && edtCodigoCarga->isEnabled())
            vlJanela.Proteger(vlAoMudar);
    });
    new TLeituraAoSair(edtCodigoCarga, [this] {
        vlJanela.Proteger([this] {
            // When lerAoSair is unset, leaving the field always reads it.
            if (!lerAoSair || lerAoSair())
                ler(edtCodigoCarga->text());
        });
    });
    connect(btnPesquisarCarga, &QPushButton::clicked, this, [this] { vlJanela.Proteger([this] { Pesquisar(); }); });
}

void TfrmCargaSeletor::ler(const QString &texto)
{
    const std::optional<qint64> codigo = CodigoDoCampo(edtCodigoCarga, texto, QStringLiteral("Código da Carga inválido!"),
                                                       std::numeric_limits<int>::max());
    if (codigo)
        vlAoEscolher(int(*codigo));
}

void TfrmCargaSeletor::Pesquisar()
{
    // The window may call Pesquisar directly, so the method checks the button's enabled state
    // itself.
    if (!btnPesquisarCarga->isEnabled())
        return;
    TfrmCargaPesquisar pesquisa(&vlJanela);
    if (pesquisa.exec() == QDialog::Accepted)
        ler(pesquisa.ValorSelecionado(QStringLiteral("cdCarga")).toString());
}

void TfrmCargaSeletor::Mostrar(int codigo)
{
    // The flag returns to false when the scope ends, even if setText throws.
    const QScopedValueRollback mostrando(vlMostrando, true);
    edtCodigoCarga->setText(codigo ? QString::number(codigo) : QString());
}

void TfrmCargaSeletor::Largar()
{
    if (!edtCodigoCarga->isEnabled())
        Mostrar(0);
}

void TfrmCargaSeletor::Habilitar(bool habilitado)
{
    edtCodigoCarga->setEnabled(habilitado);
    btnPesquisarCarga->setEnabled(habilitado);
}
