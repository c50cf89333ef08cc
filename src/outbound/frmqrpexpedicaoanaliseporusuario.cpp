/*
 * Sets up, in its constructor, the printed layout of the analysis by user: one section with a line
 * per registration in expedition, grouped by user. The group header shows the user's count. Column
 * names follow the statement's spelling exactly, as in Dtsaida and nmUsuario.
 */
#include "outbound/frmqrpexpedicaoanaliseporusuario.h"

TFrmQrpExpedicaoAnalisePorUsuario::TFrmQrpExpedicaoAnalisePorUsuario(const TContextoJanela &contexto, QWidget *parent)
    : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Expedição - Análise por Usuário"));
    Relatorio.nome = QStringLiteral("ExpedicaoAnalisePorUsuario");
    Relatorio.linhaProduto = QStringLiteral("WMS - Quelt Brazil");
    Relatorio.titulo = QStringLiteral("Expedição - Análise por Usuário");

    TSecaoRelatorio registros;
    // The column names are case-sensitive matches of what the statement returns. "DataHora" keeps
    // seconds in its format because one user can register several volumes within the same minute.
    registros.colunas = {Valor("CdSaida", 22, "Saída", Qt::AlignRight),
                         Valor("Dtsaida", 20, "Data", Qt::AlignCenter, "dd/mm/yyyy"),
                         Valor("CdVolume", 22, "Volume", Qt::AlignRight),
                         Valor("nmVolumeStatus", 32, "Status"),
                         Valor("DataHora", 32, "Data Expedição", Qt::AlignCenter, "dd/mm/yyyy hh:nn:ss"),
                         Valor("CdUsuario", 20, "Cód.Usuário", Qt::AlignRight),
                         Valor("nmUsuario", 42, "Nome Usuário")};
    // Odd lines of each user on white, even ones on light grey.
    registros.zebrado = true;
    TGrupoRelatorio usuario;
    usuario.chave = QStringLiteral("CdUsuario");
    usuario.dobravel = true;
    TCampoRelatorio nome = Valor("nmUsuario", 80);
    nome.estilo.negrito = true;
    // QtVol is the user's row count, repeated on each of that user's rows, so the header can show
    // it once. With "#,##0", 1234 is printed as 1,234.
    usuario.cabecalho = {TLinhaRelatorio{{Rotulo("Usuário:", 14), Valor("CdUsuario", 7), Rotulo("-", 4), nome,
                                          Rotulo("Qtd.Volumes: ", 22), Valor("QtVol", 20, "", Qt::AlignLeft, "#,##0")}}};
    // One group only, keyed by code. The rows must arrive with each user's registrations together.
    registros.grupos = {usuario};
    Relatorio.secoes = {registros};
}
