#include "ui/relatoriograde.h"

#include "data/rowset.h"
#include "ui/rowsetmodel.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

// Millimetres a character of the report's detail font takes, on average, and the room a field
// keeps around its text.
constexpr double MilimetrosPorCaractere = 1.75;
constexpr double FolgaCampo = 2.5;
// Rows read to measure a column's texts: enough to know a list's widths, not all of a long one.
constexpr int LinhasMedidas = 500;

// Widths in proportion to `pesos`, on the sheet that holds them best: portrait when they fit as
// they are, else landscape, where they are narrowed to the page (a text too long for its field
// is written smaller or on more lines, never cut).
QList<double> larguras(TFormatoPagina &pagina, const QList<double> &naturais)
{
    double total = 0;
    for (const double largura : naturais)
        total += largura;
    if (total > pagina.AreaUtil().width())
        pagina.orientacao = QPageLayout::Landscape;
    const double util = pagina.AreaUtil().width();
    const double escala = total > util ? util / total : 1.0;
    QList<double> resultado;
    for (const double largura : naturais)
        resultado.append(largura * escala);
    return resultado;
}

struct ColunaImpressa
{
    int rowSet = 0;
    int modelo = 0;
};

TRelatorioGrade montar(const TProxyRowSet &lista, const QString &titulo, const std::function<double(const ColunaImpressa &)> &largura,
                       const QStringList &totais)
{
    TRelatorioGrade r;
    r.descricao.titulo = titulo;
    const RowSet &origem = lista.Modelo()->rowSet();

    // The rows shown, in their order.
    RowSet linhas;
    for (const ColunaRowSet &coluna : origem.Colunas())
        linhas.AdicionarColuna(coluna);
    for (int mostrada = 0; mostrada < lista.rowCount(); ++mostrada)
        linhas.AdicionarLinha(origem.Linha(lista.LinhaDoRowSet(mostrada)));

    QList<ColunaImpressa> colunas;
    for (int c = 0; c < origem.QuantidadeColunas(); ++c) {
        const int modelo = lista.ColunaDoModelo(origem.Coluna(c).nome);
        if (modelo >= 0 && TRelatorioGrade::ColunaExportada(origem.Coluna(c)))
            colunas.append({c, modelo});
    }

    TSecaoRelatorio secao;
    secao.dados = titulo;
    QList<double> naturais;
    for (const ColunaImpressa &coluna : colunas)
        naturais.append(largura(coluna));
    const QList<double> medidas = larguras(r.descricao.pagina, naturais);
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaRowSet &coluna = origem.Coluna(colunas.at(i).rowSet);
        TCampoRelatorio campo;
        campo.coluna = coluna.nome;
        campo.titulo = coluna.rotulo.isEmpty() ? coluna.nome : coluna.rotulo;
        campo.largura = medidas.at(i);
        // Numbers to the right, as the list shows them.
        bool numerica = false;
        for (int linha = 0; linha < linhas.QuantidadeLinhas(); ++linha) {
            const QVariant valor = linhas.Valor(linha, colunas.at(i).rowSet);
            if (!valor.isNull()) {
                numerica = RowSet::EhNumero(valor);
                break;
            }
        }
        campo.alinhamento = numerica ? Qt::AlignRight : Qt::AlignLeft;
        secao.colunas.append(campo);

        // The colour each cell has in the list (its row's, or its own over it), as the list's
        // colour rules give it for the rows shown.
        QHash<int, QColor> cores;
        for (int mostrada = 0; mostrada < lista.rowCount(); ++mostrada) {
            const QColor cor = lista.index(mostrada, colunas.at(i).modelo).data(Qt::BackgroundRole).value<QColor>();
            if (cor.isValid())
                cores.insert(mostrada, cor);
        }
        if (!cores.isEmpty()) {
            TRegraEstilo regra;
            regra.condicao = [](const RowSet &, int) { return true; };
            regra.colunas = {coluna.nome};
            regra.fundoDaLinha = [cores](const RowSet &, int linha) { return cores.value(linha); };
            secao.regras.append(regra);
        }
    }

    if (!totais.isEmpty()) {
        TLinhaRelatorio linha;
        const double util = r.descricao.pagina.AreaUtil().width();
        for (const QString &texto : totais) {
            TCampoRelatorio campo;
            campo.texto = texto;
            campo.largura = util / totais.size();
            campo.estilo.negrito = true;
            linha.campos.append(campo);
        }
        secao.aposTotal.append(linha);
    }
    r.descricao.secoes.append(secao);
    r.dados.Definir(titulo, linhas);
    return r;
}

} // namespace

bool TRelatorioGrade::ColunaExportada(const ColunaRowSet &coluna)
{
    return coluna.visivel && coluna.nome != QLatin1String("Ativo") && coluna.nome != QLatin1String("Excluir")
           && coluna.nome != QLatin1String("Remover");
}

TRelatorioGrade TRelatorioGrade::DaLista(const TProxyRowSet &lista, const QString &titulo)
{
    // Each column as wide as its title and its longest text among the first rows shown.
    return montar(
        lista, titulo,
        [&lista](const ColunaImpressa &coluna) {
            const RowSet &origem = lista.Modelo()->rowSet();
            const ColunaRowSet &c = origem.Coluna(coluna.rowSet);
            qsizetype caracteres = (c.rotulo.isEmpty() ? c.nome : c.rotulo).size();
            for (int mostrada = 0; mostrada < qMin(lista.rowCount(), LinhasMedidas); ++mostrada)
                caracteres = qMax(caracteres, lista.index(mostrada, coluna.modelo).data(Qt::DisplayRole).toString().size());
            return double(caracteres) * MilimetrosPorCaractere + FolgaCampo;
        },
        {});
}

TRelatorioGrade TRelatorioGrade::DaGrade(const TGradeLista &grade, const QString &titulo)
{
    const QHeaderView *titulos = grade.Visao()->horizontalHeader();
    // The grid's pixels as millimetres of the same proportion: a column as wide in the report,
    // relative to the others, as on the screen.
    const double porPixel = MilimetrosPorCaractere / qMax(1, grade.Visao()->fontMetrics().averageCharWidth());
    QStringList totais;
    for (const QLabel *rotulo : grade.RotulosTotais()) {
        if (rotulo && !rotulo->text().isEmpty())
            totais.append(rotulo->text());
    }
    return montar(
        *grade.Proxy(), titulo,
        [titulos, porPixel](const ColunaImpressa &coluna) { return titulos->sectionSize(coluna.modelo) * porPixel; },
        totais);
}
