/*
 * Runs the delivery entry of a load in transit. The load picker calls AbrirCarga, which reads the
 * load, refuses any other status and fills the grid with its customers, each row carrying DtSaida
 * and the read minute DtLeitura in hidden columns. Each code then goes through Inserir (also from
 * Enter in TeclaPrevia) or through leaving the code field: automatic mode decodes a receipt in
 * lerRecibo, manual mode takes the typed customer, date and time. Both check the moment with
 * dentroDoPeriodo and write it with registrarMomento. SalvarRegistro sends the whole list once
 * every customer has a moment.
 */
#include "loads/frmcargaregistrarentrega.h"

#include "loads/carga.h"
#include "loads/frmcargaseletor.h"
#include "loads/reciboentrega.h"
#include "log/errovexo.h"
#include "ui/camporotulado.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

// Rows whose Data column holds a moment take this colour; rows without one are white, as the
// legend shows.
const QColor TfrmCargaRegistrarEntrega::CorInformado(170, 235, 170);

namespace {

const QString CdCliente = QStringLiteral("cdCliente");
const QString NmCliente = QStringLiteral("nmCliente");
const QString DtSaida = QStringLiteral("DtSaida");
const QString DtEntrega = QStringLiteral("DtEntrega");
// The minute the list was read: the latest moment a customer's delivery may have, kept apart
// from DtEntrega, which takes the moment entered.
const QString DtLeitura = QStringLiteral("DtLeitura");
// The moment entered, shown as its date and its time; empty until it is entered.
const QString Data = QStringLiteral("Data");
const QString Hora = QStringLiteral("Hora");

// The last three columns are hidden and carry the moments the period check reads; Data and Hora
// hold the same moment, shown in two formats.
const QList<TColunaGrade> Colunas = {
    {"cdCliente", "Código"},
    {"nmCliente", "Cliente"},
    {"qtSaidas", "Saídas"},
    {"qtVolumes", "Volumes"},
    {"Data", "Data", "dd/mm/yyyy"},
    {"Hora", "Hora", "hh:nn"},
    {"DtSaida", "", "", false},
    {"DtEntrega", "", "", false},
    {"DtLeitura", "", "", false},
};

const QString ClienteForaDaCarga = QStringLiteral("O Cliente informado não faz parte desta Carga!");
const QString ReciboInvalido = QStringLiteral("Código do Recibo inválido!");

// A moment as the wall clock reads it, whatever form the database handed it over in (text on
// SQLite, a date-time on PostgreSQL), so that moments of both compare as written.
QDateTime momentoLocal(const QVariant &valor)
{
    QDate data;
    QTime hora;
    // An invalid QDateTime when the value does not split into a date and a time.
    return RowSet::PartesDataHora(valor, data, hora) ? QDateTime(data, hora) : QDateTime();
}

QString textoMomento(const QDateTime &momento)
{
    // Four-digit year and 24-hour clock, used by the last-record label, the log and the refusal
    // messages.
    return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

TfrmCargaRegistrarEntrega::TfrmCargaRegistrarEntrega(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Registrar Entrega da Carga"));

    // A read-only field also takes no focus, so Tab passes over it.
    auto campo = [this](const QString &nome, bool somenteLeitura = false) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (somenteLeitura) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        return edit;
    };
    // The picker hands the load code to AbrirCarga; its other callback empties the window through
    // Limpar.
    vlSeletor = new TfrmCargaSeletor(*this, [this](int codigo) { AbrirCarga(codigo); }, [this] { Limpar(); });
    edtCodigoCarga = vlSeletor->edtCodigoCarga;
    edtCodigoCarga->setFixedWidth(90);
    btnPesquisarCarga = vlSeletor->btnPesquisarCarga;
    // Wide enough for a whole receipt code.
    edtCodigo = campo(QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(170);
    InstalarFiltroNumerico(edtCodigo);
    edtCliente = campo(QStringLiteral("edtCliente"), true);
    edtCliente->setMinimumWidth(240);
    edtData = campo(QStringLiteral("edtData"));
    // Two-digit year, the same form lerRecibo writes (dd/MM/yy).
    edtData->setInputMask(QStringLiteral("99/99/99;_"));
    // Room for the mask's blanks as well as for the digits.
    edtData->setFixedWidth(edtData->fontMetrics().horizontalAdvance(QStringLiteral("__/__/____")) + 16);
    edtHora = campo(QStringLiteral("edtHora"));
    edtHora->setInputMask(QStringLiteral("99:99;_"));
    edtHora->setFixedWidth(edtHora->fontMetrics().horizontalAdvance(QStringLiteral("__:____")) + 16);
    btnInserir = new QPushButton(QStringLiteral("Inserir"), this);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    btnInserir->setToolTip(QStringLiteral("Inserir"));
    lblUltimoRegistro = new QLabel(this);
    lblUltimoRegistro->setObjectName(QStringLiteral("lblUltimoRegistro"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    auto *lblCarga = new QLabel(QStringLiteral("Cód. Carga"), this);
    lblCarga->setBuddy(edtCodigoCarga);
    auto *carga = new QHBoxLayout;
    carga->setSpacing(2);
    carga->addWidget(edtCodigoCarga);
    carga->addWidget(btnPesquisarCarga);
    topo->addWidget(lblCarga, 0, 0);
    topo->addLayout(carga, 1, 0);
    lblCodigo = CampoRotulado(topo, 0, 1, QStringLiteral("Cód. Recibo"), edtCodigo);
    lblCliente = CampoRotulado(topo, 0, 2, QStringLiteral("Cliente"), edtCliente);
    lblData = CampoRotulado(topo, 0, 3, QStringLiteral("Data"), edtData);
    lblHora = CampoRotulado(topo, 0, 4, QStringLiteral("Hora"), edtHora);
    // The button sits on the fields' row; the last-record label spans the row under the code,
    // customer, date and time columns.
    topo->addWidget(btnInserir, 1, 5);
    topo->addWidget(lblUltimoRegistro, 2, 1, 1, 5);
    // The customer column takes the spare width.
    topo->setColumnStretch(2, 1);

    grpClientes = new QGroupBox(QStringLiteral("Clientes"), this);
    grdClientes = new TGradeLista(grpClientes);
    grdClientes->setObjectName(QStringLiteral("grdClientes"));
    grdClientes->DefinirChave(CdCliente);
    dbgClientes = grdClientes->Visao();
    dbgClientes->setObjectName(QStringLiteral("dbgClientes"));
    cdsClientes = grdClientes->Proxy();
    grdClientes->DefinirColunaElastica(QStringLiteral("nmCliente"));
    // A row stays white until registrarMomento writes its Data.
    grdClientes->DefinirCorLinha([](const RowSet &linhas, int linha) {
        return linhas.Valor(linha, Data).isNull() ? QColor(Qt::white) : CorInformado;
    });
    auto *grupo = new QVBoxLayout(grpClientes);
    grupo->addWidget(grdClientes);

    pbEntregas = new QProgressBar(this);
    pbEntregas->setObjectName(QStringLiteral("pbEntregas"));
    pbEntregas->setTextVisible(true);
    // The progress bar is recomputed through the grid's totals callback, not by the entry steps
    // themselves.
    grdClientes->AdicionarTotais([this](const TProxyRowSet &) { atualizarProgresso(); });
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(grdClientes->Legenda({{QColor(Qt::white), QStringLiteral("Sem entrega")},
                                             {CorInformado, QStringLiteral("Entrega informada")}},
                                            Qt::Horizontal, this));
    rodape->addStretch();
    rodape->addWidget(pbEntregas, 1);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(grpClientes, 1);
    geral->addLayout(rodape);
    resize(820, 500);
    OcuparAreaDeTrabalho();

    // Manual mode: Enter after the time records the moment, as "Inserir" does. In automatic
    // mode Enter in the code field takes the receipt (TeclaPrevia).
    DefinirBotaoPadrao(edtHora, btnInserir);
    // A load still held is the one the field names (a change of the field releases it): the
    // load just delivered is not opened again.
    vlSeletor->lerAoSair = [this] { return !vgCarga; };
    // An edit of the code by the user empties the customer, date and time shown for the previous
    // code; the window's own clears set vlPreenchendo to skip this.
    Conectar(edtCodigo, &QLineEdit::textChanged, [this] {
        if (!vlPreenchendo)
            limparCliente();
    });
    // Left by "Inserir", which has just taken the code, or left blank: nothing to find.
    AoSairDoCampo(edtCodigo, [this] {
        const QString codigo = edtCodigo->text().trimmed();
        if (codigo.isEmpty())
            return;
        // Automatic mode takes the receipt completely on leaving; manual mode only shows the
        // customer and waits for the date and time.
        if (vlTipoRegistro == TTipoRegistro::trAutomatico)
            lerRecibo(codigo);
        else
            mostrarCliente(linhaDoClienteDigitado(codigo));
    });
    Conectar(btnInserir, &QPushButton::clicked, &TfrmCargaRegistrarEntrega::Inserir);
}

TfrmCargaRegistrarEntrega::~TfrmCargaRegistrarEntrega() = default;

void TfrmCargaRegistrarEntrega::inicializar()
{
    // The function code is set before the base initialisation runs, and the mode is read so the
    // code label is right; Limpar then leaves no load open.
    vgCodigoFuncao = FuncaoRegistrarEntrega;
    lerTipoRegistro();
    TfrmPadrao::inicializar();
    Limpar();
}

void TfrmCargaRegistrarEntrega::lerTipoRegistro()
{
    // Only the parameter text 0, spaces trimmed, gives automatic mode; any other text gives
    // manual.
    vlTipoRegistro = LerParametro(QStringLiteral("expHabilitarRegistroEntregaManual")).trimmed() == QLatin1String("0")
                         ? TTipoRegistro::trAutomatico
                         : TTipoRegistro::trManual;
    lblCodigo->setText(vlTipoRegistro == TTipoRegistro::trAutomatico ? QStringLiteral("Cód. Recibo")
                                                                     : QStringLiteral("Cód. Cliente"));
}

QList<QWidget *> TfrmCargaRegistrarEntrega::camposDoCliente() const
{
    return {lblCliente, edtCliente, lblData, edtData, lblHora, edtHora};
}

void TfrmCargaRegistrarEntrega::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    vlSeletor->Habilitar(true);
    for (QWidget *w : QList<QWidget *>{edtCodigo, btnInserir, grdClientes} + camposDoCliente())
        w->setEnabled(false);
    // Ready for the next load: what is typed replaces the code shown.
    edtCodigoCarga->setFocus();
    edtCodigoCarga->selectAll();
    // While idle the search is the only shortcut.
    DefinirAtalhos({aPesquisar});
}

void TfrmCargaRegistrarEntrega::HabilitarCampos()
{
    TfrmPadrao::HabilitarCampos();
    // The parameter is read again each time a load opens, so a change reaches the next load
    // without reopening the window.
    lerTipoRegistro();
    vlSeletor->Habilitar(false);
    for (QWidget *w : QList<QWidget *>{edtCodigo, btnInserir, grdClientes})
        w->setEnabled(true);
    // In automatic mode the receipt fills them.
    for (QWidget *w : camposDoCliente())
        w->setEnabled(vlTipoRegistro == TTipoRegistro::trManual);
    edtCodigo->setFocus();
    // Saving and cancelling are the shortcuts while a load is open.
    DefinirAtalhos({aSalvar, aCancelar});
}

void TfrmCargaRegistrarEntrega::Limpar()
{
    vlSeletor->Largar();
    {
        // Cleared under vlPreenchendo so the textChanged handler does not run; limparCliente
        // follows anyway.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCodigo->clear();
    }
    limparCliente();
    lblUltimoRegistro->clear();
    // An empty RowSet leaves the grid with no rows.
    carregarGrade(RowSet());
    LiberarObjetos();
}

void TfrmCargaRegistrarEntrega::limparCliente()
{
    const QScopedValueRollback preenchendo(vlPreenchendo, true);
    edtCliente->clear();
    edtData->clear();
    edtHora->clear();
}

void TfrmCargaRegistrarEntrega::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    // With vgCarga empty, lerAoSair returns true again, so leaving the load field reads the load
    // it names.
    vgCarga.reset();
}

// --- Opening a load -----------------------------------------------------------------------

void TfrmCargaRegistrarEntrega::Pesquisar()
{
    vlSeletor->Pesquisar();
}

void TfrmCargaRegistrarEntrega::AbrirCarga(int cdCarga)
{
    Limpar();
    try {
        TAguarde aguarde(*this);
        vgCarga = TCarga::PegarCarga(cdCarga);
        // Only a load in transit gets its code shown and its customers listed; any other is held
        // just long enough for its status to be read below.
        if (vgCarga->Status.Codigo == TCargaStatus::EmTransito) {
            vlSeletor->Mostrar(vgCarga->Codigo);
            carregarLista();
        }
    } catch (...) {
        // Nothing held: leaving the field opens what it names again.
        Limpar();
        edtCodigoCarga->setFocus();
        edtCodigoCarga->selectAll();
        // The error goes on to the caller after the window is back to idle.
        throw;
    }
    if (vgCarga->Status.Codigo != TCargaStatus::EmTransito) {
        // The status name is copied before Limpar, which releases vgCarga through LiberarObjetos.
        const QString status = vgCarga->Status.Nome;
        Limpar();
        DesabilitarCampos();
        // GerarErro ends the call here, as the [[noreturn]] recusarRecibo relies on, so
        // HabilitarCampos runs only for a load in transit.
        GerarErro(QStringLiteral("Operação não permitida!\rA Carga selecionada não está \"Em Trânsito\".\r\rStatus Atual: ")
                  + status);
    }
    HabilitarCampos();
}

void TfrmCargaRegistrarEntrega::carregarLista()
{
    RowSet linhas = vgCarga->ListarClientesRegistroEntrega();
    // Columns for the moment entered and for the read minute, null until set, which is what the
    // row colour and the progress count test.
    for (const QString &nome : {Data, Hora, DtLeitura})
        linhas.AdicionarColuna({nome, QMetaType(QMetaType::QDateTime)});
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        // Moments are entered to the minute: the minute the list was read is the latest one.
        const QDateTime lido = momentoLocal(linhas.Valor(i, DtEntrega));
        // Example: DtEntrega read as 14:32:47 gives 14:32:00, so a moment typed as 14:32 is still
        // accepted.
        const QDateTime leitura(lido.date(), QTime(lido.time().hour(), lido.time().minute()));
        // DtSaida is converted to the same local form so that both bounds compare alike.
        linhas.DefinirValor(i, DtSaida, momentoLocal(linhas.Valor(i, DtSaida)));
        // DtEntrega starts as the read minute until registrarMomento overwrites it with the moment
        // entered.
        linhas.DefinirValor(i, DtEntrega, leitura);
        linhas.DefinirValor(i, DtLeitura, leitura);
    }
    carregarGrade(std::move(linhas));
}

void TfrmCargaRegistrarEntrega::carregarGrade(RowSet linhas)
{
    grdClientes->Carregar(LinhasDaGrade(std::move(linhas), Colunas));
    // The grid measures the rows it gets, whose moments are still empty: room for the moments
    // to come.
    const QFontMetrics medidas = dbgClientes->fontMetrics();
    for (const auto &[coluna, exemplo] : {std::pair{Data, QStringLiteral("00/00/0000")}, std::pair{Hora, QStringLiteral("00:00")}}) {
        const int indice = grdClientes->Modelo()->ColunaDoModelo(coluna);
        // Each column ends at least as wide as its sample plus 16 pixels; a column already wider
        // is not narrowed.
        dbgClientes->setColumnWidth(indice, qMax(dbgClientes->columnWidth(indice), medidas.horizontalAdvance(exemplo) + 16));
    }
}

// --- Entering the moments -------------------------------------------------------------------

int TfrmCargaRegistrarEntrega::linhaDoCliente(qint64 cdCliente)
{
    // Localizar returns a negative row when the code is not in the list.
    const int linha = grdClientes->Modelo()->Localizar(CdCliente, cdCliente);
    if (linha < 0) {
        // Automatic mode clears the fields the receipt filled and stops in recusarRecibo; manual
        // mode keeps the date and time typed and selects the code for correction.
        if (vlTipoRegistro == TTipoRegistro::trAutomatico)
            recusarRecibo(ClienteForaDaCarga);
        edtCodigo->setFocus();
        edtCodigo->selectAll();
        GerarErro(ClienteForaDaCarga);
    }
    // Reached only with a found row.
    return linha;
}

int TfrmCargaRegistrarEntrega::linhaDoClienteDigitado(const QString &codigo)
{
    // No customer has code 0: a blank code is not in the load either.
    return linhaDoCliente(CodigoDoCampo(edtCodigo, codigo, ClienteForaDaCarga).value_or(0));
}

void TfrmCargaRegistrarEntrega::mostrarCliente(int linha)
{
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCliente->setText(grdClientes->Modelo()->Valor(linha, NmCliente).toString());
    }
    // Moves the grid's current row to the customer, found by its key.
    grdClientes->Posicionar(grdClientes->Modelo()->Valor(linha, CdCliente));
}

void TfrmCargaRegistrarEntrega::Inserir()
{
    const QString codigo = edtCodigo->text().trimmed();
    // A blank code does nothing and shows no message.
    if (codigo.isEmpty())
        return;
    if (vlTipoRegistro == TTipoRegistro::trAutomatico) {
        lerRecibo(codigo);
        return;
    }
    const int linha = linhaDoClienteDigitado(codigo);
    // The customer is refused or shown before the date and time are read.
    mostrarCliente(linha);
    QDate data;
    QTime hora;
    try {
        data = ConverterDataEdit(edtData, QStringLiteral("Data"));
        hora = ConverterHoraEdit(edtHora, QStringLiteral("Hora"));
    } catch (const ErroVexo &erro) {
        // The field at fault has the focus, its text selected for typing again.
        if (auto *campo = qobject_cast<QLineEdit *>(focusWidget()))
            campo->selectAll();
        // The conversion's message is raised again as the window's error.
        GerarErro(erro.Texto());
    }
    const QDateTime momento(data, hora);
    // Example: volumes left at 08:10 and list read at 14:32; 08:10 itself is refused, while 08:11
    // up to 14:32 are accepted.
    if (!dentroDoPeriodo(linha, momento)) {
        edtData->setFocus();
        edtData->selectAll();
        GerarErro(QStringLiteral("Data e Hora inválida!\rA Data e Hora informada não está dentro do período permitido."));
    }
    registrarMomento(linha, momento);
}

void TfrmCargaRegistrarEntrega::lerRecibo(const QString &codigo)
{
    // An empty optional means the code does not decode as a receipt; recusarRecibo does not
    // return, so the dereferences below only see a receipt.
    const std::optional<TReciboEntrega> recibo = TReciboEntrega::Ler(codigo);
    if (!recibo)
        recusarRecibo(ReciboInvalido);
    // The receipt names the customer; one not in the load is refused through recusarRecibo.
    const int linha = linhaDoCliente(recibo->CodigoCliente);
    mostrarCliente(linha);
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        // The receipt's moment is shown in the fields' own forms before it is checked.
        edtData->setText(recibo->Momento.toString(QStringLiteral("dd/MM/yy")));
        edtHora->setText(recibo->Momento.toString(QStringLiteral("HH:mm")));
    }
    if (!dentroDoPeriodo(linha, recibo->Momento)) {
        const RowSet &linhas = grdClientes->Modelo()->rowSet();
        // The message gives the receipt's moment and both bounds: after DtSaida, exclusive, and up
        // to DtLeitura, inclusive.
        recusarRecibo(QStringLiteral("Código do Recibo fora do período permitido!\rA Data e Hora do recibo (%1) não está "
                                     "dentro do período permitido: depois de %2 e até %3.")
                          .arg(textoMomento(recibo->Momento), textoMomento(linhas.DataHora(linha, DtSaida)),
                               textoMomento(linhas.DataHora(linha, DtLeitura))));
    }
    registrarMomento(linha, recibo->Momento);
}

void TfrmCargaRegistrarEntrega::recusarRecibo(const QString &texto)
{
    limparCliente();
    edtCodigo->setFocus();
    edtCodigo->selectAll();
    // Raised last, after the fields are cleared and the code is selected, so nothing is recorded.
    GerarErro(texto);
}

bool TfrmCargaRegistrarEntrega::dentroDoPeriodo(int linha, const QDateTime &momento) const
{
    // After the volumes left, and not after the list was read; whatever was entered before.
    const RowSet &linhas = grdClientes->Modelo()->rowSet();
    return linhas.DataHora(linha, DtSaida) < momento && momento <= linhas.DataHora(linha, DtLeitura);
}

void TfrmCargaRegistrarEntrega::registrarMomento(int linha, const QDateTime &momento)
{
    RowSetModel *modelo = grdClientes->Modelo();
    // Written through AlterarRowSet, then LinhaAlterada tells the model, and so the grid, that the
    // row changed.
    RowSet &linhas = modelo->AlterarRowSet();
    // A customer entered again has all three overwritten with the new moment.
    for (const QString &coluna : {DtEntrega, Data, Hora})
        linhas.DefinirValor(linha, coluna, momento);
    modelo->LinhaAlterada(linha);
    const QVariant cliente = modelo->Valor(linha, CdCliente);
    grdClientes->Posicionar(cliente);
    const QString registro = QStringLiteral("Cliente %1 - %2: entrega em %3")
                                 .arg(cliente.toString(), modelo->Valor(linha, NmCliente).toString(), textoMomento(momento));
    lblUltimoRegistro->setText(QStringLiteral("Último registro: ") + registro);
    // The same text, ended with a full stop, goes to the window's information log.
    RegistrarInformacao(registro + QLatin1Char('.'));
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        // Cleared under vlPreenchendo; limparCliente then empties the other fields for the next
        // code.
        edtCodigo->clear();
    }
    limparCliente();
    edtCodigo->setFocus();
}

void TfrmCargaRegistrarEntrega::atualizarProgresso()
{
    const RowSet &linhas = grdClientes->Modelo()->rowSet();
    int informados = 0;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (!linhas.Valor(i, Data).isNull())
            ++informados;
    }
    const int total = linhas.QuantidadeLinhas();
    // A maximum of zero would turn QProgressBar into a busy indicator, so an empty list keeps a
    // maximum of 1 with the value 0.
    pbEntregas->setRange(0, qMax(total, 1));
    pbEntregas->setValue(informados);
    pbEntregas->setFormat(QStringLiteral("%1 de %2 clientes com entrega informada").arg(informados).arg(total));
}

// --- Saving -----------------------------------------------------------------------------------

void TfrmCargaRegistrarEntrega::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    const RowSet &linhas = grdClientes->Modelo()->rowSet();
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        // Every row needs its moment; GerarErro stops at the first one missing, before anything is
        // sent.
        if (linhas.Valor(i, Data).isNull()) {
            // The first customer still missing is shown.
            grdClientes->Posicionar(linhas.Valor(i, CdCliente));
            edtCodigo->setFocus();
            GerarErro(QStringLiteral("Informe os dados de entrega de todos os clientes!"));
        }
    }
    // A refusal or a failure leaves the list and its moments as they are, for another try.
    TAguarde aguarde(*this);
    // The load registers the whole list, moments included, against the window's history.
    vgCarga->RegistrarEntrega(linhas, *vgHistorico);
}

// --- Keys and leaving the code fields ------------------------------------------------------

bool TfrmCargaRegistrarEntrega::TeclaPrevia(QKeyEvent *evento)
{
    // A scan is the receipt's digits and Enter: the receipt is taken at once and the field is
    // ready for the next one.
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Only in automatic mode, with the code field focused and enabled; returning true consumes the
    // key so no other handler takes it.
    if (enter && vlTipoRegistro == TTipoRegistro::trAutomatico && focusWidget() == edtCodigo && edtCodigo->isEnabled()) {
        Proteger([this] { Inserir(); });
        return true;
    }
    // Manual mode and every other key go to the base handling.
    return TfrmPadrao::TeclaPrevia(evento);
}
