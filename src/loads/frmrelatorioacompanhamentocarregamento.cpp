/*
 * Defines the five levels of the loading monitor as one table for the shared TfrmAcompanhamento
 * base: routes, then the loads of a route, the customers of a load, a customer's orders and an
 * order's volumes. Each level starts as a copy of a common base and then sets its own columns, key
 * column, reader, colour rule and header fields. A level's reader takes its keys from a context
 * filled by the previous level's descer columns, so routes hand cdRota to loads and loads hand
 * cdCarga to customers. Niveis builds the table once and every window shares it, and CriarNivel
 * opens the next level through the window factory.
 */
#include "loads/frmrelatorioacompanhamentocarregamento.h"

#include "data/rowset.h"
#include "loads/carga.h"
#include "loads/cargastatus.h"
#include "ui/fabricajanelas.h"
#include "ui/proxyrowset.h"
#include "util/formatopercentual.h"

namespace
{

// A row is finished when its `total` column equals its `concluidos` one; white until a volume is
// loaded.
TGradeLista::CorLinha corPorContagens(const QString &total, const QString &concluidos)
{
    // The start column is fixed to qtVolumesCarregados, so every level using this helper starts
    // colouring on loaded volumes even when it compares other counts, as routes do with qtCargas
    // and qtCargasCarregadas.
    return TfrmAcompanhamento::CorPorContagens(QStringLiteral("qtVolumesCarregados"), total, concluidos);
}

int inteiro(const TContextoAcompanhamento &c, const char *nome)
{
    // The value is read with toInt, so keys are taken as int here; the volumes level reads cdSaida
    // separately as a 64-bit value.
    return c.value(QLatin1String(nome)).toInt();
}

std::optional<QString> carregamentoTotal(const TProxyRowSet &linhas)
{
    // Both sums come back in the order of the names: index 0 is loaded volumes and index 1 is all
    // volumes. If Somas returns fewer entries, QList::value gives 0.0 instead of failing.
    const QList<double> somas = linhas.Somas({QStringLiteral("qtVolumesCarregados"), QStringLiteral("qtVolumes")});
    return TextoCarregamentoTotal(somas.value(0), somas.value(1));
}

// Shared column definitions for the levels that show the same counts; each gives the column name,
// the caption and the display mask, with whole numbers in "#,##0" and the percentage in
// "#,##0.00".
const TColunaGrade Clientes{"qtClientes", "Clientes", "#,##0"};
const TColunaGrade ClientesCarregados{"qtClientesCarregados", "Cli. Conf.", "#,##0"};
const TColunaGrade Saidas{"qtSaidas", "Saídas", "#,##0"};
const TColunaGrade Volumes{"qtVolumes", "Volumes", "#,##0"};
const TColunaGrade VolumesCarregados{"qtVolumesCarregados", "Vol. Conf.", "#,##0"};
const TColunaGrade Percentual{"prcConferencia", "%", "#,##0.00"};

// Header groups are concatenated as the levels go deeper: the customers level shows route and
// load, and the orders level adds the customer.
const QList<TCampoCabecalho> CabecalhoRota = {{"cdRota", "Cód. Rota", 8}, {"nmRota", "Rota", 30}};
const QList<TCampoCabecalho> CabecalhoCarga = {{"cdCarga", "Cód. Carga", 9}, {"nmCargaStatus", "Status Carga", 16}};
const QList<TCampoCabecalho> CabecalhoCliente = {{"cdCliente", "Cód. Cliente", 9}, {"nmCliente", "Cliente", 40}};

QList<TNivelAcompanhamento> montarNiveis()
{
    // Anything set on base (legend, total label and totals function) is inherited by every level;
    // only the volumes level replaces its legend and total.
    TNivelAcompanhamento base;
    base.legenda = {{TfrmAcompanhamento::CorPendente, QStringLiteral("Pendente")},
                    {TfrmAcompanhamento::CorFinalizado, QStringLiteral("Finalizado")}};
    base.nomeTotal = QStringLiteral("lblCarregamentoTotal");
    base.textoTotalInicial = QStringLiteral("Carregamento Total:");
    base.total = carregamentoTotal;

    TNivelAcompanhamento rotas = base;
    rotas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamento");
    rotas.titulo = QStringLiteral("Relatório de Acompanhamento do Carregamento");
    rotas.colunas = {{"cdRota", "Código", "#,##0"},
                     {"nmRota", "Rota"},
                     {"qtCargas", "Cargas", "#,##0"},
                     {"qtCargasCarregadas", "Carg. Conf.", "#,##0"},
                     Clientes,
                     ClientesCarregados,
                     Saidas,
                     {"qtSaidasCarregadas", "Sai. Conf.", "#,##0"},
                     Volumes,
                     VolumesCarregados,
                     Percentual};
    rotas.chave = QStringLiteral("cdRota");
    rotas.colunaElastica = QStringLiteral("nmRota");
    // The top level ignores the context and always reads every route.
    rotas.ler = [](const TContextoAcompanhamento &) { return TCarga::AcompanharCarregamento(); };
    // A route is finished when each of its loads is loaded, that is when qtCargas equals
    // qtCargasCarregadas.
    rotas.cor = corPorContagens(QStringLiteral("qtCargas"), QStringLiteral("qtCargasCarregadas"));
    // These columns of the double-clicked route go into the next level's context; the loads level
    // then reads cdRota from it.
    rotas.descer = TfrmAcompanhamento::PassarColunas({"cdRota", "nmRota"});

    TNivelAcompanhamento cargas = base;
    cargas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoRota");
    cargas.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Rota");
    cargas.cabecalho = CabecalhoRota;
    // The last column has no caption and a false flag; it is carried so the colour rule below can
    // read the load's status.
    cargas.colunas = {{"cdCarga", "Carga"},
                      {"nmCargaStatus", "Status"},
                      Clientes,
                      ClientesCarregados,
                      Saidas,
                      {"qtSaidasCarregadas", "Sai. Cnf.", "#,##0"},
                      Volumes,
                      VolumesCarregados,
                      Percentual,
                      {"cdCargaStatus", "", "", false}};
    cargas.chave = QStringLiteral("cdCarga");
    cargas.colunaElastica = QStringLiteral("nmCargaStatus");
    cargas.ler = [](const TContextoAcompanhamento &c) {
        return TCarga::AcompanharCarregamentoRota(inteiro(c, "cdRota"));
    };
    // For a load, the finished test is its status being Carregada, not its counts, so a load whose
    // volumes are all loaded stays pending until its status changes.
    cargas.cor = [](const RowSet &linhas, int linha) {
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("qtVolumesCarregados")),
                                                  linhas.Inteiro(linha, QStringLiteral("cdCargaStatus")) ==
                                                      TCargaStatus::Carregada);
    };
    cargas.descer = TfrmAcompanhamento::PassarColunas({"cdCarga", "nmCargaStatus"});

    TNivelAcompanhamento clientes = base;
    clientes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoCarga");
    clientes.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Carga");
    clientes.cabecalho = CabecalhoRota + CabecalhoCarga;
    clientes.colunas = {{"cdCliente", "Código", "#,##0"},
                        {"nmCliente", "Cliente"},
                        Saidas,
                        {"qtSaidasCarregadas", "Sai. Conf.", "#,##0"},
                        Volumes,
                        VolumesCarregados,
                        Percentual};
    clientes.chave = QStringLiteral("cdCliente");
    clientes.colunaElastica = QStringLiteral("nmCliente");
    clientes.ler = [](const TContextoAcompanhamento &c) {
        return TCarga::AcompanharCarregamentoCarga(inteiro(c, "cdCarga"));
    };
    // A customer, like an order below, is finished when all its volumes are loaded: qtVolumes
    // equals qtVolumesCarregados.
    clientes.cor = corPorContagens(QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesCarregados"));
    clientes.descer = TfrmAcompanhamento::PassarColunas({"cdCliente", "nmCliente"});

    TNivelAcompanhamento saidas = base;
    saidas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoCliente");
    saidas.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Cliente");
    saidas.cabecalho = CabecalhoRota + CabecalhoCarga + CabecalhoCliente;
    saidas.colunas = {{"cdSaida", "Código"},
                      {"dtSaida", "Data", "dd/mm/yy"},
                      {"nrDocumento", "Documento"},
                      {"nmSaidaTipo", "Tipo"},
                      Volumes,
                      VolumesCarregados,
                      Percentual};
    saidas.chave = QStringLiteral("cdSaida");
    saidas.colunaElastica = QStringLiteral("nmSaidaTipo");
    // Only the customer's orders in the load of the header, as the row it came from counted.
    saidas.ler = [](const TContextoAcompanhamento &c) {
        return TCarga::AcompanharCarregamentoCliente(inteiro(c, "cdCliente"), inteiro(c, "cdCarga"));
    };
    saidas.cor = corPorContagens(QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesCarregados"));
    saidas.descer = TfrmAcompanhamento::PassarColunas({"cdSaida", "nrDocumento", "nmSaidaTipo"}, {"dtSaida"});

    TNivelAcompanhamento volumes = base;
    volumes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoSaida");
    volumes.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Saída");
    volumes.cabecalho = CabecalhoRota + CabecalhoCarga + CabecalhoCliente +
                        QList<TCampoCabecalho>{{"cdSaida", "Cód. Saída", 12, true},
                                               {"dtSaida", "Data", 9},
                                               {"nrDocumento", "Documento", 16},
                                               {"nmSaidaTipo", "Tipo", 20}};
    // cdVolume (the key) and Conferido have no caption; Conferido feeds both the colour rule and
    // the total.
    volumes.colunas = {{"nrVolume", "Número", "#,##0"}, {"cdCaixa", "Cód. Caixa"},   {"nmCaixaTipo", "Tipo de Caixa"},
                       {"nmEnderecoSetor", "Setor"},    {"cdVolume", "", "", false}, {"Conferido", "", "", false}};
    volumes.chave = QStringLiteral("cdVolume");
    volumes.colunaElastica = QStringLiteral("nmEnderecoSetor");
    volumes.ler = [](const TContextoAcompanhamento &c) {
        // cdSaida is converted with toLongLong rather than inteiro's toInt, so order codes beyond
        // the int range are kept.
        return TCarga::AcompanharCarregamentoSaida(c.value(QStringLiteral("cdSaida")).toLongLong());
    };
    volumes.cor = [](const RowSet &linhas, int linha) {
        // Each volume's Conferido value is its progress, and the finished flag is always true, so
        // a ticked volume goes straight to the finished colour and an unticked one stays white;
        // that is why the legend below drops "Pendente".
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("Conferido")), true);
    };
    volumes.legenda = {{TfrmAcompanhamento::CorFinalizado, QStringLiteral("Finalizado")}};
    // Volumes and loaded volumes: the rows and their ticks.
    volumes.total = [](const TProxyRowSet &linhas) {
        // Example: 5 rows with 3 of them ticked give TextoCarregamentoTotal(3, 5).
        return TextoCarregamentoTotal(linhas.Soma(QStringLiteral("Conferido")), linhas.rowCount());
    };
    // The order of this list matches the TNivel enum, from nvRotas to nvVolumes.
    return {rotas, cargas, clientes, saidas, volumes};
}

} // namespace

const QList<TNivelAcompanhamento> &TfrmRelatorioAcompanhamentoCarregamento::Niveis()
{
    // The function-local static is built on the first call only, with initialisation that C++
    // makes thread-safe. The returned reference stays valid for the rest of the program, so each
    // window can keep it.
    static const QList<TNivelAcompanhamento> niveis = montarNiveis();
    return niveis;
}

// Every instance gets the same shared level table; only the level index and the context values
// differ.
TfrmRelatorioAcompanhamentoCarregamento::TfrmRelatorioAcompanhamentoCarregamento(const TContextoJanela &contexto,
                                                                                 int nivel,
                                                                                 TContextoAcompanhamento valores)
    : TfrmAcompanhamento(contexto, Niveis(), nivel, std::move(valores))
{
}

std::unique_ptr<TfrmAcompanhamento> TfrmRelatorioAcompanhamentoCarregamento::CriarNivel(int nivel,
                                                                                        TContextoAcompanhamento valores)
{
    // Called by the base to open a deeper level; the new window is made through the factory with
    // the level and the values that the row passed down, and the caller gets ownership through the
    // unique_ptr.
    return Fabrica().Criar<TfrmRelatorioAcompanhamentoCarregamento>(nivel, std::move(valores));
}
