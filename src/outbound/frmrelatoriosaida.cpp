/*
 * Shows one outbound order: the code typed in, its header fields, and two tabs listing its items
 * and its volumes, with totals and colours. From here the order can be cancelled, deleted or
 * exported, and a double-click on a volume opens the volume window. Three members hold state:
 * vgSaida is the loaded order, vlPreenchendo marks code changes made by the program, and
 * vlCapacidadeCaixa is the usable volume of the route's box for the cell colour. Loading runs
 * PegarSaida, then Limpar, then TSaida::PegarSaida, then mostrarSaida; a user edit of the code
 * runs Limpar, which drops vgSaida, so the next exit or search loads again. MostrarSaida reuses an
 * open window or opens one.
 */
#include "outbound/frmrelatoriosaida.h"

#include "boxes/caixatipo.h"
#include "log/errovexo.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "outbound/saida.h"
#include "transport/cliente.h"
#include "transport/dadoscliente.h"
#include "transport/rota.h"
#include "ui/camporotulado.h"
#include "ui/exportarplanilha.h"
#include "ui/fabricajanelas.h"
#include "ui/gradelista.h"
#include "ui/imagensvexo.h"
#include "ui/janelaprincipal.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"
#include "util/codigoendereco.h"
#include "util/servicosom.h"
#include "util/textos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Light grey for an item's volume cell when the volume reaches the usable capacity of the route's
// box.
const QColor TfrmRelatorioSaida::CorVolumeMaior(216, 216, 216);

namespace {

const QList<TColunaGrade> ColunasItens = {
    {"cdProduto", "Código"},
    {"nmProduto", "Produto"},
    {"Endereco", "Endereço"},
    {"qtSolicitada", "Qt. Solicitada", "#,##0"},
    {"qtAtendida", "Qt. Atendida", "#,##0"},
    {"qtEmbalagem", "Embalagem", "#,##0"},
    {"Volume", "Volume (cm3)", "#,##0"},
    {"Peso", "Peso(Kg)", "0.000"},
    {"nmEndereco", "", "", false},
};
const QList<TColunaGrade> ColunasVolumes = {
    {"cdVolume", "Código"},
    {"nrVolume", "Nº Volume"},
    {"nmVolumeStatus", "Status"},
    {"nmCaixaTipo", "Tipo de Caixa"},
    {"cdCaixa", "Cód. Caixa"},
    {"qtItens", "Itens", "#,##0"},
    {"qtSolicitada", "Qt. Solicitada", "#,##0"},
    {"qtAtendida", "Qt. Atendida", "#,##0"},
    {"Eficiencia", "Eficiência (%)", "#,##0.00"},
    {"Peso", "Peso (Kg)", "#,##0.000"},
};

// Follows the order of addTab below.
enum Pagina { PaginaItens, PaginaVolumes };

QString milhares(double valor, int decimais = 0)
{
    // Uses the default locale's grouping, e.g. 12345 shows as "12,345" under an English locale.
    return QLocale().toString(valor, 'f', decimais);
}

QLineEdit *campoLeitura(QWidget *pai, const QString &nome)
{
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setReadOnly(true);
    // NoFocus keeps these display-only fields out of tab navigation.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QLabel *novoRotulo(QWidget *pai, const QString &nome)
{
    auto *r = new QLabel(pai);
    r->setObjectName(nome);
    return r;
}

} // namespace

TfrmRelatorioSaida::TfrmRelatorioSaida(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório Saída"));

    edtCodigoSaida = new QLineEdit(this);
    edtCodigoSaida->setObjectName(QStringLiteral("edtCodigoSaida"));
    edtCodigoSaida->setMaximumWidth(110);
    edtDataSaida = campoLeitura(this, QStringLiteral("edtDataSaida"));
    // Two-digit year, matching the dd/MM/yy text that mostrarSaida writes.
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDataSaida->setMaximumWidth(80);
    edtDocumento = campoLeitura(this, QStringLiteral("edtDocumento"));
    edtCodigoCliente = campoLeitura(this, QStringLiteral("edtCodigoCliente"));
    edtCodigoCliente->setMaximumWidth(90);
    edtCliente = campoLeitura(this, QStringLiteral("edtCliente"));
    edtCliente->setMinimumWidth(260);
    edtCodigoRota = campoLeitura(this, QStringLiteral("edtCodigoRota"));
    edtCodigoRota->setMaximumWidth(80);
    edtTipo = campoLeitura(this, QStringLiteral("edtTipo"));
    edtStatus = campoLeitura(this, QStringLiteral("edtStatus"));
    edtCarga = campoLeitura(this, QStringLiteral("edtCarga"));
    edtCarga->setMaximumWidth(90);
    btnCancelarSaida = new QPushButton(IconeAtalho(aCancelar), QStringLiteral("Cancelar Saída"), this);
    btnCancelarSaida->setObjectName(QStringLiteral("btnCancelarSaida"));
    btnCancelarSaida->setToolTip(QStringLiteral("Cancela a Saída e todos os seus Volumes"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    CampoRotulado(topo, 0, 0, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    CampoRotulado(topo, 0, 1, QStringLiteral("Dt. Saída"), edtDataSaida);
    CampoRotulado(topo, 0, 2, QStringLiteral("Nº Documento"), edtDocumento);
    CampoRotulado(topo, 0, 3, QStringLiteral("Tipo de Saída"), edtTipo);
    CampoRotulado(topo, 0, 4, QStringLiteral("Status"), edtStatus);
    CampoRotulado(topo, 2, 0, QStringLiteral("Cód. Cliente"), edtCodigoCliente);
    CampoRotulado(topo, 2, 1, QStringLiteral("Cliente"), edtCliente, 2);
    CampoRotulado(topo, 2, 3, QStringLiteral("Cód. Rota"), edtCodigoRota);
    CampoRotulado(topo, 2, 4, QStringLiteral("Nº Carga"), edtCarga);
    topo->addWidget(btnCancelarSaida, 3, 5);
    topo->setColumnStretch(2, 1);
    topo->setColumnStretch(3, 1);
    topo->setColumnStretch(4, 1);

    // Page "Itens".
    auto *paginaItens = new QWidget(this);
    grdItens = new TGradeLista(paginaItens);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    dbgItens = grdItens->Visao();
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    cdsItens = grdItens->Proxy();
    grdItens->DefinirCorLinha(&TfrmRelatorioSaidaVolume::CorDoItem);
    // Colours only the Volume column, and only once a capacity is known; with a capacity of 40000
    // an item of 45000 cm3 turns grey and one of 30000 does not.
    grdItens->DefinirCorCelula([this](const RowSet &linhas, int linha, int coluna) {
        if (vlCapacidadeCaixa <= 0 || linhas.Coluna(coluna).nome != QLatin1String("Volume"))
            return QColor();
        return RowSet::ParaReal(linhas.Valor(linha, coluna)) >= vlCapacidadeCaixa ? CorVolumeMaior : QColor();
    });
    // The formatted address column sorts by the raw address.
    grdItens->DefinirOrdenacao(QStringLiteral("Endereco"), QStringLiteral("nmEndereco"));
    grdItens->DefinirColunaElastica(QStringLiteral("nmProduto"));
    lblItens = novoRotulo(paginaItens, QStringLiteral("lblItens"));
    lblSolicitado = novoRotulo(paginaItens, QStringLiteral("lblSolicitado"));
    lblAtendido = novoRotulo(paginaItens, QStringLiteral("lblAtendido"));
    lblEficiencia = novoRotulo(paginaItens, QStringLiteral("lblEficiencia"));
    // Totals come from the rows the grid holds; the two sums are cast to whole numbers before the
    // efficiency text is made.
    grdItens->AdicionarTotais([this](const TProxyRowSet &linhas) {
        const QList<double> somas = linhas.Somas({QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida")});
        lblItens->setText(QStringLiteral("Itens: ") + milhares(linhas.rowCount()));
        lblSolicitado->setText(QStringLiteral("Solicitado: ") + milhares(somas.value(0)));
        lblAtendido->setText(QStringLiteral("Atendido: ") + milhares(somas.value(1)));
        lblEficiencia->setText(QStringLiteral("Eficiência: ")
                               + TfrmRelatorioSaidaVolume::TextoEficiencia(qint64(somas.value(0)), qint64(somas.value(1))));
    });
    auto *totaisItens = new QHBoxLayout;
    totaisItens->setSpacing(18);
    for (QLabel *r : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        totaisItens->addWidget(r);
    totaisItens->addStretch();
    auto *legenda = new QHBoxLayout;
    legenda->addWidget(grdItens->Legenda({{TfrmRelatorioSaidaVolume::CorParcial, QStringLiteral("Atendido Parcialmente")},
                                              {TfrmRelatorioSaidaVolume::CorAtendido, QStringLiteral("Atendido")},
                                              {TfrmRelatorioSaidaVolume::CorNaoAtendido, QStringLiteral("Não Atendido")},
                                              {CorVolumeMaior, QStringLiteral("Volume Maior que a Caixa")}},
                                         Qt::Horizontal, paginaItens));
    legenda->addStretch();
    auto *itens = new QVBoxLayout(paginaItens);
    itens->addWidget(grdItens, 1);
    itens->addLayout(totaisItens);
    itens->addLayout(legenda);

    // Page "Volumes".
    auto *paginaVolumes = new QWidget(this);
    grdVolumes = new TGradeLista(paginaVolumes);
    grdVolumes->setObjectName(QStringLiteral("grdVolumes"));
    grdVolumes->DefinirChave(QStringLiteral("cdVolume"));
    grdVolumes->DefinirColunaElastica(QStringLiteral("nmVolumeStatus"));
    grdVolumes->DefinirColunasPercentual({QStringLiteral("Eficiencia")});
    dbgVolumes = grdVolumes->Visao();
    dbgVolumes->setObjectName(QStringLiteral("dbgVolumes"));
    cdsVolumes = grdVolumes->Proxy();
    lblVolumes = novoRotulo(paginaVolumes, QStringLiteral("lblVolumes"));
    lblPesoTotal = novoRotulo(paginaVolumes, QStringLiteral("lblPesoTotal"));
    // Volume totals: the row count and the summed weight to three decimals.
    grdVolumes->AdicionarTotais([this](const TProxyRowSet &linhas) {
        lblVolumes->setText(QStringLiteral("Volumes: ") + milhares(linhas.rowCount()));
        lblPesoTotal->setText(QStringLiteral("Peso Total: ") + milhares(linhas.Soma(QStringLiteral("Peso")), 3)
                              + QStringLiteral(" Kg"));
    });
    auto *totaisVolumes = new QHBoxLayout;
    totaisVolumes->setSpacing(18);
    totaisVolumes->addWidget(lblVolumes);
    totaisVolumes->addWidget(lblPesoTotal);
    totaisVolumes->addStretch();
    auto *volumes = new QVBoxLayout(paginaVolumes);
    volumes->addWidget(grdVolumes, 1);
    volumes->addLayout(totaisVolumes);

    pgcSaida = new QTabWidget(this);
    pgcSaida->setObjectName(QStringLiteral("pgcSaida"));
    pgcSaida->addTab(paginaItens, QStringLiteral("Itens"));
    pgcSaida->addTab(paginaVolumes, QStringLiteral("Volumes"));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(pgcSaida, 1);
    resize(980, 560);
    OcuparAreaDeTrabalho();

    // Only edits not made by the program clear the window, so mostrarSaida can write the
    // normalized code without wiping what it loads.
    Conectar(edtCodigoSaida, &QLineEdit::textChanged, [this] {
        if (!vlPreenchendo)
            Limpar();
    });
    // Loads only when no order is held; since an edit clears vgSaida, leaving the field with an
    // untouched code does not reload.
    AoSairDoCampo(edtCodigoSaida, [this] {
        if (!vgSaida)
            PegarSaida(edtCodigoSaida->text());
    });
    Conectar(btnCancelarSaida, &QPushButton::clicked, &TfrmRelatorioSaida::CancelarSaida);
    Conectar(dbgVolumes, &QTableView::doubleClicked, &TfrmRelatorioSaida::AbrirVolume);
}

TfrmRelatorioSaida::~TfrmRelatorioSaida() = default;

void TfrmRelatorioSaida::inicializar()
{
    TfrmPadrao::inicializar();
    Limpar();
    // Opens on the items tab.
    pgcSaida->setCurrentIndex(PaginaItens);
}

void TfrmRelatorioSaida::Limpar()
{
    vlPreenchendo = true;
    // The code field is not cleared here, so the typed code stays for the next load.
    for (QLineEdit *campo : {edtDataSaida, edtDocumento, edtCodigoCliente, edtCliente, edtCodigoRota, edtTipo, edtStatus, edtCarga})
        campo->clear();
    vlPreenchendo = false;
    // Reset so the cell colour stays off until an order with a route box is loaded.
    vlCapacidadeCaixa = 0;
    grdItens->Carregar(LinhasDaGrade(RowSet(), ColunasItens));
    grdVolumes->Carregar(LinhasDaGrade(RowSet(), ColunasVolumes));
    DefinirAtalhos({aPesquisar});
    // LiberarObjetos also drops vgSaida.
    LiberarObjetos();
}

void TfrmRelatorioSaida::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgSaida.reset();
}

void TfrmRelatorioSaida::Pesquisar()
{
    // A search does nothing while an order is loaded.
    if (!vgSaida)
        PegarSaida(edtCodigoSaida->text());
}

void TfrmRelatorioSaida::PegarSaida(const QString &codigo)
{
    const QString digitos = SomenteNumeros(RemoverEspacos(codigo));
    // Input that leaves no text after RemoverEspacos and SomenteNumeros is ignored, and the
    // current display stays.
    if (digitos.isEmpty())
        return;
    TAguarde aguarde(*this);
    // Cleared before the query, so if loading fails the window shows no order.
    Limpar();
    vgSaida = TSaida::PegarSaida(digitos.toLongLong());
    mostrarSaida();
    // Delete and export replace the search until the window is cleared.
    DefinirAtalhos({aExcluir, aExportar});
}

void TfrmRelatorioSaida::mostrarSaida()
{
    vlPreenchendo = true;
    edtCodigoSaida->setText(QString::number(vgSaida->Codigo));
    vlPreenchendo = false;
    edtDataSaida->setText(vgSaida->Data.toString(QStringLiteral("dd/MM/yy")));
    edtDocumento->setText(vgSaida->Documento);
    edtTipo->setText(vgSaida->Tipo.Nome);
    edtStatus->setText(vgSaida->Status.Nome);
    // A customer code below zero shows NomeClienteOculto; a code of 0 leaves both customer fields
    // empty.
    if (const TCliente *cliente = vgSaida->Cliente()) {
        edtCodigoCliente->setText(QString::number(cliente->Codigo));
        edtCliente->setText(cliente->Nome);
    } else if (vgSaida->CodigoCliente < 0) {
        edtCliente->setText(NomeClienteOculto());
    }
    // The route (and the box it uses) is no customer data: shown also while those are hidden.
    if (vgSaida->CodigoCliente != 0) {
        const std::unique_ptr<TCliente> cliente = TCliente::PegarCliente(vgSaida->CodigoCliente);
        if (cliente->CodigoRota() > 0) {
            const TRota *rota = cliente->Rota();
            edtCodigoRota->setText(QString::number(rota->Codigo));
            // Capacity is the box volume times its use percentage, e.g. 50000 cm3 at 80 gives
            // 40000.
            if (rota->CodigoTipoCaixa() >= 0) {
                if (const TCaixaTipo *caixa = rota->TipoCaixa())
                    vlCapacidadeCaixa = double(caixa->Volume) * caixa->Aproveitamento / 100.0;
            }
        }
    }
    // The load number is shown only when it is above zero.
    if (vgSaida->CodigoCarga > 0)
        edtCarga->setText(QString::number(vgSaida->CodigoCarga));

    RowSet itens = vgSaida->ListarItens();
    // The address column is built per row from nmEndereco, formatted with that row's
    // endMascaraPicking.
    itens.AdicionarColuna({QStringLiteral("Endereco"), QMetaType(QMetaType::QString)});
    for (int i = 0; i < itens.QuantidadeLinhas(); ++i)
        itens.DefinirValor(i, QStringLiteral("Endereco"),
                           FormatarCodigoMascara(itens.Texto(i, QStringLiteral("nmEndereco")),
                                                 itens.Texto(i, QStringLiteral("endMascaraPicking"))));
    grdItens->Carregar(LinhasDaGrade(std::move(itens), ColunasItens));

    RowSet volumes = vgSaida->ListarVolumes();
    volumes.AdicionarColuna({QStringLiteral("Eficiencia"), QMetaType(QMetaType::Double)});
    for (int i = 0; i < volumes.QuantidadeLinhas(); ++i) {
        const double solicitada = volumes.Real(i, QStringLiteral("qtSolicitada"));
        const double atendida = volumes.Real(i, QStringLiteral("qtAtendida"));
        // Requested below 1 counts as 100%; otherwise e.g. 8 served of 10 requested gives 80.
        volumes.DefinirValor(i, QStringLiteral("Eficiencia"), solicitada < 1 ? 100.0 : atendida * 100.0 / solicitada);
    }
    grdVolumes->Carregar(LinhasDaGrade(std::move(volumes), ColunasVolumes));
}

void TfrmRelatorioSaida::Exportar()
{
    // Exports the tab in view, as its grid shows it.
    const TProxyRowSet &linhas = pgcSaida->currentIndex() == PaginaVolumes ? *cdsVolumes : *cdsItens;
    if (linhas.rowCount() > 0)
        ExportarPlanilha(linhas, Arquivos(), Mensagens());
}

void TfrmRelatorioSaida::ExcluirRegistro()
{
    if (!vgSaida)
        return;
    // The permission check comes before the delete; the window is not reloaded afterwards.
    ValidarPermissao(FuncaoExcluir);
    TSaida::Excluir(vgSaida->Codigo, *vgHistorico);
}

void TfrmRelatorioSaida::CancelarSaida()
{
    if (!vgSaida)
        return;
    // Prepared first: a supervisor's authorisation is written into this record.
    PrepararHistorico();
    // The permission check comes first, then two confirmations, each defaulting to No.
    ValidarPermissao(FuncaoCancelar);
    if (!Mensagens().Confirmar(QStringLiteral("Deseja CANCELAR esta Saída?"), QStringLiteral("Cancelar"), TIconeMensagem::Aviso,
                               TRespostaPadrao::Nao))
        return;
    TocarAlerta(Som());
    if (!Mensagens().Confirmar(QStringLiteral("Este procedimento irá CANCELAR TODOS OS VOLUMES desta Saída.\r\rPara confirmar "
                                              "clique em SIM\rPara sair clique em NÃO\r\rObs: VOLUME(S) em EXPEDIÇÃO deverão ser "
                                              "encaminhados \rpara ÁREA DE ESPERA, demais volte para endereço de \rOrigem(ou "
                                              "INVENTARIAR)"),
                               QStringLiteral("Cancelar"), TIconeMensagem::Aviso, TRespostaPadrao::Nao))
        return;
    // Kept before cancelling because PegarSaida runs Limpar, which drops vgSaida.
    const QString codigo = QString::number(vgSaida->Codigo);
    try {
        TAguarde aguarde(*this);
        vgSaida->Cancelar(*vgHistorico);
    } catch (const ErroVexo &) {
        // Refused or half done: the order as it now is.
        try {
            // A failed reload is only logged, so the cancel error is the one rethrown.
            PegarSaida(codigo);
        } catch (const std::exception &erro) {
            RegistrarInformacao(QStringLiteral("Falha ao recarregar a Saída: ") + QString::fromLocal8Bit(erro.what()));
        }
        throw;
    }
    // Reloaded to show the order's new status.
    PegarSaida(codigo);
    Mensagens().Informacao(QStringLiteral("Cancelamento realizado com sucesso!"), QStringLiteral("Sucesso"));
}

void TfrmRelatorioSaida::MostrarSaida(TFabricaJanelas &fabrica, qint64 saida)
{
    IJanelaPrincipal &principal = fabrica.Principal();
    // The window is looked up by its key and reused if open; a new one is handed to the main
    // window, which takes it through release.
    auto *janela = qobject_cast<TfrmRelatorioSaida *>(principal.TrazerJanela(ChaveJanela()));
    if (!janela) {
        std::unique_ptr<TfrmRelatorioSaida> nova = fabrica.Criar<TfrmRelatorioSaida>();
        janela = nova.get();
        principal.MostrarJanela(ChaveJanela(), nova.release());
    }
    janela->PegarSaida(QString::number(saida));
}

void TfrmRelatorioSaida::AbrirVolume()
{
    const QVariant volume = grdVolumes->ValorAtual(QStringLiteral("cdVolume"));
    // Does nothing when the grid is empty or no row is current; otherwise the volume window is
    // reused or opened the same way MostrarSaida opens this one.
    if (cdsVolumes->rowCount() == 0 || !volume.isValid())
        return;
    IJanelaPrincipal &principal = Fabrica().Principal();
    auto *janela = qobject_cast<TfrmRelatorioSaidaVolume *>(principal.TrazerJanela(TfrmRelatorioSaidaVolume::ChaveJanela()));
    if (!janela) {
        std::unique_ptr<TfrmRelatorioSaidaVolume> nova = Fabrica().Criar<TfrmRelatorioSaidaVolume>();
        janela = nova.get();
        principal.MostrarJanela(TfrmRelatorioSaidaVolume::ChaveJanela(), nova.release());
    }
    janela->PegarVolume(QString::number(volume.toLongLong()));
}
