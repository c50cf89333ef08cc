#pragma once

#include "data/rowset.h"

#include <QList>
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

// A column of a worksheet: the row set's column, its title and display format (texts are
// written as shown; numbers, dates and booleans as values).
struct TColunaPlanilha
{
    int coluna = 0;
    QString titulo;
    QString formato;
};
// A worksheet: the rows listed (row-set rows, in that order) under the columns given.
struct TFolhaPlanilha
{
    QString nome;
    RowSet linhas;
    QList<TColunaPlanilha> colunas;
    QList<int> ordem;
};

// The lines of the document. Characters beyond ASCII are written as character references. A
// grid whose row set has no columns (never opened) gives the styles and no worksheet. Numbers
// are written in the invariant form ("1234.5") so that any spreadsheet program reads the value.
QStringList DocumentoPlanilha(const TProxyRowSet &grade);
// The same document with one worksheet per sheet given (the reports' data exports).
QStringList DocumentoPlanilha(const QList<TFolhaPlanilha> &folhas);
// UTF-16 little-endian with byte-order mark, each line ended by CR LF.
void GravarPlanilha(const QString &caminho, const QStringList &documento);
