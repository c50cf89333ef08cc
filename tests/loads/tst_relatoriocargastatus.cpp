#include "../outbound/apoiosaida.h"
#include "loads/carga.h"
#include "testebancos.h"

using namespace apoiosaida;

// The rows of the load status report on the demo. Its loads 1 to 7 stand in statuses 1 to 7; load
// 1 carries order 100014 (four measured volumes), each of loads 2 to 7 one order of two closed
// cartons: coffee (12 x 3150 cm³, 12 x 4746 g = 37800 cm³, 56952 g) and shampoo (24 x 6240 cm³,
// 24 x 3862 g = 149760 cm³, 92688 g). Only loads 5 to 7 have their measures frozen.
class TstRelatorioCargaStatus : public TesteBanco
{
    Q_OBJECT

public:
    using TesteBanco::TesteBanco;

private:
    static RowSet relatorio(const QString &codigo = QString(), const QString &data = QString(), const QString &rota = QString())
    {
        return TCarga::RelatorioCargaStatus(codigo, data, QString(), QString(), QString(), QString(), rota, true);
    }

    // The load and order of each row, as "carga/saída".
    static QStringList linhas(const RowSet &rs)
    {
        QStringList pares;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            pares << QStringLiteral("%1/%2").arg(rs.Inteiro(i, QStringLiteral("CdCarga"))).arg(rs.Inteiro(i, QStringLiteral("CdSaida")));
        return pares;
    }

    static int linhaDaSaida(const RowSet &rs, qint64 saida)
    {
        const int linha = rs.Localizar(QStringLiteral("CdSaida"), saida);
        if (linha < 0)
            qFatal("Saída %lld fora do relatório.", saida);
        return linha;
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }
    void cleanup() { Liberar(); }

    // Every status is reported, one row per order, in load and order code; the load's columns
    // come with each of its orders.
    void todasAsCargasDeTodosOsStatus()
    {
        const RowSet rs = relatorio();
        QCOMPARE(linhas(rs), (QStringList{"1/100014", "2/100017", "3/100018", "4/100019", "5/100020", "6/100021", "7/100022"}));
        for (const char *coluna :
             {"CdCarga", "DtInicial", "dtFinal", "cdCargaStatus", "nmCargaStatus", "CdRota", "nmRota", "CdMotorista", "NmMotorista",
              "CdCaminhao", "NmCaminhao", "Placa", "CdTransportadora", "NmTransportadora", "QtSaidas", "QtVolumes", "VolumeCarga",
              "PesoCarga", "VolumeCaminhao", "CapacidadeCaminhao", "CdSaida", "DtSaida", "CdCliente", "nmCliente", "QtVolSaida",
              "Volume", "Peso"})
            QVERIFY2(rs.IndiceColuna(QString::fromLatin1(coluna)) >= 0, coluna);
        const int carregada = linhaDaSaida(rs, 100020);
        QCOMPARE(rs.Inteiro(carregada, QStringLiteral("cdCargaStatus")), 5);
        QCOMPARE(rs.Texto(carregada, QStringLiteral("nmRota")), QStringLiteral("NORDESTE"));
        QCOMPARE(rs.Texto(carregada, QStringLiteral("Placa")), QStringLiteral("SDF-1J76"));
        QCOMPARE(rs.Texto(carregada, QStringLiteral("NmTransportadora")), QStringLiteral("TRANSPORTADORA RIO VERDE LTDA"));
        QCOMPARE(rs.Texto(carregada, QStringLiteral("nmCliente")), QStringLiteral("SUPERMERCADO ALIANCA"));
        QCOMPARE(rs.Inteiro(carregada, QStringLiteral("QtSaidas")), 1);
        QCOMPARE(rs.Inteiro(carregada, QStringLiteral("QtVolSaida")), 2);
        QCOMPARE(rs.Inteiro(carregada, QStringLiteral("Volume")), 187560);
        QCOMPARE(rs.Inteiro(carregada, QStringLiteral("Peso")), 149640);
        // The frozen measures in m³ and kg.
        QCOMPARE(rs.Real(carregada, QStringLiteral("PesoCarga")), 149.64);
        QCOMPARE(rs.Real(carregada, QStringLiteral("VolumeCarga")), 0.188);
        QCOMPARE(rs.Real(carregada, QStringLiteral("CapacidadeCaminhao")), 2950.75);
    }

    // A load not loaded yet has no frozen measures: NULL, not 0, so that the report shows none.
    void cargaNaoCarregadaSemMedidas()
    {
        const RowSet rs = relatorio(QStringLiteral("2"));
        QCOMPARE(linhas(rs), QStringList{"2/100017"});
        for (const char *coluna : {"VolumeCarga", "PesoCarga", "VolumeCaminhao", "CapacidadeCaminhao"})
            QVERIFY2(rs.Valor(0, QString::fromLatin1(coluna)).isNull(), coluna);
        // Its order is measured all the same.
        QCOMPARE(rs.Inteiro(0, QStringLiteral("Volume")), 187560);
    }

    // A cancelled volume (11) counts nowhere: not in the order's volumes, not in the load's, not
    // in the measures.
    void volumeCanceladoNaoConta()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = 5100002"));
        const RowSet rs = relatorio(QStringLiteral("2"));
        QCOMPARE(linhas(rs), QStringList{"2/100017"});
        QCOMPARE(rs.Inteiro(0, QStringLiteral("QtVolSaida")), 1);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("QtVolumes")), 1);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("Volume")), 37800);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("Peso")), 56952);
    }

    // An order whose volumes have no product lines is left out; its load stays with its other
    // order, still counting both in its header.
    void saidaSemVolumeMedidoFicaDeFora()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral(
            "INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento)"
            " VALUES (100090, '2026-12-10 08:00:00.000', 'NF-1', 1, 4, 21, 3, '2026-12-10 08:00:00.000')"));
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)"
                                                  " VALUES (5190001, 100090, 1, 0, 7, NULL)"));
        const RowSet rs = relatorio(QStringLiteral("3"));
        QCOMPARE(linhas(rs), QStringList{"3/100018"});
        QCOMPARE(rs.Inteiro(0, QStringLiteral("QtSaidas")), 2);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("QtVolumes")), 3);
    }

    // A load none of whose orders is measured is not in the report, though the search lists it.
    void cargaSemSaidaMedidaFicaDeFora()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("DELETE FROM tbSaidaVolumeProduto WHERE cdVolume IN (5100005, 5100006)"));
        QCOMPARE(linhas(relatorio()), (QStringList{"1/100014", "2/100017", "3/100018", "5/100020", "6/100021", "7/100022"}));
        const RowSet pesquisa = TCarga::Pesquisar(QStringLiteral("4"), QString(), QString(), QString(), QString(), QString(),
                                                  QString(), 0, true);
        QCOMPARE(pesquisa.QuantidadeLinhas(), 1);
    }

    // The search's filters: a day inside the load's dates, a load code whatever the day, a route.
    void filtros_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("dia 11") << "" << "11/12/26" << "" << QStringList{"1/100014", "2/100017", "3/100018"};
        QTest::newRow("dia 09") << "" << "09/12/26" << "" << QStringList{"6/100021"};
        QTest::newRow("código ignora o dia") << "7" << "11/12/26" << "" << QStringList{"7/100022"};
        QTest::newRow("rota") << "" << "" << "1" << QStringList{"2/100017", "6/100021"};
        QTest::newRow("nenhuma") << "" << "01/01/26" << "" << QStringList{};
    }

    void filtros()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, data);
        QFETCH(QString, rota);
        QFETCH(QStringList, esperadas);
        QCOMPARE(linhas(relatorio(codigo, data, rota)), esperadas);
    }

    void dataInvalida()
    {
        QCOMPARE(MensagemDe([] { relatorio(QString(), QStringLiteral("31/02/26")); }), QStringLiteral("Data inválida!"));
    }
};

VEXO_TESTE_BANCOS(TstRelatorioCargaStatus)

#include "tst_relatoriocargastatus.moc"
