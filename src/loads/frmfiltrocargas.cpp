/*
 * Builds the shared load filter panel: edit fields, a route button and three drop-downs in a grid
 * of captioned fields, with every signal run through the window's Proteger. Inicializar sets the
 * date and fills the carriers, and the chosen carrier in turn fills the drivers and trucks through
 * carregarMotoristasECaminhoes. SelecionarRota confirms a route and keeps the TRota in vlRota
 * until the code text changes or LiberarRota runs. Filtro turns the fields into TFiltro strings,
 * and Pesquisar passes them to TCarga::Pesquisar.
 */
#include "loads/frmfiltrocargas.h"

#include "loads/carga.h"
#include "log/errovexo.h"
#include "log/padrao.h"
#include "transport/caminhao.h"
#include "transport/frmrotapesquisar.h"
#include "transport/motorista.h"
#include "transport/rota.h"
#include "transport/transportadora.h"
#include "ui/camporotulado.h"
#include "ui/codigodocampo.h"
#include "ui/converteredit.h"
#include "ui/frmpadrao.h"
#include "ui/leituraaosair.h"
#include "ui/limiteerros.h"
#include "ui/listacodigos.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace {

QString TextoCampo(const RowSet &linhas, int linha, const char *coluna)
{
    return linhas.Texto(linha, QString::fromLatin1(coluna));
}

// A code of a drop-down as the searches take it: blank for the first item ("Todas", "Todos").
QString codigoDaLista(const QComboBox *lista)
{
    // Any code that is not above zero becomes blank, and a code of 42 becomes "42".
    const qint64 codigo = CodigoEscolhido(lista);
    return codigo > 0 ? QString::number(codigo) : QString();
}

} // namespace

TfrmFiltroCargas::TfrmFiltroCargas(TfrmPadrao &janela) : QWidget(&janela), vlJanela(janela)
{
    setObjectName(QStringLiteral("pnlFiltroCargas"));
    auto campo = [this](const QString &nome, int largura) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(nome);
        // A width of 0 leaves the field unbounded, as for the route name.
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
    // The mask's separators stay in the text, so Filtro checks for digits rather than for an empty
    // field.
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtCodigoRota = campo(QStringLiteral("edtCodigoRota"), 90);
    InstalarFiltroNumerico(edtCodigoRota);
    btnPesquisarRota = new QPushButton(QStringLiteral("..."), this);
    btnPesquisarRota->setObjectName(QStringLiteral("btnPesquisarRota"));
    btnPesquisarRota->setFixedWidth(30);
    edtNomeRota = campo(QStringLiteral("edtNomeRota"), 0);
    edtNomeRota->setReadOnly(true);
    // Only SelecionarRota writes the route name, and with no focus the field is skipped when
    // tabbing.
    edtNomeRota->setFocusPolicy(Qt::NoFocus);
    cbbTransportadora = lista(QStringLiteral("cbbTransportadora"));
    cbbMotorista = lista(QStringLiteral("cbbMotorista"));
    cbbCaminhao = lista(QStringLiteral("cbbCaminhao"));

    vlGrade = new QGridLayout(this);
    vlGrade->setContentsMargins(0, 0, 0, 0);
    vlGrade->setHorizontalSpacing(8);
    vlGrade->setVerticalSpacing(2);
    CampoRotulado(vlGrade, 0, 0, QStringLiteral("Cód. Carga"), edtCodigoCarga);
    CampoRotulado(vlGrade, 0, 2, QStringLiteral("Dt. Saída"), edtDataSaida);
    CampoRotulado(vlGrade, 2, 0, QStringLiteral("Cód. Rota"), edtCodigoRota);
    vlGrade->addWidget(btnPesquisarRota, 3, 1);
    CampoRotulado(vlGrade, 2, 2, QStringLiteral("Rota"), edtNomeRota, 3);
    CampoRotulado(vlGrade, 4, 0, QStringLiteral("Transportadora"), cbbTransportadora, 3);
    CampoRotulado(vlGrade, 4, 3, QStringLiteral("Motorista"), cbbMotorista);
    CampoRotulado(vlGrade, 4, 4, QStringLiteral("Placa | Caminhão"), cbbCaminhao);

    // Every event runs inside the window's error boundary.
    auto protegido = [this](auto acao) { return [this, acao] { vlJanela.Proteger(acao); }; };
    connect(cbbTransportadora, &QComboBox::currentIndexChanged, this, protegido([this] { carregarMotoristasECaminhoes(); }));
    connect(edtCodigoRota, &QLineEdit::textChanged, this, protegido([this] {
                // SelecionarRota sets vlPreenchendo while it rewrites the code, so its own write
                // does not clear the route it has just confirmed.
                if (vlPreenchendo)
                    return;
                // Any edit by the user drops the name and the confirmed route, so the code is read
                // again on leaving the field or in Filtro.
                edtNomeRota->clear();
                vlRota.reset();
            }));
    new TLeituraAoSair(edtCodigoRota, protegido([this] {
                           // When a route is already confirmed, leaving the field looks nothing
                           // up.
                           if (!vlRota)
                               SelecionarRota(edtCodigoRota->text());
                       }));
    connect(btnPesquisarRota, &QPushButton::clicked, this, protegido([this] {
                TfrmRotaPesquisar pesquisa(&vlJanela);
                if (pesquisa.exec() == QDialog::Accepted)
                    SelecionarRota(pesquisa.ValorSelecionado(QStringLiteral("cdRota")).toString());
            }));
}

TfrmFiltroCargas::~TfrmFiltroCargas() = default;

void TfrmFiltroCargas::Inicializar()
{
    edtDataSaida->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    RowSet transportadoras = TTransportadora::Pesquisar(QString(), QString(), QStringLiteral("1"));
    // The carriers are sorted by name before they fill the drop-down.
    transportadoras.Ordenar(QStringLiteral("nmTransportadora"));
    PreencherListaCodigos(
        cbbTransportadora, transportadoras, QStringLiteral("cdTransportadora"),
        [](const RowSet &linhas, int linha) { return TextoCampo(linhas, linha, "nmTransportadora"); }, QStringLiteral("Todas"));
    carregarMotoristasECaminhoes();
}

void TfrmFiltroCargas::carregarMotoristasECaminhoes()
{
    // The drivers and trucks of the chosen carrier; with "Todas", only "Todos".
    const qint64 transportadora = CodigoEscolhido(cbbTransportadora);
    RowSet motoristas, caminhoes;
    if (transportadora > 0) {
        const QString codigo = QString::number(transportadora);
        motoristas = TMotorista::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        motoristas.Ordenar(QStringLiteral("nmMotorista"));
        caminhoes = TCaminhao::Pesquisar(QString(), QString(), QString(), QStringLiteral("1"), codigo);
        // Trucks are sorted by plate, then by name.
        caminhoes.Ordenar(QStringLiteral("Placa;nmCaminhao"));
    }
    PreencherListaCodigos(
        cbbMotorista, motoristas, QStringLiteral("cdMotorista"),
        [](const RowSet &linhas, int linha) { return TextoCampo(linhas, linha, "nmMotorista"); }, QStringLiteral("Todos"));
    PreencherListaCodigos(
        cbbCaminhao, caminhoes, QStringLiteral("cdCaminhao"),
        [](const RowSet &linhas, int linha) {
            // A truck with plate ABC1D23 and name VW 13.180 shows as "ABC1D23 | VW 13.180".
            return TextoCampo(linhas, linha, "Placa") + QStringLiteral(" | ") + TextoCampo(linhas, linha, "nmCaminhao");
        },
        QStringLiteral("Todos"));
}

void TfrmFiltroCargas::SelecionarRota(const QString &codigo)
{
    const QString naoEncontrado = QStringLiteral("Código da Rota não encontrado!");
    // A code above the int maximum is handled with the same "not found" message as an unknown one.
    const std::optional<qint64> cdRota = CodigoDoCampo(edtCodigoRota, codigo, naoEncontrado, std::numeric_limits<int>::max());
    if (!cdRota)
        return;
    std::unique_ptr<TRota> rota;
    // A failed lookup puts the focus back in the code field and is reported with the not-found
    // message, in the window's name.
    try {
        rota = TRota::PegarRota(int(*cdRota));
    } catch (const ErroVexo &) {
        edtCodigoRota->setFocus();
        padrao::GerarErro(limiteerros::NomeJanela(edtCodigoRota), naoEncontrado);
    }
    {
        // The field is rewritten with the route's own code, so a typed "007" shows as "7"; the
        // flag keeps this write from clearing the route.
        const QScopedValueRollback preenchendo(vlPreenchendo, true);
        edtCodigoRota->setText(QString::number(rota->Codigo));
    }
    edtNomeRota->setText(rota->Nome);
    // Stored last, replacing any route held before.
    vlRota = std::move(rota);
}

TfrmFiltroCargas::TFiltro TfrmFiltroCargas::Filtro()
{
    TFiltro filtro;
    filtro.codigo = edtCodigoCarga->text();
    // A date field without any digit searches every date.
    const QString textoData = edtDataSaida->text();
    // Any digit at all keeps the text as typed, even an incomplete date.
    if (std::any_of(textoData.begin(), textoData.end(), [](QChar c) { return c.isDigit(); }))
        filtro.data = textoData;
    // A code typed without leaving the field is confirmed here, so the not-found refusal can come
    // up before any search.
    if (!edtCodigoRota->text().trimmed().isEmpty() && !vlRota)
        SelecionarRota(edtCodigoRota->text());
    if (vlRota)
        filtro.rota = QString::number(vlRota->Codigo);
    filtro.motorista = codigoDaLista(cbbMotorista);
    filtro.caminhao = codigoDaLista(cbbCaminhao);
    filtro.transportadora = codigoDaLista(cbbTransportadora);
    return filtro;
}

RowSet TfrmFiltroCargas::Pesquisar(int pCdStatus)
{
    const TFiltro f = Filtro();
    // Carrier, driver and truck by their codes alone: truck 3 is not also a truck named "VW 13.180".
    return TCarga::Pesquisar(f.codigo, f.data, f.rota, f.motorista, f.caminhao, QString(), f.transportadora, pCdStatus, true);
}

void TfrmFiltroCargas::LiberarRota()
{
    vlRota.reset();
}
