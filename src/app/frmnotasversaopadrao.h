#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The release-notes window of the suite's modules: choosing a version shows its release date
// and its notes. A module's window fills the three lists, newest version first.
class TFrmNotasVersaoPadrao : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmNotasVersaoPadrao(QWidget *parent = nullptr);

    QComboBox *CbVersao;
    QLineEdit *EdtDtLiberacao;
    QPlainTextEdit *MmNotas;

protected:
    // One release: version text, date as "dd/mm/yyyy" and its numbered notes
    // ("  1 - Melhoria: ...", one item a line). Nothing is chosen after it.
    void AdicionarVersao(const QString &versao, const QString &data, const QString &notas);

private:
    void mostrarVersao(int indice);

    QStringList vlVersoes;
    QStringList vlDatas;
    QStringList vlNotas;
};
