#pragma once

#include <QString>
#include <QStringList>

class TProxyRowSet;
class IServicoArquivo;
class IServicoMensagem;

// The "Exportar" of the list windows: the rows the grid shows, in the order it shows them (its
// filter and its sorting), as an XML spreadsheet (SpreadsheetML) that spreadsheet programs open.
// Tick and action columns ("Ativo", "Excluir", "Remover") and hidden columns are left out. The
// user picks the file; the export confirms with "Exportação realizada com sucesso!". A failure
// to write raises ErroVexo and shows no confirmation.
void ExportarPlanilha(const TProxyRowSet &grade, IServicoArquivo &arquivos, IServicoMensagem &mensagens);

// The lines of the document. Characters beyond ASCII are written as character references. A
// grid whose row set has no columns (never opened) gives the styles and no worksheet. Numbers
// are written in the invariant form ("1234.5") so that any spreadsheet program reads the value.
QStringList DocumentoPlanilha(const TProxyRowSet &grade);
// UTF-16 little-endian with byte-order mark, each line ended by CR LF.
void GravarPlanilha(const QString &caminho, const QStringList &documento);
