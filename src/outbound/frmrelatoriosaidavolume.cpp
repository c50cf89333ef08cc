/*
 * Shows one outbound volume found by code: the header fields for its order, customer, status and
 * box type, its item lines coloured by how much was served and totalled, its history, and its box
 * and seals. Typing in the volume code empties the screen through Limpar, which also releases
 * vgVolume and the box type. Leaving the field or searching then loads the code through
 * PegarVolume, which clears again, fetches the volume and fills every page in mostrarVolume.
 * vlPreenchendo marks text the code writes itself, so that those writes do not trigger the
 * clearing. CancelarVolume records the cancellation and reloads the volume from its code.
 */
#include "outbound/frmrelatoriosaidavolume.h"

#include "boxes/caixatipo.h"
#include "log/errovexo.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "transport/cliente.h"
#include "transport/dadoscliente.h"
#include "ui/camporotulado.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"
#include "util/codigoendereco.h"
#include "util/servicosom.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

const QColor TfrmRelatorioSaidaVolume::CorNaoAtendido(254, 129, 122);
const QColor TfrmRelatorioSaidaVolume::CorParcial(255, 255, 168);
const QColor TfrmRelatorioSaidaVolume::CorAtendido(174, 255, 174);

namespace {

// The item grid's columns. The last one, nmEndereco, carries the flag false; the constructor names
// it as the sort key of the formatted Endereco column.
const QList<TColunaGrade> ColunasItens = {
    {"cdProduto", "Código"},
    {"nmProduto", "Produto"},
    {"nmLote", "Lote"},
    {"dtVencimento", "Vencimento", "dd/mm/yy"},
    {"qtSolicitada", "Qt. Solicitada", "#,##0"},
    {"qtAtendida", "Qt. Atendida", "#,##0"},
    {"Peso", "Peso (g)", "#,##0"},
    {"Endereco", "Endereço Origem"},
    {"NmUsuario", "Separador"},
    {"nmEndereco", "", "", false},
};
const QList<TColunaGrade> ColunasHistorico = {
    {"DataHora", "", "dd/mm/yy hh:nn:ss"},
    {"nmUsuario", "Usuário"},
    {"Observacao", "Observação"},
    {"Estacao", "Estação"},
    {"Modulo", "Módulo"},
    {"Versao", "Versão"},
};
const QList<TColunaGrade> ColunasLacres = {
    {"nrLacre", "Lacre"},
};

// The stock bucket of a lot line that is a location.
constexpr int EstoqueEndereco = 4;

// Formats a number in the default QLocale with a fixed count of decimals; 0 gives whole numbers.
QString milhares(double valor, int decimais = 0)
{
    return QLocale().toString(valor, 'f', decimais);
}

// A field the screen fills itself: read-only and without focus, so the tab order skips it.
QLineEdit *campoLeitura(QWidget *pai, const QString &nome)
{
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// Compares the served and requested quantities of one item row. With 10 requested: 0 served gives
// CorNaoAtendido, 4 gives CorParcial, 10 gives CorAtendido, and 12 falls through to an invalid
// QColor. Served 0 is tested first, so a row with 0 requested and 0 served is also CorNaoAtendido.
QColor TfrmRelatorioSaidaVolume::CorDoItem(const RowSet &linhas, int linha)
{
    const qint64 solicitada = linhas.Inteiro(linha, QStringLiteral("qtSolicitada"));
    const qint64 atendida = linhas.Inteiro(linha, QStringLiteral("qtAtendida"));
    if (atendida == 0)
        return CorNaoAtendido;
    if (atendida < solicitada)
        return CorParcial;
    if (atendida == solicitada)
        return CorAtendido;
    return QColor();
}

QString TfrmRelatorioSaidaVolume::TextoEficiencia(qint64 solicitado, qint64 atendido)
{
    // The zero check keeps a request of 0 from dividing by zero. With 8 requested and 6 served the
    // result is 75.00 in the locale's notation, then " %".
    const double eficiencia = solicitado == 0 ? 0.0 : double(atendido) * 100.0 / double(solicitado);
    return milhares(eficiencia, 2) + QStringLiteral(" %");
}

TfrmRelatorioSaidaVolume::TfrmRelatorioSaidaVolume(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Relatório de Saida - Volume"));

    edtCodigoVolume = new QLineEdit(this);
    edtCodigoVolume->setObjectName(QStringLiteral("edtCodigoVolume"));
    edtCodigoVolume->setMaximumWidth(110);
    edtNumeroVolume = campoLeitura(this, QStringLiteral("edtNumeroVolume"));
    edtNumeroVolume->setMaximumWidth(70);
    edtCodigoSaida = campoLeitura(this, QStringLiteral("edtCodigoSaida"));
    edtCodigoSaida->setMaximumWidth(100);
    edtDataSaida = campoLeitura(this, QStringLiteral("edtDataSaida"));
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDataSaida->setMaximumWidth(80);
    edtDocumento = campoLeitura(this, QStringLiteral("edtDocumento"));
    edtCodigoCliente = campoLeitura(this, QStringLiteral("edtCodigoCliente"));
    edtCodigoCliente->setMaximumWidth(90);
    edtCliente = campoLeitura(this, QStringLiteral("edtCliente"));
    edtCliente->setMinimumWidth(260);
    edtStatus = campoLeitura(this, QStringLiteral("edtStatus"));
    edtTipoCaixa = campoLeitura(this, QStringLiteral("edtTipoCaixa"));
    btnCancelarVolume = new QPushButton(QStringLiteral("Cancelar Volume"), this);
    btnCancelarVolume->setObjectName(QStringLiteral("btnCancelarVolume"));
    btnCancelarVolume->setToolTip(QStringLiteral("Cancela o Volume mostrado"));

    auto *topo = new QGridLayout;
    topo->setHorizontalSpacing(8);
    topo->setVerticalSpacing(2);
    CampoRotulado(topo, 0, 0, QStringLiteral("Cód. Volume"), edtCodigoVolume);
    CampoRotulado(topo, 0, 1, QStringLiteral("Nº Volume"), edtNumeroVolume);
    CampoRotulado(topo, 0, 2, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    CampoRotulado(topo, 0, 3, QStringLiteral("Dt. Saída"), edtDataSaida);
    CampoRotulado(topo, 0, 4, QStringLiteral("Nº Documento"), edtDocumento);
    CampoRotulado(topo, 2, 0, QStringLiteral("Cód. Cliente"), edtCodigoCliente);
    CampoRotulado(topo, 2, 1, QStringLiteral("Cliente"), edtCliente, 3);
    CampoRotulado(topo, 2, 4, QStringLiteral("Status"), edtStatus);
    CampoRotulado(topo, 2, 5, QStringLiteral("Tipo de Caixa"), edtTipoCaixa);
    topo->addWidget(btnCancelarVolume, 1, 5);
    // Any spare width goes to the columns of the document, status and box type fields.
    topo->setColumnStretch(4, 1);
    topo->setColumnStretch(5, 1);

    // Page "Itens".
    auto *paginaItens = new QWidget(this);
    grdItens = new TGradeLista(paginaItens);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    dbgItens = grdItens->Visao();
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    cdsItens = grdItens->Proxy();
    // Every item row is coloured by CorDoItem, which reads that row's own quantities.
    grdItens->DefinirCorLinha(&TfrmRelatorioSaidaVolume::CorDoItem);
    grdItens->DefinirOrdenacao(QStringLiteral("Endereco"), QStringLiteral("nmEndereco"));
    grdItens->DefinirColunaElastica(QStringLiteral("nmProduto"));
    auto novoRotulo = [](QWidget *pai, const QString &nome) {
        auto *r = new QLabel(pai);
        r->setObjectName(nome);
        return r;
    };
    lblItens = novoRotulo(paginaItens, QStringLiteral("lblItens"));
    lblSolicitado = novoRotulo(paginaItens, QStringLiteral("lblSolicitado"));
    lblAtendido = novoRotulo(paginaItens, QStringLiteral("lblAtendido"));
    lblEficiencia = novoRotulo(paginaItens, QStringLiteral("lblEficiencia"));
    lblPesoItens = novoRotulo(paginaItens, QStringLiteral("lblPesoItens"));
    lblPesoVolume = novoRotulo(paginaItens, QStringLiteral("lblPesoVolume"));
    // The grid calls escreverTotais with the rows it shows, so the labels below it follow whatever
    // rows the grid holds.
    grdItens->AdicionarTotais([this](const TProxyRowSet &linhas) { escreverTotais(linhas); });
    auto *totais = new QHBoxLayout;
    totais->setSpacing(18);
    for (QLabel *r : {lblItens, lblSolicitado, lblAtendido, lblEficiencia, lblPesoItens, lblPesoVolume})
        totais->addWidget(r);
    totais->addStretch();
    auto *legenda = new QHBoxLayout;
    legenda->addWidget(grdItens->Legenda({{CorParcial, QStringLiteral("Atendido Parcialmente")},
                                          {CorAtendido, QStringLiteral("Atendido")},
                                          {CorNaoAtendido, QStringLiteral("Não Atendido")}},
                                         Qt::Horizontal, paginaItens));
    legenda->addStretch();
    auto *itens = new QVBoxLayout(paginaItens);
    itens->addWidget(grdItens, 1);
    itens->addLayout(totais);
    itens->addLayout(legenda);

    // Page "Histórico".
    auto *paginaHistorico = new QWidget(this);
    grdHistorico = new TGradeLista(paginaHistorico);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    dbgHistorico = grdHistorico->Visao();
    dbgHistorico->setObjectName(QStringLiteral("dbgHistorico"));
    cdsHistorico = grdHistorico->Proxy();
    grdHistorico->DefinirColunaElastica(QStringLiteral("Observacao"));
    auto *historico = new QVBoxLayout(paginaHistorico);
    historico->addWidget(grdHistorico);

    // Page "Expedição".
    auto *paginaExpedicao = new QWidget(this);
    edtCodigoCaixa = campoLeitura(paginaExpedicao, QStringLiteral("edtCodigoCaixa"));
    edtCodigoCaixa->setMaximumWidth(140);
    grdLacres = new TGradeLista(paginaExpedicao);
    grdLacres->setObjectName(QStringLiteral("grdLacres"));
    dbgLacres = grdLacres->Visao();
    dbgLacres->setObjectName(QStringLiteral("dbgLacres"));
    cdsLacres = grdLacres->Proxy();
    grdLacres->setMaximumWidth(260);
    auto *lblCaixa = new QLabel(QStringLiteral("Cód. Caixa"), paginaExpedicao);
    lblCaixa->setBuddy(edtCodigoCaixa);
    auto *expedicao = new QVBoxLayout(paginaExpedicao);
    expedicao->addWidget(lblCaixa);
    expedicao->addWidget(edtCodigoCaixa);
    expedicao->addWidget(grdLacres, 1);

    pgcVolume = new QTabWidget(this);
    pgcVolume->setObjectName(QStringLiteral("pgcVolume"));
    pgcVolume->addTab(paginaItens, QStringLiteral("Itens"));
    pgcVolume->addTab(paginaHistorico, QStringLiteral("Histórico"));
    pgcVolume->addTab(paginaExpedicao, QStringLiteral("Expedição"));

    auto *geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(pgcVolume, 1);
    resize(980, 560);
    OcuparAreaDeTrabalho();

    // Any change the user makes to the volume code drops the volume shown, so the screen never
    // pairs one code with another volume's data. mostrarVolume sets vlPreenchendo while it writes
    // the code, so this does not fire then.
    Conectar(edtCodigoVolume, &QLineEdit::textChanged, [this] {
        if (!vlPreenchendo)
            Limpar();
    });
    // A volume is fetched only when none is loaded. Editing the code has already cleared the old
    // one, so leaving the field loads the new code, and leaving it unchanged does nothing.
    AoSairDoCampo(edtCodigoVolume, [this] {
        if (!vgVolume)
            PegarVolume(edtCodigoVolume->text());
    });
    Conectar(btnCancelarVolume, &QPushButton::clicked, &TfrmRelatorioSaidaVolume::CancelarVolume);
}

TfrmRelatorioSaidaVolume::~TfrmRelatorioSaidaVolume() = default;

void TfrmRelatorioSaidaVolume::inicializar()
{
    TfrmPadrao::inicializar();
    // Starts with empty grids and no volume, on the items page.
    Limpar();
    pgcVolume->setCurrentIndex(0);
}

void TfrmRelatorioSaidaVolume::Limpar()
{
    vlPreenchendo = true;
    for (QLineEdit *campo : {edtNumeroVolume, edtCodigoSaida, edtDataSaida, edtDocumento, edtCodigoCliente, edtCliente,
                             edtStatus, edtTipoCaixa, edtCodigoCaixa})
        campo->clear();
    vlPreenchendo = false;
    // Empty rows with the column lists still give each grid its headings, and they run the item
    // totals with nothing to add.
    grdItens->Carregar(LinhasDaGrade(RowSet(), ColunasItens));
    grdHistorico->Carregar(LinhasDaGrade(RowSet(), ColunasHistorico));
    grdLacres->Carregar(LinhasDaGrade(RowSet(), ColunasLacres));
    // Called last, after the grids are emptied: it drops vgVolume and the box type, which
    // Pesquisar and the field's exit handler test before fetching.
    LiberarObjetos();
}

void TfrmRelatorioSaidaVolume::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgVolume.reset();
    // Without a box type, escreverTotais counts no box weight.
    vlTipoCaixa.reset();
}

void TfrmRelatorioSaidaVolume::Pesquisar()
{
    if (!vgVolume)
        PegarVolume(edtCodigoVolume->text());
}

void TfrmRelatorioSaidaVolume::PegarVolume(const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return;
    TAguarde aguarde(*this);
    // Clears before fetching, so a failed fetch leaves an empty screen instead of the previous
    // volume.
    Limpar();
    vgVolume = TSaidaVolume::PegarVolume(codigo);
    // mostrarVolume dereferences vgVolume without a check.
    mostrarVolume();
}

void TfrmRelatorioSaidaVolume::mostrarVolume()
{
    // The guard keeps this write from reaching the textChanged handler, which would call Limpar
    // and release the volume being shown.
    vlPreenchendo = true;
    edtCodigoVolume->setText(QString::number(vgVolume->Codigo));
    vlPreenchendo = false;
    if (TSaida *saida = vgVolume->Saida()) {
        edtCodigoSaida->setText(QString::number(saida->Codigo));
        edtDataSaida->setText(saida->Data.toString(QStringLiteral("dd/MM/yy")));
        edtDocumento->setText(saida->Documento);
        // With customer data hidden the order has no customer: the fields say so.
        if (const TCliente *cliente = saida->Cliente()) {
            edtCodigoCliente->setText(QString::number(cliente->Codigo));
            edtCliente->setText(cliente->Nome);
        } else if (saida->CodigoCliente < 0) {
            edtCliente->setText(NomeClienteOculto());
        }
    }
    edtNumeroVolume->setText(QString::number(vgVolume->Numero));
    if (const TSaidaVolumeStatus *status = vgVolume->Status())
        edtStatus->setText(status->Nome);
    // A negative box type code means no box type: the field stays empty and the weight total adds
    // nothing for the box.
    if (vgVolume->CodigoTipoCaixa() >= 0) {
        vlTipoCaixa = TCaixaTipo::PegarTipoCaixa(vgVolume->CodigoTipoCaixa());
        edtTipoCaixa->setText(vlTipoCaixa->Nome);
    }

    RowSet itens = vgVolume->ListarItens();
    // The column is added before the loop, because the loop writes it for every row.
    itens.AdicionarColuna({QStringLiteral("Endereco"), QMetaType(QMetaType::QString)});
    for (int i = 0; i < itens.QuantidadeLinhas(); ++i) {
        // A lot taken from a location shows the location through its mask; any other, its bucket.
        const QString endereco =
            itens.Inteiro(i, QStringLiteral("cdEstoqueTipo")) == EstoqueEndereco
                ? FormatarCodigoMascara(itens.Texto(i, QStringLiteral("nmEndereco")), itens.Texto(i, QStringLiteral("endMascara")))
                : itens.Texto(i, QStringLiteral("nmEstoqueTipo"));
        // For example, a row whose cdEstoqueTipo is 4 shows nmEndereco laid out by its endMascara;
        // a row of any other bucket shows nmEstoqueTipo.
        itens.DefinirValor(i, QStringLiteral("Endereco"), endereco);
        // The picker's name is cut to its first 50 characters.
        itens.DefinirValor(i, QStringLiteral("NmUsuario"), itens.Texto(i, QStringLiteral("NmUsuario")).left(50));
    }
    grdItens->Carregar(LinhasDaGrade(std::move(itens), ColunasItens));

    if (const TCaixa *caixa = vgVolume->Caixa())
        edtCodigoCaixa->setText(QString::number(caixa->Codigo).toUpper());
    grdLacres->Carregar(LinhasDaGrade(vgVolume->ListarLacres(), ColunasLacres));
    grdHistorico->Carregar(LinhasDaGrade(vgVolume->ListarHistorico(), ColunasHistorico));
}

void TfrmRelatorioSaidaVolume::escreverTotais(const TProxyRowSet &linhas)
{
    // The sums are taken over the rows the grid passes in; a missing sum reads as 0 through
    // value().
    const QList<double> somas = linhas.Somas({QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"), QStringLiteral("Peso")});
    const qint64 solicitado = qint64(somas.value(0));
    const qint64 atendido = qint64(somas.value(1));
    const double peso = somas.value(2);
    lblItens->setText(QStringLiteral("Itens: ") + milhares(linhas.rowCount()));
    lblSolicitado->setText(QStringLiteral("Solicitado: ") + milhares(double(solicitado)));
    lblAtendido->setText(QStringLiteral("Atendido: ") + milhares(double(atendido)));
    lblEficiencia->setText(QStringLiteral("Eficiência: ") + TextoEficiencia(solicitado, atendido));
    // Item weights are in grams, so they are divided by 1000 for kilograms, with three decimals.
    lblPesoItens->setText(QStringLiteral("Peso Itens: ") + milhares(peso / 1000.0, 3) + QStringLiteral(" Kg"));
    const double caixa = vlTipoCaixa ? double(vlTipoCaixa->Peso) : 0.0;
    // The box type's weight is added to the items' weight before the conversion. For example, 2500
    // of items and a box of 300 give 2.800 Kg.
    lblPesoVolume->setText(QStringLiteral("Peso Volume: ") + milhares((peso + caixa) / 1000.0, 3) + QStringLiteral(" Kg"));
}

void TfrmRelatorioSaidaVolume::CancelarVolume()
{
    // With no volume loaded there is nothing to cancel.
    if (!vgVolume)
        return;
    // Prepared first: a supervisor's authorisation is written into this record.
    PrepararHistorico();
    // The permission is checked after the record is prepared and before anything is asked of the
    // user.
    ValidarPermissao(FuncaoCancelar);
    // The default answer is No, so pressing Enter does not cancel.
    if (!Mensagens().Confirmar(QStringLiteral("Deseja CANCELAR este Volume?"), QStringLiteral("Cancelar"),
                               TIconeMensagem::Aviso, TRespostaPadrao::Nao))
        return;
    // What to do with the products depends on where the volume is now, not when it was shown.
    const int status = TSaidaVolume::PegarVolume(QString::number(vgVolume->Codigo))->CodigoStatus();
    if (status == TSaidaVolumeStatus::EmExpedicao)
        Mensagens().Aviso(QStringLiteral("Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA"),
                          QStringLiteral("ATENÇÃO!!!"));
    else if (status > 2)
        Mensagens().Aviso(QStringLiteral("Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão voltar "
                                         "para endereço de Origem(ou INVENTARIAR)"),
                          QStringLiteral("ATENÇÃO!!!"));
    // The code is copied here because PegarVolume calls Limpar, which releases vgVolume, before it
    // fetches again.
    const QString codigo = QString::number(vgVolume->Codigo);
    try {
        // The wait indicator lives only inside this block, so it is gone before a reload and
        // before the error is passed on.
        TAguarde aguarde(*this);
        // Writes the cancellation, with the prepared history record, to the loaded volume.
        vgVolume->RegistrarCancelamento(*vgHistorico, true);
    } catch (const ErroVexo &) {
        // Refused or half done: the volume as it now is.
        try {
            // The reload has its own catch, so a failure there is only logged, and the rethrow
            // below passes on the ErroVexo from the cancellation itself.
            PegarVolume(codigo);
        } catch (const std::exception &erro) {
            RegistrarInformacao(QStringLiteral("Falha ao recarregar o Volume: ") + QString::fromLocal8Bit(erro.what()));
        }
        throw;
    }
    // Shows the volume as it is after the cancellation, then confirms to the user.
    PegarVolume(codigo);
    Mensagens().Informacao(QStringLiteral("Cancelamento realizado com sucesso!"), QStringLiteral("Sucesso"));
}
