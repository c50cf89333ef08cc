/*
 * Qt Test cases for TSaidaStatus: how an order's status is derived from its volumes' statuses,
 * which statuses count as integrated, how ExibirDadosCliente reads its parameter, and whether the
 * demo database agrees with the derivation rule. StatusPelosVolumes is tested through a data table
 * in which each row gives an order type, the volume statuses, the current order status and the
 * expected result. The database tests open a BancoTeste of the type passed to the constructor and
 * then work through the global dmPrincipal.
 */
#include "data/dmprincipal.h"
#include "transport/dadoscliente.h"
#include "outbound/saidastatus.h"
#include "testebancos.h"

#include <QMap>

class TstSaidaStatus : public QObject
{
    Q_OBJECT

public:
    explicit TstSaidaStatus(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    // Backend type used by each database test when it opens its own BancoTeste.
    TipoBancoTeste vlTipo;

private Q_SLOTS:
    void statusPelosVolumes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<int>>("volumes");
        QTest::addColumn<int>("atual");
        QTest::addColumn<int>("esperado");
        // Columns, in order: order type, volume statuses, current order status, expected status.
        // With an empty list the result is 1 even though the current status is 3.
        QTest::newRow("sem volumes") << 1 << QList<int>{} << 3 << 1;
        QTest::newRow("processado, pedido") << 1 << QList<int>{1, 1} << 2 << 1;
        QTest::newRow("processado, cross-docking") << 2 << QList<int>{1} << 1 << 2;
        // Order type 7 is unknown to the rule, so the current status 3 is returned unchanged.
        QTest::newRow("processado, tipo desconhecido mantém") << 7 << QList<int>{1} << 3 << 3;
        QTest::newRow("impressos") << 1 << QList<int>{2, 2} << 1 << 2;
        QTest::newRow("impresso e em separação") << 1 << QList<int>{2, 3} << 1 << 3;
        QTest::newRow("conferidos") << 1 << QList<int>{6, 6} << 3 << 3;
        QTest::newRow("conferido e em expedição") << 1 << QList<int>{6, 7} << 3 << 3;
        QTest::newRow("em expedição") << 1 << QList<int>{7, 7} << 3 << 4;
        QTest::newRow("em expedição e cancelado") << 1 << QList<int>{7, 11} << 3 << 4;
        QTest::newRow("carregado e cancelado") << 1 << QList<int>{8, 11} << 4 << 5;
        QTest::newRow("entregues") << 2 << QList<int>{9, 10} << 5 << 5;
        QTest::newRow("todos cancelados") << 1 << QList<int>{11, 11} << 4 << 6;
        // A 101 among the volumes keeps the current status 3, although two 7s alone would give 4
        // (see "em expedição").
        QTest::newRow("em expedição com reconferência mantém") << 1 << QList<int>{7, 101} << 3 << 3;
        QTest::newRow("em expedição com reconferido mantém") << 1 << QList<int>{7, 7, 102} << 4 << 4;
        QTest::newRow("conferido com reconferência") << 1 << QList<int>{6, 101} << 3 << 3;
        QTest::newRow("só reconferência") << 1 << QList<int>{101, 102} << 3 << 3;
        // Re-checking volumes are not above cancelled or finished.
        QTest::newRow("cancelado com reconferência não cancela") << 1 << QList<int>{11, 101} << 3 << 3;
        // With 8 and 102 the result is 3, lower than the current 4. Compare "carregado e
        // cancelado", where 8 and 11 give 5.
        QTest::newRow("carregado com reconferido não finaliza") << 1 << QList<int>{8, 102} << 4 << 3;
        QTest::newRow("status desconhecido mantém") << 1 << QList<int>{12} << 4 << 4;
    }

    void statusPelosVolumes()
    {
        QFETCH(int, tipo);
        QFETCH(QList<int>, volumes);
        QFETCH(int, atual);
        // QTEST compares the result with the "esperado" column of the current row.
        QTEST(TSaidaStatus::StatusPelosVolumes(tipo, volumes, atual), "esperado");
    }

    void integrada()
    {
        // The boundary sits between 3 and 4: 3 is not integrated, and 4, 5 and 6 are. Values above
        // 6 are not checked.
        QVERIFY(!TSaidaStatus::Integrada(3));
        QVERIFY(TSaidaStatus::Integrada(4));
        QVERIFY(TSaidaStatus::Integrada(5));
        QVERIFY(TSaidaStatus::Integrada(6));
    }

    void exibirDadosCliente()
    {
        BancoTeste banco(vlTipo);
        banco.Conectar();
        // The freshly connected test database is expected to have saiExibirDadosCliente turned on.
        // Setting it to '0' turns it off, and deleting the row must make the call throw.
        QVERIFY(ExibirDadosCliente());
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = :pNome"),
                                {QStringLiteral("saiExibirDadosCliente")});
        QVERIFY(!ExibirDadosCliente());
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbParametro WHERE nmParametro = :pNome"),
                                {QStringLiteral("saiExibirDadosCliente")});
        try {
            ExibirDadosCliente();
            // Reached only if ExibirDadosCliente returns without throwing once its parameter row
            // is gone.
            QFAIL("sem o parâmetro a lista não pode sair vazia");
        } catch (const ErroVexo &erro) {
            // The message names the missing parameter in double quotes.
            QCOMPARE(erro.Mensagem(), QStringLiteral("Parâmetro \"saiExibirDadosCliente\" não encontrado!"));
        }
    }

    // The demo orders carry the status their volumes give.
    void demoSegueARegra()
    {
        BancoTeste banco(vlTipo);
        banco.Conectar();
        const RowSet saidas = dmPrincipal->Abrir(TConsulta(QStringLiteral("qrySaidas"),
                                                           QStringLiteral("SELECT cdSaida, cdSaidaTipo, cdSaidaStatus FROM tbSaida")));
        const RowSet volumes = dmPrincipal->Abrir(
            TConsulta(QStringLiteral("qryVolumes"), QStringLiteral("SELECT cdSaida, cdVolumeStatus FROM tbSaidaVolume")));
        // Groups each order's volume statuses under its code. porSaida.value() then gives an empty
        // list for an order with no volumes, which the rule maps like the "sem volumes" row.
        QMap<qint64, QList<int>> porSaida;
        for (int i = 0; i < volumes.QuantidadeLinhas(); ++i)
            porSaida[volumes.Inteiro(i, QStringLiteral("cdSaida"))] << int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus")));
        // Requires at least ten orders so that the loop below cannot pass without checking
        // anything.
        QVERIFY(saidas.QuantidadeLinhas() >= 10);
        QSet<int> statusVistos;
        for (int i = 0; i < saidas.QuantidadeLinhas(); ++i) {
            const qint64 cdSaida = saidas.Inteiro(i, QStringLiteral("cdSaida"));
            const int atual = int(saidas.Inteiro(i, QStringLiteral("cdSaidaStatus")));
            // Each stored order status must be a fixed point of the rule: deriving it from the
            // order's volumes, with the stored status as the current one, must give back the
            // stored status.
            QCOMPARE(TSaidaStatus::StatusPelosVolumes(int(saidas.Inteiro(i, QStringLiteral("cdSaidaTipo"))),
                                                      porSaida.value(cdSaida), atual),
                     atual);
            for (int s : porSaida.value(cdSaida))
                statusVistos << s;
        }
        // The demo data must include volumes in each of these statuses, so that the fixed-point
        // check covers the cases the rule treats specially.
        for (int s : {6, 7, 8, 11, 101, 102})
            QVERIFY2(statusVistos.contains(s), qPrintable(QString::number(s)));
    }
};

VEXO_TESTE_BANCOS(TstSaidaStatus)
#include "tst_saidastatus.moc"
