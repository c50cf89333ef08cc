/*
 * Builds one level of a monitor from its TNivelAcompanhamento description: a header of read-only
 * fields filled from the context, plus the date and sector filters on the top level only, a list
 * grid, a total label, a legend and the automatic-refresh controls. Creation runs in two steps,
 * the constructor and then inicializar. Reading goes through ler, which is guarded against
 * re-entry and keeps the scroll position. A double-click passes the row's values through the
 * level's descer into a copy of the context, asks the concrete monitor for the next level's
 * window, reads it and hands it to the main window, while Detalhes keeps track of it.
 */
#include "ui/frmacompanhamento.h"

#include "data/rowset.h"
#include "ui/camporotulado.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/janelaprincipal.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemjanela.h"
#include "util/configuracao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace
{

// A header row holds fields up to this many characters wide; the next field starts a new row.
constexpr int LarguraLinhaCabecalho = 150;

QLineEdit *campoLeitura(QWidget *pai, const QString &nome, int largura)
{
    // Width is the average character width times largura plus 16 px for the frame; at 7 px per
    // character a width of 10 gives 86 px.
    auto *campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setReadOnly(true);
    // Without focus, tabbing skips these fields and keys never land in them.
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setFixedWidth(campo->fontMetrics().averageCharWidth() * largura + 16);
    return campo;
}

// "cdRota" -> "edtCdRota".
QString nomeDoCampo(const QString &valor)
{
    return QStringLiteral("edt") + valor.left(1).toUpper() + valor.mid(1);
}

// The windows of the next level get keys of their own: several may be open at once.
int proximaJanela()
{
    // The counter is shared by every monitor window in the process: the first detail window gets
    // 1, the next 2, and numbers are never reused.
    static int serie = 0;
    return ++serie;
}

} // namespace

const QColor TfrmAcompanhamento::CorPendente(255, 255, 81);
const QColor TfrmAcompanhamento::CorFinalizado(128, 255, 0);

QColor TfrmAcompanhamento::CorDoProgresso(qint64 feito, bool finalizado)
{
    // No progress always gives white, even when the counts match (0 of 0).
    if (feito == 0)
        return QColor(Qt::white);
    return finalizado ? CorFinalizado : CorPendente;
}

TGradeLista::CorLinha TfrmAcompanhamento::CorPorContagens(const QString &feitos, const QString &total,
                                                          const QString &concluidos)
{
    // The column names are captured by value, so the rule outlives the strings passed in. A row
    // with total 5 and concluidos 5 is green once feitos is above zero.
    return [=](const RowSet &linhas, int linha) {
        return CorDoProgresso(linhas.Inteiro(linha, feitos),
                              linhas.Inteiro(linha, total) == linhas.Inteiro(linha, concluidos));
    };
}

std::function<void(const RowSet &, int, TContextoAcompanhamento &)>
TfrmAcompanhamento::PassarColunas(const QStringList &colunas, const QStringList &datas)
{
    // Values go in under their column names, so the next level's header fields of those names show
    // them.
    return [colunas, datas](const RowSet &linhas, int linha, TContextoAcompanhamento &contexto) {
        for (const QString &nome : colunas)
            contexto.insert(nome, linhas.Valor(linha, nome).toString());
        for (const QString &nome : datas)
            contexto.insert(nome, linhas.Valor(linha, nome).toDateTime().toString(QStringLiteral("dd/MM/yy")));
    };
}

TfrmAcompanhamento::TfrmAcompanhamento(const TContextoJanela &contexto, const QList<TNivelAcompanhamento> &niveis,
                                       int nivel, TContextoAcompanhamento valores, const TFiltroAcompanhamento *filtro)
    : TfrmPadrao(contexto), vlNiveis(niveis), vlNumeroNivel(nivel), vlContexto(std::move(valores)),
      vlFiltro(nivel == 0 ? filtro : nullptr)
{
    const TNivelAcompanhamento &n = Nivel();
    setObjectName(n.classe);
    // The error boundary names the window by this.
    setProperty("NomeClasse", n.classe);
    setWindowTitle(n.titulo);

    // The header: rows of fields under their captions, each field as wide as its values need.
    auto *cabecalho = new QVBoxLayout;
    cabecalho->setSpacing(4);
    QGridLayout *linha = nullptr;
    int coluna = 0, ocupada = 0;
    // A field goes on the current row unless it asks for a new one or the widths would pass 150.
    // For example, fields of 60, 60 and 40 put the first two on one row (120) and start a new row
    // for the third (160).
    auto colocar = [&](const QString &rotulo, QWidget *campo, int largura, bool novaLinha = false) {
        if (!linha || novaLinha || ocupada + largura > LarguraLinhaCabecalho) {
            if (linha)
                linha->setColumnStretch(coluna, 1);
            linha = new QGridLayout;
            linha->setHorizontalSpacing(8);
            linha->setVerticalSpacing(2);
            cabecalho->addLayout(linha);
            coluna = 0;
            ocupada = 0;
        }
        CampoRotulado(linha, 0, coluna++, rotulo, campo);
        ocupada += largura;
    };
    if (vlFiltro) {
        edtDataSaida = new QLineEdit(this);
        edtDataSaida->setObjectName(QStringLiteral("edtDataSaida"));
        // The mask accepts only digits, in the form dd/mm/yy, with underscores in the empty
        // places.
        edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
        edtDataSaida->setFixedWidth(edtDataSaida->fontMetrics().averageCharWidth() * 10 + 16);
        colocar(QStringLiteral("Dt. &Saída"), edtDataSaida, 10);
        cbbSetor = new QComboBox(this);
        cbbSetor->setObjectName(QStringLiteral("cbbSetor"));
        cbbSetor->setMinimumContentsLength(24);
        colocar(QStringLiteral("S&etor"), cbbSetor, 26);
    }
    for (const TCampoCabecalho &campo : n.cabecalho) {
        const QString nome = QString::fromLatin1(campo.nome);
        auto *edit = campoLeitura(this, nomeDoCampo(nome), campo.largura);
        edit->setText(vlContexto.value(nome).toString());
        // The start of a long value is shown instead of its end.
        edit->setCursorPosition(0);
        // Never narrower than what it shows.
        edit->setFixedWidth(qMax(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 16));
        colocar(QString::fromUtf8(campo.rotulo), edit, campo.largura, campo.novaLinha);
    }
    if (linha)
        linha->setColumnStretch(coluna, 1);

    grdRotas = new TGradeLista(this);
    grdRotas->setObjectName(QStringLiteral("grdRotas"));
    dbgRotas = grdRotas->Visao();
    dbgRotas->setObjectName(QStringLiteral("dbgRotas"));
    grdRotas->DefinirChave(n.chave);
    if (!n.colunaElastica.isEmpty())
        grdRotas->DefinirColunaElastica(n.colunaElastica);
    // Only a column named prcConferencia is drawn with a bar.
    QStringList percentuais;
    for (const TColunaGrade &c : n.colunas)
        if (QLatin1String(c.nome) == QLatin1String("prcConferencia"))
            percentuais << QString::fromLatin1(c.nome);
    grdRotas->DefinirColunasPercentual(percentuais);
    grdRotas->DefinirCorLinha(n.cor);
    // An empty load gives the grid its columns before the first reading.
    grdRotas->Carregar(LinhasDaGrade(RowSet(), n.colunas));

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(n.nomeTotal);
    QFont negrito = lblTotal->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.25);
    lblTotal->setFont(negrito);
    grdRotas->AdicionarTotais(
        [this](const TProxyRowSet &linhas) {
            // A total rule that returns nothing leaves the label's current text in place.
            if (const std::optional<QString> texto = Nivel().total(linhas))
                lblTotal->setText(*texto);
        },
        {lblTotal});
    lblTotal->setText(n.textoTotalInicial);

    chkAtualizar = new QCheckBox(QStringLiteral("&Atualizar a cada"), this);
    chkAtualizar->setObjectName(QStringLiteral("chkAtualizar"));
    chkAtualizar->setToolTip(QStringLiteral("Lê a lista de novo sozinha, mantendo a linha selecionada"));
    spnIntervalo = new QSpinBox(this);
    spnIntervalo->setObjectName(QStringLiteral("spnIntervalo"));
    // The lowest interval allowed comes from the configuration; the highest is an hour.
    spnIntervalo->setRange(TConfiguracao::IntervaloMinimo, 3600);
    spnIntervalo->setSuffix(QStringLiteral(" s"));
    // The interval is read per level class, but the timer only starts when the box is ticked.
    spnIntervalo->setValue(TConfiguracao::IntervaloAtualizacao(n.classe));
    tmrAtualizar = new QTimer(this);
    tmrAtualizar->setObjectName(QStringLiteral("tmrAtualizar"));

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(lblTotal);
    rodape->addSpacing(24);
    rodape->addWidget(grdRotas->Legenda(n.legenda, Qt::Horizontal, this));
    rodape->addStretch();
    rodape->addWidget(chkAtualizar);
    rodape->addWidget(spnIntervalo);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(cabecalho);
    geral->addWidget(grdRotas, 1);
    geral->addLayout(rodape);
    resize(1000, 560);
    OcuparAreaDeTrabalho();

    Conectar(dbgRotas, &QTableView::doubleClicked, &TfrmAcompanhamento::Detalhar);
    Conectar(chkAtualizar, &QCheckBox::toggled, &TfrmAcompanhamento::ligarAtualizacao);
    Conectar(spnIntervalo, &QSpinBox::valueChanged, [this](int segundos) {
        TConfiguracao::GravarIntervaloAtualizacao(Nivel().classe, segundos);
        // A running timer takes the new interval at once; a stopped one keeps it for
        // ligarAtualizacao.
        tmrAtualizar->setInterval(segundos * 1000);
    });
    Conectar(tmrAtualizar, &QTimer::timeout, [this] { AtualizarAutomaticamente(); });
}

TfrmAcompanhamento::~TfrmAcompanhamento() = default;

void TfrmAcompanhamento::inicializar()
{
    // The base creation steps run first; the sectors are only filled after them.
    TfrmPadrao::inicializar();
    if (vlFiltro) {
        cbbSetor->addItem(QStringLiteral("Todos"), QString());
        vlSetores = vlFiltro->setores();
        for (const auto &[nome, codigo] : vlSetores)
            cbbSetor->addItem(nome, codigo);
        cbbSetor->setCurrentIndex(0);
    }
    QList<TAtalhos> atalhos{aPesquisar, aImprimir};
    // Only levels marked exportar offer the Exportar shortcut.
    if (Nivel().exportar)
        atalhos << aExportar;
    DefinirAtalhos(atalhos);
}

void TfrmAcompanhamento::showEvent(QShowEvent *evento)
{
    TfrmPadrao::showEvent(evento);
    // The top level reads once it is on the screen; a lower level was read before it was shown.
    if (vlNumeroNivel == 0 && !vlPesquisouAoMostrar) {
        vlPesquisouAoMostrar = true;
        // Posting with a zero delay lets the show finish and the window paint before the wait
        // window appears; Proteger shows a failure instead of letting it escape the event loop.
        // The flag keeps a later re-show from reading again.
        QTimer::singleShot(0, this, [this] { Proteger([this] { Pesquisar(); }); });
    }
}

QString TfrmAcompanhamento::NomeClasse() const
{
    return Nivel().classe;
}

QLineEdit *TfrmAcompanhamento::CampoCabecalho(const QString &nome) const
{
    return findChild<QLineEdit *>(nomeDoCampo(nome));
}

QList<TfrmAcompanhamento *> TfrmAcompanhamento::Detalhes() const
{
    QList<TfrmAcompanhamento *> abertas;
    // A QPointer turns null when its window is destroyed, so closed windows drop out of the list.
    for (const QPointer<TfrmAcompanhamento> &janela : vlDetalhes)
        if (janela)
            abertas << janela.data();
    return abertas;
}

void TfrmAcompanhamento::lerFiltros()
{
    if (!vlFiltro)
        return;
    // An empty mask is no date: the lower levels show it empty.
    const QString data = edtDataSaida->text();
    // A partly typed date such as "12/__/__" has digits and goes into the context as typed.
    const bool temDigitos = std::any_of(data.cbegin(), data.cend(), [](QChar c) { return c.isDigit(); });
    vlContexto.insert(QStringLiteral("Data"), temDigitos ? data : QString());
    vlContexto.insert(QStringLiteral("Setor"), cbbSetor->currentText());
    // The sector's code, not its name, is what the readings filter on.
    vlContexto.insert(QStringLiteral("cdEnderecoSetor"), cbbSetor->currentData().toString());
}

void TfrmAcompanhamento::Pesquisar()
{
    ler(true);
}

void TfrmAcompanhamento::ler(bool aguardar)
{
    // A reading started while another runs, for example a timer tick during Pesquisar, does
    // nothing.
    if (vlLendo)
        return;
    // vlLendo is put back to false when the method leaves, also when it leaves by an exception.
    const QScopedValueRollback<bool> lendo(vlLendo, true);
    lerFiltros();
    // The scroll positions are taken before the reload, which resets them.
    const int vertical = dbgRotas->verticalScrollBar()->value();
    const int horizontal = dbgRotas->horizontalScrollBar()->value();
    RowSet linhas;
    {
        std::optional<TAguarde> aguarde;
        // The wait window exists only inside this block, so it closes before the list is loaded.
        if (aguardar)
            aguarde.emplace(*this);
        try {
            linhas = Nivel().ler(vlContexto);
        } catch (...) {
            // The list stays closed until the next reading.
            grdRotas->Carregar(LinhasDaGrade(RowSet(), Nivel().colunas));
            // The error is raised again for the caller, such as Proteger, to show.
            throw;
        }
    }
    grdRotas->Carregar(LinhasDaGrade(std::move(linhas), Nivel().colunas));
    // Where the user had scrolled to, as far as the new rows allow; the current row, when it
    // went out of sight, is brought back into it.
    dbgRotas->verticalScrollBar()->setValue(vertical);
    dbgRotas->horizontalScrollBar()->setValue(horizontal);
    if (dbgRotas->currentIndex().isValid())
        dbgRotas->scrollTo(dbgRotas->currentIndex());
}

bool TfrmAcompanhamento::AtualizarAutomaticamente()
{
    // Returns false without reading when a reading runs, any modal box is open, or a detail window
    // from this one is still open.
    if (vlLendo || QApplication::activeModalWidget() || !Detalhes().isEmpty())
        return false;
    ler(false);
    return true;
}

void TfrmAcompanhamento::ligarAtualizacao(bool ligada)
{
    if (ligada) {
        // The spin box holds seconds and the timer milliseconds: 30 s gives 30000 ms.
        tmrAtualizar->start(spnIntervalo->value() * 1000);
        RegistrarInformacao(QStringLiteral("Atualização automática ligada a cada %1 s.").arg(spnIntervalo->value()));
    } else {
        tmrAtualizar->stop();
        RegistrarInformacao(QStringLiteral("Atualização automática desligada."));
    }
}

void TfrmAcompanhamento::Exportar()
{
    // An empty list or a level without export does nothing.
    if (Nivel().exportar && grdRotas->Proxy()->rowCount() > 0)
        ExportarPlanilha(*grdRotas->Proxy(), Arquivos(), Mensagens());
}

void TfrmAcompanhamento::Imprimir()
{
    // An empty list prints nothing.
    if (grdRotas->Proxy()->rowCount() > 0)
        ImprimirGrade(*grdRotas, windowTitle());
}

void TfrmAcompanhamento::Detalhar()
{
    // LinhaAtual is a row of the sorted view; a negative value means no row is current.
    const int linha = grdRotas->LinhaAtual();
    if (!Nivel().descer || linha < 0)
        return;
    // The filters as they stand now, also when they were changed since the last reading.
    lerFiltros();
    TContextoAcompanhamento valores = vlContexto;
    // The view row is mapped back to the loaded row, because sorting changes the order in which
    // rows are shown.
    Nivel().descer(grdRotas->Modelo()->rowSet(), grdRotas->Proxy()->LinhaDoRowSet(linha), valores);
    // The concrete monitor decides which window class makes the next level.
    std::unique_ptr<TfrmAcompanhamento> janela = CriarNivel(vlNumeroNivel + 1, std::move(valores));
    // Read before it is shown; a failure shows its error and the window opens with the list
    // closed, to be read again with Pesquisar.
    janela->Proteger([&janela] { janela->Pesquisar(); });
    // Entries of closed windows are removed before adding, so the list does not grow with every
    // double-click.
    vlDetalhes.removeAll(nullptr);
    vlDetalhes << janela.get();
    // The class alone would clash between detail windows, so each gets a unique key such as
    // "<classe>#3".
    const QString chave = janela->Nivel().classe + QLatin1Char('#') + QString::number(proximaJanela());
    // The unique_ptr gives up the window here, and the raw pointer is passed to MostrarJanela.
    Fabrica().Principal().MostrarJanela(chave, janela.release());
}
