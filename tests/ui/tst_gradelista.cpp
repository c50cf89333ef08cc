#include "data/rowsetmodel.h"
#include "testebancos.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using Operador = CondicaoFiltro::Operador;

class TstGradeLista : public QObject
{
    Q_OBJECT

    // Orders as the list windows hold them, with a tick column.
    static RowSet saidas()
    {
        RowSet rs;
        for (const char *nome : {"Ativo", "cdSaida", "qtVolumes", "qtExpedicao", "cdRota"})
            rs.AdicionarColuna({QString::fromLatin1(nome), QMetaType(QMetaType::LongLong)});
        rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString)});
        rs.AdicionarLinha({0, 1, 3, 3, 10, QStringLiteral("ANA")});
        rs.AdicionarLinha({0, 2, 3, 1, 10, QStringLiteral("BRUNO")});
        rs.AdicionarLinha({0, 3, 2, 0, 20, QStringLiteral("CARLA")});
        rs.AdicionarLinha({0, 4, 5, 5, 20, QStringLiteral("DIEGO")});
        return rs;
    }

    std::unique_ptr<TGradeLista> vlGrade;
    QLabel *vlTotal = nullptr;

    TGradeLista &grade() { return *vlGrade; }
    QTableView *visao() { return vlGrade->Visao(); }

    void clicarTitulo(const QString &coluna)
    {
        QHeaderView *titulos = visao()->horizontalHeader();
        const int secao = grade().Proxy()->ColunaDoModelo(coluna);
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(secao) + 5, 5));
    }

    void clicarCelula(int linha, const QString &coluna)
    {
        const QRect celula = visao()->visualRect(grade().Proxy()->index(linha, grade().Proxy()->ColunaDoModelo(coluna)));
        QTest::mouseClick(visao()->viewport(), Qt::LeftButton, {}, celula.center());
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void init()
    {
        vlGrade = std::make_unique<TGradeLista>();
        vlGrade->DefinirChave(QStringLiteral("cdSaida"));
        vlGrade->DefinirColunasMarcacao({QStringLiteral("Ativo")});
        vlTotal = new QLabel(vlGrade.get());
        vlGrade->AdicionarTotal(vlTotal, [](const TProxyRowSet &linhas) {
            return QStringLiteral("%1 pedidos, %2 volumes, %3 marcados")
                .arg(linhas.rowCount())
                .arg(linhas.Soma(QStringLiteral("qtVolumes")))
                .arg(linhas.Soma(QStringLiteral("Ativo")));
        });
        vlGrade->Carregar(saidas());
        vlGrade->resize(500, 300);
        vlGrade->show();
        QVERIFY(QTest::qWaitForWindowExposed(vlGrade.get()));
    }

    void cleanup() { vlGrade.reset(); }

    void tituloOrdenaEMantemAAtual()
    {
        clicarCelula(1, QStringLiteral("nmCliente"));
        QCOMPARE(grade().ValorAtual(QStringLiteral("cdSaida")).toInt(), 2);
        clicarTitulo(QStringLiteral("qtExpedicao"));
        QCOMPARE(grade().Proxy()->Ordem(), QStringList{QStringLiteral("qtExpedicao")});
        QCOMPARE(grade().Proxy()->Valor(0, QStringLiteral("cdSaida")).toInt(), 3);
        QCOMPARE(grade().ValorAtual(QStringLiteral("cdSaida")).toInt(), 2);
        QCOMPARE(grade().LinhaAtual(), 1);
        // The tick column's title does not sort.
        clicarTitulo(QStringLiteral("Ativo"));
        QCOMPARE(grade().Proxy()->Ordem(), QStringList{QStringLiteral("qtExpedicao")});
        // New rows keep the order and the current row.
        grade().Carregar(saidas());
        QCOMPARE(grade().ValorAtual(QStringLiteral("cdSaida")).toInt(), 2);
        QCOMPARE(grade().LinhaAtual(), 1);
    }

    void filtroMantemAAtualSeAindaMostrada_data()
    {
        QTest::addColumn<int>("atual");
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("continua na lista") << 3 << true;
        QTest::newRow("sai da lista") << 4 << false;
    }

    void filtroMantemAAtualSeAindaMostrada()
    {
        QFETCH(int, atual);
        QVERIFY(grade().Posicionar(atual));
        grade().DefinirFiltro(CondicaoFiltro::Colunas(QStringLiteral("qtVolumes"), Operador::Maior, QStringLiteral("qtExpedicao")));
        QCOMPARE(grade().Proxy()->rowCount(), 2);
        QFETCH(bool, mostrada);
        QCOMPARE(grade().ValorAtual(QStringLiteral("cdSaida")).toInt() == atual, mostrada);
        QCOMPARE(vlTotal->text(), QStringLiteral("2 pedidos, 5 volumes, 0 marcados"));
    }

    void marcarComMouseETeclado()
    {
        clicarCelula(2, QStringLiteral("Ativo"));
        QCOMPARE(grade().Modelo()->rowSet().Inteiro(2, QStringLiteral("Ativo")), 1);
        QCOMPARE(vlTotal->text(), QStringLiteral("4 pedidos, 13 volumes, 1 marcados"));
        // A click on another column of the row only makes it current.
        clicarCelula(0, QStringLiteral("nmCliente"));
        QCOMPARE(grade().Modelo()->rowSet().Inteiro(0, QStringLiteral("Ativo")), 0);
        // The space bar ticks the current row, whatever its column, and unticks it again.
        QTest::keyClick(visao(), Qt::Key_Space);
        QCOMPARE(grade().Modelo()->rowSet().Inteiro(0, QStringLiteral("Ativo")), 1);
        QCOMPARE(vlTotal->text(), QStringLiteral("4 pedidos, 13 volumes, 2 marcados"));
        QTest::keyClick(visao(), Qt::Key_Space);
        QCOMPARE(grade().Modelo()->rowSet().Inteiro(0, QStringLiteral("Ativo")), 0);
        grade().MarcarTodas(QStringLiteral("Ativo"), true);
        QCOMPARE(vlTotal->text(), QStringLiteral("4 pedidos, 13 volumes, 4 marcados"));
    }

    // New rows that lack a column of the filter: the grid shows every new row, says it has no
    // filter, and raises an error that names the column.
    void filtroSemColunaNasNovasLinhas()
    {
        grade().DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 10));
        QCOMPARE(grade().Proxy()->rowCount(), 2);
        RowSet semRota;
        for (const char *nome : {"Ativo", "cdSaida", "qtVolumes", "nmCliente"})
            semRota.AdicionarColuna({QString::fromLatin1(nome), QMetaType(QMetaType::LongLong)});
        for (int saida : {7, 8, 9})
            semRota.AdicionarLinha({0, saida, 1, QStringLiteral("CLIENTE %1").arg(saida)});

        const QString erro = MensagemDe([&] { grade().Carregar(semRota); });

        QVERIFY2(erro.contains(QStringLiteral("'cdRota'")) && erro.contains(QStringLiteral("sem esse filtro")), qPrintable(erro));
        QVERIFY(grade().Proxy()->Filtro().Vazia());
        QCOMPARE(grade().Proxy()->rowCount(), 3);
        for (int i = 0; i < grade().Proxy()->rowCount(); ++i)
            QCOMPARE(grade().Proxy()->Valor(i, QStringLiteral("cdSaida")).toInt(), 7 + i);
        QCOMPARE(vlTotal->text(), QStringLiteral("3 pedidos, 3 volumes, 0 marcados"));
        // The next new rows are not told again.
        grade().Carregar(semRota);
    }

    void linhaSubstituidaMudaDeLugar()
    {
        clicarTitulo(QStringLiteral("qtExpedicao"));
        QVERIFY(grade().Posicionar(3));
        QCOMPARE(grade().LinhaAtual(), 0);
        RowSet nova = saidas();
        nova.Linhas() = {{0, 3, 2, 2, 20, QStringLiteral("CARLA")}};
        grade().SubstituirLinhas(QStringLiteral("cdSaida"), 3, nova);
        QCOMPARE(grade().ValorAtual(QStringLiteral("cdSaida")).toInt(), 3);
        QCOMPARE(grade().LinhaAtual(), 1);
        QCOMPARE(vlTotal->text(), QStringLiteral("4 pedidos, 13 volumes, 0 marcados"));
    }

    // The elastic column takes the room the other columns leave, follows the grid's width and
    // the other columns' widths, and never gets narrower than its texts: a grid too narrow for
    // them scrolls rather than cutting a name.
    void colunaElastica_data()
    {
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("novaLargura");
        QTest::addColumn<int>("alargarRota");
        QTest::newRow("sobra espaço") << 700 << "ANA" << 700 << 0;
        QTest::newRow("a grade cresce") << 400 << "ANA" << 900 << 0;
        QTest::newRow("a grade diminui") << 900 << "ANA" << 500 << 0;
        QTest::newRow("outra coluna alargada") << 700 << "ANA" << 700 << 120;
        QTest::newRow("nome maior que a grade") << 300 << "SUPERMERCADO IRMAOS FERREIRA DE TAL E QUAL" << 300 << 0;
        QTest::newRow("nome longo, grade larga") << 400 << "SUPERMERCADO IRMAOS FERREIRA DE TAL E QUAL" << 1100 << 0;
    }

    void colunaElastica()
    {
        QFETCH(int, largura);
        QFETCH(QString, nome);
        QFETCH(int, novaLargura);
        QFETCH(int, alargarRota);
        grade().resize(largura, 300);
        grade().DefinirColunaElastica(QStringLiteral("nmCliente"));
        RowSet linhas = saidas();
        linhas.DefinirValor(1, QStringLiteral("nmCliente"), nome);
        grade().Carregar(linhas);
        grade().resize(novaLargura, 300);
        const int rota = grade().Proxy()->ColunaDoModelo(QStringLiteral("cdRota"));
        if (alargarRota > 0)
            visao()->setColumnWidth(rota, visao()->columnWidth(rota) + alargarRota);
        QTest::qWait(20);

        const int cliente = grade().Proxy()->ColunaDoModelo(QStringLiteral("nmCliente"));
        // What its texts need: the rows' and its title's.
        const int texto = qMax(static_cast<QAbstractItemView *>(visao())->sizeHintForColumn(cliente), visao()->horizontalHeader()->sectionSizeHint(cliente));
        const int elastica = visao()->columnWidth(cliente);
        int todas = 0;
        for (int coluna = 0; coluna < grade().Proxy()->columnCount(); ++coluna)
            todas += visao()->columnWidth(coluna);
        const int livre = visao()->viewport()->width();
        QVERIFY2(elastica >= texto, qPrintable(QStringLiteral("%1 < %2").arg(elastica).arg(texto)));
        if (todas - elastica + texto <= livre) {
            // Room for everything: the grid is filled to its edge, and nothing scrolls.
            QCOMPARE(todas, livre);
            QVERIFY(!visao()->horizontalScrollBar()->isVisible());
        } else {
            // No room: the name whole, the grid scrolls to show it.
            QCOMPARE(elastica, texto);
            QVERIFY(visao()->horizontalScrollBar()->isVisible());
        }
        if (alargarRota > 0)
            QVERIFY(visao()->columnWidth(rota) >= alargarRota);
    }
};

QTEST_MAIN(TstGradeLista)
#include "tst_gradelista.moc"
