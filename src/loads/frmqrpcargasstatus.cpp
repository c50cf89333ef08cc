/*
 * Describes the load status report as data for TFrmRelBase. The single section lists order fields
 * as its columns and has two groups keyed on cdCarga: the foldable grey load header, and a header
 * with the order captions and a rule. It also carries a style rule for overweight loads and a
 * grand total. Linhas must prepare the rows first, adding VolumeM3 and PesoKg, which the order
 * columns and the total read. PesoAcimaDaCapacidade is the rule's condition and is checked per
 * row. Every line of the page adds up to 190 mm.
 */
#include "loads/frmqrpcargasstatus.h"

#include "data/rowset.h"

namespace {

const QColor CinzaGrupo(235, 235, 235);
// Both formats show three decimals with thousands grouping, so 1234.5 prints as 1,234.500.
const char *const FormatoM3 = "#,##0.000";
const char *const FormatoKg = "#,##0.000";

// Takes the field by value and returns a bold copy, so a Valor can be wrapped inline.
TCampoRelatorio negrito(TCampoRelatorio c)
{
    c.estilo.negrito = true;
    return c;
}

} // namespace

TFrmQrpCargasStatus::TFrmQrpCargasStatus(const TContextoJanela &contexto, QWidget *parent) : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Cargas - Status"));
    Relatorio.nome = QStringLiteral("CargasStatus");
    Relatorio.titulo = QStringLiteral("Cargas - Status");

    TSecaoRelatorio saidas;
    // The captions of the load's two lines head every page; the order's go under each load.
    saidas.acimaColunas = {
        TLinhaRelatorio{{Rotulo("Carga", 18), Rotulo("Status", 30), Rotulo("Rota", 40), Rotulo("Caminhão", 36), Rotulo("Placa", 20),
                         Rotulo("Volume(m3)", 20), Rotulo("Capacidade(Kg)", 26)}},
        TLinhaRelatorio{{Rotulo("Motorista", 48), Rotulo("Transportadora", 56), Rotulo("Qt.Saidas", 20), Rotulo("Qt.Volume", 20),
                         Rotulo("Volume(m3)", 20), Rotulo("Peso(Kg)", 26)}}};
    // Indexes 5 and 6 are Volume(m3) and Capacidade(Kg), right-aligned like their values. The
    // first caption of each line is 5 mm wider than the value below it (18 vs 13, 48 vs 43)
    // because of the fold sign.
    for (const int c : {5, 6})
        saidas.acimaColunas[0].campos[c].alinhamento = Qt::AlignRight;
    // Indexes 2 to 5 are Qt.Saidas through Peso(Kg).
    for (const int c : {2, 3, 4, 5})
        saidas.acimaColunas[1].campos[c].alinhamento = Qt::AlignRight;
    // The order's fields under its captions, from the left margin: 190 mm.
    saidas.colunas = {Valor("CdSaida", 25, "", Qt::AlignRight), Valor("DtSaida", 20, "", Qt::AlignCenter, "dd/mm/yy"),
                      Valor("nmCliente", 79), Valor("QtVolSaida", 20, "", Qt::AlignRight, "#,##0"),
                      Valor("VolumeM3", 20, "", Qt::AlignRight, FormatoM3), Valor("PesoKg", 26, "", Qt::AlignRight, FormatoKg)};

    // The load's lines start after the fold sign (5 mm): 185 mm.
    TGrupoRelatorio carga;
    carga.chave = QStringLiteral("cdCarga");
    carga.dobravel = true;
    carga.fundo = CinzaGrupo;
    carga.cabecalho = {
        TLinhaRelatorio{{negrito(Valor("cdCarga", 13)), Valor("nmCargaStatus", 30), Valor("nmRota", 40), Valor("nmCaminhao", 36),
                         Valor("Placa", 20), Valor("VolumeCaminhao", 20, "", Qt::AlignRight, FormatoM3),
                         Valor("CapacidadeCaminhao", 26, "", Qt::AlignRight, FormatoKg)}},
        TLinhaRelatorio{{Valor("nmMotorista", 43), Valor("nmTransportadora", 56), Valor("qtSaidas", 20, "", Qt::AlignRight, "#,##0"),
                         Valor("qtVolumes", 20, "", Qt::AlignRight, "#,##0"),
                         negrito(Valor("VolumeCarga", 20, "", Qt::AlignRight, FormatoM3)),
                         negrito(Valor("PesoCarga", 26, "", Qt::AlignRight, FormatoKg))}}};
    // Under the load (and folded with it), the captions of its orders over a rule.
    TGrupoRelatorio cabecalhoSaidas;
    // Both groups are keyed on cdCarga, so they break on the same load, and the order captions
    // repeat under every load.
    cabecalhoSaidas.chave = QStringLiteral("cdCarga");
    TCampoRelatorio centro = Rotulo("Dt.Saída", 20);
    centro.alinhamento = Qt::AlignCenter;
    TLinhaRelatorio titulos{{Rotulo("Saída", 25), centro, Rotulo("Cliente", 79), Rotulo("Qtd.Volumes", 20), Rotulo("Volume(m3)", 20),
                             Rotulo("Peso(Kg)", 26)}};
    titulos.campos[0].alinhamento = Qt::AlignRight;
    // Saída and the three numeric captions are right-aligned and Dt.Saída is centred, matching the
    // values below them.
    for (const int c : {3, 4, 5})
        titulos.campos[c].alinhamento = Qt::AlignRight;
    TCampoRelatorio regua;
    // The rule spans 190 mm, the full width of the order columns, on a line only 1.2 high.
    regua.largura = 190;
    regua.borda = true;
    TLinhaRelatorio linha{{regua}};
    linha.altura = 1.2;
    cabecalhoSaidas.cabecalho = {titulos, linha};
    saidas.grupos = {carga, cabecalhoSaidas};

    // The load's weight in red when it is above what the truck carries.
    TRegraEstilo acima;
    acima.condicao = &TFrmQrpCargasStatus::PesoAcimaDaCapacidade;
    acima.colunas = {QStringLiteral("PesoCarga")};
    acima.cor = Qt::red;
    acima.negrito = true;
    saidas.regras = {acima};
    saidas.total = TLinhaSomas{QStringLiteral("Total Geral"), {QStringLiteral("QtVolSaida"), QStringLiteral("VolumeM3"),
                                                                 QStringLiteral("PesoKg")}, QString()};
    Relatorio.secoes = {saidas};
}

RowSet TFrmQrpCargasStatus::Linhas(RowSet relatorio)
{
    // The columns are added as doubles before their indexes are looked up.
    relatorio.AdicionarColuna({QStringLiteral("VolumeM3"), QMetaType(QMetaType::Double)});
    relatorio.AdicionarColuna({QStringLiteral("PesoKg"), QMetaType(QMetaType::Double)});
    // Volume and Peso must be present in the statement's rows.
    const int volume = relatorio.IndiceObrigatorio(QStringLiteral("Volume"));
    const int peso = relatorio.IndiceObrigatorio(QStringLiteral("Peso"));
    const int volumeM3 = relatorio.IndiceObrigatorio(QStringLiteral("VolumeM3"));
    const int pesoKg = relatorio.IndiceObrigatorio(QStringLiteral("PesoKg"));
    for (int i = 0; i < relatorio.QuantidadeLinhas(); ++i) {
        // For example, Volume 2500000 gives 2.5 and Peso 1250000 gives 1250.
        relatorio.DefinirValor(i, volumeM3, RowSet::ParaReal(relatorio.Valor(i, volume)) / 1000000.0);
        relatorio.DefinirValor(i, pesoKg, RowSet::ParaReal(relatorio.Valor(i, peso)) / 1000.0);
    }
    return relatorio;
}

bool TFrmQrpCargasStatus::PesoAcimaDaCapacidade(const RowSet &linhas, int linha)
{
    const QVariant peso = linhas.Valor(linha, QStringLiteral("PesoCarga"));
    const QVariant capacidade = linhas.Valor(linha, QStringLiteral("CapacidadeCaminhao"));
    // A null weight or capacity never colours the row; a weight of 12000 against a capacity of
    // 10000 does.
    return !peso.isNull() && !capacidade.isNull() && RowSet::ParaReal(peso) > RowSet::ParaReal(capacidade);
}
