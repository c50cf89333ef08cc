#pragma once

#include "ui/relatorio/exportadorrelatorio.h"
#include "ui/relatorio/servicosrelatorio.h"

#include <QDialog>
#include <QList>
#include <memory>

class IExportadorRelatorio;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TAreaPaginaRelatorio;
class TLayoutRelatorio;

// The report preview ("Vexo WMS - Visualização"): one page at a time with page navigation
// (first, previous, next, last; PgUp, PgDn, Home, End), zoom (page width, whole page, or a
// percentage), folding and unfolding a group by a click on its header (the pages are laid out
// again and the page with that header is shown), "Imprimir" through the print dialog, and the
// export menu (ExportadoresRelatorio). Every print or export failure is shown in the error box
// with its reason; a finished export says so.
class TfrmVisualizarRelatorio : public QDialog
{
    Q_OBJECT

public:
    enum class Ajuste { LarguraPagina, PaginaInteira, Percentual };

    TfrmVisualizarRelatorio(std::unique_ptr<TLayoutRelatorio> relatorio, TContextoExportacao contexto,
                            const TServicosRelatorio &servicos, QWidget *parent = nullptr);
    ~TfrmVisualizarRelatorio() override;

    // A preview of its own, freed when closed, shown maximised over `principal`.
    static TfrmVisualizarRelatorio *Abrir(std::unique_ptr<TLayoutRelatorio> relatorio, TContextoExportacao contexto,
                                          const TServicosRelatorio &servicos, QWidget *principal);

    TLayoutRelatorio &Relatorio() const { return *vlRelatorio; }
    // Counted from 0.
    int PaginaAtual() const { return vlPagina; }
    int QuantidadePaginas() const;
    void IrParaPagina(int pagina);
    void DefinirZoom(Ajuste ajuste, int percentual = 100);
    // Folds or unfolds a group and shows the page where its header now is.
    void AlternarGrupo(int grupo);
    void Imprimir();
    void Exportar(IExportadorRelatorio &exportador);

    QToolButton *btnPrimeira;
    QToolButton *btnAnterior;
    QLabel *lblPagina;
    QToolButton *btnProxima;
    QToolButton *btnUltima;
    QComboBox *cbxZoom;
    QToolButton *btnImprimir;
    QToolButton *btnExportar;
    QMenu *mnuExportar;
    QToolButton *btnFechar;
    QScrollArea *scrPagina;
    TAreaPaginaRelatorio *pnlPagina;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void mostrarPagina();
    void aplicarZoom();
    void zoomEscolhido(int indice);
    template <typename Emissor, typename Sinal, typename Acao> void conectar(const Emissor *emissor, Sinal sinal, Acao acao);

    std::unique_ptr<TLayoutRelatorio> vlRelatorio;
    TContextoExportacao vlContexto;
    TServicosRelatorio vlServicos;
    QList<std::shared_ptr<IExportadorRelatorio>> vlExportadores;
    int vlPagina = 0;
    Ajuste vlAjuste = Ajuste::Percentual;
    int vlPercentual = 100;
};
