/*
 * Sets up, in its constructor, the printed layout of the analysis by customer: one section of four
 * volume columns, nested under a customer group and, inside it, an order group. The constructor
 * sets only the window title, the report's name, heading texts and groups. The rows are handed to
 * the layout later, and its groups follow their order.
 */
#include "outbound/frmqrpanaliseporcliente.h"

TFrmQrpAnalisePorCliente::TFrmQrpAnalisePorCliente(const TContextoJanela &contexto, QWidget *parent)
    : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Análise de Saídas por Cliente"));
    Relatorio.nome = QStringLiteral("AnalisePorCliente");
    Relatorio.linhaProduto = QStringLiteral("WMS - Grupo Vexo");
    Relatorio.titulo = QStringLiteral("Análise de Saídas por Cliente");

    TSecaoRelatorio volumes;
    volumes.colunas = {Valor("CdVolume", 30, "Volume", Qt::AlignRight), Valor("NrVolume", 25, "Nr.Volume", Qt::AlignRight),
                       Valor("NmVolumeStatus", 70, "Status"), Valor("NmCaixaTipo", 60, "Caixa")};
    // The customer's name is bold; the route at its right.
    TCampoRelatorio nome = Valor("NmCliente", 90);
    // The bold style is set on a copy, which is then placed in the header line; the other fields
    // of that line stay plain.
    nome.estilo.negrito = true;
    TGrupoRelatorio cliente;
    cliente.chave = QStringLiteral("CdCliente");
    cliente.dobravel = true;
    cliente.fundo = QColor(235, 235, 235);
    // The empty labels of width 2 are only gaps: one between the code and the name, one between
    // the route code and its name.
    cliente.cabecalho = {TLinhaRelatorio{{Rotulo("Cliente:", 14), Valor("CdCliente", 14, "", Qt::AlignRight), Rotulo("", 2), nome,
                                          Rotulo("Rota:", 10), Valor("CdRota", 10, "", Qt::AlignRight), Rotulo("", 2),
                                          Valor("NmRota", 40)}}};
    TGrupoRelatorio saida;
    saida.chave = QStringLiteral("CdSaida");
    saida.cabecalho = {TLinhaRelatorio{{Rotulo("Cód.Saída:", 18), Valor("CdSaida", 18), Rotulo("Data:", 10),
                                        Valor("DtSaida", 20, "", Qt::AlignLeft, "dd/mm/yyyy"), Rotulo("Tipo:", 9),
                                        Valor("NmSaidaTipo", 36), Rotulo("Status:", 12), Valor("NmSaidaStatus", 36),
                                        Rotulo("Carga:", 11), Valor("CdCarga", 14)}}};
    // The customer group is listed first, so it holds the order group. The rows must come sorted
    // by CdCliente and then CdSaida, or the same customer or order starts again further down.
    volumes.grupos = {cliente, saida};
    Relatorio.secoes = {volumes};
}
