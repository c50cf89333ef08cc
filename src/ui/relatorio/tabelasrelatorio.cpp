/*
 * Builds a report's export tables from its description and rows. One sheet comes from the header
 * data set's first row, and one comes from each section. Every sheet is named through nomeFolha
 * with a shared set of used names. adicionarColunas fills a sheet's columns from its lines'
 * fields, titling each with tituloColuna and skipping names already seen on that sheet.
 */
#include "ui/relatorio/tabelasrelatorio.h"

#include "ui/relatorio/layoutrelatorio.h"

#include <QSet>

namespace {

QString tituloColuna(const QList<TCampoRelatorio> &campos, int indice, const RowSet &linhas)
{
    const TCampoRelatorio &campo = campos.at(indice);
    if (!campo.titulo.isEmpty())
        return campo.titulo;
    // A label field just before the column, such as "Cliente:" before nmCliente, gives the title
    // "Cliente". A text with "[" holds a variable, not a label.
    if (indice > 0 && campos.at(indice - 1).coluna.isEmpty()) {
        QString antes = campos.at(indice - 1).texto.trimmed();
        if (antes.endsWith(QLatin1Char(':')))
            antes.chop(1);
        if (!antes.isEmpty() && !antes.contains(QLatin1Char('[')))
            return antes.trimmed();
    }
    // Last resort: the rowset column's label, or its name when the label is empty.
    const ColunaRowSet &coluna = linhas.Coluna(linhas.IndiceColuna(campo.coluna));
    return coluna.rotulo.isEmpty() ? coluna.nome : coluna.rotulo;
}

// The columns the fields of the lines show, each once, in the order met.
void adicionarColunas(TFolhaPlanilha &folha, QSet<QString> &vistas, const QList<TCampoRelatorio> &campos)
{
    for (int i = 0; i < campos.size(); ++i) {
        const TCampoRelatorio &campo = campos.at(i);
        // Names are compared in lower case, so cdCarga and CDCARGA are one column.
        if (campo.coluna.isEmpty() || vistas.contains(campo.coluna.toLower()))
            continue;
        vistas.insert(campo.coluna.toLower());
        const int coluna = folha.linhas.IndiceColuna(campo.coluna);
        folha.colunas.append({coluna, tituloColuna(campos, i, folha.linhas),
                              campo.formato.isEmpty() ? folha.linhas.Coluna(coluna).formato : campo.formato});
    }
}

QString nomeFolha(QString nome, QSet<QString> &usados)
{
    static const QString proibidos = QStringLiteral(":\\/?*[]");
    for (QChar &c : nome) {
        if (proibidos.contains(c))
            c = QLatin1Char('-');
    }
    // Forbidden characters are replaced before the cut, so "Saídas: a/b" becomes "Saídas- a-b".
    nome = nome.trimmed().left(31);
    if (nome.isEmpty())
        nome = QStringLiteral("Relatorio");
    QString unico = nome;
    for (int n = 2; usados.contains(unico.toLower()); ++n) {
        const QString sufixo = QStringLiteral(" (%1)").arg(n);
        // The base is shortened so that the suffix still fits. A 31-character name used twice
        // becomes its first 27 characters plus " (2)".
        unico = nome.left(31 - sufixo.size()) + sufixo;
    }
    usados.insert(unico.toLower());
    return unico;
}

} // namespace

QList<TFolhaPlanilha> TabelasRelatorio(const TLayoutRelatorio &relatorio)
{
    const TDescricaoRelatorio &d = relatorio.Descricao();
    QList<TFolhaPlanilha> folhas;
    QSet<QString> nomes;
    if (const RowSet *cabecalho = relatorio.LinhasCabecalho()) {
        // The header sheet holds only row 0 of its data set.
        TFolhaPlanilha folha{nomeFolha(d.titulo, nomes), *cabecalho, {}, {0}};
        QSet<QString> vistas;
        for (const TLinhaRelatorio &linha : d.cabecalho)
            adicionarColunas(folha, vistas, linha.campos);
        // A header whose lines show no column gives no sheet.
        if (!folha.colunas.isEmpty())
            folhas.append(folha);
    }
    for (int secao = 0; secao < relatorio.QuantidadeSecoes(); ++secao) {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        const RowSet &linhas = relatorio.Linhas(secao);
        // A section without rows gives no table, unless it is the report's only one and has
        // columns: a workbook keeps at least its titles.
        const bool unica = folhas.isEmpty() && relatorio.QuantidadeSecoes() == 1 && linhas.QuantidadeColunas() > 0
                           && !s.colunas.isEmpty();
        if (linhas.Vazio() && !unica)
            continue;
        // An untitled section is named after its data set. A title is expanded first, so any
        // variables in it are filled.
        TFolhaPlanilha folha{nomeFolha(s.titulo.isEmpty() ? s.dados : d.Expandir(s.titulo), nomes), linhas, {}, {}};
        QSet<QString> vistas;
        for (const TGrupoRelatorio &grupo : s.grupos) {
            for (const TLinhaRelatorio &linha : grupo.cabecalho)
                adicionarColunas(folha, vistas, linha.campos);
        }
        adicionarColunas(folha, vistas, s.colunas);
        folha.ordem.reserve(linhas.QuantidadeLinhas());
        for (int linha = 0; linha < linhas.QuantidadeLinhas(); ++linha)
            folha.ordem.append(linha);
        folhas.append(folha);
    }
    return folhas;
}
