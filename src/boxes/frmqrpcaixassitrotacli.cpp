/*
 * Lays out the report of boxes by route and customer as one section. Its rows are grouped first by
 * CdRota and, inside each route, by CdCliente. Each detail row shows DtSaida, NmCaixaStatus and
 * QtdCxa. The route group shades its header and restarts page numbering. The customer group starts
 * a new page, heads it with its code, name and TCxa, and ends with the lines to sign.
 */
#include "boxes/frmqrpcaixassitrotacli.h"

TFrmQrpCaixasSitRotaCli::TFrmQrpCaixasSitRotaCli(const TContextoJanela &contexto, QWidget *parent)
    : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Caixas - Situação por Rota/Cliente"));
    Relatorio.nome = QStringLiteral("CaixasSitRotaCli");
    Relatorio.titulo = QStringLiteral("Caixas - Situação por Rota/Cliente");

    // The columns the customer's lines and the detail lines share: the customer (or the day)
    // on the left, the status, and the number of boxes on the right.
    TSecaoRelatorio caixas;
    // The widths add up to 40 + 100 + 30 = 170, the same width each signature line below takes.
    caixas.colunas = {Valor("DtSaida", 40, "", Qt::AlignLeft, "dd/mm/yyyy"), Valor("NmCaixaStatus", 100),
                      Valor("QtdCxa", 30, "", Qt::AlignRight)};

    TCampoRelatorio nomeRota = Valor("NmRota", 120);
    nomeRota.estilo.negrito = true;
    TGrupoRelatorio rota;
    rota.chave = QStringLiteral("CdRota");
    rota.reiniciarPaginas = true;
    rota.fundo = QColor(235, 235, 235);
    // The first line is 14 + 16 + 3 + 120 = 153 wide. The second puts Qtd.Caixas at 140, above the
    // QtdCxa column of the details.
    rota.cabecalho = {TLinhaRelatorio{{Rotulo("Rota:", 14), Valor("CdRota", 16, "", Qt::AlignRight), Rotulo("", 3), nomeRota}},
                      TLinhaRelatorio{{Rotulo("Cliente", 140), Rotulo("Qtd.Caixas", 30)}}};

    TCampoRelatorio nomeCliente = Valor("NmCliente", 110);
    nomeCliente.estilo.negrito = true;
    TGrupoRelatorio cliente;
    cliente.chave = QStringLiteral("CdCliente");
    cliente.novaPagina = true;
    TCampoRelatorio totalCaixas = Valor("TCxa", 30, "", Qt::AlignRight);
    totalCaixas.estilo.negrito = true;
    // The spacer of 11 brings the total to 16 + 3 + 110 + 11 = 140, so TCxa sits in the same
    // column as QtdCxa.
    cliente.cabecalho = {TLinhaRelatorio{{Valor("CdCliente", 16, "", Qt::AlignRight), Rotulo("", 3), nomeCliente,
                                          Rotulo("", 11), totalCaixas}},
                         TLinhaRelatorio{{Rotulo("Data", 40), Rotulo("Status", 100), Rotulo("Qtd.Caixas", 30)}}};
    // What the store manager and the carrier sign.
    auto simples = [](const char *texto) {
        TCampoRelatorio campo = Rotulo(texto, 170);
        // The signature text is set to plain, not bold, whatever Rotulo gives it.
        campo.estilo.negrito = false;
        return TLinhaRelatorio{{campo}};
    };
    cliente.aposRodape = {simples(""),
                          simples(""),
                          simples("Ciência das informações, ______________________________________"),
                          simples("                                                                  Gerente da Loja"),
                          simples(""),
                          simples("Devolução de ______ Caixas nesta data."),
                          simples(""),
                          simples("________________________________"),
                          simples("Transportador(a)")};
    // The order sets the nesting: route is the outer group, customer the inner one.
    caixas.grupos = {rota, cliente};
    Relatorio.secoes = {caixas};
}
