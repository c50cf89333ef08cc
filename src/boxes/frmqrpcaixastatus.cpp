/*
 * Lays out the box tracking report as one zebra-striped section with a row per box. The rows are
 * grouped by cdCaixaStatus under a shaded, foldable header that shows the status name and its Qtd.
 */
#include "boxes/frmqrpcaixastatus.h"

TFrmQrpCaixaStatus::TFrmQrpCaixaStatus(const TContextoJanela &contexto, QWidget *parent) : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Rastreamento de Caixas(Status)"));
    Relatorio.nome = QStringLiteral("CaixaStatus");
    Relatorio.titulo = QStringLiteral("Rastreamento de Caixas(Status)");

    TSecaoRelatorio caixas;
    // The columns span 25 + 4 + 24 + 22 + 16 + 4 + 55 + 40 = 190; the two empty Rotulo entries are
    // spacers of 4.
    caixas.colunas = {Valor("cdCaixa", 25, "Caixa", Qt::AlignRight), Rotulo("", 4),
                      Valor("dtSaida", 24, "Dt.Saída", Qt::AlignLeft, "dd/mm/yyyy"), Valor("cdSaida", 22, "Cod.Saída", Qt::AlignRight),
                      Valor("nrVolume", 16, "Volume", Qt::AlignRight), Rotulo("", 4), Valor("nmCliente", 55, "Cliente"),
                      Valor("nmRota", 40, "Rota")};
    caixas.zebrado = true;
    TCampoRelatorio status = Valor("nmCaixaStatus", 60);
    status.estilo.negrito = true;
    TGrupoRelatorio grupo;
    grupo.chave = QStringLiteral("cdCaixaStatus");
    grupo.dobravel = true;
    grupo.fundo = QColor(235, 235, 235);
    // The group header is 16 + 60 + 14 + 20 = 110 wide.
    grupo.cabecalho = {TLinhaRelatorio{{Rotulo("Status:", 16), status, Rotulo("Quant:", 14), Valor("Qtd", 20, "", Qt::AlignRight)}}};
    caixas.grupos = {grupo};
    Relatorio.secoes = {caixas};
}
