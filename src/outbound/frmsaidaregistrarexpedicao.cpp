#include "outbound/frmsaidaregistrarexpedicao.h"
#include "outbound/frmrelatoriosaida.h"

#include "data/condicaofiltro.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "transport/rota.h"
#include "ui/gradelista.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "ui/digitosemespera.h"
#include "ui/fabricajanelas.h"
#include "ui/janelaprincipal.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/configuracao.h"
#include "util/servicosom.h"
#include "util/textos.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

const QColor TfrmSaidaRegistrarExpedicao::CorEmExpedicao(53, 255, 53);
const QColor TfrmSaidaRegistrarExpedicao::CorParcial(255, 255, 81);
const QColor TfrmSaidaRegistrarExpedicao::CorPendente(Qt::white);
const QColor TfrmSaidaRegistrarExpedicao::CorBipeRegistrado(27, 122, 52);
const QColor TfrmSaidaRegistrarExpedicao::CorBipeRecusado(192, 32, 32);
const QString TfrmSaidaRegistrarExpedicao::SomRegistrado = QStringLiteral("registrado.wav");
qint64 TfrmSaidaRegistrarExpedicao::LimiteCargaCompletaMs = 100;

namespace {

const QString Todos = QStringLiteral("Todos");
const QString Pendentes = QStringLiteral("Pendentes");
const QString EmExpedicao = QStringLiteral("Em Expedição");
const QString Todas = QStringLiteral("Todas");

// The grid's columns.
const QList<TColunaGrade> Colunas = {
    {"cdRota", "Rota"},
    {"nmCliente", "Cliente"},
    {"cdSaida", "Cód. Saída"},
    {"dtSaida", "Data", "dd/mm/yy"},
    {"qtVolumes", "Volumes", "#,##0"},
    {"qtConferidos", "Conferidos", "#,##0"},
    {"qtExpedicao", "Em Expedição", "#,##0"},
};

QString total(double valor)
{
    return QLocale().toString(valor, 'f', 0);
}

QString escolhaDosFiltros(const QComboBox *exibir, const QComboBox *rota)
{
    return exibir->currentText() + QLatin1Char('\n') + rota->currentText();
}

} // namespace

TfrmSaidaRegistrarExpedicao::TfrmSaidaRegistrarExpedicao(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Registrar Volume na Expedição"));

    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    QFont grande = edtCodigo->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    grande.setBold(true);
    edtCodigo->setFont(grande);
    edtCodigo->setMinimumWidth(260);
    edtCodigo->installEventFilter(this);
    Conectar(edtCodigo, &QLineEdit::textChanged, [this] { vgVolume.reset(); });

    cbbExibir = new QComboBox(this);
    cbbExibir->addItems({Todos, Pendentes, EmExpedicao});
    cbbRota = new QComboBox(this);
    cbbRota->setMinimumWidth(220);
    lblAplicarFiltro = new QLabel(QStringLiteral("F5 para aplicar"), this);
    lblAplicarFiltro->setObjectName(QStringLiteral("lblAplicarFiltro"));
    lblAplicarFiltro->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    // Its place is kept while it is hidden: the note coming and going moves nothing.
    QSizePolicy lugarMantido = lblAplicarFiltro->sizePolicy();
    lugarMantido.setRetainSizeWhenHidden(true);
    lblAplicarFiltro->setSizePolicy(lugarMantido);
    lblAplicarFiltro->hide();
    // The filters apply at the next refresh; the note says so while one waits. The scan field
    // has the focus again once the choice is made.
    for (QComboBox *filtro : {cbbExibir, cbbRota}) {
        Conectar(filtro, &QComboBox::currentIndexChanged, &TfrmSaidaRegistrarExpedicao::atualizarAvisoFiltro);
        Conectar(filtro, &QComboBox::activated, &TfrmSaidaRegistrarExpedicao::voltarAoCampo);
    }

    lblUltimoBipe = new QLabel(QStringLiteral("Último bipe: nenhum"), this);
    lblUltimoBipe->setObjectName(QStringLiteral("lblUltimoBipe"));
    QFont destaque = lblUltimoBipe->font();
    destaque.setPointSizeF(destaque.pointSizeF() * 1.3);
    destaque.setBold(true);
    lblUltimoBipe->setFont(destaque);
    lblUltimoBipe->setContentsMargins(8, 4, 8, 4);
    lblUltimoBipe->setAutoFillBackground(true);
    // A long refusal takes a second line rather than losing its end; the line has room for
    // two from the start, so that the list below stays where the operator's eyes are.
    lblUltimoBipe->setWordWrap(true);
    lblUltimoBipe->setMinimumHeight(2 * QFontMetrics(destaque).lineSpacing() + 8);

    auto *topo = new QHBoxLayout;
    auto campo = [this](const QString &rotulo, QWidget *controle) {
        auto *coluna = new QVBoxLayout;
        coluna->setSpacing(2);
        auto *texto = new QLabel(rotulo, this);
        texto->setBuddy(controle);
        coluna->addWidget(texto);
        coluna->addWidget(controle);
        return coluna;
    };
    topo->addLayout(campo(QStringLiteral("Código"), edtCodigo));
    topo->addSpacing(16);
    topo->addLayout(campo(QStringLiteral("Exibir"), cbbExibir));
    topo->addLayout(campo(QStringLiteral("Rota"), cbbRota));
    topo->addWidget(lblAplicarFiltro, 0, Qt::AlignBottom);
    topo->addStretch();
    // Controls at the bottom of each column, aligned with the scan field.
    for (int i = 0; i < topo->count(); ++i) {
        if (auto *coluna = qobject_cast<QVBoxLayout *>(topo->itemAt(i)->layout()))
            coluna->insertStretch(0);
    }

    grpSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    grdSaidas = new TGradeLista(grpSaidas);
    dbgSaidas = grdSaidas->Visao();
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    cdsSaidas = grdSaidas->Proxy();
    grdSaidas->DefinirChave(QStringLiteral("cdSaida"));
    // The customer's name takes the room the numbers leave.
    grdSaidas->DefinirColunaElastica(QStringLiteral("nmCliente"));
    grdSaidas->DefinirCorLinha([](const RowSet &linhas, int linha) {
        const qint64 volumes = linhas.Inteiro(linha, QStringLiteral("qtVolumes"));
        const qint64 expedicao = linhas.Inteiro(linha, QStringLiteral("qtExpedicao"));
        if (volumes == expedicao)
            return CorEmExpedicao;
        return expedicao > 0 ? CorParcial : CorPendente;
    });
    auto *grade = new QVBoxLayout(grpSaidas);
    grade->addWidget(grdSaidas);
    // A click in the grid or on a title (a sort) leaves the next scan for the scan field.
    Conectar(dbgSaidas, &QAbstractItemView::clicked, &TfrmSaidaRegistrarExpedicao::voltarAoCampo);
    Conectar(dbgSaidas->horizontalHeader(), &QHeaderView::sectionClicked, &TfrmSaidaRegistrarExpedicao::voltarAoCampo);
    // A double-click on an order shows it in the order inquiry.
    Conectar(dbgSaidas, &QAbstractItemView::doubleClicked, &TfrmSaidaRegistrarExpedicao::AbrirSaida);

    lblTotalPedidos = new QLabel(this);
    lblTotalVolumes = new QLabel(this);
    lblVolumesPendentes = new QLabel(this);
    lblVolumesEmExpedicao = new QLabel(this);
    auto *totais = new QHBoxLayout;
    for (QLabel *rotulo : {lblTotalPedidos, lblTotalVolumes, lblVolumesPendentes, lblVolumesEmExpedicao}) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
        totais->addWidget(rotulo);
        totais->addSpacing(24);
    }
    totais->addStretch();
    grdSaidas->AdicionarTotais([this](const TProxyRowSet &linhas) {
        const QList<double> somas = linhas.Somas({QStringLiteral("qtVolumes"), QStringLiteral("qtExpedicao")});
        const double volumes = somas.at(0);
        const double expedicao = somas.at(1);
        lblTotalPedidos->setText(QStringLiteral("Total de Pedidos: ") + total(linhas.rowCount()));
        lblTotalVolumes->setText(QStringLiteral("Total de Volumes: ") + total(volumes));
        lblVolumesPendentes->setText(QStringLiteral("Volumes Pendentes: ") + total(volumes - expedicao));
        lblVolumesEmExpedicao->setText(QStringLiteral("Volumes Em Expedição: ") + total(expedicao));
    });

    // The legend beside the filters, one colour per line.
    topo->addWidget(grdSaidas->Legenda({{CorPendente, QStringLiteral("Pendente (Total)")},
                                        {CorParcial, QStringLiteral("Pendente (Parcial)")},
                                        {QColor(128, 255, 0), QStringLiteral("Em Expedição")}},
                                       Qt::Vertical, this));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(lblUltimoBipe);
    geral->addWidget(grpSaidas, 1);
    geral->addLayout(totais);
    resize(900, 560);
    OcuparAreaDeTrabalho();
}

TfrmSaidaRegistrarExpedicao::~TfrmSaidaRegistrarExpedicao() = default;

void TfrmSaidaRegistrarExpedicao::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = CodigoFuncao;
    PreencherRotas();
    AtualizarSaidas();
    edtCodigo->setFocus();
}

void TfrmSaidaRegistrarExpedicao::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aPesquisar});
}

void TfrmSaidaRegistrarExpedicao::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgVolume.reset();
}

void TfrmSaidaRegistrarExpedicao::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    AtualizarSaidas();
    voltarAoCampo();
}

bool TfrmSaidaRegistrarExpedicao::TeclaPrevia(QKeyEvent *evento)
{
    // Enter after a code (the scanner's) registers it at once and leaves the operator in the
    // field for the next one. The field is the window's focus also while the window is being
    // activated again after the wait indicator, when keys typed meanwhile arrive.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && focusWidget() == edtCodigo) {
        Proteger([this] { edtCodigoExit(); });
        return true;
    }
    // A digit typed in another control of the window (a list, the grid) is a scan that began
    // there: it goes to the scan field, and so does the rest of the code.
    const QChar digito = TDigitosEmEspera::DigitoDaTecla(*evento);
    if (focusWidget() != edtCodigo && !digito.isNull()) {
        edtCodigo->setFocus(Qt::OtherFocusReason);
        edtCodigo->insert(digito);
        return true;
    }
    return TfrmPadrao::TeclaPrevia(evento);
}

bool TfrmSaidaRegistrarExpedicao::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving the field with a code in it (Tab, a click elsewhere) registers it too: from the
    // event loop, once the focus has moved (a refusal is raised from there, not from inside
    // the focus change).
    if (objeto == edtCodigo && evento->type() == QEvent::FocusOut && !vlRegistrando && isVisible())
        QMetaObject::invokeMethod(this, [this] { Proteger([this] { edtCodigoExit(); }); }, Qt::QueuedConnection);
    return TfrmPadrao::eventFilter(objeto, evento);
}

void TfrmSaidaRegistrarExpedicao::edtCodigoExit()
{
    const QString codigo = RemoverEspacos(edtCodigo->text());
    edtCodigo->setText(codigo);
    if (codigo.isEmpty() || vlRegistrando)
        return;
    vlRegistrando = true;
    vlSaidaBipada = 0;
    vgVolume.reset();
    std::exception_ptr falha;
    QString recusa;
    MostrarAguarde();
    try {
        registrarVolume(codigo);
    } catch (const ErroVexo &erro) {
        falha = std::current_exception();
        recusa = erro.Mensagem();
    } catch (const std::exception &erro) {
        falha = std::current_exception();
        recusa = QString::fromUtf8(erro.what());
    }
    // Also after a failure: the field is ready for the next code and the list shows what the
    // database holds now.
    FecharAguarde();
    edtCodigo->clear();
    edtCodigo->setFocus();
    vlRegistrando = false;
    std::exception_ptr falhaLista;
    try {
        AtualizarSaidas(true, vlSaidaBipada);
    } catch (...) {
        falhaLista = std::current_exception();
    }
    informarBipe(codigo, vlSaidaBipada, recusa);
    if (!falha)
        falha = falhaLista;
    if (!falha)
        return;
    // A refusal shown in the window's line leaves the operator scanning.
    if (!recusa.isEmpty() && TConfiguracao::RecusaBipeNaJanela() && falha != falhaLista)
        return;
    // The box: the digits of a code scanned while it is open wait in the field, selected, for
    // the operator to see and register with Enter.
    QString emEspera;
    {
        TDigitosEmEspera espera;
        Proteger([&falha] { std::rethrow_exception(falha); });
        emEspera = espera.Digitos();
    }
    if (!emEspera.isEmpty()) {
        const QSignalBlocker bloqueio(edtCodigo);
        edtCodigo->setText(emEspera);
        edtCodigo->selectAll();
        edtCodigo->setFocus();
    }
}

void TfrmSaidaRegistrarExpedicao::informarBipe(const QString &codigo, qint64 saida, const QString &recusa)
{
    // The order as the list shows it now (its customer hidden when the customers are).
    QString pedido;
    if (saida > 0) {
        pedido = QStringLiteral(" — Saída %1").arg(saida);
        const RowSetModel *modelo = grdSaidas->Modelo();
        const int linha = modelo->rowSet().QuantidadeColunas() > 0 ? modelo->Localizar(QStringLiteral("cdSaida"), saida) : -1;
        if (linha >= 0) {
            const RowSet &linhas = modelo->rowSet();
            pedido += QStringLiteral(" — %1 — Rota %2 — %3 de %4 em expedição")
                          .arg(linhas.Texto(linha, QStringLiteral("nmCliente")))
                          .arg(linhas.Inteiro(linha, QStringLiteral("cdRota")))
                          .arg(linhas.Inteiro(linha, QStringLiteral("qtExpedicao")))
                          .arg(linhas.Inteiro(linha, QStringLiteral("qtVolumes")));
        }
    }
    const bool registrado = recusa.isEmpty();
    const QString recusaEmUmaLinha = QString(recusa).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
    lblUltimoBipe->setText(QStringLiteral("Último bipe: ") + codigo
                           + (registrado ? pedido : QStringLiteral(" — RECUSADO: ") + recusaEmUmaLinha + pedido));
    QPalette cores = lblUltimoBipe->palette();
    cores.setColor(QPalette::Window, registrado ? CorBipeRegistrado : CorBipeRecusado);
    cores.setColor(QPalette::WindowText, Qt::white);
    lblUltimoBipe->setPalette(cores);
    RegistrarInformacao(QStringLiteral("Bipe %1: %2").arg(codigo, registrado ? QStringLiteral("registrado") + pedido
                                                                             : QStringLiteral("recusado: ") + recusaEmUmaLinha));
    if (registrado) {
        const QString arquivo = ArquivoDoPrograma(SomRegistrado);
        if (QFileInfo::exists(arquivo))
            Som().TocarArquivo(arquivo);
    } else {
        TocarAlerta(Som());
    }
}

void TfrmSaidaRegistrarExpedicao::voltarAoCampo()
{
    // Queued: a drop-down list or a click takes the focus once its own handling is over.
    QMetaObject::invokeMethod(
        this, [this] {
            if (!isVisible() || !edtCodigo->isEnabled())
                return;
            // A drop-down list that had the keyboard hands it back to the window.
            if (!isActiveWindow())
                activateWindow();
            edtCodigo->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void TfrmSaidaRegistrarExpedicao::atualizarAvisoFiltro()
{
    lblAplicarFiltro->setVisible(escolhaDosFiltros(cbbExibir, cbbRota) != vlFiltroAplicado);
}

void TfrmSaidaRegistrarExpedicao::registrarVolume(const QString &codigo)
{
    vgVolume = TSaidaVolume::PegarVolume(codigo);
    vlSaidaBipada = vgVolume->CodigoSaida();
    // Reading the order fails before anything is written when it no longer exists.
    grdSaidas->Posicionar(vgVolume->Saida()->Codigo);
    PrepararHistorico();
    vgVolume->RegistrarEmExpedicao(*vgHistorico);
}

CondicaoFiltro TfrmSaidaRegistrarExpedicao::MontarFiltro()
{
    using Operador = CondicaoFiltro::Operador;
    CondicaoFiltro filtro;
    if (cbbExibir->currentText() == Pendentes)
        filtro = CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Maior, QStringLiteral("qtExpedicao"));
    else if (cbbExibir->currentText() == EmExpedicao)
        filtro = CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Igual, QStringLiteral("qtExpedicao"));
    if (cbbRota->currentIndex() > 0) {
        PreencherRotas();
        // A route no longer listed adds nothing.
        const int rota = cdsRotas.Localizar(QStringLiteral("nmRota"), cbbRota->currentText());
        if (rota >= 0)
            filtro = filtro.E(CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual,
                                                    cdsRotas.Inteiro(rota, QStringLiteral("cdRota"))));
    }
    return filtro;
}

void TfrmSaidaRegistrarExpedicao::AtualizarSaidas(bool pAposBipe, qint64 pCdSaida)
{
    const CondicaoFiltro filtro = MontarFiltro();
    const QString escolha = escolhaDosFiltros(cbbExibir, cbbRota);
    // A warehouse with tens of thousands of open orders takes a long time to read whole: then a
    // scan reads only its own order, and the toolbar's search the whole list. The grid keeps
    // the current order current through both.
    const bool soASaida = pAposBipe && vlMsUltimaCarga >= LimiteCargaCompletaMs
                          && grdSaidas->Modelo()->rowSet().QuantidadeColunas() > 0;
    if (soASaida) {
        if (pCdSaida > 0)
            grdSaidas->SubstituirLinhas(QStringLiteral("cdSaida"), pCdSaida, TSaida::ListarVolumesEmExpedicao(pCdSaida));
    } else {
        QElapsedTimer carga;
        carga.start();
        grdSaidas->Carregar(LinhasDaGrade(TSaida::ListarVolumesEmExpedicao(), Colunas));
        vlMsUltimaCarga = carga.elapsed();
    }
    grdSaidas->DefinirFiltro(filtro);
    vlFiltroAplicado = escolha;
    atualizarAvisoFiltro();
}

void TfrmSaidaRegistrarExpedicao::PreencherRotas()
{
    const QString escolhida = cbbRota->currentText();
    cdsRotas = TRota::Pesquisar(QString(), QString(), QStringLiteral("1"));
    const QSignalBlocker bloqueio(cbbRota);
    cbbRota->clear();
    cbbRota->addItem(Todas);
    for (int i = 0; i < cdsRotas.QuantidadeLinhas(); ++i)
        cbbRota->addItem(cdsRotas.Texto(i, QStringLiteral("nmRota")));
    const int indice = escolhida.trimmed().isEmpty() ? 0 : cbbRota->findText(escolhida);
    cbbRota->setCurrentIndex(qMax(indice, 0));
}

qint64 TfrmSaidaRegistrarExpedicao::SaidaAtual() const
{
    return grdSaidas->ValorAtual(QStringLiteral("cdSaida")).toLongLong();
}

void TfrmSaidaRegistrarExpedicao::AbrirSaida()
{
    const qint64 saida = SaidaAtual();
    if (saida <= 0)
        return;
    TfrmRelatorioSaida::MostrarSaida(Fabrica(), saida);
}
