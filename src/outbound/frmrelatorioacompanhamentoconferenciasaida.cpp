/*
 * Describes the four levels of the checking monitor (routes, customers, orders, volumes) and hands
 * them, with the sector filter, to TfrmAcompanhamento, which runs them. Every level starts as a
 * copy of one base that holds the legend, the total label and a total of checked units against all
 * units. Each level then adds its columns, key, loader, row colour and a "descer" list naming the
 * columns handed to the next level. The loaders read their arguments from the context built by the
 * level above. Niveis builds the list once, and CriarNivel opens a further level through the
 * window factory.
 */
#include "outbound/frmrelatorioacompanhamentoconferenciasaida.h"

#include "data/rowset.h"
#include "outbound/saida.h"
#include "stock/endereco.h"
#include "ui/fabricajanelas.h"
#include "ui/proxyrowset.h"
#include "util/formatopercentual.h"

namespace
{

// A row is finished when its `total` column equals its `concluidos` one; white until a unit is
// checked.
TGradeLista::CorLinha corPorContagens(const QString &total, const QString &concluidos)
{
    // The units-checked column is always passed as the one that marks a row as started, while the
    // finished test compares the two columns given by each level, such as qtClientes with
    // qtClientesConferidos for a route.
    return TfrmAcompanhamento::CorPorContagens(QStringLiteral("qtUnidadesConferidas"), total, concluidos);
}

// Context values are read as text, and the loaders convert codes with toInt or toLongLong, so a
// text that is not a number becomes 0.
QString texto(const TContextoAcompanhamento &c, const char *nome)
{
    return c.value(QLatin1String(nome)).toString();
}

// Sums over the rows as the grid holds them; QList::value gives 0.0 if a sum is missing, so the
// total text still gets two numbers.
std::optional<QString> conferenciaTotal(const TProxyRowSet &linhas)
{
    const QList<double> somas = linhas.Somas({QStringLiteral("qtUnidadesConferidas"), QStringLiteral("qtUnidades")});
    return TextoConferenciaTotal(somas.value(0), somas.value(1));
}

// Count columns shared by several levels, defined once so their headings and formats match at each
// depth.
const TColunaGrade Saidas{"qtSaidas", "Saídas", "#,##0"};
const TColunaGrade SaidasConferidas{"qtSaidasConferidas", "Sai. Conf.", "#,##0"};
const TColunaGrade Volumes{"qtVolumes", "Volumes", "#,##0"};
const TColunaGrade VolumesConferidos{"qtVolumesConferidos", "Vol. Conf.", "#,##0"};
const TColunaGrade Unidades{"qtUnidades", "Unidades", "#,##0"};
const TColunaGrade UnidadesConferidas{"qtUnidadesConferidas", "Unid. Conf.", "#,##0"};
const TColunaGrade Percentual{"prcConferencia", "%", "#,##0.00"};

// Header fields that show the values handed down; the route fields sit above the customer and
// order levels, and the order level appends the customer fields.
const QList<TCampoCabecalho> CabecalhoRota = {
    {"cdRota", "Cód. Rota", 8}, {"nmRota", "Rota", 30}, {"Data", "Dt. Saída", 9}, {"Setor", "Setor", 24}};
const QList<TCampoCabecalho> CabecalhoCliente = {{"cdCliente", "Cód. Cliente", 9}, {"nmCliente", "Cliente", 40}};

// The position of each level in the returned list is its level number, so the list order must
// follow TNivel (nvRotas, nvClientes, nvSaidas, nvVolumes).
QList<TNivelAcompanhamento> montarNiveis()
{
    const QList<QPair<QColor, QString>> legenda = {{TfrmAcompanhamento::CorPendente, QStringLiteral("Pendente")},
                                                   {TfrmAcompanhamento::CorFinalizado, QStringLiteral("Finalizado")}};
    TNivelAcompanhamento base;
    base.legenda = legenda;
    base.nomeTotal = QStringLiteral("lblConferenciaTotal");
    base.textoTotalInicial = QStringLiteral("Conferência Total:");
    base.total = conferenciaTotal;

    TNivelAcompanhamento rotas = base;
    rotas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoConferenciaSaida");
    rotas.titulo = QStringLiteral("Relatório de Acompanhamento da Conferência de Saída");
    rotas.colunas = {{"cdRota", "Código", "#,##0"},
                     {"nmRota", "Rota"},
                     {"qtClientes", "Clientes", "#,##0"},
                     {"qtClientesConferidos", "Cli. Conf.", "#,##0"},
                     Saidas,
                     SaidasConferidas,
                     Volumes,
                     VolumesConferidos,
                     Unidades,
                     UnidadesConferidas,
                     Percentual};
    rotas.chave = QStringLiteral("cdRota");
    rotas.colunaElastica = QStringLiteral("nmRota");
    // The top level reads only the day and the sector from the context; every lower loader reads
    // the same two plus the code handed down.
    rotas.ler = [](const TContextoAcompanhamento &c) {
        return TSaida::AcompanharConferencia(texto(c, "Data"), texto(c, "cdEnderecoSetor"));
    };
    // A route turns finished when every one of its customers is checked, e.g. 12 clients with 12
    // checked.
    rotas.cor = corPorContagens(QStringLiteral("qtClientes"), QStringLiteral("qtClientesConferidos"));
    // Hands cdRota and nmRota down; the customer loader reads cdRota and CabecalhoRota shows both.
    rotas.descer = TfrmAcompanhamento::PassarColunas({"cdRota", "nmRota"});
    // Only the route level sets exportar in this file.
    rotas.exportar = true;

    TNivelAcompanhamento clientes = base;
    clientes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoConferenciaSaidaRota");
    clientes.titulo = QStringLiteral("Relatório de Acompanhamento da Conferência de Saída por Rota");
    clientes.cabecalho = CabecalhoRota;
    clientes.colunas = {{"cdCliente", "Código", "#,##0"},
                        {"nmCliente", "Cliente"},
                        Saidas,
                        SaidasConferidas,
                        Volumes,
                        VolumesConferidos,
                        Unidades,
                        UnidadesConferidas,
                        Percentual};
    clientes.chave = QStringLiteral("cdCliente");
    clientes.colunaElastica = QStringLiteral("nmCliente");
    clientes.ler = [](const TContextoAcompanhamento &c) {
        return TSaida::AcompanharConferenciaRota(texto(c, "Data"), texto(c, "cdEnderecoSetor"),
                                                 texto(c, "cdRota").toInt());
    };
    // A customer is finished when every one of its orders is checked.
    clientes.cor = corPorContagens(QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasConferidas"));
    clientes.descer = TfrmAcompanhamento::PassarColunas({"cdCliente", "nmCliente"});

    TNivelAcompanhamento saidas = base;
    saidas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoConferenciaSaidaCliente");
    saidas.titulo = QStringLiteral("Relatório de Acompanhamento da Conferência de Saída por Cliente");
    saidas.cabecalho = CabecalhoRota + CabecalhoCliente;
    saidas.colunas = {{"cdSaida", "Código"},
                      {"dtSaida", "Data", "dd/mm/yy"},
                      {"nrDocumento", "Nº Documento"},
                      {"nmSaidaTipo", "Tipo"},
                      Volumes,
                      VolumesConferidos,
                      Unidades,
                      UnidadesConferidas,
                      Percentual};
    saidas.chave = QStringLiteral("cdSaida");
    saidas.colunaElastica = QStringLiteral("nmSaidaTipo");
    saidas.ler = [](const TContextoAcompanhamento &c) {
        return TSaida::AcompanharConferenciaCliente(texto(c, "Data"), texto(c, "cdEnderecoSetor"),
                                                    texto(c, "cdCliente").toInt());
    };
    saidas.cor = corPorContagens(QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesConferidos"));
    // dtSaida goes in PassarColunas' second list, apart from the plain columns.
    saidas.descer = TfrmAcompanhamento::PassarColunas({"cdSaida", "nrDocumento", "nmSaidaTipo"}, {"dtSaida"});

    TNivelAcompanhamento volumes = base;
    volumes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoConferenciaSaidaSaida");
    volumes.titulo = QStringLiteral("Relatório de Acompanhamento da Conferência de Saída por Saída");
    volumes.cabecalho = {{"cdRota", "Cód. Rota", 8},          {"nmRota", "Rota", 30},
                         {"cdCliente", "Cód. Cliente", 9},    {"nmCliente", "Cliente", 40},
                         {"cdSaida", "Cód. Saída", 12, true}, {"dtSaida", "Data", 9},
                         {"nrDocumento", "Documento", 16},    {"nmSaidaTipo", "Tipo", 20}};
    volumes.colunas = {{"cdVolume", "Código"},
                       {"nrVolume", "Número", "#,##0"},
                       {"nmCaixaTipo", "Tipo de Caixa"},
                       {"nmVolumeStatus", "Status"},
                       {"nmEnderecoSetor", "Setor"},
                       Unidades,
                       UnidadesConferidas,
                       Percentual,
                       {"Pendente", "", "", false}};
    // "Pendente" is loaded but hidden, and the volume row colour reads it.
    volumes.chave = QStringLiteral("cdVolume");
    volumes.colunaElastica = QStringLiteral("nmVolumeStatus");
    volumes.ler = [](const TContextoAcompanhamento &c) {
        // The volume level needs only the order code, read as a 64-bit number.
        return TSaida::AcompanharConferenciaSaida(texto(c, "cdSaida").toLongLong());
    };
    // Volumes are coloured by their progress: the checked units, and whether Pendente is zero,
    // instead of by two counts compared.
    volumes.cor = [](const RowSet &linhas, int linha) {
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("qtUnidadesConferidas")),
                                                  linhas.Inteiro(linha, QStringLiteral("Pendente")) == 0);
    };
    return {rotas, clientes, saidas, volumes};
}

// The sectors of the filter, by name.
QList<QPair<QString, QString>> setores()
{
    // Sectors are sorted by name before being paired as (name, code) for the filter's list.
    RowSet linhas = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
    linhas.Ordenar(QStringLiteral("nmEnderecoSetor"));
    QList<QPair<QString, QString>> lista;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        lista.append(
            {linhas.Texto(i, QStringLiteral("nmEnderecoSetor")), linhas.Texto(i, QStringLiteral("cdEnderecoSetor"))});
    return lista;
}

// The filter gets the function, not a ready list.
const TFiltroAcompanhamento Filtro{setores};

} // namespace

// Built once, on the first call, by a static local; the constructor calls it in its initializer
// list, before the base exists.
const QList<TNivelAcompanhamento> &TfrmRelatorioAcompanhamentoConferenciaSaida::Niveis()
{
    static const QList<TNivelAcompanhamento> niveis = montarNiveis();
    return niveis;
}

TfrmRelatorioAcompanhamentoConferenciaSaida::TfrmRelatorioAcompanhamentoConferenciaSaida(
    const TContextoJanela &contexto, int nivel, TContextoAcompanhamento valores)
    : TfrmAcompanhamento(contexto, Niveis(), nivel, std::move(valores), &Filtro)
{
}

std::unique_ptr<TfrmAcompanhamento>
TfrmRelatorioAcompanhamentoConferenciaSaida::CriarNivel(int nivel, TContextoAcompanhamento valores)
{
    // The factory builds the next level with the given level number and the values handed down.
    return Fabrica().Criar<TfrmRelatorioAcompanhamentoConferenciaSaida>(nivel, std::move(valores));
}
