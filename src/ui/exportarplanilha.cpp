/*
 * Turns the rows a list grid shows into an XML spreadsheet. It builds a report from the grid under
 * the program's title, lays it out into tables and converts those tables into the document's
 * lines.
 */
#include "ui/exportarplanilha.h"

#include "ui/relatoriograde.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/tabelasrelatorio.h"
#include "util/servicoarquivo.h"
#include "util/servicomensagem.h"
#include "util/versao.h"

QStringList DocumentoPlanilha(const TProxyRowSet &grade)
{
    const TRelatorioGrade lista = TRelatorioGrade::DaLista(grade, TituloAplicacao());
    return DocumentoPlanilha(TabelasRelatorio(TLayoutRelatorio(lista.descricao, lista.dados)));
}

void ExportarPlanilha(const TProxyRowSet &grade, IServicoArquivo &arquivos, IServicoMensagem &mensagens)
{
    const QString caminho = arquivos.SalvarArquivo(QStringLiteral("Exportar Consulta"),
                                                   QStringLiteral("Planilha Excel|*.xls"), QStringLiteral("xls"));
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (caminho.isEmpty())
        return;
    // The confirmation comes after the write, so a write that raises never reaches it.
    GravarPlanilha(caminho, DocumentoPlanilha(grade));
    mensagens.Informacao(QStringLiteral("Exportação realizada com sucesso!"), QStringLiteral("Sucesso"));
}
