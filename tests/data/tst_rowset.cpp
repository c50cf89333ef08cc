#include "data/dmprincipal.h"
#include "data/rowsetmodel.h"
#include "testebancos.h"

#include <QLocale>
#include <QSignalSpy>

class TstRowSet : public QObject
{
    Q_OBJECT

public:
    explicit TstRowSet(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    static RowSet modulos()
    {
        return dmPrincipal->Abrir(TConsulta(QStringLiteral("qryModulos"),
                                            QStringLiteral("select cdModulo, nmModulo as NomeModulo, Versao, "
                                                           "CAST(NULL AS INTEGER) as qtNada from TbModulo order by cdModulo")));
    }

    // Orders as the grids hold them; order 4 has no tick (NULL).
    static RowSet saidas()
    {
        RowSet rs;
        for (const char *nome : {"cdSaida", "qtVolumes", "qtExpedicao", "cdRota", "Ativo", "nmCliente"})
            rs.AdicionarColuna({QString::fromLatin1(nome), QMetaType(QMetaType::LongLong)});
        rs.AdicionarLinha({1, 3, 3, 10, 1, QStringLiteral("ANA")});
        rs.AdicionarLinha({2, 3, 1, 10, 0, QStringLiteral("BRUNO")});
        rs.AdicionarLinha({3, 2, 0, 20, 1, QStringLiteral("O'HARA")});
        rs.AdicionarLinha({4, 5, 5, 20, QVariant(), QStringLiteral("DIEGO")});
        return rs;
    }

private Q_SLOTS:
    // A refresh of one record that lacks a column of the grid changes nothing.
    void atualizacaoSemColunaNaoMexeNoModelo()
    {
        RowSetModel modelo;
        modelo.DefinirRowSet(saidas());
        RowSet incompleta;
        incompleta.AdicionarColuna({QStringLiteral("cdSaida"), QMetaType(QMetaType::LongLong)});
        incompleta.AdicionarLinha({2});
        QSignalSpy inicio(&modelo, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy fim(&modelo, &QAbstractItemModel::modelReset);

        QVERIFY_THROWS_EXCEPTION(ErroVexo, modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 2, incompleta));

        QCOMPARE(inicio.size(), fim.size());
        QCOMPARE(modelo.rowCount(), 4);
        QCOMPARE(modelo.Localizar(QStringLiteral("cdSaida"), 2), 1);
        QCOMPARE(modelo.Valor(1, QStringLiteral("nmCliente")).toString(), QStringLiteral("BRUNO"));
    }

    // Keys compared as the grids compare: texts by the language's rules (accents beside their
    // letter), NULL first, numbers by value (10 after 9), equal rows kept in their order.
    void ordenarPorVariasChaves()
    {
        RowSet rs;
        rs.AdicionarColuna({QStringLiteral("cdRota"), QMetaType(QMetaType::LongLong)});
        rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString)});
        rs.AdicionarColuna({QStringLiteral("cdSaida"), QMetaType(QMetaType::LongLong)});
        rs.AdicionarLinha({10, QStringLiteral("Zélia"), 1});
        rs.AdicionarLinha({9, QStringLiteral("Ana"), 2});
        rs.AdicionarLinha({10, QStringLiteral("Érico"), 3});
        rs.AdicionarLinha({10, QVariant(), 4});
        rs.AdicionarLinha({10, QStringLiteral("Fábio"), 6});
        rs.AdicionarLinha({10, QStringLiteral("Érico"), 5});
        rs.AdicionarLinha({10, QStringLiteral("Fábio"), 0});
        rs.Ordenar(QStringLiteral("cdRota; nmCliente ;cdSemColuna"));
        QList<qint64> ordem;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            ordem.append(rs.Inteiro(i, QStringLiteral("cdSaida")));
        QCOMPARE(ordem, (QList<qint64>{2, 4, 3, 5, 6, 0, 1}));
    }

    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void colunaAchadaPeloNomeEmQualquerCaixa()
    {
        const RowSet rs = modulos();
        QCOMPARE(rs.QuantidadeLinhas(), 8);
        if (vlTipo == TipoBancoTeste::Postgres)
            QCOMPARE(rs.Coluna(1).nome, QStringLiteral("nomemodulo")); // folded by the server
        QCOMPARE(rs.Texto(1, QStringLiteral("NomeModulo")), QStringLiteral("Recebimento"));
        QCOMPARE(rs.Inteiro(7, QStringLiteral("CDMODULO")), 8);
        QCOMPARE(rs.IndiceColuna(QStringLiteral("cdmodulo")), 0);
        QCOMPARE(rs.IndiceColuna(QStringLiteral("naoExiste")), -1);
        QVERIFY_THROWS_EXCEPTION(ErroVexo, rs.Valor(0, QStringLiteral("naoExiste")));
    }

    void nuloLidoComoZeroOuTextoVazio()
    {
        const RowSet rs = modulos();
        QVERIFY(rs.Valor(7, QStringLiteral("Versao")).isNull());
        QCOMPARE(rs.Texto(7, QStringLiteral("Versao")), QString());
        QCOMPARE(rs.Inteiro(0, QStringLiteral("qtNada")), 0);
        QCOMPARE(rs.Real(0, QStringLiteral("qtNada")), 0.0);
        QVERIFY(!rs.DataHora(0, QStringLiteral("qtNada")).isValid());
    }

    void modeloMostraColunasVisiveisComTitulos()
    {
        RowSet rs = modulos();
        rs.Coluna(QStringLiteral("qtNada")).visivel = false;
        rs.Coluna(QStringLiteral("NomeModulo")).rotulo = QStringLiteral("Módulo");
        RowSetModel modelo;
        modelo.DefinirRowSet(rs);
        QCOMPARE(modelo.rowCount(), 8);
        QCOMPARE(modelo.columnCount(), 3);
        QCOMPARE(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Módulo"));
        QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("Recebimento"));
        QCOMPARE(modelo.ColunaDoModelo(QStringLiteral("qtnada")), -1);
        QCOMPARE(modelo.ColunaDoModelo(QStringLiteral("VERSAO")), 2);

        modelo.AlterarRowSet().DefinirValor(7, QStringLiteral("Versao"), QStringLiteral("9.9.9.9"));
        modelo.LinhaAlterada(7);
        QCOMPARE(modelo.data(modelo.index(7, 2)).toString(), QStringLiteral("9.9.9.9"));
    }

    void formatoDeExibicao_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("milhar") << QVariant(1234567) << "#,##0" << "1.234.567";
        QTest::newRow("duas casas") << QVariant(1234.5) << "#,##0.00" << "1.234,50";
        QTest::newRow("sem milhar") << QVariant(0.125) << "0.000" << "0,125";
        QTest::newRow("inteiro sem formato") << QVariant(123456) << "" << "123456";
        QTest::newRow("real sem formato") << QVariant(1234.6) << "" << "1.235";
        QTest::newRow("data em texto do SQLite") << QVariant("2024-01-31 14:05:09.123") << "dd/mm/yyyy hh:nn"
                                                 << "31/01/2024 14:05";
        QTest::newRow("data em texto com T e segundos") << QVariant("2024-01-31T23:59:58") << "dd/mm/yyyy hh:nn:ss"
                                                        << "31/01/2024 23:59:58";
        QTest::newRow("dia em texto") << QVariant("2024-02-29") << "dd/mm/yyyy hh:nn" << "29/02/2024 00:00";
        QTest::newRow("fração de seis casas") << QVariant("2024-01-31 14:05:09.123456") << "dd/mm/yyyy hh:nn:ss.zzz"
                                              << "31/01/2024 14:05:09.123";
        QTest::newRow("texto com zona, pelo leitor do Qt") << QVariant("2024-01-31T14:05:09Z") << "dd/mm/yyyy hh:nn"
                                                           << "31/01/2024 14:05";
        QTest::newRow("dia que não existe fica como veio") << QVariant("2023-02-29 10:00") << "dd/mm/yyyy"
                                                           << "2023-02-29 10:00";
        QTest::newRow("texto que não é data") << QVariant("12/2024") << "dd/mm/yyyy" << "12/2024";
        QTest::newRow("data") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(0, 0))) << "" << "31/01/2024";
        QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 0, 1))) << ""
                                     << "31/01/2024 08:00:01";
        QTest::newRow("nulo") << QVariant() << "#,##0" << "";
    }

    void formatoDeExibicao()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, formato);
        QTEST(RowSetModel::FormatarValor(valor, formato), "esperado");
    }
};

VEXO_TESTE_BANCOS(TstRowSet)
#include "tst_rowset.moc"
