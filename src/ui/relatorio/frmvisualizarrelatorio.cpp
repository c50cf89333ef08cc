/*
 * Shows a laid-out report one page at a time in a maximized window, with page navigation, zoom,
 * printing, export and folding of groups. The constructor builds the toolbar and the scroll area
 * and fills the export menu from the list of exporters. It connects each control through
 * ConectarProtegido with the window's message service. Navigation and group toggling end in
 * mostrarPagina, which clamps vlPagina and hands the page to the page widget. Zoom changes and
 * resizes end in aplicarZoom, which turns the chosen mode into a scale for that widget.
 */
#include "ui/relatorio/frmvisualizarrelatorio.h"

#include "ui/limiteerros.h"
#include "ui/relatorio/areapaginarelatorio.h"
#include "ui/relatorio/exportadoresrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"
#include "ui/relatorio/servicoimpressao.h"
#include "util/servicoarquivo.h"
#include "util/servicomensagem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// pai must be non-null, since its style supplies the standard icon.
QToolButton *botao(QWidget *pai, const QString &texto, QStyle::StandardPixmap icone, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setText(texto);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

} // namespace

template <typename Emissor, typename Sinal, typename Acao>
void TfrmVisualizarRelatorio::conectar(const Emissor *emissor, Sinal sinal, Acao acao)
{
    // Lets slots be given either as lambdas or as member pointers, with this window and the
    // message service passed along each time.
    ConectarProtegido(emissor, sinal, this, vlServicos.mensagens, std::move(acao));
}

TfrmVisualizarRelatorio::TfrmVisualizarRelatorio(std::unique_ptr<TLayoutRelatorio> relatorio, TContextoExportacao contexto,
                                                 const TServicosRelatorio &servicos, QWidget *parent)
    : QDialog(parent, Qt::Window), vlRelatorio(std::move(relatorio)), vlContexto(std::move(contexto)),
      vlServicos(servicos), vlExportadores(ExportadoresRelatorio())
{
    setWindowTitle(QStringLiteral("Vexo WMS - Visualização"));
    // Set on the window's own copy of the context before any export, so exporters that ask the
    // user something get this window as their parent.
    vlContexto.janela = this;

    btnPrimeira = botao(this, QStringLiteral("Primeira"), QStyle::SP_MediaSkipBackward, QStringLiteral("Primeira página (Home)"));
    btnAnterior = botao(this, QStringLiteral("Anterior"), QStyle::SP_MediaSeekBackward, QStringLiteral("Página anterior (PgUp)"));
    lblPagina = new QLabel(this);
    lblPagina->setAlignment(Qt::AlignCenter);
    lblPagina->setMinimumWidth(110);
    btnProxima = botao(this, QStringLiteral("Próxima"), QStyle::SP_MediaSeekForward, QStringLiteral("Próxima página (PgDn)"));
    btnUltima = botao(this, QStringLiteral("Última"), QStyle::SP_MediaSkipForward, QStringLiteral("Última página (End)"));
    cbxZoom = new QComboBox(this);
    // Negative data marks the two fitted modes, which zoomEscolhido reads back; the other items
    // carry their percentage.
    cbxZoom->addItem(QStringLiteral("Largura da página"), -1);
    cbxZoom->addItem(QStringLiteral("Página inteira"), -2);
    for (const int percentual : {50, 75, 100, 125, 150, 200})
        cbxZoom->addItem(QStringLiteral("%1%").arg(percentual), percentual);
    // Chosen before the combo is connected, so this initial pick triggers no zoomEscolhido.
    cbxZoom->setCurrentIndex(cbxZoom->findData(100));
    btnImprimir = botao(this, QStringLiteral("Imprimir"), QStyle::SP_FileDialogDetailedView, QStringLiteral("Imprimir (Ctrl+P)"));
    btnImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    btnExportar = botao(this, QStringLiteral("Exportar"), QStyle::SP_DialogSaveButton, QStringLiteral("Exportar o relatório"));
    // InstantPopup opens the menu on a plain click, since the button has no action of its own.
    btnExportar->setPopupMode(QToolButton::InstantPopup);
    mnuExportar = new QMenu(btnExportar);
    btnExportar->setMenu(mnuExportar);
    btnFechar = botao(this, QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton, QStringLiteral("Fechar (Esc)"));

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(6, 4, 6, 4);
    for (QWidget *w : std::initializer_list<QWidget *>{btnPrimeira, btnAnterior, lblPagina, btnProxima, btnUltima})
        barra->addWidget(w);
    barra->addSpacing(16);
    barra->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    barra->addWidget(cbxZoom);
    barra->addSpacing(16);
    barra->addWidget(btnImprimir);
    barra->addWidget(btnExportar);
    barra->addStretch(1);
    barra->addWidget(btnFechar);

    // Created without a parent; setWidget gives the scroll area ownership of it.
    pnlPagina = new TAreaPaginaRelatorio;
    scrPagina = new QScrollArea(this);
    scrPagina->setWidget(pnlPagina);
    scrPagina->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrPagina->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barra);
    layout->addWidget(scrPagina, 1);

    // The lambda keeps a raw pointer, which stays valid because vlExportadores holds the
    // shared_ptrs for the window's lifetime.
    for (const std::shared_ptr<IExportadorRelatorio> &exportador : std::as_const(vlExportadores)) {
        QAction *acao = mnuExportar->addAction(exportador->Titulo());
        IExportadorRelatorio *e = exportador.get();
        conectar(acao, &QAction::triggered, [this, e] { Exportar(*e); });
    }
    conectar(btnPrimeira, &QToolButton::clicked, [this] { IrParaPagina(0); });
    conectar(btnAnterior, &QToolButton::clicked, [this] { IrParaPagina(vlPagina - 1); });
    conectar(btnProxima, &QToolButton::clicked, [this] { IrParaPagina(vlPagina + 1); });
    conectar(btnUltima, &QToolButton::clicked, [this] { IrParaPagina(QuantidadePaginas() - 1); });
    conectar(cbxZoom, &QComboBox::currentIndexChanged, &TfrmVisualizarRelatorio::zoomEscolhido);
    conectar(btnImprimir, &QToolButton::clicked, &TfrmVisualizarRelatorio::Imprimir);
    conectar(btnFechar, &QToolButton::clicked, [this] { close(); });
    conectar(pnlPagina, &TAreaPaginaRelatorio::GrupoClicado, &TfrmVisualizarRelatorio::AlternarGrupo);

    resize(900, 700);
    // Applied before the window is shown, so fitted modes see the initial viewport; resizeEvent
    // recomputes them once the real size is known.
    aplicarZoom();
    mostrarPagina();
}

TfrmVisualizarRelatorio::~TfrmVisualizarRelatorio() = default;

TfrmVisualizarRelatorio *TfrmVisualizarRelatorio::Abrir(std::unique_ptr<TLayoutRelatorio> relatorio,
                                                        TContextoExportacao contexto, const TServicosRelatorio &servicos,
                                                        QWidget *principal)
{
    auto *previa = new TfrmVisualizarRelatorio(std::move(relatorio), std::move(contexto), servicos, principal);
    // Closing destroys the window, so the returned pointer must not be used after the user closes
    // it.
    previa->setAttribute(Qt::WA_DeleteOnClose);
    previa->showMaximized();
    return previa;
}

int TfrmVisualizarRelatorio::QuantidadePaginas() const
{
    return int(vlRelatorio->Paginas().size());
}

void TfrmVisualizarRelatorio::IrParaPagina(int pagina)
{
    // Keeps buttons and keys within the first and last page; only explicit navigation resets the
    // scroll bar to the top.
    vlPagina = qBound(0, pagina, QuantidadePaginas() - 1);
    mostrarPagina();
    scrPagina->verticalScrollBar()->setValue(0);
}

void TfrmVisualizarRelatorio::mostrarPagina()
{
    const QList<TPaginaRelatorio> &paginas = vlRelatorio->Paginas();
    // Clamped again because a group toggle can change the page count and leave vlPagina past the
    // end.
    vlPagina = qBound(0, vlPagina, int(paginas.size()) - 1);
    // The widget gets a pointer into the report's page list, so each change to that list must be
    // followed by this call.
    pnlPagina->DefinirPagina(&paginas.at(vlPagina), vlRelatorio->Descricao().pagina.Tamanho());
    lblPagina->setText(QStringLiteral("Página %1 de %2").arg(vlPagina + 1).arg(paginas.size()));
    btnPrimeira->setEnabled(vlPagina > 0);
    btnAnterior->setEnabled(vlPagina > 0);
    // With a single page, all four navigation buttons end up disabled.
    btnProxima->setEnabled(vlPagina < paginas.size() - 1);
    btnUltima->setEnabled(vlPagina < paginas.size() - 1);
}

void TfrmVisualizarRelatorio::zoomEscolhido(int indice)
{
    const int valor = cbxZoom->itemData(indice).toInt();
    // -1 fits the width, -2 fits the whole page, and anything else is a percentage, such as 125.
    DefinirZoom(valor == -1 ? Ajuste::LarguraPagina : valor == -2 ? Ajuste::PaginaInteira : Ajuste::Percentual, valor);
}

void TfrmVisualizarRelatorio::DefinirZoom(Ajuste ajuste, int percentual)
{
    vlAjuste = ajuste;
    // A fitted mode leaves vlPercentual as it was.
    if (ajuste == Ajuste::Percentual)
        vlPercentual = percentual;
    aplicarZoom();
}

void TfrmVisualizarRelatorio::aplicarZoom()
{
    const QSizeF folha = vlRelatorio->Descricao().pagina.Tamanho();
    // At 96 dpi this is about 3.78 px/mm, so A4's 210 mm is about 794 px at 100%. A usable width
    // of 1191 px gives a width-fit factor of 1.5.
    const double pixelsPorMm = pnlPagina->logicalDpiX() / 25.4;
    // The page widget's border on both sides is taken off first, so the fitted sheet and its
    // border both fit inside the viewport.
    const QSize vista = scrPagina->viewport()->size() - QSize(2 * TAreaPaginaRelatorio::Borda, 2 * TAreaPaginaRelatorio::Borda);
    switch (vlAjuste) {
    case Ajuste::LarguraPagina:
        pnlPagina->DefinirZoom(vista.width() / (folha.width() * pixelsPorMm));
        break;
    case Ajuste::PaginaInteira:
        // The smaller ratio wins, so the sheet fits both ways: a tall, narrow viewport is limited
        // by width and a wide one by height.
        pnlPagina->DefinirZoom(qMin(vista.width() / (folha.width() * pixelsPorMm), vista.height() / (folha.height() * pixelsPorMm)));
        break;
    case Ajuste::Percentual:
        pnlPagina->DefinirZoom(vlPercentual / 100.0);
        break;
    }
}

void TfrmVisualizarRelatorio::AlternarGrupo(int grupo)
{
    vlRelatorio->AlternarGrupo(grupo);
    const QList<TPaginaRelatorio> &paginas = vlRelatorio->Paginas();
    // After the toggle the preview jumps to the first page that still holds an item of that group.
    // If none is found, it redisplays the current page, clamped.
    for (int p = 0; p < paginas.size(); ++p) {
        for (const TItemPagina &item : paginas.at(p).itens) {
            if (item.grupo == grupo) {
                vlPagina = p;
                mostrarPagina();
                return;
            }
        }
    }
    mostrarPagina();
}

void TfrmVisualizarRelatorio::Imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    // The report title becomes the print job's document name.
    impressora.setDocName(vlRelatorio->Descricao().titulo);
    impressora.setCreator(QStringLiteral("Vexo WMS"));
    // The page count goes to the printer choice; when that returns false nothing is printed.
    if (!vlServicos.impressao.EscolherImpressora(impressora, QuantidadePaginas(), this))
        return;
    TPintorRelatorio::Imprimir(*vlRelatorio, impressora);
}

void TfrmVisualizarRelatorio::Exportar(IExportadorRelatorio &exportador)
{
    QString caminho;
    // Exporters with an empty filter get an empty path and ask for what they need themselves. An
    // empty path back from the save dialog stops here without exporting.
    if (!exportador.Filtro().isEmpty()) {
        caminho = vlServicos.arquivos.SalvarArquivoProposto(QStringLiteral("Exportar Relatório"), exportador.Filtro(),
                                                            exportador.Extensao(), exportador.ArquivoProposto(vlContexto));
        if (caminho.isEmpty())
            return;
    }
    // Nothing is caught here; only a true result shows the exporter's completion message.
    if (exportador.Exportar(*vlRelatorio, caminho, vlContexto))
        vlServicos.mensagens.Informacao(exportador.MensagemConcluida(), QStringLiteral("Sucesso"));
}

void TfrmVisualizarRelatorio::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    // Page keys are taken before the base class; other keys go to QDialog, which rejects the
    // dialog on Esc.
    case Qt::Key_PageDown:
        IrParaPagina(vlPagina + 1);
        return;
    case Qt::Key_PageUp:
        IrParaPagina(vlPagina - 1);
        return;
    case Qt::Key_Home:
        IrParaPagina(0);
        return;
    case Qt::Key_End:
        IrParaPagina(QuantidadePaginas() - 1);
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void TfrmVisualizarRelatorio::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    // A fitted zoom depends on the viewport's size and is recomputed on each resize; a fixed
    // percentage is not.
    if (vlAjuste != Ajuste::Percentual)
        aplicarZoom();
}
