/*
 * Edits the workstation's printer model, printer port and scan-refusal display. inicializar loads
 * the stored values once the base creation steps are done, and Limpar reloads them. SalvarRegistro
 * writes them back and also updates the session's printer object when there is one. The three
 * radio buttons carry ids 0 to 2, which are used directly as printer model ordinals.
 */
#include "ui/frmconfigurarestacao.h"

#include "ui/maiusculas.h"

#include "boxes/labels/impressora.h"
#include "util/configuracao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmConfigurarEstacao::TfrmConfigurarEstacao(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Configurar Estação"));
    rdgImpressora = new QGroupBox(QStringLiteral("Impressora"), this);
    vlModelos = new QButtonGroup(this);
    auto *itens = new QVBoxLayout(rdgImpressora);
    // The item's position is the printer model's ordinal.
    const QStringList modelos{QStringLiteral("DataMax"), QStringLiteral("Zebra - EPL2"), QStringLiteral("Zebra - ZPL2")};
    for (int i = 0; i < modelos.size(); ++i) {
        auto *item = new QRadioButton(modelos.at(i), rdgImpressora);
        // The button's id equals its list index, so checkedId() is the model ordinal with no
        // conversion.
        vlModelos->addButton(item, i);
        itens->addWidget(item);
    }
    edtPorta = new QLineEdit(this);
    DigitarEmMaiusculas(edtPorta);
    auto *geral = new QVBoxLayout(this);
    geral->addWidget(rdgImpressora);
    auto *porta = new QFormLayout;
    porta->setRowWrapPolicy(QFormLayout::WrapAllRows);
    porta->addRow(QStringLiteral("Porta"), edtPorta);
    geral->addLayout(porta);
    chkRecusaBipeNaJanela = new QCheckBox(QStringLiteral("Recusa do bipe na janela (sem caixa de mensagem)"), this);
    chkRecusaBipeNaJanela->setToolTip(QStringLiteral("Na janela Registrar Volume na Expedição, a recusa aparece em "
                                                     "vermelho na linha do último bipe, com o som de alerta, e o próximo "
                                                     "bipe nunca se perde numa caixa de mensagem."));
    geral->addWidget(chkRecusaBipeNaJanela);
    // The window takes its natural size, but never less than 190 by 190, and cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(190, 190)));
}

void TfrmConfigurarEstacao::inicializar()
{
    TfrmPadrao::inicializar();
    // The function code is set after the base steps and is used by the access check and by the
    // audit row of each save.
    vgCodigoFuncao = 11;
    CarregarConfiguracao();
}

void TfrmConfigurarEstacao::CarregarConfiguracao()
{
    // A model the file names but this program does not know (edited by hand) shows the default
    // one ticked: one item is always ticked, and that is what a save writes.
    const int modelo = TConfiguracao::ModeloImpressora();
    vlModelos->button(ModeloImpressoraValido(modelo) ? modelo : int(imDataMax))->setChecked(true);
    edtPorta->setText(TConfiguracao::PortaImpressora());
    chkRecusaBipeNaJanela->setChecked(TConfiguracao::RecusaBipeNaJanela());
}

void TfrmConfigurarEstacao::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    // Only the Salvar and Cancelar actions are offered, and since the base calls DesabilitarCampos
    // at creation and after a save, the toolbar keeps them.
    DefinirAtalhos({aSalvar, aCancelar});
}

void TfrmConfigurarEstacao::Limpar()
{
    TfrmPadrao::Limpar();
    CarregarConfiguracao();
}

void TfrmConfigurarEstacao::SalvarRegistro()
{
    // checkedId() is -1 when no button is checked; that id, or any other id the check rejects, is
    // saved as imDataMax.
    const int modelo = ModeloImpressoraValido(vlModelos->checkedId()) ? vlModelos->checkedId() : int(imDataMax);
    // Without a session printer object only the file is written; the next label still uses the old
    // settings until it is loaded again.
    if (vgImpressora) {
        vgImpressora->Modelo = TImpressoraModelo(modelo);
        vgImpressora->Porta = edtPorta->text();
    }
    TConfiguracao::GravarImpressora(modelo, edtPorta->text());
    TConfiguracao::GravarRecusaBipeNaJanela(chkRecusaBipeNaJanela->isChecked());
}

void TfrmConfigurarEstacao::Cancelar()
{
    // Fechar runs whatever the base did, so even answering No to the editing question closes the
    // window.
    TfrmPadrao::Cancelar();
    Fechar();
}
