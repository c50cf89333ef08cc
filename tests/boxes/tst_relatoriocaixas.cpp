#include "apoiorelatoriocaixas.h"
#include "boxes/caixa.h"
#include "data/dmprincipal.h"
#include "testebancos.h"

#include <QTest>

namespace {

qint64 escalar(const QString &sql, const QVariantList &valores = {})
{
    return dmPrincipal->ExecuteScalar(sql, -1, valores).toLongLong();
}

QString dia(const RowSet &rs, int linha, const char *coluna)
{
    return rs.DataHora(linha, QString::fromLatin1(coluna)).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The rows of our boxes in the tracking list: box -> its row.
QMap<qint64, int> linhasDasCaixas(const RowSet &rs)
{
    QMap<qint64, int> linhas;
    for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
        const qint64 caixa = rs.Inteiro(i, QStringLiteral("cdCaixa"));
        if (caixa > 9900000) {
            if (linhas.contains(caixa))
                QTest::qFail(qPrintable(QStringLiteral("caixa %1 listada duas vezes").arg(caixa)), __FILE__, __LINE__);
            linhas.insert(caixa, i);
        }
    }
    return linhas;
}

} // namespace

class TstRelatorioCaixas : public TesteBanco
{
    Q_OBJECT

public:
    using TesteBanco::TesteBanco;

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        apoiorelatoriocaixas::montarCenario();
    }
    void cleanup() { Liberar(); }

    // Per customer of a route, the boxes at its store or on the way, each box by the order it
    // last went out with; busy boxes are not counted, and TCxa counts all the customer's boxes
    // whatever the period. The final date covers its whole day.
    void situacaoPorCliente_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QStringList>("linhas"); // "cliente|data|status|QtdCxa|TCxa"
        const QStringList rotaA = {"9212|01/03/2027 09:00|Em Loja|1|2", "9212|02/03/2027 18:45|Em Loja|1|2"};
        QTest::newRow("rota 921") << 921 << 0 << QDate() << QDate() << rotaA;
        QTest::newRow("cliente 9221") << 0 << 9221 << QDate() << QDate() << QStringList{"9221|05/03/2027 08:00|Em Trânsito|1|1"};
        QTest::newRow("data final: o dia todo") << 921 << 0 << QDate() << QDate(2027, 3, 2) << rotaA;
        QTest::newRow("data final: o dia anterior")
            << 921 << 0 << QDate() << QDate(2027, 3, 1) << QStringList{"9212|01/03/2027 09:00|Em Loja|1|2"};
        QTest::newRow("data inicial") << 921 << 0 << QDate(2027, 3, 2) << QDate()
                                      << QStringList{"9212|02/03/2027 18:45|Em Loja|1|2"};
        QTest::newRow("cliente sem caixas") << 0 << 9211 << QDate() << QDate() << QStringList{};
        QTest::newRow("cliente inexistente") << 0 << 987654 << QDate() << QDate() << QStringList{};
    }

    void situacaoPorCliente()
    {
        QFETCH(int, rota);
        QFETCH(int, cliente);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QStringList, linhas);
        const RowSet rs = TCaixa::RelCaixaSitRotaCli(rota, cliente, inicio, fim);
        QStringList lidas;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            lidas << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(rs.Inteiro(i, QStringLiteral("CdCliente")))
                         .arg(dia(rs, i, "DtSaida"), rs.Texto(i, QStringLiteral("NmCaixaStatus")))
                         .arg(rs.Inteiro(i, QStringLiteral("QtdCxa")))
                         .arg(rs.Inteiro(i, QStringLiteral("TCxa")));
        QCOMPARE(lidas, linhas);
        if (!rs.Vazio())
            QCOMPARE(rs.Texto(0, QStringLiteral("NmRota")), rota == 921 ? QStringLiteral("ZZ CAIXAS A") : QStringLiteral("ZZ CAIXAS B"));
    }

    // Every box once, under its status, with the volume it last travelled with; an available
    // box without it, a withdrawn box only when it never travelled; Qtd is the number of boxes
    // listed in the status.
    void rastreamento()
    {
        const RowSet rs = TCaixa::RelRastreamentoStatus({}, {}, 0, 0, 0);
        const QMap<qint64, int> linhas = linhasDasCaixas(rs);
        QCOMPARE(linhas.keys(), (QList<qint64>{9900001, 9900002, 9900003, 9900004, 9900005, 9900007, 9900008}));
        auto volume = [&](qint64 caixa) {
            const int i = linhas.value(caixa);
            if (rs.Valor(i, QStringLiteral("cdSaida")).isNull())
                return QStringLiteral("-");
            return QStringLiteral("%1/%2 %3 %4 %5")
                .arg(rs.Inteiro(i, QStringLiteral("cdSaida")))
                .arg(rs.Inteiro(i, QStringLiteral("nrVolume")))
                .arg(rs.Inteiro(i, QStringLiteral("cdCliente")))
                .arg(rs.Inteiro(i, QStringLiteral("cdRota")))
                .arg(dia(rs, i, "dtSaida"));
        };
        QCOMPARE(volume(9900001), QStringLiteral("992103/1 9212 921 02/03/2027 18:45"));
        QCOMPARE(volume(9900002), QStringLiteral("992104/2 9221 922 05/03/2027 08:00"));
        QCOMPARE(volume(9900003), QStringLiteral("992101/2 9211 921 01/03/2027 10:30"));
        QCOMPARE(volume(9900004), QStringLiteral("-"));
        QCOMPARE(volume(9900005), QStringLiteral("-"));
        QCOMPARE(volume(9900007), QStringLiteral("-"));
        QCOMPARE(rs.Texto(linhas.value(9900007), QStringLiteral("nmCaixaMotivoRetirada")), QStringLiteral("Quebrada"));

        // Qtd counts the boxes of the status as listed: the withdrawn ones that travelled are out.
        const QString porStatus = QStringLiteral("SELECT COUNT(*) FROM tbCaixa c WHERE c.cdCaixaStatus = :pStatus");
        for (const qint64 caixa : linhas.keys()) {
            const int i = linhas.value(caixa);
            const int status = int(rs.Inteiro(i, QStringLiteral("cdCaixaStatus")));
            qint64 esperado = escalar(porStatus, {status});
            if (status == 4)
                esperado -= escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa c WHERE c.cdCaixaStatus = 4 AND EXISTS "
                                                   "(SELECT 1 FROM tbSaidaVolume v WHERE v.cdCaixa = c.cdCaixa)"));
            QCOMPARE(rs.Inteiro(i, QStringLiteral("Qtd")), esperado);
        }
        // Ordered by status name, then customer.
        for (int i = 1; i < rs.QuantidadeLinhas(); ++i)
            QVERIFY(rs.Texto(i - 1, QStringLiteral("nmCaixaStatus")) <= rs.Texto(i, QStringLiteral("nmCaixaStatus")));
    }

    // The filters: dates compare the day of the order, and a box without one drops out as soon as
    // a date is given; status, customer and route codes (0: any).
    void filtrosDoRastreamento_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("rota");
        QTest::addColumn<QList<qint64>>("caixas");
        QTest::newRow("desde 02/03") << QDate(2027, 3, 2) << QDate() << 0 << 0 << 0 << QList<qint64>{9900001, 9900002};
        QTest::newRow("até 02/03") << QDate() << QDate(2027, 3, 2) << 0 << 0 << 0
                                   << QList<qint64>{9900001, 9900003, 9900008};
        QTest::newRow("ocupadas") << QDate() << QDate() << 2 << 0 << 0 << QList<qint64>{9900003, 9900004};
        QTest::newRow("cliente 9212") << QDate() << QDate() << 0 << 9212 << 0 << QList<qint64>{9900001, 9900008};
        QTest::newRow("rota 922") << QDate() << QDate() << 0 << 0 << 922 << QList<qint64>{9900002};
    }

    void filtrosDoRastreamento()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(int, status);
        QFETCH(int, cliente);
        QFETCH(int, rota);
        QFETCH(QList<qint64>, caixas);
        const RowSet rs = TCaixa::RelRastreamentoStatus(inicio, fim, status, cliente, rota);
        QCOMPARE(linhasDasCaixas(rs).keys(), caixas);
        if (status != 0) {
            for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
                QCOMPARE(rs.Inteiro(i, QStringLiteral("cdCaixaStatus")), qint64(status));
            QCOMPARE(rs.Inteiro(0, QStringLiteral("Qtd")), qint64(rs.QuantidadeLinhas()));
        }
    }
};

VEXO_TESTE_BANCOS(TstRelatorioCaixas)
#include "tst_relatoriocaixas.moc"
