/*
 * Exercises TProxyRowSet over a RowSetModel: filters built as typed conditions or parsed from
 * filter text, header-click sorting, tick columns, sums and in-place row replacement. Each test
 * fills a model from linhasteste::Saidas() and wraps it in a proxy. QAbstractItemModelTester
 * watches both the model and the proxy in fatal mode, so any wrong signal sequence during a
 * filter, sort or reload fails at once. Expected lists hold cdSaida values, in proxy order unless
 * they are sorted first.
 */
#include "linhasteste.h"
#include "log/errovexo.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using Operador = CondicaoFiltro::Operador;
// Lets a CondicaoFiltro travel through QVariant, which QTest::addColumn and QFETCH need for the
// filtro column.
Q_DECLARE_METATYPE(CondicaoFiltro)

// Every model and proxy here runs under QAbstractItemModelTester (a broken contract of Qt's models
// stops the test at once) while it loads, sorts, filters and reloads.
class TstProxyRowSet : public QObject
{
    Q_OBJECT

    static RowSet saidas() { return linhasteste::Saidas(); }

    // Reads cdSaida row by row through the proxy, so the list reflects both the proxy's order and
    // its filter, not the model's row order.
    static QList<int> mostradas(const TProxyRowSet &proxy)
    {
        QList<int> codigos;
        for (int i = 0; i < proxy.rowCount(); ++i)
            codigos.append(int(proxy.Valor(i, QStringLiteral("cdSaida")).toLongLong()));
        return codigos;
    }

private Q_SLOTS:
    // Sets the default locale once, before any test runs, so every model and proxy here works
    // under pt-BR.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The expected lists are in proxy order, because filtro sorts by nmCliente first; the empty
    // filter therefore yields {1, 2, 4, 3} here, where filtroTexto, which sorts its result,
    // expects {1, 2, 3, 4}.
    void filtro_data()
    {
        QTest::addColumn<CondicaoFiltro>("filtro");
        QTest::addColumn<QList<int>>("saidas");
        QTest::newRow("vazio") << CondicaoFiltro() << QList<int>{1, 2, 4, 3};
        QTest::newRow("pendentes: uma coluna contra outra")
            << CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Maior, QStringLiteral("qtExpedicao"))
            << QList<int>{2, 3};
        QTest::newRow("em expedição e rota")
            << CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Igual, QStringLiteral("qtExpedicao"))
                   .E(CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 20))
            << QList<int>{4};
        QTest::newRow("marcados e lista")
            << CondicaoFiltro::Valor(QStringLiteral("Ativo"), Operador::Igual, 1)
                   .E(CondicaoFiltro::Em(QStringLiteral("cdSaida"), {1, 2, 3}))
            << QList<int>{1, 3};
        // Of the four rows, rows 1 and 3 hold Ativo = 1 and row 4 holds NULL; only row 2 passes,
        // so a NULL fails a "different" test just as it fails "equal".
        QTest::newRow("nulo não passa nem em diferente")
            << CondicaoFiltro::Valor(QStringLiteral("Ativo"), Operador::Diferente, 1) << QList<int>{2};
        QTest::newRow("negação ou texto")
            << CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 10)
                   .Nao()
                   .Ou(CondicaoFiltro::Valor(QStringLiteral("nmCliente"), Operador::Igual, QStringLiteral("ANA")))
            << QList<int>{1, 4, 3};
        QTest::newRow("maior ou igual e menor ou igual")
            << CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::MaiorIgual, 20)
                   .E(CondicaoFiltro::Valor(QStringLiteral("qtExpedicao"), Operador::MenorIgual, 0))
            << QList<int>{3};
    }

    // Checks four things for each condition: the rows and order shown, that the condition's text
    // parses back into a filter keeping the same rows, that Soma sums only visible rows, and that
    // a reload keeps both order and filter.
    void filtro()
    {
        QFETCH(CondicaoFiltro, filtro);
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirOrdem({QStringLiteral("nmCliente")});
        proxy.DefinirFiltro(filtro);
        QTEST(mostradas(proxy), "saidas");
        // The condition's text, read as a filter text, keeps the same rows.
        QList<int> porTexto;
        // Preparar binds the parsed condition to this row set and returns a predicate taking a row
        // index. The loop walks the model's own rows, so the proxy's list is sorted below to match
        // that order.
        const CondicaoFiltro::Predicado relido = CondicaoFiltro::DeTexto(filtro.Texto()).Preparar(modelo.rowSet());
        for (int linha = 0; linha < modelo.rowCount(); ++linha) {
            if (relido(modelo.rowSet(), linha))
                porTexto.append(int(modelo.rowSet().Inteiro(linha, QStringLiteral("cdSaida"))));
        }
        QList<int> filtradas = mostradas(proxy);
        std::sort(filtradas.begin(), filtradas.end());
        QCOMPARE(porTexto, filtradas);
        // The totals count the rows shown only.
        double volumes = 0;
        // Sums through EditRole; filtroTexto reads the default role, so both roles are covered
        // against Soma.
        for (int i = 0; i < proxy.rowCount(); ++i)
            volumes += proxy.data(proxy.index(i, proxy.ColunaDoModelo(QStringLiteral("qtVolumes"))), Qt::EditRole).toDouble();
        QCOMPARE(proxy.Soma(QStringLiteral("qtVolumes")), volumes);
        // New rows keep the order and the filter.
        modelo.DefinirRowSet(saidas());
        QTEST(mostradas(proxy), "saidas");
    }

    // The filter-text language as one way to build the condition.
    void filtroTexto_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QList<int>>("saidas");
        // Unlike filtro_data, these lists are ascending, because filtroTexto sorts the proxy's
        // rows before comparing.
        QTest::newRow("vazio") << "" << QList<int>{1, 2, 3, 4};
        QTest::newRow("pendentes") << "(qtVolumes > qtExpedicao)" << QList<int>{2, 3};
        QTest::newRow("em expedição e rota") << "(qtVolumes = qtExpedicao) and (cdRota = 20)" << QList<int>{4};
        QTest::newRow("marcados e status") << "(Ativo = 1) and (cdSaida in (1, 2, 3))" << QList<int>{1, 3};
        QTest::newRow("nulo não passa nem em <>") << "(Ativo <> 1)" << QList<int>{2};
        // Parses to the same rows as the typed "negação ou texto" case: not binds to its own
        // parenthesis, and or joins the two.
        QTest::newRow("ou, not e texto com aspas") << "not (cdRota = 10) or (nmCliente = 'ANA')" << QList<int>{1, 3, 4};
        QTest::newRow("texto com apóstrofo") << "(nmCliente = 'O''HARA')" << QList<int>{3};
        QTest::newRow("palavras em maiúsculas") << "(cdRota >= 20) AND (qtExpedicao <= 0)" << QList<int>{3};
        // A constant may stand on the left of the operator, as long as the other side names a
        // column.
        QTest::newRow("constante à esquerda") << "(1 <= qtExpedicao)" << QList<int>{1, 2, 4};
        // An in list may mix a column with constants: a row passes when qtVolumes equals its own
        // qtExpedicao or 2.
        QTest::newRow("coluna na lista do in") << "(qtVolumes in (qtExpedicao, 2))" << QList<int>{1, 3, 4};
    }

    void filtroTexto()
    {
        QFETCH(QString, filtro);
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirOrdem({QStringLiteral("nmCliente")});
        proxy.DefinirFiltro(CondicaoFiltro::DeTexto(filtro));
        QList<int> filtradas = mostradas(proxy);
        std::sort(filtradas.begin(), filtradas.end());
        QTEST(filtradas, "saidas");
        // The rows shown are the filtered rows, and the totals count only them.
        double volumes = 0;
        for (int i = 0; i < proxy.rowCount(); ++i)
            volumes += proxy.data(proxy.index(i, proxy.ColunaDoModelo(QStringLiteral("qtVolumes")))).toDouble();
        QCOMPARE(proxy.Soma(QStringLiteral("qtVolumes")), volumes);
        // Joined with a typed condition.
        const CondicaoFiltro rota10 = CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 10);
        // An AND with another condition can only drop rows, so every remaining row has cdRota 10
        // and the count cannot exceed the text filter's own.
        proxy.DefinirFiltro(CondicaoFiltro::DeTexto(filtro).E(rota10));
        for (int i = 0; i < proxy.rowCount(); ++i)
            QCOMPARE(proxy.Valor(i, QStringLiteral("cdRota")).toInt(), 10);
        QVERIFY(proxy.rowCount() <= filtradas.size());
    }

    void filtroTextoInvalidoOuColunaAusente()
    {
        // DeTexto rejects text while parsing, with no row set involved: an unclosed comparison,
        // trailing words, and a comparison naming no column all throw ErroVexo.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, CondicaoFiltro::DeTexto(QStringLiteral("(qtVolumes >")));
        QVERIFY_THROWS_EXCEPTION(ErroVexo, CondicaoFiltro::DeTexto(QStringLiteral("(cdRota = 1) lixo")));
        QVERIFY_THROWS_EXCEPTION(ErroVexo, CondicaoFiltro::DeTexto(QStringLiteral("(1 = 1)")));
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirFiltro(CondicaoFiltro::DeTexto(QStringLiteral("(cdRota = 10)")));
        // The proxy keeps its previous filter when the new one names a column the rows lack.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, proxy.DefinirFiltro(CondicaoFiltro::DeTexto(QStringLiteral("(semColuna = 1)"))));
        // Two rows (1 and 2) is what cdRota = 10 shows, so the failed call left the old filter in
        // place.
        QCOMPARE(proxy.rowCount(), 2);
        QCOMPARE(proxy.Filtro().Texto(), QStringLiteral("(cdRota = 10)"));
    }

    // Same guarantee as above for a typed condition, checked on the exact rows kept.
    void colunaAusenteMantemOFiltro()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 10));
        QVERIFY_THROWS_EXCEPTION(ErroVexo, proxy.DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("semColuna"), Operador::Igual, 1)));
        QCOMPARE(mostradas(proxy), (QList<int>{1, 2}));
    }

    // Each OrdenarPor call puts its column at the front of Ordem, so the latest click is the
    // primary key.
    void ordemDosTitulos_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QStringList>("ordem");
        QTest::addColumn<QList<int>>("saidas");
        QTest::newRow("uma coluna") << QStringList{QStringLiteral("qtExpedicao")} << QStringList{QStringLiteral("qtExpedicao")}
                                    << QList<int>{3, 2, 1, 4};
        // The last click decides first; the earlier one breaks the ties.
        QTest::newRow("duas colunas") << QStringList{QStringLiteral("qtExpedicao"), QStringLiteral("cdRota")}
                                      << QStringList{QStringLiteral("cdRota"), QStringLiteral("qtExpedicao")}
                                      << QList<int>{2, 1, 3, 4};
        // A repeated column moves to the front instead of appearing twice: nmCliente, qtVolumes,
        // nmCliente gives {nmCliente, qtVolumes}, whose rows match the plain nmCliente order {1,
        // 2, 4, 3}.
        QTest::newRow("clicada de novo volta à frente")
            << QStringList{QStringLiteral("nmCliente"), QStringLiteral("qtVolumes"), QStringLiteral("nmCliente")}
            << QStringList{QStringLiteral("nmCliente"), QStringLiteral("qtVolumes")} << QList<int>{1, 2, 4, 3};
        // NULL first; equal rows keep the order of the rows.
        QTest::newRow("nulo primeiro e empates estáveis") << QStringList{QStringLiteral("Ativo")}
                                                          << QStringList{QStringLiteral("Ativo")} << QList<int>{4, 2, 1, 3};
    }

    void ordemDosTitulos()
    {
        QFETCH(QStringList, cliques);
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const QString &campo : std::as_const(cliques))
            proxy.OrdenarPor(campo);
        QTEST(proxy.Ordem(), "ordem");
        QTEST(mostradas(proxy), "saidas");
    }

    // The tick column is declared in lowercase, yet the checks below find Ativo checkable, so the
    // name matches whatever its case.
    void marcacaoPorSetData()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirColunasMarcacao({QStringLiteral("ativo")});
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("Ativo"), Operador::Igual, 1));
        QCOMPARE(mostradas(proxy), (QList<int>{1, 3}));
        const int ativo = proxy.ColunaDoModelo(QStringLiteral("Ativo"));
        // Only the tick column is checkable; it shows its value through CheckStateRole and leaves
        // DisplayRole empty.
        QVERIFY(proxy.flags(proxy.index(0, ativo)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(proxy.flags(proxy.index(0, 0)) & Qt::ItemIsUserCheckable));
        QCOMPARE(proxy.data(proxy.index(0, ativo), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(proxy.data(proxy.index(0, ativo), Qt::DisplayRole).toString().isEmpty());

        // Unticking through the proxy writes 0 in the row set; the model reports its own change,
        // and the row leaves the filtered rows at once.
        QSignalSpy mudancas(&modelo, &QAbstractItemModel::dataChanged);
        // The change is made through the proxy, yet the spy on the source model must see exactly
        // one dataChanged.
        QVERIFY(proxy.setData(proxy.index(0, ativo), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(mudancas.size(), 1);
        QCOMPARE(modelo.rowSet().Inteiro(0, QStringLiteral("Ativo")), 0);
        // Row 1 now holds Ativo 0, so the Ativo = 1 filter drops it without a reset.
        QCOMPARE(mostradas(proxy), (QList<int>{3}));

        // A row without a tick value (NULL) cannot be ticked.
        proxy.DefinirFiltro(CondicaoFiltro());
        // The filter is cleared first so that row 4, the one with NULL Ativo, is visible and
        // Localizar can find its proxy row.
        const int semMarca = proxy.Localizar(QStringLiteral("cdSaida"), 4);
        QVERIFY(!proxy.data(proxy.index(semMarca, ativo), Qt::CheckStateRole).isValid());
        // A NULL tick has no check state, setData refuses to set one, and the row set keeps the
        // NULL.
        QVERIFY(!proxy.setData(proxy.index(semMarca, ativo), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(modelo.rowSet().Valor(3, QStringLiteral("Ativo")).isNull());

        // Ticking several rows is one change.
        mudancas.clear();
        // One Marcar call over four rows yields a single dataChanged. The sum of 3.0 rather than
        // 4.0 shows one of the four rows is still not ticked.
        modelo.Marcar(QStringLiteral("Ativo"), {0, 1, 2, 3}, true);
        QCOMPARE(mudancas.size(), 1);
        QCOMPARE(proxy.Soma(QStringLiteral("Ativo")), 3.0);
    }

    // SubstituirLinhas replaces the rows whose key column holds the given value with the rows
    // passed. An empty set removes that key's rows, and an absent key adds new ones. The proxy
    // must re-sort, re-filter and update its kept sums with no model reset.
    void substituirUmaLinhaSemRecarregar()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet proxy(&modelo);
        QAbstractItemModelTester vigiaProxy(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.DefinirOrdem({QStringLiteral("qtExpedicao")});
        proxy.DefinirFiltro(CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Maior, QStringLiteral("qtExpedicao")));
        QCOMPARE(mostradas(proxy), (QList<int>{3, 2}));
        QSignalSpy recargas(&modelo, &QAbstractItemModel::modelReset);
        // The sums kept between changes follow each one (pending orders only).
        const QStringList colunas{QStringLiteral("qtVolumes"), QStringLiteral("qtExpedicao")};
        // Pending rows are 2 and 3: qtVolumes 3 + 2 = 5, qtExpedicao 1 + 0 = 1.
        QCOMPARE(proxy.Somas(colunas), (QList<double>{5, 1}));

        // Order 3 gets two volumes in expedition: it moves after order 2.
        RowSet nova = saidas();
        // Row fields go in the order cdSaida, qtVolumes, qtExpedicao, cdRota, Ativo, nmCliente, as
        // the sums below confirm.
        nova.Linhas() = {{3, 4, 2, 20, 1, QStringLiteral("O'HARA")}};
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 3, nova);
        QCOMPARE(mostradas(proxy), (QList<int>{2, 3}));
        // Order 3 now has 4 volumes and 2 in expedition: totals 3 + 4 = 7 and 1 + 2 = 3.
        QCOMPARE(proxy.Somas(colunas), (QList<double>{7, 3}));
        // Order 2 is all in expedition: it leaves the pending ones.
        nova.Linhas() = {{2, 3, 3, 10, 0, QStringLiteral("BRUNO")}};
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 2, nova);
        QCOMPARE(mostradas(proxy), (QList<int>{3}));
        // Order 2 now has 3 volumes, all 3 in expedition, so it fails the filter; only order 3
        // remains, giving 4 and 2.
        QCOMPARE(proxy.Somas(colunas), (QList<double>{4, 2}));
        // An order no longer listed goes, a new one comes.
        nova.Linhas().clear();
        // Removing order 3 and adding order 9 (4 volumes, none in expedition) leaves the model at
        // four rows: 1, 2, 4 and 9.
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 3, nova);
        nova.Linhas() = {{9, 4, 0, 30, 0, QStringLiteral("EVA")}};
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 9, nova);
        QCOMPARE(mostradas(proxy), (QList<int>{9}));
        QCOMPARE(proxy.Somas(colunas), (QList<double>{4, 0}));
        QCOMPARE(modelo.rowCount(), 4);
        proxy.DefinirFiltro(CondicaoFiltro());
        // With no filter the sums cover all four remaining rows.
        QCOMPARE(proxy.Somas(colunas), (QList<double>{15, 11}));
        // None of these replacements reset the model.
        QCOMPARE(recargas.size(), 0);
    }
};

QTEST_MAIN(TstProxyRowSet)
#include "tst_proxyrowset.moc"
