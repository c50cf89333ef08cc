// vexo-bench-relatorio: the report engine on a long report, without database:
//
//   vexo-bench-relatorio [--linhas 2000] [--amostras 5]
//
// Orders in groups of 100 per route (foldable, open), with banded lines, a colour rule, group
// sums and a grand total: the time to lay the pages out, to write them into a PDF file, and to
// lay them out again after a group is folded (what a click in the preview costs). A report of
// 2,000 lines must be laid out and written in under 2 s; the program ends with 1 when it is not.

#include "data/rowset.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

// Report text goes to standard output through this one stream, and main flushes it before
// returning the exit code.
QTextStream saida(stdout);

// Builds the report's dataset in memory with nine typed columns and `linhas` rows, so no database
// is opened at any point of the run.
RowSet saidas(int linhas)
{
    RowSet rs;
    const QList<QPair<const char *, QMetaType::Type>> colunas{
        {"cdRota", QMetaType::Int},      {"nmRota", QMetaType::QString}, {"cdSaida", QMetaType::Int},
        {"dtSaida", QMetaType::QDateTime}, {"nmCliente", QMetaType::QString}, {"qtVolumes", QMetaType::Int},
        {"Volume", QMetaType::Double},   {"Peso", QMetaType::Double},    {"CapacidadeCaminhao", QMetaType::Double}};
    // Each column's name is also used as its caption.
    for (const auto &[nome, tipo] : colunas)
        rs.AdicionarColuna({QString::fromLatin1(nome), QMetaType(tipo), QString::fromLatin1(nome)});
    const QDateTime inicio(QDate(2024, 5, 2), QTime(8, 0));
    for (int i = 0; i < linhas; ++i) {
        // Rows are counted from 0, so i / 100 + 1 puts 100 consecutive rows in each route: rows
        // 0–99 in route 1 and 100–199 in route 2. The default 2,000 lines give 20 groups, and a
        // count that is not a multiple of 100 leaves a shorter last group.
        const int rota = i / 100 + 1;
        // The values cycle with different moduli so that text, counts and measures vary from line
        // to line. Peso is (i % 41) * 12.5 against a fixed capacity of 400, so 32 gives exactly
        // 400 and 33 gives 412.5: only rows with i % 41 of 33 or more are over capacity.
        rs.AdicionarLinha({rota, QStringLiteral("Rota %1").arg(rota), 100000 + i, inicio.addSecs(i * 97),
                           QStringLiteral("Cliente de Teste Número %1 Ltda").arg(i % 337), i % 17 + 1, (i % 23) * 0.0125,
                           (i % 41) * 12.5, 400.0});
    }
    return rs;
}

// Fills one column of the layout; alignment defaults to left and formato to an empty pattern.
TCampoRelatorio campo(const char *coluna, const char *titulo, double largura, Qt::Alignment alinhamento = Qt::AlignLeft,
                      const char *formato = "")
{
    TCampoRelatorio c;
    c.coluna = QString::fromLatin1(coluna);
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.alinhamento = alinhamento;
    c.formato = QString::fromLatin1(formato);
    return c;
}

// The report has one section with six columns, one foldable route group with a shaded header and a
// footer, banded rows, one colour rule and a grand total.
TDescricaoRelatorio descricao()
{
    TDescricaoRelatorio d;
    d.nome = QStringLiteral("SaidasPorRota");
    d.titulo = QStringLiteral("Saídas por Rota");
    TSecaoRelatorio s;
    s.colunas = {campo("cdSaida", "Saída", 20, Qt::AlignRight), campo("dtSaida", "Data", 30, Qt::AlignHCenter, "dd/mm/yyyy hh:nn"),
                 campo("nmCliente", "Cliente", 70), campo("qtVolumes", "Vol.", 15, Qt::AlignRight),
                 campo("Volume", "m³", 25, Qt::AlignRight, "#,##0.000"), campo("Peso", "Peso (kg)", 30, Qt::AlignRight, "#,##0.00")};
    TGrupoRelatorio rota;
    rota.chave = QStringLiteral("cdRota");
    rota.dobravel = true;
    rota.fundo = QColor(0xEB, 0xEB, 0xEB);
    TCampoRelatorio rotulo;
    rotulo.texto = QStringLiteral("Rota:");
    rotulo.largura = 15;
    rotulo.estilo.negrito = true;
    // The group header is a bold fixed label followed by the route's code and name, both without
    // titles.
    rota.cabecalho = {TLinhaRelatorio{{rotulo, campo("cdRota", "", 10), campo("nmRota", "", 80)}}};
    // Each route's footer sums qtVolumes, Volume and Peso; the grand total below sums the same
    // three columns.
    rota.rodape = {QStringLiteral("Total da [nmRota]"), {QStringLiteral("qtVolumes"), QStringLiteral("Volume"), QStringLiteral("Peso")}};
    s.grupos = {rota};
    TRegraEstilo acima;
    // With the data from saidas, this rule paints Peso red on the rows where i % 41 is 33 or more.
    acima.condicao = TRegraEstilo::Comparacao(QStringLiteral("Peso > CapacidadeCaminhao"));
    acima.colunas = {QStringLiteral("Peso")};
    acima.cor = Qt::red;
    s.regras = {acima};
    s.zebrado = true;
    s.total = {QStringLiteral("Total geral"), {QStringLiteral("qtVolumes"), QStringLiteral("Volume"), QStringLiteral("Peso")}};
    d.secoes = {s};
    d.DefinirVariavel(QStringLiteral("vModulo"), QStringLiteral("Vexo WMS - Expedição"));
    d.DefinirVariavel(QStringLiteral("vVersao"), QStringLiteral("1.0.0.1"));
    d.DefinirVariavel(QStringLiteral("vUsuario"), QStringLiteral("D'Ávila"));
    d.DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
    return d;
}

// Takes the list by value so sorting leaves the caller's samples in order. With an even count it
// picks the upper middle value: [1, 2, 3, 4] gives index 2, that is 3. amostras is at least 1, so
// the list is never empty here.
double mediana(QList<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.at(valores.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only when the caller chose none, so the benchmark runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before any layout, so locale-dependent number and date formatting in the report uses
    // Brazilian Portuguese.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int linhas = 2000;
    int amostras = 5;
    const QStringList args = app.arguments();
    // Stops one short of the end so every flag has a value to read; a trailing flag without a
    // value is ignored. --linhas is not clamped, while --amostras is raised to 1 when it is zero,
    // negative or not a number.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--linhas"))
            linhas = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--amostras"))
            amostras = qMax(1, args.at(i + 1).toInt());
    }
    const TDadosRelatorio dados{{QStringLiteral("CdsRelBase"), saidas(linhas)}};
    const TDescricaoRelatorio modelo = descricao();
    // The directory and the PDF in it are removed when dir goes out of scope at the end of main,
    // after the file size has been read.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));

    QList<double> paginar, gravar, dobrar;
    int paginas = 0;
    // Each sample builds a new layout, so every pagination is timed from scratch and every fold
    // starts from the same unfolded state. Only the last sample's page count is kept.
    for (int a = 0; a < amostras; ++a) {
        QElapsedTimer relogio;
        relogio.start();
        // Both the construction and the first Paginas() call fall inside the pagination time.
        TLayoutRelatorio relatorio(modelo, dados);
        paginas = int(relatorio.Paginas().size());
        paginar.append(relogio.nsecsElapsed() / 1e6);
        relogio.restart();
        TPintorRelatorio::GravarPdf(relatorio, pdf);
        gravar.append(relogio.nsecsElapsed() / 1e6);
        relogio.restart();
        // Toggles group 0 and asks for the pages again; this is the relayout a click in the
        // preview costs.
        relatorio.AlternarGrupo(0);
        relatorio.Paginas();
        dobrar.append(relogio.nsecsElapsed() / 1e6);
    }
    // Only pagination and writing count toward the limit, and folding does not. For example, 900
    // ms + 600 ms = 1500 ms is printed as 75% and ends with 0.
    const double total = mediana(paginar) + mediana(gravar);
    const double limite = 2000;
    // The file size is shown in whole KiB because of the integer division.
    saida << "Relatório de " << linhas << " linhas, " << paginas << " páginas, PDF de " << QFileInfo(pdf).size() / 1024
          << " KiB (mediana de " << amostras << " amostras)\n"
          << "  paginar:            " << QString::number(mediana(paginar), 'f', 1) << " ms\n"
          << "  gravar o PDF:       " << QString::number(mediana(gravar), 'f', 1) << " ms\n"
          << "  paginar + PDF:      " << QString::number(total, 'f', 1) << " ms ("
          << QString::number(100 * total / limite, 'f', 0) << "% do limite de 2 s)\n"
          << "  dobrar um grupo:    " << QString::number(mediana(dobrar), 'f', 1) << " ms\n";
    saida.flush();
    return total < limite ? 0 : 1;
}
