#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"
#include "ui/relatorio/descricaorelatorio.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;
class TDadosRelatorio;
class TLayoutRelatorio;

// The base of the report template windows: a window never shown as such that carries a report
// description (Relatorio) and the table it reads (CdsRelBase), and shows the report in the
// preview, from which the user prints and exports. A template sets its caption, title, columns
// and groups in its constructor; the caller fills CdsRelBase, sets vDrillDown where the template
// folds, presses Button1 in code and frees the window (the preview lives on by itself).
//
// On creation LblForm takes the caption, and the footer's variables vModulo (the application
// title), vVersao (the program's version) and vUsuario (the session user's name) are set as the
// report runner sets them on every report. PDF files are proposed in the program directory's
// "Relatorio" folder, named after the caption.
class TFrmRelBase : public TfrmPadrao
{
    Q_OBJECT

public:
    ~TFrmRelBase() override;

    TDescricaoRelatorio Relatorio;
    RowSet CdsRelBase;
    // "Im&primir": prepares the report anew from CdsRelBase and shows the preview.
    QPushButton *Button1;
    // "&Fechar".
    QPushButton *Button2;
    // Hidden.
    QWidget *PnHeader;
    QLabel *LblForm;

    void DefinirVariavel(const QString &nome, const QString &valor) { Relatorio.DefinirVariavel(nome, valor); }
    // The program directory + "Relatorio".
    QString PastaRelatorio() const;
    // The report laid out from the description and the data sets (ErroVexo when they do not match).
    std::unique_ptr<TLayoutRelatorio> PrepararRelatorio() const;
    // What Button1 does.
    void MostrarRelatorio() { Mostrar(Relatorio); }
    // The template printing rows on its own, as a window prints it (ImprimirModelo), for a caller
    // that is no standard window: the main menu's reports.
    void ImprimirLinhas(const RowSet &linhas, bool analitico, const QString &tituloSemDados)
    {
        ImprimirModelo(*this, linhas, analitico, tituloSemDados);
    }
    // The last preview shown, while it is open.
    TfrmVisualizarRelatorio *Visualizacao() const { return vlVisualizacao; }

    // The text of the e-mailed report.
    static constexpr const char *TextoEmail = "Email enviado pelo Norv WMS";

protected:
    explicit TFrmRelBase(const TContextoJanela &contexto, QWidget *parent = nullptr);
    void inicializar() override;
    // The data sets the template reads: CdsRelBase under its own name. A template that reads
    // more overrides this.
    virtual TDadosRelatorio DadosRelatorio() const;
    // A report of the template (a template may carry more than one) in the preview, reading
    // DadosRelatorio, through the report runner. Errors reach the caller.
    void Mostrar(const TDescricaoRelatorio &descricao);

    // The fields templates are made of: a caption in bold, and a column's value with its title
    // in the column header (none for the fields of a group's header) and its display format.
    static TCampoRelatorio Rotulo(const char *texto, double largura);
    static TCampoRelatorio Valor(const char *coluna, double largura, const char *titulo = "",
                                 Qt::Alignment alinhamento = Qt::AlignLeft, const char *formato = "");

private:
    QPointer<TfrmVisualizarRelatorio> vlVisualizacao;
};
