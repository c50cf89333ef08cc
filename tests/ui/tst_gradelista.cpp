#include "log/diretorioprograma.h"
#include "servicomensagemgravador.h"
#include "testebancos.h"
#include "ui/delegatecheck.h"
#include "ui/delegatepercentual.h"
#include "ui/gradelista.h"
#include "ui/limiteerros.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

    // The process's resident memory (VmRSS of /proc/self/status), in KiB; -1 where there is none.
    static qint64 memoriaResidente()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for (const QByteArray &linha : status.readAll().split('\n')) {
            if (linha.startsWith("VmRSS:"))
                return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // The bytes the program holds on the heap (glibc's count); -1 where there is no such count.
    static qint64 heapEmUso()
    {
#if defined(__GLIBC__)
        return qint64(mallinfo2().uordblks);
#else
        return -1;
#endif
    }

    // Every line the program logged in this run.
    QString textoDoLog() const
    {
        QString texto;
        const QDir pasta(vlPrograma.filePath(QStringLiteral("Log")));
        for (const QString &nome : pasta.entryList(QDir::Files)) {
            QFile arquivo(pasta.filePath(nome));
            if (arquivo.open(QIODevice::ReadOnly))
                texto += QString::fromLatin1(arquivo.readAll());
        }
        return texto;
    }

    std::unique_ptr<TGradeLista> vlGrade;
    QLabel *vlTotal = nullptr;
    // The grid's model and proxy under Qt's model tester while the grid loads, sorts, filters
    // and reloads: a broken model contract stops the test at once.
    std::unique_ptr<QAbstractItemModelTester> vlVigiaModelo;
    std::unique_ptr<QAbstractItemModelTester> vlVigiaProxy;
    // The boxes of the application's error boundary (a grid outside a standard window).
    ServicoMensagemGravador vlMensagens;
    QTemporaryDir vlPrograma; // where the boundary's log goes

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
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirDiretorioPrograma(vlPrograma.path());
        limiteerros::DefinirMensagensDaAplicacao(&vlMensagens);
    }

    void cleanupTestCase() { limiteerros::DefinirMensagensDaAplicacao(nullptr); }

    void init()
    {
        vlMensagens.mensagens.clear();
        vlGrade = std::make_unique<TGradeLista>();
        const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
        vlVigiaModelo = std::make_unique<QAbstractItemModelTester>(vlGrade->Modelo(), fatal);
        vlVigiaProxy = std::make_unique<QAbstractItemModelTester>(vlGrade->Proxy(), fatal);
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

    void cleanup()
    {
        // No error of a callback left unshown.
        QCOMPARE(vlMensagens.Textos(), QStringList());
        vlVigiaProxy.reset();
        vlVigiaModelo.reset();
        vlGrade.reset();
    }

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

    // How much of a cell a percentage's bar fills.
    void fracaoDaBarra_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<double>("fracao");
        QTest::newRow("nada") << QVariant(0.0) << 0.0;
        QTest::newRow("metade") << QVariant(50.0) << 0.5;
        QTest::newRow("completo") << QVariant(100) << 1.0;
        QTest::newRow("acima de cem") << QVariant(150.5) << 1.0;
        QTest::newRow("negativo") << QVariant(-5) << 0.0;
        QTest::newRow("vazio") << QVariant() << 0.0;
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << 0.0;
    }

    void fracaoDaBarra()
    {
        QFETCH(QVariant, valor);
        QTEST(TDelegatePercentual::Fracao(valor), "fracao");
    }

    // A percentage column is drawn as a bar inside its cell: on the row at 50 % the left half of
    // the cell has the bar's colour and the right half the row's; the delegate stays one across
    // reloads and stays on its column when the columns change.
    void colunaPercentualComBarra()
    {
        TGradeLista grade;
        RowSet linhas;
        linhas.AdicionarColuna({QStringLiteral("cdRota"), QMetaType(QMetaType::LongLong)});
        linhas.AdicionarColuna({QStringLiteral("pcConferido"), QMetaType(QMetaType::Double)});
        linhas.AdicionarLinha({1, 50.0});
        linhas.AdicionarLinha({2, 0.0});
        grade.DefinirColunasPercentual({QStringLiteral("pcConferido")});
        for (int i = 0; i < 20; ++i)
            grade.Carregar(linhas);
        grade.resize(400, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        const int coluna = grade.Proxy()->ColunaDoModelo(QStringLiteral("pcConferido"));
        QVERIFY(qobject_cast<TDelegatePercentual *>(grade.Visao()->itemDelegateForColumn(coluna)));
        QVERIFY(!grade.Visao()->itemDelegateForColumn(grade.Proxy()->ColunaDoModelo(QStringLiteral("cdRota"))));
        QCOMPARE(grade.Visao()->findChildren<TDelegatePercentual *>().size(), 1);
        grade.Visao()->setColumnWidth(coluna, 200);
        grade.Visao()->clearSelection();
        grade.Visao()->setCurrentIndex(QModelIndex());

        const QImage imagem = grade.Visao()->viewport()->grab().toImage();
        const QRect metade = grade.Visao()->visualRect(grade.Proxy()->index(0, coluna));
        const QRect vazia = grade.Visao()->visualRect(grade.Proxy()->index(1, coluna));
        const int y = metade.top() + 4;
        const QColor naBarra = imagem.pixelColor(metade.left() + 10, y);
        const QColor foraDaBarra = imagem.pixelColor(metade.right() - 10, y);
        QVERIFY2(naBarra != foraDaBarra, qPrintable(naBarra.name()));
        QCOMPARE(imagem.pixelColor(vazia.left() + 10, vazia.top() + 4), imagem.pixelColor(vazia.right() - 10, vazia.top() + 4));
        QVERIFY(naBarra.blue() > naBarra.red());
    }

    // A monitor reloads its grid every few seconds all day. 1,000 reloads of a grid with a tick
    // column leave one tick delegate, and the heap and the process's memory where they were.
    void milRecargasSemCrescer()
    {
        auto delegates = [this] { return visao()->findChildren<TDelegateCheck *>().size(); };
        auto recarregar = [this](int vezes) {
            for (int i = 0; i < vezes; ++i) {
                grade().Carregar(saidas());
                QCoreApplication::processEvents();
            }
        };
        // Measured without the model testers, which keep records of their own.
        vlVigiaProxy.reset();
        vlVigiaModelo.reset();
        // Whatever the first loads allocate once (fonts, style caches) is not counted.
        recarregar(100);
        const qint64 rssAntes = memoriaResidente();
        const qint64 heapAntes = heapEmUso();

        recarregar(1000);

        const qint64 rssDepois = memoriaResidente();
        const qint64 heapDepois = heapEmUso();
        const qint64 heap = heapDepois - heapAntes;
        const qint64 rss = rssDepois - rssAntes;
        qInfo("1000 recargas: %d delegate(s) de marcação; VmRSS %lld -> %lld KiB (%+lld KiB); "
              "heap em uso %lld -> %lld bytes (%+lld bytes)",
              int(delegates()), rssAntes, rssDepois, rss, heapAntes, heapDepois, heap);
        QCOMPARE(delegates(), 1);
        // Before the grid made its delegate once: +1,000 delegates, about +740 KiB of heap and of
        // VmRSS. Now the noise of a few KiB.
        if (heapAntes >= 0)
            QVERIFY2(heap < 64 * 1024, qPrintable(QStringLiteral("heap: %1 bytes a mais").arg(heap)));
        if (rssAntes >= 0)
            QVERIFY2(rss < 256, qPrintable(QStringLiteral("VmRSS: %1 KiB a mais").arg(rss)));
    }

    // The tick delegate sits on the tick columns only, also when new rows bring other columns.
    void delegateDeMarcacaoNasColunasDeMarcacao()
    {
        const int ativo = grade().Proxy()->ColunaDoModelo(QStringLiteral("Ativo"));
        auto *marcacao = qobject_cast<TDelegateCheck *>(visao()->itemDelegateForColumn(ativo));
        QVERIFY(marcacao);
        QVERIFY(!visao()->itemDelegateForColumn(ativo + 1));
        // The tick column moves: the delegate follows it, and leaves the column it was on.
        const QList<TColunaGrade> colunas{
            {"cdSaida", "Pedido"}, {"nmCliente", "Cliente"}, {"qtVolumes", "Volumes"}, {"Ativo", "Marcado"}};
        grade().Carregar(LinhasDaGrade(saidas(), colunas));
        QCOMPARE(visao()->itemDelegateForColumn(3), marcacao);
        QVERIFY(!visao()->itemDelegateForColumn(0));
        // Tick columns named after the rows came: the delegate comes at once.
        grade().DefinirColunasMarcacao({QStringLiteral("Ativo"), QStringLiteral("cdSaida")});
        QCOMPARE(visao()->itemDelegateForColumn(0), marcacao);
        QCOMPARE(visao()->findChildren<TDelegateCheck *>().size(), 1);
    }

    // A colour rule that raises while Qt paints the grid: no crash, the error in the standard
    // error box once, the rows drawn in the grid's own colours, and the grid goes on working.
    // New rows try the rule again.
    void regraDeCorQueFalha_data()
    {
        QTest::addColumn<bool>("daCelula");
        QTest::addColumn<bool>("erroVexo");
        QTest::newRow("linha, ErroVexo") << false << true;
        QTest::newRow("linha, std::exception") << false << false;
        QTest::newRow("célula, ErroVexo") << true << true;
    }

    void regraDeCorQueFalha()
    {
        QFETCH(bool, daCelula);
        QFETCH(bool, erroVexo);
        int chamadas = 0;
        auto cor = [&](const RowSet &linhas, int linha) -> QColor {
            ++chamadas;
            if (linhas.Inteiro(linha, QStringLiteral("cdSaida")) == 3) {
                if (erroVexo)
                    throw ErroVexo(QStringLiteral("Regra de cor com defeito."));
                throw std::runtime_error("Regra de cor com defeito.");
            }
            return QColor(Qt::yellow);
        };
        if (daCelula)
            grade().DefinirCorCelula([&](const RowSet &linhas, int linha, int) { return cor(linhas, linha); });
        else
            grade().DefinirCorLinha(cor);
        visao()->viewport()->repaint(); // painted now: the rule raises inside Qt's paint

        QTRY_COMPARE(vlMensagens.Textos(), QStringList{QStringLiteral("Regra de cor com defeito.")});
        QCOMPARE(vlMensagens.mensagens.first().titulo, QStringLiteral("Erro"));
        QVERIFY(!grade().Proxy()->index(0, 0).data(Qt::BackgroundRole).isValid());
        // Set aside: painted again without calling it, no other box.
        const int chamadasAntes = chamadas;
        visao()->viewport()->repaint();
        QTest::qWait(20);
        QCOMPARE(chamadas, chamadasAntes);
        QCOMPARE(vlMensagens.mensagens.size(), 1);
        // The grid still sorts, ticks and totals.
        clicarTitulo(QStringLiteral("qtExpedicao"));
        QCOMPARE(grade().Proxy()->Valor(0, QStringLiteral("cdSaida")).toInt(), 3);
        clicarCelula(0, QStringLiteral("Ativo"));
        QCOMPARE(vlTotal->text(), QStringLiteral("4 pedidos, 13 volumes, 1 marcados"));

        // New rows without the faulty one: the rule is back.
        RowSet semTres = saidas();
        semTres.Linhas().removeAt(2);
        grade().Carregar(semTres);
        QCOMPARE(grade().Proxy()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        visao()->viewport()->repaint();
        QTest::qWait(20);
        QCOMPARE(vlMensagens.mensagens.size(), 1);
        vlMensagens.mensagens.clear();
    }

    // A totals callback that raises while the grid reports a change: the error in the standard
    // error box after it, the other totals still written, the change made. A second error of the
    // same change is logged, not shown on top of the first.
    void totaisQueFalham()
    {
        auto *outro = new QLabel(vlGrade.get());
        grade().AdicionarTotais([](const TProxyRowSet &linhas) {
            if (linhas.rowCount() == 2)
                throw ErroVexo(QStringLiteral("Total com defeito."));
        });
        grade().AdicionarTotais([](const TProxyRowSet &linhas) {
            if (linhas.rowCount() == 2)
                throw std::runtime_error("Outro total com defeito.");
        });
        grade().AdicionarTotal(outro, [](const TProxyRowSet &linhas) { return QString::number(linhas.rowCount()); });
        grade().DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("cdRota"), Operador::Igual, 10));
        QCOMPARE(grade().Proxy()->rowCount(), 2);
        QCOMPARE(vlTotal->text(), QStringLiteral("2 pedidos, 6 volumes, 0 marcados"));
        QCOMPARE(outro->text(), QStringLiteral("2"));
        QTRY_COMPARE(vlMensagens.Textos(), QStringList{QStringLiteral("Total com defeito.")});
        QVERIFY2(textoDoLog().contains(QStringLiteral("Outro total com defeito.")), qPrintable(textoDoLog()));
        grade().DefinirFiltro(CondicaoFiltro());
        QCOMPARE(outro->text(), QStringLiteral("4"));
        QTest::qWait(20);
        QCOMPARE(vlMensagens.mensagens.size(), 1);
        vlMensagens.mensagens.clear();
    }
};

QTEST_MAIN(TstGradeLista)
#include "tst_gradelista.moc"
