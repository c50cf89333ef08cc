#include "loads/frmcargaregistrarsaida.h"

#include "loads/carga.h"
#include "log/errovexo.h"
#include "transport/caminhao.h"
#include "transport/frmrotapesquisar.h"
#include "transport/motorista.h"
#include "transport/rota.h"
#include "transport/transportadora.h"
#include "ui/camporotulado.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/gradelista.h"
#include "ui/listacodigos.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Ativo = QStringLiteral("Ativo");

const QList<TColunaGrade> ColunasCargas = {
    {"Ativo", "."},
    {"cdCarga", "Código"},
    {"dtInicial", "Dt. Inicial", "dd/mm/yy"},
    {"dtFinal", "Dt. Final", "dd/mm/yy"},
    {"qtSaidas", "Qt. Saídas"},
    {"cdRota", "Cód. Rota"},
    {"nmTransportadora", "Transportadora"},
    {"nmMotorista", "Motorista"},
    {"nmCaminhao", "Caminhão"},
    {"Placa", "Placa"},
    {"cdCargaStatus", "", "", false},
    {"nmCargaStatus", "", "", false},
    {"nmRota", "", "", false},
    {"cdMotorista", "", "", false},
    {"cdCaminhao", "", "", false},
    {"cdTransportadora", "", "", false},
};

QString TextoCampo(const RowSet &linhas, int linha, const char *coluna)
{
    return linhas.Texto(linha, QString::fromLatin1(coluna));
}

} // namespace

TfrmCargaRegistrarSaida::TfrmCargaRegistrarSaida(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Registrar Saída da Carga - Versão BETA"));

    auto campo = [this](const QString &nome, int largura) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        if (largura > 0)
            edit->setMaximumWidth(largura);
        return edit;
    };
    auto lista = [this](const QString &nome) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(nome);
        combo->setMinimumWidth(240);
        return combo;
    };
    edtCodigoCarga = campo(QStringLiteral("edtCodigoCarga"), 100);
    edtDataSaida = campo(QStringLiteral("edtDataSaida"), 90);
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtCodigoRota = campo(QStringLiteral("edtCodigoRota"), 90);
    InstalarFiltroNumerico(edtCodigoRota);
    btnPesquisarRota = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarRota->setObjectName(QStringLiteral("btnPesquisarRota"));
    btnPesquisarRota->setFixedWidth(30);
    edtNomeRota = campo(QStringLiteral("edtNomeRota"), 0);
    edtNomeRota->setReadOnly(true);
    edtNomeRota->setFocusPolicy(Qt::NoFocus);
    cbbTransportadora = lista(QStringLiteral("cbbTransportadora"));
    cbbMotorista = lista(QStringLiteral("cbbMotorista"));
    cbbCaminhao = lista(QStringLiteral("cbbCaminhao"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    CampoRotulado(topo, 0, 0, QStringLiteral("Cód. Carga"), edtCodigoCarga);
    CampoRotulado(topo, 0, 2, QStringLiteral("Dt. Saída"), edtDataSaida);
    CampoRotulado(topo, 2, 0, QStringLiteral("Cód. Rota"), edtCodigoRota);
    topo->addWidget(btnPesquisarRota, 3, 1);
    CampoRotulado(topo, 2, 2, QStringLiteral("Rota"), edtNomeRota, 3);
    CampoRotulado(topo, 4, 0, QStringLiteral("Transportadora"), cbbTransportadora, 3);
    CampoRotulado(topo, 4, 3, QStringLiteral("Motorista"), cbbMotorista);
    CampoRotulado(topo, 4, 4, QStringLiteral("Placa | Caminhão"), cbbCaminhao);
    topo->setColumnStretch(5, 1);

    grdCargas = new TGradeLista(this);
    grdCargas->setObjectName(QStringLiteral("grdCargas"));
    grdCargas->DefinirChave(QStringLiteral("cdCarga"));
    grdCargas->DefinirColunasMarcacao({Ativo});
    dbgCargas = grdCargas->Visao();
    dbgCargas->setObjectName(QStringLiteral("dbgCargas"));
    cdsCargas = grdCargas->Proxy();
    chkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    auto *grupo = new QGroupBox(QStringLiteral("Cargas Carregadas"), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    grupoLayout->addWidget(grdCargas, 1);
    grupoLayout->addWidget(chkTodos, 0, Qt::AlignLeft);

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(grupo, 1);
    resize(980, 560);
    OcuparAreaDeTrabalho();

    Conectar(cbbTransportadora, &QComboBox::currentIndexChanged, &TfrmCargaRegistrarSaida::carregarMotoristasECaminhoes);
    Conectar(edtCodigoRota, &QLineEdit::textChanged, [this] {
        if (vlPreenchendo)
            return;
        edtNomeRota->clear();
        vgRota.reset();
    });
    AoSairDoCampo(edtCodigoRota, [this] {
        if (!vgRota)
            SelecionarRota(edtCodigoRota->text());
    });
    Conectar(btnPesquisarRota, &QPushButton::clicked, [this] {
        TfrmRotaPesquisar pesquisa(this);
        if (pesquisa.exec() == QDialog::Accepted)
            SelecionarRota(pesquisa.ValorSelecionado(QStringLiteral("cdRota")).toString());
    });
    Conectar(chkTodos, &QCheckBox::clicked, [this](bool marcado) {
        if (cdsCargas->rowCount() > 0)
            grdCargas->MarcarTodas(Ativo, marcado);
    });
}

TfrmCargaRegistrarSaida::~TfrmCargaRegistrarSaida() = default;

void TfrmCargaRegistrarSaida::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = CodigoFuncao;
    edtDataSaida->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    RowSet transportadoras = TTransportadora::Pesquisar(QString(), QString(), QStringLiteral("1"));
    transportadoras.Ordenar(QStringLiteral("nmTransportadora"));
    PreencherListaCodigos(
        cbbTransportadora, transportadoras, QStringLiteral("cdTransportadora"),
        [](const RowSet &linhas, int linha) { return TextoCampo(linhas, linha, "nmTransportadora"); }, QStringLiteral("Todas"));
    carregarMotoristasECaminhoes();
    grdCargas->Carregar(LinhasDaGrade(RowSet(), ColunasCargas));
    dbgCargas->setColumnWidth(0, 45);
}

void TfrmCargaRegistrarSaida::DesabilitarCampos()
{
    // No edit mode: every control stays as it is, and so do the two shortcuts.
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aSalvar, aPesquisar});
}

void TfrmCargaRegistrarSaida::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgRota.reset();
}

void TfrmCargaRegistrarSaida::carregarMotoristasECaminhoes()
{
    // The drivers and trucks of the chosen carrier; with "Todas", only "Todos".
    const qint64 transportadora = CodigoEscolhido(cbbTransportadora);
    RowSet motoristas, caminhoes;
    if (transportadora > 0) {
        const QString codigo = QString::number(transportadora);
        motoristas = TMotorista::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        motoristas.Ordenar(QStringLiteral("nmMotorista"));
        caminhoes = TCaminhao::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        caminhoes.Ordenar(QStringLiteral("Placa;nmCaminhao"));
    }
    PreencherListaCodigos(
        cbbMotorista, motoristas, QStringLiteral("cdMotorista"),
        [](const RowSet &linhas, int linha) { return TextoCampo(linhas, linha, "nmMotorista"); }, QStringLiteral("Todos"));
    PreencherListaCodigos(
        cbbCaminhao, caminhoes, QStringLiteral("cdCaminhao"),
        [](const RowSet &linhas, int linha) {
            return TextoCampo(linhas, linha, "Placa") + QStringLiteral(" | ") + TextoCampo(linhas, linha, "nmCaminhao");
        },
        QStringLiteral("Todos"));
}

void TfrmCargaRegistrarSaida::SelecionarRota(const QString &codigo)
{
    const QString naoEncontrado = QStringLiteral("Código da Rota não encontrado!");
    const std::optional<qint64> cdRota = CodigoDoCampo(edtCodigoRota, codigo, naoEncontrado, std::numeric_limits<int>::max());
    if (!cdRota)
        return;
    std::unique_ptr<TRota> rota;
    try {
        rota = TRota::PegarRota(int(*cdRota));
    } catch (const ErroVexo &) {
        edtCodigoRota->setFocus();
        GerarErro(naoEncontrado);
    }
    {
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCodigoRota->setText(QString::number(rota->Codigo));
    }
    edtNomeRota->setText(rota->Nome);
    vgRota = std::move(rota);
}

void TfrmCargaRegistrarSaida::Pesquisar()
{
    // A date field without any digit searches every date.
    const QString textoData = edtDataSaida->text();
    const bool comData = std::any_of(textoData.begin(), textoData.end(), [](QChar c) { return c.isDigit(); });
    if (!edtCodigoRota->text().trimmed().isEmpty() && !vgRota)
        SelecionarRota(edtCodigoRota->text());
    auto codigo = [](qint64 valor) { return valor > 0 ? QString::number(valor) : QString(); };
    RowSet cargas;
    {
        TAguarde aguarde(*this);
        // Carrier, driver and truck by their codes alone; only the loads loaded and waiting.
        cargas = TCarga::Pesquisar(edtCodigoCarga->text(), comData ? textoData : QString(),
                                   vgRota ? QString::number(vgRota->Codigo) : QString(), codigo(CodigoEscolhido(cbbMotorista)),
                                   codigo(CodigoEscolhido(cbbCaminhao)), QString(), codigo(CodigoEscolhido(cbbTransportadora)),
                                   TCargaStatus::Carregada, true);
    }
    RowSet linhas = LinhasDaGrade(std::move(cargas), ColunasCargas);
    linhas.Ordenar(QStringLiteral("cdCarga"));
    grdCargas->Carregar(std::move(linhas));
    dbgCargas->setColumnWidth(0, 45);
}

void TfrmCargaRegistrarSaida::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    QList<qint64> marcadas;
    const RowSet &linhas = grdCargas->Modelo()->rowSet();
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (linhas.Inteiro(i, Ativo) == 1)
            marcadas << linhas.Inteiro(i, QStringLiteral("cdCarga"));
    }
    if (marcadas.isEmpty())
        GerarErro(QStringLiteral("Operação inválida!\rNenhuma Carga foi selecionada."));
    std::sort(marcadas.begin(), marcadas.end());
    QStringList sairam, falhas;
    {
        TAguarde aguarde(*this);
        // Each load leaves in its own transaction: those before a failure stay gone.
        for (const qint64 codigo : std::as_const(marcadas)) {
            try {
                TCarga::PegarCarga(int(codigo))->RegistrarSaida(*vgHistorico);
                sairam << QString::number(codigo);
            } catch (const ErroVexo &erro) {
                if (marcadas.size() == 1)
                    throw;
                falhas << QString(erro.Texto()).replace(QLatin1Char('\r'), QLatin1Char(' '));
            }
        }
    }
    if (falhas.isEmpty())
        return;
    // Which loads left and which did not, each with its reason; the list as it is now. No
    // success follows a departure that was not whole.
    try {
        Pesquisar();
    } catch (const std::exception &erro) {
        RegistrarInformacao(QStringLiteral("Falha ao recarregar as Cargas: ") + QString::fromLocal8Bit(erro.what()));
    }
    GerarErro(QStringLiteral("Algumas Cargas apresentaram erros durante o Registro de Saída.\r%1\rNão saíram:\r%2")
                  .arg(sairam.isEmpty() ? QStringLiteral("Nenhuma Carga saiu.")
                                        : QStringLiteral("Saíram as Cargas: ") + sairam.join(QStringLiteral(", ")) + QLatin1Char('.'),
                       falhas.join(QLatin1Char('\r'))));
}
