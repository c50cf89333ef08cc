/*
 * Lays out the release-notes dialog and keeps three parallel lists, one entry per version, whose
 * index matches the combo box row. Picking a row shows that row's date and notes.
 */
#include "app/frmnotasversaopadrao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

TFrmNotasVersaoPadrao::TFrmNotasVersaoPadrao(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Notas da Versão"));
    resize(724, 346);

    CbVersao = new QComboBox(this);
    CbVersao->setMinimumWidth(160);
    EdtDtLiberacao = new QLineEdit(this);
    EdtDtLiberacao->setReadOnly(true);
    EdtDtLiberacao->setFixedWidth(110);
    MmNotas = new QPlainTextEdit(this);
    MmNotas->setReadOnly(true);
    auto *lblVersao = new QLabel(QStringLiteral("Versao"), this);
    lblVersao->setBuddy(CbVersao);
    auto *lblData = new QLabel(QStringLiteral("Data Liberação"), this);
    lblData->setBuddy(EdtDtLiberacao);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblVersao, 0, 0);
    layout->addWidget(lblData, 0, 1);
    layout->addWidget(CbVersao, 1, 0);
    layout->addWidget(EdtDtLiberacao, 1, 1);
    // The notes span all three columns. Column 2 and row 2 take the spare space, so the notes area
    // grows with the window.
    layout->addWidget(MmNotas, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);

    connect(CbVersao, &QComboBox::currentIndexChanged, this, &TFrmNotasVersaoPadrao::mostrarVersao);
}

void TFrmNotasVersaoPadrao::AdicionarVersao(const QString &versao, const QString &data, const QString &notas)
{
    vlVersoes << versao;
    vlDatas << data;
    vlNotas << notas;
    // Adding the first item to an empty combo box selects it. With signals blocked, that selection
    // never reaches mostrarVersao, and setCurrentIndex(-1) then clears it.
    const QSignalBlocker silencio(CbVersao);
    CbVersao->addItem(versao);
    CbVersao->setCurrentIndex(-1);
}

void TFrmNotasVersaoPadrao::mostrarVersao(int indice)
{
    // -1 arrives when the selection is cleared, and nothing is shown for it.
    if (indice < 0 || indice >= vlVersoes.size())
        return;
    EdtDtLiberacao->setText(vlDatas.at(indice));
    MmNotas->setPlainText(vlNotas.at(indice));
}
