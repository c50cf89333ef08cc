#include "loads/frmrelatorioacompanhamentocarregamento.h"

#include "data/rowset.h"
#include "loads/carga.h"
#include "loads/cargastatus.h"
#include "ui/fabricajanelas.h"
#include "ui/proxyrowset.h"
#include "util/formatopercentual.h"

namespace {

int inteiro(const TContextoAcompanhamento &c, const char *nome)
{
    return c.value(QLatin1String(nome)).toInt();
}

// Loaded volumes over volumes; a level is finished when `total` equals `feitos` (a load when it
// is loaded).
TGradeLista::CorLinha corDoNivel(const char *total, const char *feitos)
{
    return [total = QLatin1String(total), feitos = QLatin1String(feitos)](const RowSet &linhas, int linha) {
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("qtVolumesCarregados")),
                                                  linhas.Inteiro(linha, total) == linhas.Inteiro(linha, feitos));
    };
}

std::optional<QString> carregamentoTotal(const TProxyRowSet &linhas)
{
    const QList<double> somas = linhas.Somas({QStringLiteral("qtVolumesCarregados"), QStringLiteral("qtVolumes")});
    return TextoCarregamentoTotal(somas.value(0), somas.value(1));
}

// The values of the row a level passes down, by the names of its columns.
auto passar(std::initializer_list<const char *> colunas)
{
    QStringList nomes;
    for (const char *c : colunas)
        nomes << QString::fromLatin1(c);
    return [nomes](const RowSet &linhas, int linha, TContextoAcompanhamento &contexto) {
        for (const QString &nome : nomes)
            contexto.insert(nome, linhas.Valor(linha, nome).toString());
    };
}

const TColunaGrade Clientes{"qtClientes", "Clientes", "#,##0"};
const TColunaGrade ClientesCarregados{"qtClientesCarregados", "Cli. Conf.", "#,##0"};
const TColunaGrade Saidas{"qtSaidas", "Saídas", "#,##0"};
const TColunaGrade Volumes{"qtVolumes", "Volumes", "#,##0"};
const TColunaGrade VolumesCarregados{"qtVolumesCarregados", "Vol. Conf.", "#,##0"};
const TColunaGrade Percentual{"prcConferencia", "%", "#,##0.00"};

const QList<TCampoCabecalho> CabecalhoRota = {{"cdRota", "Cód. Rota", 8}, {"nmRota", "Rota", 30}};
const QList<TCampoCabecalho> CabecalhoCarga = {{"cdCarga", "Cód. Carga", 9}, {"nmCargaStatus", "Status Carga", 16}};
const QList<TCampoCabecalho> CabecalhoCliente = {{"cdCliente", "Cód. Cliente", 9}, {"nmCliente", "Cliente", 40}};

QList<TNivelAcompanhamento> montarNiveis()
{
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
                     Clientes, ClientesCarregados, Saidas,
                     {"qtSaidasCarregadas", "Sai. Conf.", "#,##0"},
                     Volumes, VolumesCarregados, Percentual};
    rotas.chave = QStringLiteral("cdRota");
    rotas.colunaElastica = QStringLiteral("nmRota");
    rotas.ler = [](const TContextoAcompanhamento &) { return TCarga::AcompanharCarregamento(); };
    rotas.cor = corDoNivel("qtCargas", "qtCargasCarregadas");
    rotas.descer = passar({"cdRota", "nmRota"});

    TNivelAcompanhamento cargas = base;
    cargas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoRota");
    cargas.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Rota");
    cargas.cabecalho = CabecalhoRota;
    cargas.colunas = {{"cdCarga", "Carga"},
                      {"nmCargaStatus", "Status"},
                      Clientes, ClientesCarregados, Saidas,
                      {"qtSaidasCarregadas", "Sai. Cnf.", "#,##0"},
                      Volumes, VolumesCarregados, Percentual,
                      {"cdCargaStatus", "", "", false}};
    cargas.chave = QStringLiteral("cdCarga");
    cargas.colunaElastica = QStringLiteral("nmCargaStatus");
    cargas.ler = [](const TContextoAcompanhamento &c) { return TCarga::AcompanharCarregamentoRota(inteiro(c, "cdRota")); };
    cargas.cor = [](const RowSet &linhas, int linha) {
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("qtVolumesCarregados")),
                                                  linhas.Inteiro(linha, QStringLiteral("cdCargaStatus"))
                                                      == TCargaStatus::Carregada);
    };
    cargas.descer = passar({"cdCarga", "nmCargaStatus"});

    TNivelAcompanhamento clientes = base;
    clientes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoCarga");
    clientes.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Carga");
    clientes.cabecalho = CabecalhoRota + CabecalhoCarga;
    clientes.colunas = {{"cdCliente", "Código", "#,##0"},
                        {"nmCliente", "Cliente"},
                        Saidas,
                        {"qtSaidasCarregadas", "Sai. Conf.", "#,##0"},
                        Volumes, VolumesCarregados, Percentual};
    clientes.chave = QStringLiteral("cdCliente");
    clientes.colunaElastica = QStringLiteral("nmCliente");
    clientes.ler = [](const TContextoAcompanhamento &c) { return TCarga::AcompanharCarregamentoCarga(inteiro(c, "cdCarga")); };
    clientes.cor = corDoNivel("qtVolumes", "qtVolumesCarregados");
    clientes.descer = passar({"cdCliente", "nmCliente"});

    TNivelAcompanhamento saidas = base;
    saidas.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoCliente");
    saidas.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Cliente");
    saidas.cabecalho = CabecalhoRota + CabecalhoCarga + CabecalhoCliente;
    saidas.colunas = {{"cdSaida", "Código"},
                      {"dtSaida", "Data", "dd/mm/yy"},
                      {"nrDocumento", "Documento"},
                      {"nmSaidaTipo", "Tipo"},
                      Volumes, VolumesCarregados, Percentual};
    saidas.chave = QStringLiteral("cdSaida");
    saidas.colunaElastica = QStringLiteral("nmSaidaTipo");
    // Only the customer's orders in the load of the header, as the row it came from counted.
    saidas.ler = [](const TContextoAcompanhamento &c) {
        return TCarga::AcompanharCarregamentoCliente(inteiro(c, "cdCliente"), inteiro(c, "cdCarga"));
    };
    saidas.cor = corDoNivel("qtVolumes", "qtVolumesCarregados");
    saidas.descer = [](const RowSet &linhas, int linha, TContextoAcompanhamento &contexto) {
        passar({"cdSaida", "nrDocumento", "nmSaidaTipo"})(linhas, linha, contexto);
        contexto.insert(QStringLiteral("dtSaida"),
                        linhas.Valor(linha, QStringLiteral("dtSaida")).toDateTime().toString(QStringLiteral("dd/MM/yy")));
    };

    TNivelAcompanhamento volumes = base;
    volumes.classe = QStringLiteral("TfrmRelatorioAcompanhamentoCarregamentoSaida");
    volumes.titulo = QStringLiteral("Relatório de Acompanhamento de Carregamento por Saída");
    volumes.cabecalho = CabecalhoRota + CabecalhoCarga + CabecalhoCliente
                        + QList<TCampoCabecalho>{{"cdSaida", "Cód. Saída", 12, true},
                                                 {"dtSaida", "Data", 9},
                                                 {"nrDocumento", "Documento", 16},
                                                 {"nmSaidaTipo", "Tipo", 20}};
    volumes.colunas = {{"nrVolume", "Número", "#,##0"},
                       {"cdCaixa", "Cód. Caixa"},
                       {"nmCaixaTipo", "Tipo de Caixa"},
                       {"nmEnderecoSetor", "Setor"},
                       {"cdVolume", "", "", false},
                       {"Conferido", "", "", false}};
    volumes.chave = QStringLiteral("cdVolume");
    volumes.colunaElastica = QStringLiteral("nmEnderecoSetor");
    volumes.ler = [](const TContextoAcompanhamento &c) {
        return TCarga::AcompanharCarregamentoSaida(c.value(QStringLiteral("cdSaida")).toLongLong());
    };
    volumes.cor = [](const RowSet &linhas, int linha) {
        return TfrmAcompanhamento::CorDoProgresso(linhas.Inteiro(linha, QStringLiteral("Conferido")), true);
    };
    volumes.legenda = {{TfrmAcompanhamento::CorFinalizado, QStringLiteral("Finalizado")}};
    // Volumes and loaded volumes: the rows and their ticks.
    volumes.total = [](const TProxyRowSet &linhas) {
        return TextoCarregamentoTotal(linhas.Soma(QStringLiteral("Conferido")), linhas.rowCount());
    };
    return {rotas, cargas, clientes, saidas, volumes};
}

} // namespace

const QList<TNivelAcompanhamento> &TfrmRelatorioAcompanhamentoCarregamento::Niveis()
{
    static const QList<TNivelAcompanhamento> niveis = montarNiveis();
    return niveis;
}

TfrmRelatorioAcompanhamentoCarregamento::TfrmRelatorioAcompanhamentoCarregamento(const TContextoJanela &contexto, int nivel,
                                                                                 TContextoAcompanhamento valores)
    : TfrmAcompanhamento(contexto, Niveis(), nivel, std::move(valores))
{
}

std::unique_ptr<TfrmAcompanhamento> TfrmRelatorioAcompanhamentoCarregamento::CriarNivel(int nivel,
                                                                                       TContextoAcompanhamento valores)
{
    return Fabrica().Criar<TfrmRelatorioAcompanhamentoCarregamento>(nivel, std::move(valores));
}
