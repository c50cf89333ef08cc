#pragma once

#include "ui/relatorio/descricaorelatorio.h"

#include <QList>
#include <QString>
#include <QStringList>

// The report project VexoWMS.rav: report descriptions in a text of our own, UTF-8, easy to read
// and to change by hand. ";" or "#" starts a comment line; keys are read without regard to
// letter case. A report is a section [Name] followed by its parts [Name/DataSet], printed in the
// order they stand:
//
//   [Carga]
//   Titulo=Manifesto de Carga              the report's name in the page header
//   Produto=Vexo WMS - Grupo Vexo          the product line above it
//   Pagina=A4 Retrato                      A4, A3, Carta or Oficio; Retrato or Paisagem
//   Margens=10                             mm: one for every side, or left top right bottom
//   DadosCabecalho=Carga                   the one-row data set of the header lines
//   Cabecalho="Carga:" 14 negrito | cdCarga 20     a header line of the first page
//   Resumo="Conferente: ________" 95               a line after the last part
//
//   [Carga/Saidas]                         a part reading the data set Saidas (Dados=... to
//   Titulo=Saídas                          read another), its title,
//   Ordem=cdSaida                          its order (columns separated by ";"),
//   Zebrado=Sim                            white and grey detail lines,
//   Coluna=cdSaida 18 direita titulo="Saída"          a detail column,
//   Grupo=cdCliente dobravel fundo=#EBEBEB            a group level (novapagina: each on a new
//                                                     page; reiniciapaginas: and numbered from 1),
//                                                     and after it its
//   Cabecalho="Cliente:" 16 negrito | nmCliente 80    header lines,
//   Rodape="Total do cliente" somas=qtVolumes;Peso    footer sums and
//   AposRodape="Assinatura: ____________" 90          free lines;
//   Regra=Peso > 1000 | cor=#FF0000 negrito colunas=Peso    a style rule;
//   Total="Total geral" somas=qtVolumes;Peso          the part's sums and
//   AposTotal="Conferente: ____________" 90           free lines after them.
//
// A line is made of fields separated by "|": a "text" (in which "[name]" is a variable or a
// column), a column name, or caixa (a blank box), then the width in mm and options: esquerda,
// centro, direita, negrito, borda, tamanho=<points>, formato="#,##0.00", cor=#RRGGBB,
// fundo=#RRGGBB, titulo="Caption". Quotes inside a quoted text are doubled.
class TProjetoRelatorio
{
public:
    static constexpr const char *NomeArquivo = "VexoWMS.rav";

    // Reads the project file. A missing or unreadable file, or a line that cannot be read, raises
    // ErroVexo with the reason (and the line), so that nothing is printed. An empty path is the
    // project that was not found.
    static TProjetoRelatorio Abrir(const QString &caminho);
    // The project written in `texto`; `origem` names it in the messages.
    static TProjetoRelatorio Ler(const QString &texto, const QString &origem);

    QStringList Nomes() const;
    // The description of a report, by name without regard to letter case; raises ErroVexo when
    // the project has no report of that name.
    TDescricaoRelatorio Relatorio(const QString &nome) const;

private:
    QString vlOrigem;
    QList<TDescricaoRelatorio> vlRelatorios;
};
