#include "apoiosaida.h"
#include "outbound/saidavolume.h"
#include "testebancos.h"

#include <QTest>

using namespace apoiosaida;

namespace
{

// Two routes of their own on 20/04/2027, a day no demo order has:
//   route 931, customer 9311, order 993101 at 23:59:59:
//     volume 1, closed carton (type 0), in expedition (7), with three product lines, two of
//       sector 1 and one of sector 2: one volume, one closed carton;
//     volume 2, plastic box (1), in expedition; volume 3, plastic, in checking (5), sector 2 only;
//     volume 4, closed carton, re-checking (101), and volume 5, plastic, re-checking (102):
//       counted under no status, so the order shows 3 volumes;
//     volume 6, plastic, in expedition but without product lines: counted nowhere.
//   route 932, customer 9321, order 993201 at midnight: five plastic boxes in expedition.
//   route 931, customer 9311, order 993301 on 21/04/2027 at midnight: one plastic box, separated (4).
void montarCenario()
{
    auto produtoDoSetor = [](int setor, int n) {
        return escalar(QStringLiteral("SELECT cdProduto FROM vwProduto WHERE cdEnderecoSetor = :pSetor "
                                      "ORDER BY cdProduto LIMIT 1 OFFSET :pN"),
                       {setor, n});
    };
    const qint64 a1 = produtoDoSetor(1, 0), a2 = produtoDoSetor(1, 1), b1 = produtoDoSetor(2, 0);
    QVERIFY(a1 > 0 && a2 > 0 && b1 > 0);
    auto sql = [](const QString &texto, const QVariantList &valores = {}) { dmPrincipal->ExecuteSql(texto, valores); };
    sql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES "
                       "(931, 'ZZ STATUS A', 1, 1), (932, 'ZZ STATUS B', 1, 1)"));
    sql(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES "
                       "(9311, 'ZZ CLIENTE STATUS A', 931, 1), (9321, 'ZZ CLIENTE STATUS B', 932, 1)"));
    sql(QStringLiteral(
        "INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) VALUES "
        "(993101, '2027-04-20 23:59:59.000', 'NF-S1', 1, 3, 9311), "
        "(993201, '2027-04-20 00:00:00.000', 'NF-S2', 1, 4, 9321), "
        "(993301, '2027-04-21 00:00:00.000', 'NF-S3', 1, 3, 9311)"));
    sql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) VALUES "
                       "(9931011, 993101, 1, 0, 7), (9931012, 993101, 2, 1, 7), (9931013, 993101, 3, 1, 5), "
                       "(9931014, 993101, 4, 0, 101), (9931015, 993101, 5, 1, 102), (9931016, 993101, 6, 1, 7), "
                       "(9932011, 993201, 1, 1, 7), (9932012, 993201, 2, 1, 7), (9932013, 993201, 3, 1, 7), "
                       "(9932014, 993201, 4, 1, 7), (9932015, 993201, 5, 1, 7), (9933011, 993301, 1, 1, 4)"));
    const QString linha =
        QStringLiteral("INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida) "
                       "VALUES (:pVolume, :pProduto, 1, 1)");
    const QList<QPair<qint64, qint64>> linhas = {
        {9931011, a1}, {9931011, a2}, {9931011, b1}, {9931012, a1}, {9931013, b1}, {9931014, a1}, {9931015, a1},
        {9932011, a1}, {9932012, a1}, {9932013, a1}, {9932014, a1}, {9932015, b1}, {9933011, a1}};
    for (const auto &[volume, produto] : linhas)
        sql(linha, {volume, produto});
}

const QStringList ColunasStatus = {
    QStringLiteral("Processados"), QStringLiteral("Impressos"),     QStringLiteral("EmSeparacao"),
    QStringLiteral("Separados"),   QStringLiteral("EmConferencia"), QStringLiteral("Conferidos"),
    QStringLiteral("EmExpedicao"), QStringLiteral("Carregados"),    QStringLiteral("EmTransito"),
    QStringLiteral("Entregues"),   QStringLiteral("Cancelados")};

// Volumes, closed cartons, then the status counts of 4 (Separados), 5 and 7 of an order's row;
// empty when the order is not listed.
QList<qint64> contagens(const RowSet &rs, qint64 saida)
{
    const int l = rs.Localizar(QStringLiteral("Cdsaida"), saida);
    if (l < 0)
        return {};
    return {rs.Inteiro(l, QStringLiteral("Volumes")), rs.Inteiro(l, QStringLiteral("CxaFechada")),
            rs.Inteiro(l, QStringLiteral("Separados")), rs.Inteiro(l, QStringLiteral("EmConferencia")),
            rs.Inteiro(l, QStringLiteral("EmExpedicao"))};
}

} // namespace

class TstRelatorioStatusVolumes : public TesteBanco
{
    Q_OBJECT

public:
    using TesteBanco::TesteBanco;

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        montarCenario();
    }

    void cleanup() { Liberar(); }

    // The columns in their order, one row per order by route and customer, and the sum of the
    // eleven statuses as Volumes on every row.
    void colunasEOrdem()
    {
        const RowSet rs =
            TSaidaVolume::RelatorioStatus(QStringLiteral("20/04/27"), QString(), QString(), QString(), QString());
        // PostgreSQL names them in lower case.
        QStringList nomes,
            esperados = QStringList({QStringLiteral("Cdsaida"), QStringLiteral("DtSaida"), QStringLiteral("CdRota"),
                                     QStringLiteral("CdCliente"), QStringLiteral("NmCliente")}) +
                        ColunasStatus + QStringList({QStringLiteral("CxaFechada"), QStringLiteral("Volumes")});
        for (const auto &c : rs.Colunas())
            nomes << c.nome.toLower();
        for (QString &n : esperados)
            n = n.toLower();
        QCOMPARE(nomes, esperados);
        QCOMPARE(rs.QuantidadeLinhas(), 2);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("Cdsaida")), 993101);
        QCOMPARE(rs.Inteiro(1, QStringLiteral("Cdsaida")), 993201);
        QCOMPARE(rs.Texto(0, QStringLiteral("NmCliente")), QStringLiteral("ZZ CLIENTE STATUS A"));
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
            qint64 soma = 0;
            for (const QString &c : ColunasStatus)
                soma += rs.Inteiro(i, c);
            QCOMPARE(rs.Inteiro(i, QStringLiteral("Volumes")), soma);
        }
    }

    // Each filter on its own and together: the day (and its last second), the order whatever the
    // day, the route, the sector (a volume with a product of it), the box type (0 is a real one).
    void filtros_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("tipoCaixa");
        QTest::addColumn<QString>("setor");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<qint64>("pedido");
        QTest::addColumn<QList<qint64>>("esperado");
        using L = QList<qint64>;
        const QString dia = QStringLiteral("20/04/27");
        // One carton with three lines is one volume and one closed carton; 101 and 102 count only
        // as box types; the volume without lines is nowhere.
        QTest::newRow("dia") << dia << ""
                             << ""
                             << ""
                             << "" << qint64(993101) << L{3, 2, 0, 1, 2};
        QTest::newRow("todos-em-expedicao") << dia << ""
                                            << ""
                                            << ""
                                            << "" << qint64(993201) << L{5, 0, 0, 0, 5};
        QTest::newRow("dia-seguinte-fora") << dia << ""
                                           << ""
                                           << ""
                                           << "" << qint64(993301) << L{};
        QTest::newRow("sem-data") << "  /  /  "
                                  << ""
                                  << ""
                                  << ""
                                  << "" << qint64(993301) << L{1, 0, 1, 0, 0};
        QTest::newRow("saida-sem-data") << ""
                                        << "993101"
                                        << ""
                                        << ""
                                        << "" << qint64(993101) << L{3, 2, 0, 1, 2};
        QTest::newRow("saida-outro-dia") << "21/04/27"
                                         << "993101"
                                         << ""
                                         << ""
                                         << "" << qint64(993101) << L{};
        QTest::newRow("rota") << dia << ""
                              << ""
                              << ""
                              << "932" << qint64(993201) << L{5, 0, 0, 0, 5};
        QTest::newRow("rota-outra") << dia << ""
                                    << ""
                                    << ""
                                    << "932" << qint64(993101) << L{};
        QTest::newRow("setor-1") << dia << ""
                                 << ""
                                 << "1"
                                 << "" << qint64(993101) << L{2, 2, 0, 0, 2};
        QTest::newRow("setor-2") << dia << ""
                                 << ""
                                 << "2"
                                 << "" << qint64(993101) << L{2, 1, 0, 1, 1};
        QTest::newRow("setor-2-outra") << dia << ""
                                       << ""
                                       << "2"
                                       << "" << qint64(993201) << L{1, 0, 0, 0, 1};
        QTest::newRow("caixa-fechada") << dia << ""
                                       << "0"
                                       << ""
                                       << "" << qint64(993101) << L{1, 2, 0, 0, 1};
        QTest::newRow("caixa-plastica") << dia << ""
                                        << "1"
                                        << ""
                                        << "" << qint64(993101) << L{2, 0, 0, 1, 1};
        QTest::newRow("caixa-fechada-sem-pedido") << dia << ""
                                                  << "0"
                                                  << ""
                                                  << "" << qint64(993201) << L{};
        QTest::newRow("todos-os-tipos") << dia << ""
                                        << "-1"
                                        << "0"
                                        << "0" << qint64(993101) << L{3, 2, 0, 1, 2};
    }

    void filtros()
    {
        QFETCH(QString, data);
        QFETCH(QString, saida);
        QFETCH(QString, tipoCaixa);
        QFETCH(QString, setor);
        QFETCH(QString, rota);
        QFETCH(qint64, pedido);
        QFETCH(QList<qint64>, esperado);
        QCOMPARE(contagens(TSaidaVolume::RelatorioStatus(data, saida, tipoCaixa, setor, rota), pedido), esperado);
    }

    // A date that is not one is refused by name; hidden customer data hide the names.
    void dataInvalidaEClienteOculto()
    {
        try {
            TSaidaVolume::RelatorioStatus(QStringLiteral("31/02/27"), QString(), QString(), QString(), QString());
            QFAIL("a data inválida foi aceita");
        } catch (const std::exception &erro) {
            QCOMPARE(QString::fromUtf8(erro.what()), QStringLiteral("Data da Saída inválida!"));
        }
        dmPrincipal->ExecuteSql(
            QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        const RowSet rs =
            TSaidaVolume::RelatorioStatus(QStringLiteral("20/04/27"), QString(), QString(), QString(), QString());
        QCOMPARE(rs.Texto(0, QStringLiteral("NmCliente")), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
    }
};

VEXO_TESTE_BANCOS(TstRelatorioStatusVolumes)

#include "tst_relatoriostatusvolumes.moc"
