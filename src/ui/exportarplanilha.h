#pragma once

#include "ui/relatorio/planilhaxml.h"

class TProxyRowSet;
class IServicoArquivo;
class IServicoMensagem;

// The "Exportar" of the list windows: the list as a report (TRelatorioGrade: the rows the grid
// shows, in the order it shows them, under its exported columns) written as an XML spreadsheet
// by the reports' spreadsheet exporter. The user picks the file; the export confirms with
// "Exportação realizada com sucesso!". A failure to write raises ErroVexo and shows no
// confirmation.
void ExportarPlanilha(const TProxyRowSet &grade, IServicoArquivo &arquivos, IServicoMensagem &mensagens);

// The document of that export. A list never opened (no columns) gives the styles and no worksheet.
QStringList DocumentoPlanilha(const TProxyRowSet &grade);
