#include "dadosrotas.h"
#include "log/errovexo.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/fonterelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace apoio;

Q_DECLARE_METATYPE(QList<QList<int>>)

namespace {

// What a page shows of the report: the groups whose header it holds, the orders of its detail
// lines (the texts of the "Saída" column, the first 25 mm from the left margin), and all its
// texts.
struct Conteudo
{
    QList<int> grupos;
    QList<int> saidas;
    QStringList textos;
};

Conteudo conteudo(const TPaginaRelatorio &pagina)
{
    static const QRegularExpression saida(QStringLiteral("^[123]\\d{3}$"));
    Conteudo c;
    for (const TItemPagina &item : pagina.itens) {
        if (item.tipo != TItemPagina::Tipo::Texto)
            continue;
        c.textos.append(item.texto);
        if (item.grupo >= 0 && !c.grupos.contains(item.grupo))
            c.grupos.append(item.grupo);
        else if (item.grupo < 0 && item.retangulo.right() <= 10 + 25 && saida.match(item.texto).hasMatch())
            c.saidas.append(item.texto.toInt());
    }
    return c;
}

QList<int> saidasDaRota(int rota, int porRota)
{
    QList<int> saidas;
    for (int n = 1; n <= porRota; ++n)
        saidas.append(rota * 1000 + n);
    return saidas;
}

const TItemPagina *itemComTexto(const TPaginaRelatorio &pagina, const QString &texto)
{
    for (const TItemPagina &item : pagina.itens) {
        if (item.tipo == TItemPagina::Tipo::Texto && item.texto == texto)
            return &item;
    }
    return nullptr;
}

} // namespace

// The layout model: pages of positioned items from a description and its rows, laid out again
// when a group is folded or unfolded.
class TstLayoutRelatorio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three routes of 40 orders. A page holds 52 lines of 8 points under the column header, so
    // all open the routes take three pages: routes 1 and 2 begin on the first, route 3 on the
    // second. Folded, the three route lines share one page and no order is printed.
    void gruposDobradosEAbertos_data()
    {
        QTest::addColumn<QString>("drillDown");
        QTest::addColumn<QList<int>>("abrir");
        QTest::addColumn<QList<QList<int>>>("gruposPorPagina");
        QTest::addColumn<QList<int>>("rotasImpressas");
        QTest::newRow("vDrillDown 0: todos dobrados") << "0" << QList<int>{} << QList<QList<int>>{{0, 1, 2}} << QList<int>{};
        QTest::newRow("vDrillDown 1: todos abertos") << "1" << QList<int>{} << QList<QList<int>>{{0, 1}, {2}, {}}
                                                     << QList<int>{1, 2, 3};
        QTest::newRow("vazio: dobrados") << "" << QList<int>{} << QList<QList<int>>{{0, 1, 2}} << QList<int>{};
        QTest::newRow("dobrados, a rota 2 aberta") << "0" << QList<int>{1} << QList<QList<int>>{{0, 1, 2}} << QList<int>{2};
        QTest::newRow("abertos, a rota 1 dobrada") << "1" << QList<int>{0} << QList<QList<int>>{{0, 1, 2}, {}}
                                                   << QList<int>{2, 3};
    }

    void gruposDobradosEAbertos()
    {
        QFETCH(QString, drillDown);
        QFETCH(QList<int>, abrir);
        QFETCH(QList<QList<int>>, gruposPorPagina);
        QFETCH(QList<int>, rotasImpressas);
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), drillDown);
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(40)}});
        QCOMPARE(relatorio.QuantidadeGrupos(), 3);
        for (const int grupo : abrir)
            relatorio.AlternarGrupo(grupo);

        const QList<TPaginaRelatorio> &paginas = relatorio.Paginas();
        QList<QList<int>> grupos;
        QList<int> saidas;
        for (int p = 0; p < paginas.size(); ++p) {
            const Conteudo c = conteudo(paginas.at(p));
            grupos.append(c.grupos);
            saidas.append(c.saidas);
            // The common frame and the column header on every page.
            QVERIFY(c.textos.contains(QStringLiteral("Pág: %1").arg(p + 1)));
            QVERIFY(c.textos.contains(QStringLiteral("Saídas por Rota")));
            QVERIFY(c.textos.contains(QStringLiteral("Peso (kg)")));
        }
        QCOMPARE(grupos, gruposPorPagina);
        // The orders of the open routes, each once, in order; none of a folded route.
        QList<int> esperadas;
        for (const int rota : rotasImpressas)
            esperadas.append(saidasDaRota(rota, 40));
        QCOMPARE(saidas, esperadas);
        // The sign before a route says what a click does.
        for (int grupo = 0; grupo < 3; ++grupo) {
            const QString sinal = relatorio.Dobrado(grupo) ? QStringLiteral("+") : QStringLiteral("\u2212");
            QVERIFY(std::any_of(paginas.cbegin(), paginas.cend(), [&](const TPaginaRelatorio &pagina) {
                return std::any_of(pagina.itens.cbegin(), pagina.itens.cend(),
                                   [&](const TItemPagina &item) { return item.grupo == grupo && item.texto == sinal; });
            }));
        }
    }

    // Routes that start a page of their own, and routes numbered from 1 each (a sheet per
    // route): 40 orders fit one page, 60 take two.
    void gruposEmPaginaPropria_data()
    {
        QTest::addColumn<int>("porRota");
        QTest::addColumn<bool>("reiniciar");
        QTest::addColumn<QList<QList<int>>>("gruposPorPagina");
        QTest::addColumn<QList<int>>("numeros");
        QTest::newRow("nova página") << 40 << false << QList<QList<int>>{{0}, {1}, {2}} << QList<int>{1, 2, 3};
        QTest::newRow("nova página, duas por rota")
            << 60 << false << QList<QList<int>>{{0}, {}, {1}, {}, {2}, {}} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("numeração reiniciada")
            << 60 << true << QList<QList<int>>{{0}, {}, {1}, {}, {2}, {}} << QList<int>{1, 2, 1, 2, 1, 2};
    }

    void gruposEmPaginaPropria()
    {
        QFETCH(int, porRota);
        QFETCH(bool, reiniciar);
        QFETCH(QList<QList<int>>, gruposPorPagina);
        QFETCH(QList<int>, numeros);
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
        TGrupoRelatorio &rota = descricao.secoes[0].grupos[0];
        rota.novaPagina = !reiniciar;
        rota.reiniciarPaginas = reiniciar;
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(porRota)}});

        QList<QList<int>> grupos;
        QList<int> lidos;
        QList<int> saidas;
        for (const TPaginaRelatorio &pagina : relatorio.Paginas()) {
            const Conteudo c = conteudo(pagina);
            grupos.append(c.grupos);
            saidas.append(c.saidas);
            lidos.append(pagina.numero);
            // The number printed in the footer is the page's.
            QVERIFY(c.textos.contains(QStringLiteral("Pág: %1").arg(pagina.numero)));
            // Each page holds orders of one route only.
            for (const int s : c.saidas)
                QCOMPARE(s / 1000, c.saidas.first() / 1000);
        }
        QCOMPARE(grupos, gruposPorPagina);
        QCOMPARE(lidos, numeros);
        QCOMPARE(saidas, saidasDaRota(1, porRota) + saidasDaRota(2, porRota) + saidasDaRota(3, porRota));
    }

    // A route's footer sums its orders (1 + 2 + ... + 40 volumes, each weight a quarter over),
    // and the rule paints the weights above the truck's capacity red and bold, decided by the
    // row's values: only on route 2, whose truck holds 10 kg.
    void somasERegraDeCor()
    {
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(40)}});
        QStringList textos;
        QMap<QString, const TItemPagina *> pesos;
        for (const TPaginaRelatorio &pagina : relatorio.Paginas()) {
            for (const TItemPagina &item : pagina.itens) {
                textos.append(item.texto);
                if (item.texto.endsWith(QStringLiteral(",25")))
                    pesos.insert(item.texto, &item);
            }
        }
        QVERIFY(textos.contains(QStringLiteral("Total da rota Sul")));
        QCOMPARE(textos.count(QStringLiteral("820")), 3);
        QCOMPARE(textos.count(QStringLiteral("830,00")), 3);
        QVERIFY(textos.contains(QStringLiteral("Total geral")));
        QVERIFY(textos.contains(QStringLiteral("2460")));
        QVERIFY(textos.contains(QStringLiteral("2.490,00")));

        // Route 1 and 3 weights stay black; route 2 above 10 kg is red.
        const QList<TPaginaRelatorio> &paginas = relatorio.Paginas();
        auto estiloDoPeso = [&](int saida) -> TEstiloTexto {
            for (const TPaginaRelatorio &pagina : paginas) {
                for (int i = 0; i + 3 < pagina.itens.size(); ++i) {
                    if (pagina.itens.at(i).texto == QString::number(saida))
                        return pagina.itens.at(i + 3).estilo;
                }
            }
            return {};
        };
        QCOMPARE(estiloDoPeso(1011).cor, QColor(Qt::black));
        QCOMPARE(estiloDoPeso(2009).cor, QColor(Qt::black));
        QCOMPARE(estiloDoPeso(2010).cor, QColor(Qt::red));
        QVERIFY(estiloDoPeso(2010).negrito);
        QCOMPARE(estiloDoPeso(3040).cor, QColor(Qt::black));
    }

    // Lines above the column captions come back with them on every page, above them; a footer
    // may give all its sums one format of its own (the routes' volumes with two decimals here,
    // while the grand total keeps the columns' formats).
    void linhasAcimaDasColunasESomasFormatadas()
    {
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
        TSecaoRelatorio &secao = descricao.secoes.first();
        secao.acimaColunas = {TLinhaRelatorio{{texto("", 130), texto("Medidas", 60, true)}}};
        secao.grupos.first().rodape.formato = QStringLiteral("#,##0.00");
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(40)}});
        QStringList textos;
        for (const TPaginaRelatorio &pagina : relatorio.Paginas()) {
            const TItemPagina *acima = itemComTexto(pagina, QStringLiteral("Medidas"));
            const TItemPagina *titulo = itemComTexto(pagina, QStringLiteral("Peso (kg)"));
            QVERIFY2(acima && titulo, qPrintable(QString::number(pagina.numero)));
            QVERIFY(acima->retangulo.bottom() <= titulo->retangulo.top() + 0.01);
            for (const TItemPagina &item : pagina.itens)
                textos.append(item.texto);
        }
        QVERIFY(relatorio.Paginas().size() >= 3);
        QCOMPARE(textos.count(QStringLiteral("820,00")), 3);
        QCOMPARE(textos.count(QStringLiteral("820")), 0);
        QVERIFY(textos.contains(QStringLiteral("2460")));
    }

    // A text longer than its field is never cut: a little too long, it is written smaller on
    // its line; much too long, it takes more lines at its size and its line of the report grows
    // to hold them. Each piece stays inside its field.
    void textoQueNaoCabe_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linhas"); // 0: more than one
        QTest::addColumn<bool>("menor");
        QTest::addColumn<QString>("separador");
        // The customer's field is 105 mm, 103 mm of text, at 8 points.
        QString poucoMaior = QStringLiteral("SUPERMERCADO IRMAOS FERREIRA");
        while (LarguraTexto(poucoMaior, false, 8) < 103 * 1.05)
            poucoMaior += QStringLiteral(" LTDA");
        QVERIFY(LarguraTexto(poucoMaior, false, 8) < 103 * 1.2);
        QTest::newRow("cabe") << "Cliente 1-1" << 1 << false << " ";
        QTest::newRow("um pouco maior: menor") << poucoMaior << 1 << true << " ";
        QTest::newRow("muito maior: mais linhas") << QStringLiteral("Supermercado ").repeated(20).trimmed() << 0 << false << " ";
        QTest::newRow("uma palavra só") << QStringLiteral("X").repeated(150) << 0 << false << "";
    }

    void textoQueNaoCabe()
    {
        QFETCH(QString, texto);
        QFETCH(int, linhas);
        QFETCH(bool, menor);
        QFETCH(QString, separador);
        RowSet dados = SaidasPorRota(3);
        dados.DefinirValor(0, QStringLiteral("nmCliente"), texto);
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), QStringLiteral("1"));
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), dados}});
        const TPaginaRelatorio &pagina = relatorio.Paginas().first();
        const TItemPagina *saida = itemComTexto(pagina, QStringLiteral("1001"));
        const TItemPagina *seguinte = itemComTexto(pagina, QStringLiteral("1002"));
        QVERIFY(saida && seguinte);
        // The customer's pieces: the texts in its field between the order's line and the next.
        QStringList pedacos;
        double fim = 0;
        for (const TItemPagina &item : pagina.itens) {
            if (item.tipo != TItemPagina::Tipo::Texto)
                continue;
            QVERIFY2(!item.texto.contains(QStringLiteral("…")), qPrintable(item.texto));
            const double largura = LarguraTexto(item.texto, item.estilo.negrito, item.estilo.tamanho);
            QVERIFY2(largura <= item.retangulo.width() + 1e-6, qPrintable(item.texto));
            if (item.retangulo.left() >= 10 + 25 && item.retangulo.right() <= 10 + 25 + 105 + 1e-6
                && item.retangulo.top() >= saida->retangulo.top() - 1e-6 && item.retangulo.top() < seguinte->retangulo.top()) {
                pedacos << item.texto;
                QCOMPARE(item.estilo.tamanho < 8, menor);
                QVERIFY(item.estilo.tamanho >= 8 * 0.8);
                fim = item.retangulo.bottom();
            }
        }
        QCOMPARE(pedacos.join(separador), texto);
        if (linhas > 0)
            QCOMPARE(pedacos.size(), linhas);
        else
            QVERIFY(pedacos.size() > 1);
        // The next order's line comes after the last piece: the line grew, nothing overlaps.
        QVERIFY(seguinte->retangulo.top() >= fim - 1e-6);
    }

    // The common footer is one line high: a long user name there is written smaller, whole.
    void rodapeComNomeLongo()
    {
        const QString usuario = QStringLiteral("7 - ") + QStringLiteral("MARIA APARECIDA DE SOUZA NASCIMENTO ").repeated(4).trimmed();
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vUsuario"), usuario);
        TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(1)}});
        const TItemPagina *rodape = itemComTexto(relatorio.Paginas().first(), QStringLiteral("Usuário: ") + usuario);
        QVERIFY(rodape);
        QVERIFY(rodape->estilo.tamanho < 7);
        QVERIFY(LarguraTexto(rodape->texto, rodape->estilo.negrito, rodape->estilo.tamanho) <= rodape->retangulo.width() + 1e-6);
    }

    // Several data sets: header lines from a one-row set, then each section with its own rows;
    // a data set or a column the description names and the data lack is refused by name.
    void variosConjuntosDeDados()
    {
        TDescricaoRelatorio d;
        d.nome = QStringLiteral("Carga");
        d.titulo = QStringLiteral("Manifesto de Carga");
        d.dadosCabecalho = QStringLiteral("Carga");
        d.cabecalho = {TLinhaRelatorio{{texto("Placa:", 15, true), campo("Placa", "", 30)}}};
        TSecaoRelatorio clientes;
        clientes.dados = QStringLiteral("Clientes");
        clientes.colunas = {campo("nmCliente", "Cliente", 100)};
        TSecaoRelatorio saidas;
        saidas.dados = QStringLiteral("Saidas");
        saidas.ordem = QStringLiteral("cdSaida");
        saidas.colunas = {campo("cdSaida", "Saída", 30, Qt::AlignRight)};
        d.secoes = {clientes, saidas};

        RowSet carga;
        carga.AdicionarColuna(coluna("Placa", QMetaType::QString));
        carga.AdicionarLinha({QStringLiteral("ABC1D23")});
        RowSet cli;
        cli.AdicionarColuna(coluna("nmCliente", QMetaType::QString));
        cli.AdicionarLinha({QStringLiteral("Última parada")});
        cli.AdicionarLinha({QStringLiteral("Primeira parada")});
        RowSet sai;
        sai.AdicionarColuna(coluna("cdSaida", QMetaType::Int));
        for (const int codigo : {30, 10, 20})
            sai.AdicionarLinha({codigo});

        TLayoutRelatorio relatorio(d, TDadosRelatorio{{QStringLiteral("carga"), carga}, {QStringLiteral("CLIENTES"), cli},
                                                      {QStringLiteral("Saidas"), sai}});
        QStringList textos = conteudo(relatorio.Paginas().first()).textos;
        textos = textos.mid(textos.indexOf(QStringLiteral("Placa:")));
        QCOMPARE(textos.mid(0, 11), (QStringList{"Placa:", "ABC1D23", "Cliente", "Última parada", "Primeira parada", "Saída",
                                                 "10", "20", "30", "Data: " + relatorio.Momento().toString("dd/MM/yyyy HH:mm:ss"),
                                                 "Pág: 1"}));

        const auto mensagem = [&](const TDadosRelatorio &dados) {
            try {
                TLayoutRelatorio(d, dados);
            } catch (const ErroVexo &erro) {
                return erro.Mensagem();
            }
            return QString();
        };
        QCOMPARE(mensagem(TDadosRelatorio{{QStringLiteral("Carga"), carga}, {QStringLiteral("Clientes"), cli}}),
                 QStringLiteral("[TLayoutRelatorio] O relatório Carga lê o conjunto de dados Saidas, que não foi informado."));
        QCOMPARE(mensagem(TDadosRelatorio{{QStringLiteral("Carga"), cli}, {QStringLiteral("Clientes"), cli},
                                          {QStringLiteral("Saidas"), sai}}),
                 QStringLiteral("[TLayoutRelatorio] O relatório Carga lê a coluna Placa, que o conjunto de dados Carga não tem."));
    }
};

// The engine alone: a bare application with the program's locale, no window of the house.
int main(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TstLayoutRelatorio teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_layoutrelatorio.moc"
