/*
 * Builds the two printed layouts of the order status list and the test that marks a customer's
 * volume total in red. Local helpers build the fields: data columns with a title and format, fixed
 * bold captions, and bold copies. consolidado() and previsao() each return a full description. The
 * constructor stores the first as the default report and the second for MostrarPrevisao, so both
 * exist from the moment the window is made. VolumeAbaixoDasEtapas is static so a style rule can
 * point to it without an object.
 */
#include "outbound/frmqrpsaidasstatus.h"

#include "data/rowset.h"

namespace {

const QString LinhaProduto = QStringLiteral("Norv - W.M.S.");
// The same light grey, 235 in each channel, serves as the group background in both layouts.
const QColor CinzaGrupo(0xEB, 0xEB, 0xEB);

// Column names and formats are converted as Latin-1, while titles are converted as UTF-8 because
// they carry accents such as "Saída". The default format is empty.
TCampoRelatorio campo(const char *coluna, const char *titulo, double largura, Qt::Alignment alinhamento = Qt::AlignLeft,
                      const char *formato = "")
{
    TCampoRelatorio c;
    c.coluna = QString::fromLatin1(coluna);
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.alinhamento = alinhamento;
    c.formato = QString::fromLatin1(formato);
    return c;
}

// Numbers are right-aligned and grouped as "#,##0" unless another format is passed. Passing ""
// leaves the value with no format, as done for cubic metres and kilograms.
TCampoRelatorio numero(const char *coluna, const char *titulo, double largura, const char *formato = "#,##0")
{
    return campo(coluna, titulo, largura, Qt::AlignRight, formato);
}

// A fixed caption with no column behind it. It is always bold, which is why the first header lines
// need no negrito().
TCampoRelatorio texto(const char *conteudo, double largura, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    TCampoRelatorio c;
    c.texto = QString::fromUtf8(conteudo);
    c.largura = largura;
    c.alinhamento = alinhamento;
    c.estilo.negrito = true;
    return c;
}

// Takes the field by value and returns the changed copy, so the same helper call can be wrapped
// inline.
TCampoRelatorio negrito(TCampoRelatorio c)
{
    c.estilo.negrito = true;
    return c;
}

// By customer: the customer's line (its orders, volumes by stage, cubic metres and kilograms)
// under the captions of the first header line, folding its orders under the captions of the
// second. The customer's line starts after the fold sign, so its first field is narrower by it.
TDescricaoRelatorio consolidado()
{
    TDescricaoRelatorio d;
    d.nome = QStringLiteral("SaidasStatus");
    d.titulo = QStringLiteral("Saídas - Status (Análise Consolidada)");
    d.linhaProduto = LinhaProduto;
    TSecaoRelatorio s;
    s.colunas = {campo("cdSaida", "Saída", 16),
                 campo("dtSaida", "Data", 14, Qt::AlignLeft, "dd/mm/yy"),
                 campo("nmSaidaTipo", "Tipo", 40),
                 campo("NmSaidaStatus", "Status", 26),
                 numero("qtVolumes", "Vol(s)", 12),
                 numero("qtExpedicao", "Exped", 12),
                 numero("qtFinalizado", "Finaliz", 12),
                 numero("qtCancelado", "Cancel", 18),
                 numero("Volume", "Vol(m3)", 20, ""),
                 numero("Peso", "Peso(kg)", 20, "")};
    // These captions name the customer line's fields rather than the columns beneath them.
    // "Cliente" at 70 covers the code at 9, the name at 56 and the 5 taken by the fold sign.
    s.acimaColunas = {TLinhaRelatorio{{texto("Cliente", 70), texto("Rota", 26), texto("Saídas", 12, Qt::AlignRight),
                                       texto("Vlm(s)", 12, Qt::AlignRight), texto("Finaliz", 12, Qt::AlignRight),
                                       texto("Cancelado", 18, Qt::AlignRight), texto("Vol(m3)", 20, Qt::AlignRight),
                                       texto("Peso(kg)", 20, Qt::AlignRight)}}};
    TGrupoRelatorio cliente;
    cliente.chave = QStringLiteral("cdCliente");
    cliente.dobravel = true;
    cliente.fundo = CinzaGrupo;
    // The customer line has nine fields: 9 + 56 + 26 + 12 × 3 + 18 + 20 + 20 = 185 in width. The
    // order columns sum to 190.
    cliente.cabecalho = {TLinhaRelatorio{{negrito(numero("cdCliente", "", 9, "")), negrito(campo("nmCliente", "", 56)),
                                          negrito(campo("nmRota", "", 26)), negrito(numero("TotSaidaCli", "", 12)),
                                          negrito(numero("TotVolCli", "", 12)), negrito(numero("VolFinCli", "", 12)),
                                          negrito(numero("VolCanCli", "", 18)),
                                          negrito(numero("VolumeCli", "", 20, "##,##0.000000")),
                                          negrito(numero("PesoCli", "", 20, "##,##0.000"))}}};
    s.grupos = {cliente};
    TRegraEstilo abaixo;
    // The rule is evaluated per row. It reads VolExpCli, which no field prints, so the rows must
    // still carry that column.
    abaixo.condicao = &TFrmQrpSaidasStatus::VolumeAbaixoDasEtapas;
    abaixo.colunas = {QStringLiteral("TotVolCli")};
    abaixo.cor = Qt::red;
    s.regras = {abaixo};
    d.secoes = {s};
    return d;
}

// By route, landscape: each order with its customer and three blocks of volumes, cubic metres
// and kilograms (the order's, its closed cartons', its fractional boxes'), named in the first
// header line; each route closed by the sums of the nine figures.
TDescricaoRelatorio previsao()
{
    TDescricaoRelatorio d;
    d.nome = QStringLiteral("PrevisaoGeracaoCargas");
    d.titulo = QStringLiteral("Previsão para Geração de Cargas");
    d.linhaProduto = LinhaProduto;
    // The thirteen columns sum to 298 in width, which is more than the portrait layout above uses.
    d.pagina.orientacao = QPageLayout::Landscape;
    TSecaoRelatorio s;
    s.colunas = {campo("cdSaida", "Saída", 18),
                 campo("dtSaida", "Data", 16, Qt::AlignLeft, "dd/mm/yy"),
                 numero("cdCliente", "Cód.", 12, ""),
                 campo("nmCliente", "Cliente", 69),
                 numero("qtVolumes", "Vol(s)", 15),
                 numero("Volume", "Vol(m3)", 20, ""),
                 numero("Peso", "Peso(kg)", 19, ""),
                 numero("CxaFec", "Vol(s)", 15),
                 numero("VolFech", "Vol(m3)", 20, ""),
                 numero("PesoFech", "Peso(kg)", 19, ""),
                 numero("CxaPla", "Vol(s)", 15),
                 numero("VolFrac", "Vol(m3)", 20, ""),
                 numero("PesoFrac", "Peso(kg)", 19, "")};
    // The first caption, 115 wide, spans order, date, code and customer: 18 + 16 + 12 + 69. Each
    // block caption is 54 wide, covering 15 + 20 + 19, the width of its three columns.
    s.acimaColunas = {TLinhaRelatorio{{texto("", 115), texto("Total por Saída", 54, Qt::AlignHCenter),
                                       texto("Cxa Fechada", 54, Qt::AlignHCenter), texto("Fracionados", 54, Qt::AlignHCenter)}}};
    TGrupoRelatorio rota;
    rota.chave = QStringLiteral("cdRota");
    rota.fundo = CinzaGrupo;
    rota.cabecalho = {TLinhaRelatorio{{texto("Rota:", 12), negrito(campo("cdRota", "", 12)), negrito(campo("nmRota", "", 100))}}};
    rota.rodape.rotulo = QStringLiteral("Fechamento da Rota: [nmRota]");
    // The route footer sums these nine columns, all printed with "#,##0.00" whatever format the
    // column has. The label names the route through [nmRota].
    rota.rodape.colunas = QStringList{"qtVolumes", "Volume", "Peso", "CxaFec", "VolFech", "PesoFech", "CxaPla", "VolFrac", "PesoFrac"};
    rota.rodape.formato = QStringLiteral("#,##0.00");
    s.grupos = {rota};
    d.secoes = {s};
    return d;
}

} // namespace

TFrmQrpSaidasStatus::TFrmQrpSaidasStatus(const TContextoJanela &contexto) : TFrmRelBase(contexto)
{
    setWindowTitle(QStringLiteral("Saídas - Status"));
    // Relatorio is the report that shows by default. The forecast is kept apart and is only shown
    // through MostrarPrevisao.
    Relatorio = consolidado();
    RelatorioPrevisao = previsao();
}

bool TFrmQrpSaidasStatus::VolumeAbaixoDasEtapas(const RowSet &linhas, int linha)
{
    // Worked example: with TotVolCli 10, VolExpCli 4, VolFinCli 5 and VolCanCli 2, the sum is 11,
    // so 10 < 11 and the total is printed in red. An equal sum leaves it plain.
    return linhas.Inteiro(linha, QStringLiteral("TotVolCli"))
           < linhas.Inteiro(linha, QStringLiteral("VolExpCli")) + linhas.Inteiro(linha, QStringLiteral("VolFinCli"))
                 + linhas.Inteiro(linha, QStringLiteral("VolCanCli"));
}
