/*
 * Renders a laid-out report as one self-contained HTML page in UTF-8. The page holds a style
 * block, the product line and title, the header lines, each section's table, the summary lines,
 * and a footer with the moment and the footer variables. The local Pagina class appends lines to h
 * in that fixed order. Field texts, styles and sums all come from the layout (TextoCampo,
 * EstiloCampo, SomaCampo), so the page shows the printed report's values. Texts taken from the
 * description and the data are HTML-escaped, and widths are in millimetres, as on paper.
 */
#include "ui/relatorio/exportadorhtml.h"

#include "log/errovexo.h"
#include "ui/relatorio/layoutrelatorio.h"

#include <QSaveFile>

namespace {

// The background of every second detail line within a group of a zebra-striped section.
const QColor cinzaZebra(0xEB, 0xEB, 0xEB);

QString mm(double valor)
{
    // One decimal with a dot as separator. For example, 20 becomes "20.0mm" and 12.25 becomes
    // "12.2mm" or "12.3mm" by Qt's rounding.
    return QString::number(valor, 'f', 1) + QStringLiteral("mm");
}

QString alinhamento(Qt::Alignment a)
{
    // Right is checked first, so it wins over centre. Left and every other alignment give no
    // declaration, falling back to the style sheet's default.
    if (a & Qt::AlignRight)
        return QStringLiteral("text-align:right;");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("text-align:center;");
    return {};
}

// The declarations of a cell's style.
QString css(const TEstiloTexto &e, Qt::Alignment a, const QColor &fundoLinha)
{
    QString css = alinhamento(a);
    if (e.negrito)
        css += QStringLiteral("font-weight:bold;");
    // Black is left out, so such text keeps the page's default colour.
    if (e.cor.isValid() && e.cor != QColor(Qt::black))
        css += QStringLiteral("color:%1;").arg(e.cor.name());
    // A field's own background wins over its line's background. For example, a bordered box with a
    // background keeps its colour even on a zebra-shaded row.
    const QColor fundo = e.fundo.isValid() ? e.fundo : fundoLinha;
    if (fundo.isValid())
        css += QStringLiteral("background:%1;").arg(fundo.name());
    return css;
}

QString estilo(const QString &css)
{
    // An empty declaration list gives no style attribute at all.
    return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
}

// Writes the page, one part after another.
class Pagina
{
public:
    // Holds references to the layout and its description, so the layout must outlive the Pagina.
    // Documento keeps the Pagina for one call only.
    explicit Pagina(const TLayoutRelatorio &relatorio) : r(relatorio), d(relatorio.Descricao()) {}

    QString Escrever()
    {
        // The style sheet sets a fixed table layout, no wrapping and hidden overflow, so cells cut
        // long text the way fixed-width fields do on paper.
        h << QStringLiteral("<!DOCTYPE html>")
          << QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title>").arg(d.titulo.toHtmlEscaped())
          << QStringLiteral("<style>body{font-family:Arial,sans-serif;font-size:8pt}"
                            "h1{font-size:9pt;text-align:center;margin:0}h2{font-size:13pt;text-align:center;margin:0 0 3mm}"
                            "h3{font-size:10pt;margin:4mm 0 1mm}"
                            "table{table-layout:fixed;border-collapse:collapse;margin-bottom:2mm}"
                            "td,th{overflow:hidden;white-space:nowrap;padding:0 0.6mm;font-size:8pt}"
                            "th{text-align:left;border-bottom:0.2mm solid #000}"
                            "tr.grupo td{font-weight:bold}tr.soma td{font-weight:bold;border-top:0.15mm solid #000}"
                            "td.caixa{border:0.25mm solid #000}p.rodape{font-size:7pt;border-top:0.3mm solid #000}</style>")
          << QStringLiteral("</head><body>")
          << QStringLiteral("<h1>%1</h1>").arg(d.linhaProduto.toHtmlEscaped())
          << QStringLiteral("<h2>%1</h2>").arg(d.titulo.toHtmlEscaped());
        // Header lines read row 0 of the header data set and pass -1 as the section.
        for (const TLinhaRelatorio &linha : d.cabecalho)
            linhaSolta(linha, -1, r.LinhasCabecalho(), 0);
        for (int secao = 0; secao < r.QuantidadeSecoes(); ++secao)
            escreverSecao(secao);
        // Summary lines read the same header data set and row as the header lines.
        for (const TLinhaRelatorio &linha : d.resumo)
            linhaSolta(linha, -1, r.LinhasCabecalho(), 0);
        // The moment is formatted day first, with seconds. Each footer variable is escaped, and an
        // unset one comes out empty.
        h << QStringLiteral("<p class=\"rodape\">Data: %1<br>Módulo: %2 &nbsp; Versão: %3 &nbsp; Usuário: %4<br>%5</p>")
                 .arg(r.Momento().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                      d.Variavel(QStringLiteral("vModulo")).toHtmlEscaped(), d.Variavel(QStringLiteral("vVersao")).toHtmlEscaped(),
                      d.Variavel(QStringLiteral("vUsuario")).toHtmlEscaped(), d.enderecoWeb.toHtmlEscaped())
          << QStringLiteral("</body></html>");
        // Lines are joined with newlines, and the page ends with one.
        return h.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    // A line of fields as a table of its own, each field as wide as on paper.
    void linhaSolta(const TLinhaRelatorio &linha, int secao, const RowSet *linhas, int indice)
    {
        // The table is as wide as its fields together. For example, fields of 20 and 35 mm give
        // "55.0mm".
        double largura = 0;
        for (const TCampoRelatorio &campo : linha.campos)
            largura += campo.largura;
        QString tabela = QStringLiteral("<table style=\"width:%1\"><tr>").arg(mm(largura));
        for (const TCampoRelatorio &campo : linha.campos) {
            // Each cell gets the "caixa" class when bordered, then its own width followed by the
            // style the layout computes for that field.
            tabela += QStringLiteral("<td%1%2>%3</td>")
                          .arg(campo.borda ? QStringLiteral(" class=\"caixa\"") : QString(),
                               estilo(QStringLiteral("width:%1;").arg(mm(campo.largura))
                                      + css(r.EstiloCampo(secao, campo, linhas, indice), campo.alinhamento, linha.fundo)),
                               r.TextoCampo(campo, linhas, indice).toHtmlEscaped());
        }
        h << tabela + QStringLiteral("</tr></table>");
    }

    // A line of fields inside a section's table: its texts in one cell across the table.
    QString linhaAtravessada(const TLinhaRelatorio &linha, int secao, const RowSet &linhas, int indice, int colunas,
                             const QString &classe)
    {
        QStringList textos;
        for (const TCampoRelatorio &campo : linha.campos) {
            const QString texto = r.TextoCampo(campo, &linhas, indice);
            // An empty bordered field becomes a bracketed blank box. That box is already markup,
            // so unlike real texts it is not escaped.
            textos.append(campo.borda && texto.isEmpty() ? QStringLiteral("[&nbsp;&nbsp;&nbsp;&nbsp;]") : texto.toHtmlEscaped());
        }
        // Empty texts are dropped so the join leaves no runs of spaces.
        textos.removeAll(QString());
        const QString css = linha.fundo.isValid() ? QStringLiteral(" style=\"background:%1\"").arg(linha.fundo.name()) : QString();
        return QStringLiteral("<tr%1><td colspan=\"%2\"%3>%4</td></tr>")
            .arg(classe.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(classe))
            .arg(colunas)
            .arg(css, textos.join(QStringLiteral(" ")));
    }

    QString linhaSomas(int secao, const TLinhaSomas &somas, int primeira, int ultima)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        const RowSet &linhas = r.Linhas(secao);
        int antes = 0;
        // antes counts the leading columns with no sum, and the label fills them. For example,
        // with columns Produto, Qtde and Valor summing Qtde and Valor, antes is 1: the label sits
        // under Produto and the sums under the other two.
        while (antes < s.colunas.size() && !somas.colunas.contains(s.colunas.at(antes).coluna, Qt::CaseInsensitive))
            ++antes;
        // The label is expanded against the first row of the range.
        const QString rotulo = d.Expandir(somas.rotulo, &linhas, primeira).toHtmlEscaped();
        QString tr;
        // When the very first column is summed there is nowhere to put the label, so it gets a row
        // of its own across the whole table.
        if (antes == 0)
            tr += QStringLiteral("<tr class=\"soma\"><td colspan=\"%1\">%2</td></tr>").arg(s.colunas.size()).arg(rotulo);
        tr += QStringLiteral("<tr class=\"soma\">");
        if (antes > 0)
            tr += QStringLiteral("<td colspan=\"%1\">%2</td>").arg(antes).arg(rotulo);
        // Columns after antes that are not summed stay as empty cells, keeping the sums aligned
        // under their columns.
        for (int i = antes; i < s.colunas.size(); ++i) {
            const TCampoRelatorio &campo = s.colunas.at(i);
            const bool soma = somas.colunas.contains(campo.coluna, Qt::CaseInsensitive);
            tr += QStringLiteral("<td%1>%2</td>")
                      .arg(estilo(alinhamento(campo.alinhamento)),
                           soma ? r.SomaCampo(secao, campo, primeira, ultima).toHtmlEscaped() : QString());
        }
        return tr + QStringLiteral("</tr>");
    }

    void escreverSecao(int secao)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        const RowSet &linhas = r.Linhas(secao);
        // A section with no rows writes nothing, not even its title.
        if (linhas.Vazio())
            return;
        // At least 1, so a section without columns still gives a valid colspan.
        const int colunas = qMax(1, int(s.colunas.size()));
        if (!s.titulo.isEmpty())
            h << QStringLiteral("<h3>%1</h3>").arg(d.Expandir(s.titulo).toHtmlEscaped());
        double largura = 0;
        QString grupoColunas = QStringLiteral("<colgroup>");
        QString titulos = QStringLiteral("<thead><tr>");
        for (const TCampoRelatorio &campo : s.colunas) {
            largura += campo.largura;
            grupoColunas += QStringLiteral("<col style=\"width:%1\">").arg(mm(campo.largura));
            titulos += QStringLiteral("<th%1>%2</th>")
                           .arg(estilo(alinhamento(campo.alinhamento)), campo.titulo.toHtmlEscaped());
        }
        // The table is given at least 10 mm of width.
        h << QStringLiteral("<table style=\"width:%1\">").arg(mm(qMax(largura, 10.0))) << grupoColunas + QStringLiteral("</colgroup>")
          << titulos + QStringLiteral("</tr></thead><tbody>");
        // Counts detail lines since the last group header, so the zebra shading restarts in each
        // group; without groups it counts from the section's start.
        int linhaNoGrupo = 0;
        for (const TBandaSecao &banda : r.Bandas(secao)) {
            switch (banda.tipo) {
            case TBandaSecao::Tipo::CabecalhoGrupo: {
                const TGrupoRelatorio &g = s.grupos.at(banda.nivel);
                // Each line is a copy, so a line without a background takes the group's colour
                // without changing the description.
                for (TLinhaRelatorio linha : g.cabecalho) {
                    if (!linha.fundo.isValid())
                        linha.fundo = g.fundo;
                    h << linhaAtravessada(linha, secao, linhas, banda.linha, colunas, QStringLiteral("grupo"));
                }
                linhaNoGrupo = 0;
                break;
            }
            case TBandaSecao::Tipo::Detalhe: {
                // The counter moves only in zebra sections; the 2nd, 4th and later even details
                // after a header are shaded.
                const QColor fundo = s.zebrado && ++linhaNoGrupo % 2 == 0 ? cinzaZebra : QColor();
                QString tr = QStringLiteral("<tr>");
                for (const TCampoRelatorio &campo : s.colunas) {
                    tr += QStringLiteral("<td%1%2>%3</td>")
                              .arg(campo.borda ? QStringLiteral(" class=\"caixa\"") : QString(),
                                   estilo(css(r.EstiloCampo(secao, campo, &linhas, banda.linha), campo.alinhamento, fundo)),
                                   r.TextoCampo(campo, &linhas, banda.linha).toHtmlEscaped());
                }
                h << tr + QStringLiteral("</tr>");
                break;
            }
            case TBandaSecao::Tipo::RodapeGrupo: {
                const TGrupoRelatorio &g = s.grupos.at(banda.nivel);
                // A group footer sums over the group's own row range, from banda.linha to
                // banda.ultimaLinha.
                if (!g.rodape.Vazia())
                    h << linhaSomas(secao, g.rodape, banda.linha, banda.ultimaLinha);
                // Lines after a group footer read the group's first row.
                for (const TLinhaRelatorio &linha : g.aposRodape)
                    h << linhaAtravessada(linha, secao, linhas, banda.linha, colunas, QString());
                break;
            }
            }
        }
        // The section total covers rows 0 to the last row; the earlier return guarantees at least
        // one row.
        if (!s.total.Vazia())
            h << linhaSomas(secao, s.total, 0, linhas.QuantidadeLinhas() - 1);
        for (const TLinhaRelatorio &linha : s.aposTotal)
            h << linhaAtravessada(linha, secao, linhas, linhas.QuantidadeLinhas() - 1, colunas, QString());
        h << QStringLiteral("</tbody></table>");
    }

    const TLayoutRelatorio &r;
    const TDescricaoRelatorio &d;
    QStringList h;
};

} // namespace

QString TExportadorHtml::Documento(const TLayoutRelatorio &relatorio)
{
    return Pagina(relatorio).Escrever();
}

bool TExportadorHtml::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &)
{
    // Encoded as UTF-8 to match the page's meta charset.
    const QByteArray bytes = Documento(relatorio).toUtf8();
    QSaveFile arquivo(caminho);
    // Saved through QSaveFile as the CSV is: a failed open, a short write or a failed commit
    // raises ErroVexo, and the target file is replaced only on success.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
    return true;
}
