#pragma once

#include "ui/previateclado.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVariant;
class RowSet;
class TGradeLista;
class TProxyRowSet;

// The base of the search dialogs that the "..." buttons beside code fields open: what to
// search by, the search text, the result grid with its record count, and a fixed keyboard
// contract; it opens with the keyboard in the search text. A descendant names its choices
// (cbbPesquisar items), its grid columns (DefinirColunas) and the search of each choice
// (PesquisarRegistros).
//
// The caller shows the dialog modally and, when it returns Accepted, reads the code column of
// the chosen row (ValorSelecionado); any other end returns Rejected.
class TfrmPadraoPesquisar : public QDialog, public IPreviaTeclado
{
    Q_OBJECT

public:
    explicit TfrmPadraoPesquisar(QWidget *parent = nullptr);
    ~TfrmPadraoPesquisar() override;

    QLabel *Label1;
    QComboBox *cbbPesquisar;
    QLabel *lblPesquisar; // the label of edtPesquisar: the chosen item's text
    QLineEdit *edtPesquisar;
    QPushButton *btnPesquisar;
    TGradeLista *grdPesquisar;
    QTableView *dbgPesquisar; // the grid's view
    QLabel *lblTotal;
    TProxyRowSet *cdsPesquisar; // the rows the grid shows, in its order

    // A column of the chosen row; an invalid value when no row is current.
    QVariant ValorSelecionado(const QString &coluna) const;
    // The grid's current row; -1 on an empty or closed result.
    int LinhaAtual() const;

protected:
    // Runs the search of the chosen item with the search text: FecharPesquisa, then
    // AbrirPesquisa with the rows the business object returned. A choice without a search
    // leaves the results closed.
    virtual void PesquisarRegistros() {}

    struct TColunaPesquisa {
        QString nome;
        QString titulo;
        QString formato = {}; // display format ("dd/mm/yy", "#,##0"); empty: the value as it is
    };
    // The grid's columns, in order, with their titles; the other columns stay hidden. The first
    // one names a row (the chosen row stays chosen when the grid is sorted).
    void DefinirColunas(const QList<TColunaPesquisa> &colunas);
    void FecharPesquisa();
    void AbrirPesquisa(RowSet linhas);

    // Enter in the grid chooses its row; elsewhere it moves to the next control (a focused
    // button is pressed); Esc closes with cancel.
    bool TeclaPrevia(QKeyEvent *evento) override;

private:
    void pesquisar();
    // A dialog too narrow for the columns of the rows found grows to show them all.
    void alargarParaAsColunas();
    void escolher();

    QList<TColunaPesquisa> vlColunas;
};
