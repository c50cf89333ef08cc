/*
 * Counts the volumes of a saved load, either to check it or to load it onto the truck, one row per
 * customer or per outbound order depending on a parameter. The operator picks a load through the
 * load picker and types a code and the number of volumes counted for it. The count is written into
 * the grid row, whose colour and the progress bar compare it with the expected volumes. Finishing
 * requires every row to match; the counts then go to the load under the status of the mode. Any
 * order of calls must have inicializar run before a load is opened, because it fixes the counting
 * unit that the columns and the key depend on.
 */
#include "loads/frmcargaconferir.h"

#include "loads/carga.h"
#include "loads/frmcargaseletor.h"
#include "log/errovexo.h"
#include "ui/camporotulado.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/servicosom.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

// Stored colour values (0x00BBGGRR): 3538741 is RGB 53, 255, 53; 5373951 is RGB 255, 255, 81;
// 65408 is RGB 128, 255, 0.
const QColor TfrmCargaConferir::CorConferido(53, 255, 53);
const QColor TfrmCargaConferir::CorDivergente(255, 255, 81);
// The legend's swatch for matched rows uses this colour, not CorConferido, which paints the rows
// themselves.
const QColor TfrmCargaConferir::CorLegendaConferido(128, 255, 0);

namespace {

// Column names shared by both column sets and by the row checks below.
const QString QtConferida = QStringLiteral("qtConferida");
const QString QtVolumes = QStringLiteral("qtVolumes");

// The expected volumes stay in the rows for the colours, never on the screen.
const QList<TColunaGrade> ColunasClientes = {
    {"cdCliente", "Cód. Cliente"},
    {"nmCliente", "Cliente"},
    {"qtConferida", "Qtd. Conferida"},
    {"Ativo", "", "", false},
    {"qtVolumes", "", "", false},
};
// Columns used when counting by order; the customer set above is used when counting by customer.
const QList<TColunaGrade> ColunasSaidas = {
    {"cdSaida", "Cód. Saída"},
    {"dtSaida", "Data", "dd/mm/yy"},
    {"cdCliente", "Cód. Cliente"},
    {"nmCliente", "Cliente"},
    {"qtConferida", "Qtd. Conferida"},
    {"qtVolumes", "", "", false},
};

// A row's count against its volumes: none yet (empty or 0), matching, or not.
enum class Situacao { NaoConferido, Conferido, Divergente };

// Examples: with 5 expected volumes, a count of 5 is Conferido, 3 is Divergente, and an empty
// count is NaoConferido. With 0 expected, an empty count stays NaoConferido, but a typed 0 (or
// "Inserir" with the count blank) is Conferido, because only a non-null count can match.
Situacao SituacaoDaLinha(const RowSet &linhas, int linha)
{
    const QVariant contada = linhas.Valor(linha, QtConferida);
    const qint64 conferida = contada.isNull() ? 0 : contada.toLongLong();
    if (conferida == linhas.Inteiro(linha, QtVolumes) && !contada.isNull())
        return Situacao::Conferido;
    return conferida == 0 ? Situacao::NaoConferido : Situacao::Divergente;
}

} // namespace

TfrmCargaConferir::TfrmCargaConferir(const TContextoJanela &contexto, TTipoOperacao modo)
    : TfrmPadrao(contexto), vlModo(modo)
{
    // The mode is fixed for the window's life: it sets the title, the label, the function code and
    // the status that saving asks for.
    const bool conferencia = modo == TTipoOperacao::toConferencia;
    setWindowTitle(conferencia ? QStringLiteral("Conferir Carga") : QStringLiteral("Carregar Carga"));

    // Read-only fields also refuse focus, so tabbing goes from the code straight to the count.
    auto campo = [this](const QString &nome, bool somenteLeitura = false) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (somenteLeitura) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        return edit;
    };
    auto *lblOperacao = new QLabel(QStringLiteral("Operação:"), this);
    lblModo = new QLabel(conferencia ? QStringLiteral("Conferência") : QStringLiteral("Carregamento"), this);
    lblModo->setObjectName(QStringLiteral("lblModo"));
    QFont negrito = lblModo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    lblModo->setFont(negrito);
    lblOperacao->setFont(negrito);
    QPalette paleta = lblModo->palette();
    // Green marks counting and red marks loading, so the operator sees which stage is being
    // recorded.
    paleta.setColor(QPalette::WindowText, conferencia ? QColor(0, 128, 0) : QColor(Qt::red));
    lblModo->setPalette(paleta);

    // The picker calls back to open the chosen load or to clear the window; its code field and
    // search button are placed in this window's layout.
    vlSeletor = new TfrmCargaSeletor(*this, [this](int codigo) { AbrirCarga(codigo); }, [this] { Limpar(); });
    edtCodigoCarga = vlSeletor->edtCodigoCarga;
    edtCodigoCarga->setMaximumWidth(100);
    btnPesquisarCarga = vlSeletor->btnPesquisarCarga;
    edtCodigo = campo(QStringLiteral("edtCodigo"));
    edtCodigo->setMaximumWidth(110);
    InstalarFiltroNumerico(edtCodigo);
    edtCliente = campo(QStringLiteral("edtCliente"), true);
    edtCliente->setMinimumWidth(300);
    edtQtdVolumes = campo(QStringLiteral("edtQtdVolumes"));
    edtQtdVolumes->setMaximumWidth(90);
    InstalarFiltroNumerico(edtQtdVolumes);
    btnInserir = new QPushButton(QStringLiteral("Inserir"), this);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    btnInserir->setToolTip(QStringLiteral("Inserir"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    auto *modoLinha = new QHBoxLayout;
    modoLinha->setSpacing(6);
    modoLinha->addWidget(lblOperacao);
    modoLinha->addWidget(lblModo);
    modoLinha->addStretch();
    topo->addLayout(modoLinha, 0, 0, 1, 6);
    auto *lblCarga = new QLabel(QStringLiteral("Cód. Carga"), this);
    lblCarga->setBuddy(edtCodigoCarga);
    auto *carga = new QHBoxLayout;
    carga->addWidget(edtCodigoCarga);
    carga->addWidget(btnPesquisarCarga);
    topo->addWidget(lblCarga, 2, 0);
    topo->addLayout(carga, 3, 0);
    // The label is kept so inicializar can rename it once the counting unit is known.
    lblCodigo = CampoRotulado(topo, 2, 1, QStringLiteral("Cód. Cliente"), edtCodigo);
    CampoRotulado(topo, 2, 2, QStringLiteral("Cliente"), edtCliente);
    CampoRotulado(topo, 2, 3, QStringLiteral("Qtd. Volumes"), edtQtdVolumes);
    topo->addWidget(btnInserir, 3, 4);
    topo->setColumnStretch(2, 1);

    grdConferencia = new TGradeLista(this);
    grdConferencia->setObjectName(QStringLiteral("grdConferencia"));
    dbgConferencia = grdConferencia->Visao();
    dbgConferencia->setObjectName(QStringLiteral("dbgConferencia"));
    cdsConferencia = grdConferencia->Proxy();
    grdConferencia->DefinirColunaElastica(QStringLiteral("nmCliente"));
    // Each row is painted from its own count against its expected volumes, never from what the
    // screen shows.
    grdConferencia->DefinirCorLinha([](const RowSet &linhas, int linha) {
        switch (SituacaoDaLinha(linhas, linha)) {
        case Situacao::Conferido: return CorConferido;
        case Situacao::Divergente: return CorDivergente;
        case Situacao::NaoConferido: break;
        }
        return QColor(Qt::white);
    });
    pbConferencia = new QProgressBar(this);
    pbConferencia->setObjectName(QStringLiteral("pbConferencia"));
    pbConferencia->setTextVisible(true);
    // Any change to the grid's rows, such as a count written by Inserir, reaches the progress bar
    // through this totals hook.
    grdConferencia->AdicionarTotais([this](const TProxyRowSet &) { atualizarProgresso(); });

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(grdConferencia->Legenda({{QColor(Qt::white), QStringLiteral("Não conferido")},
                                                {CorDivergente, QStringLiteral("Divergente")},
                                                {CorLegendaConferido, QStringLiteral("Conferido")}},
                                               Qt::Horizontal, this));
    rodape->addStretch();
    rodape->addWidget(pbConferencia, 1);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(grdConferencia, 1);
    geral->addLayout(rodape);
    resize(760, 520);
    OcuparAreaDeTrabalho();

    // Enter in the count takes it, as "Inserir" does.
    DefinirBotaoPadrao(edtQtdVolumes, btnInserir);
    // Editing the code clears the name and count that belonged to the previous code. Programmatic
    // fills set vlPreenchendo so they do not wipe these fields.
    Conectar(edtCodigo, &QLineEdit::textChanged, [this] {
        if (vlPreenchendo)
            return;
        edtCliente->clear();
        edtQtdVolumes->clear();
    });
    // Left by "Inserir", which has just taken the code, or left blank: nothing to find.
    AoSairDoCampo(edtCodigo, [this] {
        const QString codigo = edtCodigo->text().trimmed();
        if (codigo.isEmpty())
            return;
        const int linha = linhaDoCodigo(codigo);
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCliente->setText(grdConferencia->Modelo()->Valor(linha, QStringLiteral("nmCliente")).toString());
    });
    Conectar(btnInserir, &QPushButton::clicked, &TfrmCargaConferir::Inserir);
}

TfrmCargaConferir::~TfrmCargaConferir() = default;

// Each mode gets its own window key, so a counting window and a loading window are kept apart.
QString TfrmCargaConferir::ChaveJanela(TTipoOperacao modo)
{
    return modo == TTipoOperacao::toConferencia ? QStringLiteral("TfrmCargaConferir.Conferencia")
                                                : QStringLiteral("TfrmCargaConferir.Carregamento");
}

void TfrmCargaConferir::inicializar()
{
    // A value of "0" refuses the whole window before anything is built from the load.
    if (LerParametro(QStringLiteral("expHabilitarConferenciaManual")).trimmed() == QLatin1String("0"))
        GerarErro(QStringLiteral("Acesso não permitido!\rA conferência manual da Carga está desabilitada."));
    const QString tipo = LerParametro(QStringLiteral("expTipoConferencia")).trimmed();
    bool numero = false;
    const int unidade = tipo.toInt(&numero);
    // Any other value would open loads whose list is never filled.
    if (!numero || (unidade != 0 && unidade != 1))
        GerarErro(QStringLiteral("Operação não permitida!\rO parâmetro expTipoConferencia vale \"%1\": use 0 (conferência "
                                 "por Cliente) ou 1 (conferência por Saída).")
                      .arg(tipo));
    // Set before the key, the label and Limpar, since all three depend on the counting unit.
    vlPorSaida = unidade == 1;
    grdConferencia->DefinirChave(chave());
    lblCodigo->setText(vlPorSaida ? QStringLiteral("Cód. Saída") : QStringLiteral("Cód. Cliente"));
    TfrmPadrao::inicializar();
    vgCodigoFuncao = vlModo == TTipoOperacao::toConferencia ? FuncaoConferir : FuncaoCarregar;
    // Starts idle, with an empty grid that already has the columns of the chosen unit.
    Limpar();
}

QString TfrmCargaConferir::chave() const
{
    // The column that identifies a row: the order code when counting by order, the customer code
    // otherwise.
    return TContagemConferencia::ColunaChave(vlPorSaida);
}

QString TfrmCargaConferir::mensagemForaDaCarga() const
{
    return vlPorSaida ? QStringLiteral("A Saída informada não faz parte desta Carga!")
                      : QStringLiteral("O Cliente informado não faz parte desta Carga!");
}

// Idle state: only the load picker works, and the only shortcut is search.
void TfrmCargaConferir::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    vlSeletor->Habilitar(true);
    for (QWidget *w : QList<QWidget *>{edtCodigo, edtCliente, edtQtdVolumes, btnInserir, grdConferencia})
        w->setEnabled(false);
    DefinirAtalhos({aPesquisar});
}

// The base class's enabled state is reached only when the load's status suits this mode. A closed
// load is refused in both modes, and a load in one stage is refused by the other stage.
void TfrmCargaConferir::HabilitarCampos()
{
    // A load another stage holds, or one already closed, is not counted here.
    const int status = vgCarga->Status.Codigo;
    QString recusa;
    if (TCargaStatus::Fechada(status))
        recusa = QStringLiteral("Esta carga já foi Carregada/Finalizada!");
    else if (status == TCargaStatus::EmConferencia && vlModo == TTipoOperacao::toCarregamento)
        recusa = QStringLiteral("Carga Em Conferência!\rFinalize ou Cancele a Conferência da Carga antes de iniciar o "
                                "Carregamento!");
    else if (status == TCargaStatus::EmCarregamento && vlModo == TTipoOperacao::toConferencia)
        recusa = QStringLiteral("Esta carga já está sendo Carregada!");
    // The window is cleared and disabled before the error, so a refused load leaves nothing open
    // to count.
    if (!recusa.isEmpty()) {
        Limpar();
        DesabilitarCampos();
        edtCodigoCarga->setFocus();
        GerarErro(recusa);
    }
    TfrmPadrao::HabilitarCampos();
    // While a load is open the picker is locked; saving or cancelling is the way out.
    vlSeletor->Habilitar(false);
    for (QWidget *w : QList<QWidget *>{edtCodigo, edtCliente, edtQtdVolumes, btnInserir, grdConferencia})
        w->setEnabled(true);
    edtCodigo->setFocus();
    DefinirAtalhos({aSalvar, aCancelar});
}

void TfrmCargaConferir::Limpar()
{
    vlSeletor->Largar();
    {
        // The guard stops the code field's change handler from firing while the fields are
        // cleared.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCodigo->clear();
        edtCliente->clear();
        edtQtdVolumes->clear();
    }
    // An empty row set with the current column set keeps the grid's headers in place while no load
    // is open.
    grdConferencia->Carregar(LinhasDaGrade(RowSet(), vlPorSaida ? ColunasSaidas : ColunasClientes));
    LiberarObjetos();
}

void TfrmCargaConferir::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgCarga.reset();
}

// --- Opening a load -----------------------------------------------------------------------

void TfrmCargaConferir::Pesquisar()
{
    vlSeletor->Pesquisar();
}

// Clearing first drops any previous load and its counts. The wait indicator's scope ends before
// the status check, so a refusal is shown after it closes.
void TfrmCargaConferir::AbrirCarga(int cdCarga)
{
    Limpar();
    {
        TAguarde aguarde(*this);
        vgCarga = TCarga::PegarCarga(cdCarga);
        vlSeletor->Mostrar(vgCarga->Codigo);
        // A freshly opened load starts with no counts.
        carregarLista(false);
    }
    HabilitarCampos();
}

// When manterContagens is set, the counts typed so far are carried over by row key onto the list
// as the load is now. A row no longer in the load loses its count. A new row gets a null count. A
// kept row whose expected volumes changed, for example from 4 to 6 with 4 counted, shows as
// divergent.
void TfrmCargaConferir::carregarLista(bool manterContagens)
{
    QHash<qint64, QVariant> contagens;
    const RowSet &atuais = grdConferencia->Modelo()->rowSet();
    if (manterContagens) {
        for (int i = 0; i < atuais.QuantidadeLinhas(); ++i)
            contagens.insert(atuais.Inteiro(i, chave()), atuais.Valor(i, QtConferida));
    }
    RowSet linhas = LinhasDaGrade(vgCarga->ListarContagem(vlPorSaida), vlPorSaida ? ColunasSaidas : ColunasClientes);
    // Nothing is counted until the operator types it.
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        linhas.DefinirValor(i, QtConferida, contagens.value(linhas.Inteiro(i, chave())));
    grdConferencia->Carregar(std::move(linhas));
}

// --- Counting ---------------------------------------------------------------------------------

int TfrmCargaConferir::linhaDoCodigo(const QString &codigo)
{
    // A code that cannot be read and a code that is not among the load's rows both end in the same
    // not-in-load message.
    const std::optional<qint64> lido = CodigoDoCampo(edtCodigo, codigo, mensagemForaDaCarga());
    const int linha = lido ? grdConferencia->Modelo()->Localizar(chave(), *lido) : -1;
    if (linha < 0) {
        edtCodigo->setFocus();
        GerarErro(mensagemForaDaCarga());
    }
    return linha;
}

void TfrmCargaConferir::Inserir()
{
    const QString codigo = edtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString quantidade = edtQtdVolumes->text().trimmed();
    // A blank count is stored as 0, not as empty. That matches only a row that expects 0 volumes.
    const qint64 contada = quantidade.isEmpty() ? 0 : quantidade.toLongLong();
    const int linha = linhaDoCodigo(codigo);
    RowSetModel *modelo = grdConferencia->Modelo();
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCliente->setText(modelo->Valor(linha, QStringLiteral("nmCliente")).toString());
    }
    // The count is written straight into the model's rows. LinhaAlterada then repaints that row
    // and lets the totals hook refresh the progress bar.
    modelo->AlterarRowSet().DefinirValor(linha, QtConferida, contada);
    modelo->LinhaAlterada(linha);
    grdConferencia->Posicionar(modelo->Valor(linha, chave()));
    // A count that does not match is heard at once; the expected figure stays unseen.
    if (SituacaoDaLinha(modelo->rowSet(), linha) == Situacao::Divergente)
        TocarAlerta(Som());
    RegistrarInformacao(QStringLiteral("%1 %2: %3 volumes contados.")
                            .arg(vlPorSaida ? QStringLiteral("Saída") : QStringLiteral("Cliente"), codigo)
                            .arg(contada));
    // Clearing the code also clears the name and count through the change handler, ready for the
    // next entry.
    edtCodigo->clear();
    edtCodigo->setFocus();
}

void TfrmCargaConferir::atualizarProgresso()
{
    const RowSet &linhas = grdConferencia->Modelo()->rowSet();
    int conferidas = 0;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (SituacaoDaLinha(linhas, i) == Situacao::Conferido)
            ++conferidas;
    }
    const int total = linhas.QuantidadeLinhas();
    // The range never drops to 0..0, so an empty load shows "0 de 0" on an empty bar. With 8 rows
    // and 3 matching, the bar reads "3 de 8 conferidos".
    pbConferencia->setRange(0, qMax(total, 1));
    pbConferencia->setValue(conferidas);
    pbConferencia->setFormat(QStringLiteral("%1 de %2 conferidos").arg(conferidas).arg(total));
}

// --- Finishing ------------------------------------------------------------------------------

void TfrmCargaConferir::SalvarRegistro()
{
    // The base class's checks come first; the checks below refuse an empty load and any row that
    // is not exactly matched.
    TfrmPadrao::SalvarRegistro();
    const RowSet &linhas = grdConferencia->Modelo()->rowSet();
    if (linhas.QuantidadeLinhas() == 0)
        GerarErro(QStringLiteral("Operação não permitida!\rA Carga não tem volumes para conferir."));
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (SituacaoDaLinha(linhas, i) != Situacao::Conferido)
            GerarErro(QStringLiteral("Operação não permitida!\rInforme corretamente os volumes de todos os registros antes "
                                     "de finalizar."));
    }
    // The load is counted again as it is now: what the operator matched must still be the load.
    const TContagemConferencia contagem = TContagemConferencia::DaLista(linhas, vlPorSaida);
    // Counting moves the load to Conferida, and loading moves it to Carregada.
    const int alvo = vlModo == TTipoOperacao::toConferencia ? TCargaStatus::Conferida : TCargaStatus::Carregada;
    try {
        TAguarde aguarde(*this);
        // The count built from the grid goes with the status change.
        vgCarga->RegistrarConferencia(alvo, *vgHistorico, &contagem);
    } catch (const ErroVexo &) {
        // The list as the load is now, the counts typed kept with their rows: the rows that
        // changed show as not matching.
        try {
            carregarLista(true);
        } catch (const std::exception &erro) {
            RegistrarInformacao(QStringLiteral("Falha ao recarregar a Carga: ") + QString::fromLocal8Bit(erro.what()));
        }
        throw;
    }
}

