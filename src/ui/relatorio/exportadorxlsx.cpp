/*
 * Lays the report's tables out on one worksheet of an .xlsx workbook and writes it. The sheet is
 * named after the window's caption, or after the report's title when the caption is empty.
 */
#include "ui/relatorio/exportadorxlsx.h"

#include "ui/relatorio/planilhaxml.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/tabelasrelatorio.h"
#include "util/planilhaxlsx.h"

QString TExportadorXlsx::FormatoPlanilha(const QString &formato)
{
    // Minutes are "nn" in the program's formats and "mm" after an hour in a spreadsheet's.
    QString convertido = formato;
    // replace changes only the copy, and every "nn" wherever it stands: "dd/mm/yyyy hh:nn" becomes
    // "dd/mm/yyyy hh:mm".
    return convertido.replace(QStringLiteral("nn"), QStringLiteral("mm"));
}

TPlanilhaXlsx TExportadorXlsx::Planilha(const QString &nome, const QList<TFolhaPlanilha> &tabelas)
{
    TPlanilhaXlsx planilha(nome);
    for (int t = 0; t < tabelas.size(); ++t) {
        const TFolhaPlanilha &tabela = tabelas.at(t);
        QStringList titulos;
        for (const TColunaPlanilha &coluna : tabela.colunas)
            titulos << coluna.titulo;
        // The first table's titles become the worksheet's header row. Each later table gets an
        // empty separating row, then its titles as a row of bold ordinary cells.
        if (t == 0) {
            planilha.DefinirTitulos(titulos);
        } else {
            planilha.AdicionarLinha({});
            QList<TCelulaXlsx> linhaTitulos;
            for (const QString &titulo : std::as_const(titulos)) {
                TCelulaXlsx celula(titulo);
                celula.Negrito = true;
                linhaTitulos << celula;
            }
            planilha.AdicionarLinha(linhaTitulos);
        }
        // Rows follow the table's ordem list, not storage order; each cell keeps its value, with
        // the column's format converted.
        for (const int linha : tabela.ordem) {
            QList<TCelulaXlsx> celulas;
            for (const TColunaPlanilha &coluna : tabela.colunas) {
                TCelulaXlsx celula(tabela.linhas.Valor(linha, coluna.coluna));
                celula.Formato = FormatoPlanilha(coluna.formato);
                celulas << celula;
            }
            planilha.AdicionarLinha(celulas);
        }
    }
    return planilha;
}

bool TExportadorXlsx::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto)
{
    Planilha(contexto.nome.isEmpty() ? relatorio.Descricao().titulo : contexto.nome, TabelasRelatorio(relatorio)).Gravar(caminho);
    return true;
}
