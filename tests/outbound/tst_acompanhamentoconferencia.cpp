/*
 * Tests the four levels of TSaida's checking follow-up: the routes, a route's customers, a
 * customer's orders and an order's volumes, against routes inserted before each test. Each level
 * returns a RowSet whose column names are compared in order, and whose counts contagens reads in
 * the order of ColunasRota or of its tail. Data-driven rows pair a date text and a sector code
 * with the expected counts and percentage. The date texts cover blank masks, two- and four-digit
 * years, both edges of a day and unreadable dates, which every level that takes a date must refuse
 * with one message.
 */
#include "apoiosaida.h"
#include "outbound/saida.h"
#include "testebancos.h"

#include <QTest>

using namespace apoiosaida;

namespace {

// Three routes of their own on days no demo order has, each with the checking in a known state:
//   route 901, day 15/03/2027:
//     customer 9011, order 990001: volume 1 checked (6), 10 units of a lot of sector 1; volume 2
//       checked (8), 5 units of a lot of sector 2. Order and customer checked.
//     customer 9012, order 990002: volume 3 pending (4), 4 units of sector 1 and 6 of sector 2,
//       checked 4 of the first lot and 3 of the second; volume 4 in transit (9) and volume 5
//       without lot lines, counted nowhere.
//   route 902, 16/03/2027 at midnight: customer 9021, order 990003, volume 6 pending (2), 8 units
//     of sector 1, nothing checked.
//   route 903, 16/03/2027 at 23:59:59: customer 9031, order 990004, volume 7 checked (7), 3 units.
//   customer 9051 without a route, order 990005 on 15/03/2027: a checked volume of 2 units.
constexpr int RotaA = 901, RotaB = 902, RotaC = 903;
constexpr int ClienteA1 = 9011, ClienteA2 = 9012;

// The smallest lot code whose product belongs to the sector, so the scenario's lines land in
// sectors 1 and 2 whatever lots the demo holds.
qint64 loteDoSetor(int setor)
{
    return escalar(QStringLiteral("SELECT MIN(l.cdLote) FROM tbLote l JOIN vwProduto p ON p.cdProduto = l.cdProduto "
                                  "WHERE p.cdEnderecoSetor = :pSetor"),
                   {setor});
}

void montarCenario()
{
    const qint64 lote1 = loteDoSetor(1), lote2 = loteDoSetor(2);
    // Every count and percentage below depends on both sectors having a lot, so the scenario stops
    // here without them.
    QVERIFY(lote1 > 0 && lote2 > 0);
    auto sql = [](const QString &texto, const QVariantList &valores = {}) { dmPrincipal->ExecuteSql(texto, valores); };
    sql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES "
                       "(901, 'ZZ MONITOR A', 1, 1), (902, 'ZZ MONITOR B', 1, 1), (903, 'ZZ MONITOR C', 1, 1)"));
    sql(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES "
                       "(9011, 'ZZ CLIENTE A1', 901, 1), (9012, 'ZZ CLIENTE A2', 901, 2), (9021, 'ZZ CLIENTE B', 902, 1), "
                       "(9031, 'ZZ CLIENTE C', 903, 1), (9051, 'ZZ SEM ROTA', NULL, 0)"));
    sql(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) VALUES "
                       "(990001, '2027-03-15 10:00:00.000', 'NF-M1', 1, 3, 9011), "
                       "(990002, '2027-03-15 11:00:00.000', 'NF-M2', 1, 3, 9012), "
                       "(990003, '2027-03-16 00:00:00.000', 'NF-M3', 1, 3, 9021), "
                       "(990004, '2027-03-16 23:59:59.000', 'NF-M4', 2, 3, 9031), "
                       "(990005, '2027-03-15 12:00:00.000', 'NF-M5', 1, 3, 9051)"));
    sql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) VALUES "
                       "(9900011, 990001, 1, 1, 6), (9900012, 990001, 2, 1, 8), "
                       "(9900023, 990002, 1, 1, 4), (9900024, 990002, 2, 1, 9), (9900025, 990002, 3, 1, 3), "
                       "(9900036, 990003, 1, 1, 2), (9900047, 990004, 1, 0, 7), (9900058, 990005, 1, 1, 6)"));
    const QString linha = QStringLiteral("INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, qtAtendida) "
                                         "VALUES (:pVolume, :pLote, 1, :pQt, :pQt2)");
    // Each entry is volume, lot, units; the same units go in as requested and as served. Volume
    // 9900024 has 9 units but is in transit, so they appear in no expected count.
    const QList<QList<qint64>> linhas = {{9900011, lote1, 10}, {9900012, lote2, 5}, {9900023, lote1, 4}, {9900023, lote2, 6},
                                         {9900024, lote1, 9},  {9900036, lote1, 8}, {9900047, lote1, 3}, {9900058, lote1, 2}};
    for (const auto &l : linhas)
        sql(linha, {l[0], l[1], l[2], l[2]});
    const QString conferida = QStringLiteral("INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, "
                                             "qtSolicitada, qtConferida) VALUES (:pVolume, :pLote, 1, :pQt, :pConf)");
    // Only the pending volume gets checked rows, 4 of 4 and 3 of 6. The expected values count a
    // checked volume's units as all checked without such rows (volume 9900011 gives 10 of 10).
    sql(conferida, {9900023, lote1, 4, 4});
    sql(conferida, {9900023, lote2, 6, 3});
    // The volume without lot lines was being checked: still nowhere.
    sql(conferida, {9900025, lote1, 1, 1});
}

// The counts of a row, in the order of the columns named.
QList<qint64> contagens(const RowSet &rs, int linha, const QStringList &colunas)
{
    QList<qint64> valores;
    // A route or customer that Localizar does not find gives a negative row, and this empty list
    // matches the L{} the data rows write for "no row".
    if (linha < 0)
        return valores;
    for (const QString &c : colunas)
        valores << rs.Inteiro(linha, c);
    return valores;
}

// Four pairs of total and checked counts: customers, orders, volumes, units. The customer level
// drops the first pair (mid(2)) and the order level drops the first two pairs (mid(4)).
const QStringList ColunasRota = {QStringLiteral("qtClientes"), QStringLiteral("qtClientesConferidos"),
                                 QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasConferidas"),
                                 QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesConferidos"),
                                 QStringLiteral("qtUnidades"), QStringLiteral("qtUnidadesConferidas")};

// Names are lower-cased here and in minusculas so the column comparisons ignore the case in which
// the query returns them.
QStringList nomesDasColunas(const RowSet &rs)
{
    QStringList nomes;
    for (const auto &c : rs.Colunas())
        nomes << c.nome.toLower();
    return nomes;
}

QStringList minusculas(QStringList nomes)
{
    for (QString &n : nomes)
        n = n.toLower();
    return nomes;
}

} // namespace

class TstAcompanhamentoConferencia : public TesteBanco
{
    Q_OBJECT

public:
    using TesteBanco::TesteBanco;

private Q_SLOTS:
    // QTest runs init before every test function, so each test calls PrepararBanco and inserts the
    // scenario again. The parameter change in clienteOculto is therefore seen by no other test.
    void init()
    {
        PrepararBanco();
        montarCenario();
    }

    void cleanup() { Liberar(); }

    // Each level below the route level drops the counts of the level above it, so a route row has
    // eight counts, a customer row six and an order row four. The volume level has its own
    // columns, ending with Pendente.
    void colunasDeCadaNivel()
    {
        QCOMPARE(nomesDasColunas(TSaida::AcompanharConferencia(QString(), QString())),
                 minusculas(QStringList{QStringLiteral("cdRota"), QStringLiteral("nmRota")} + ColunasRota
                            + QStringList{QStringLiteral("prcConferencia")}));
        QCOMPARE(nomesDasColunas(TSaida::AcompanharConferenciaRota(QString(), QString(), RotaA)),
                 minusculas(QStringList{QStringLiteral("cdCliente"), QStringLiteral("nmCliente")} + ColunasRota.mid(2)
                            + QStringList{QStringLiteral("prcConferencia")}));
        QCOMPARE(nomesDasColunas(TSaida::AcompanharConferenciaCliente(QString(), QString(), ClienteA2)),
                 minusculas(QStringList{QStringLiteral("cdSaida"), QStringLiteral("dtSaida"), QStringLiteral("nrDocumento"),
                                        QStringLiteral("nmSaidaTipo")}
                            + ColunasRota.mid(4) + QStringList{QStringLiteral("prcConferencia")}));
        QCOMPARE(nomesDasColunas(TSaida::AcompanharConferenciaSaida(990002)),
                 minusculas({QStringLiteral("cdVolume"), QStringLiteral("nrVolume"), QStringLiteral("nmCaixaTipo"),
                             QStringLiteral("nmVolumeStatus"), QStringLiteral("nmEnderecoSetor"), QStringLiteral("qtUnidades"),
                             QStringLiteral("qtUnidadesConferidas"), QStringLiteral("prcConferencia"),
                             QStringLiteral("Pendente")}));
    }

    // Each route's counts under a date and a sector: white (units, none checked), yellow (some
    // customers checked) and green (every customer checked); a route absent gets no row.
    void rotas_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("setor");
        QTest::addColumn<int>("rota");
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::addColumn<double>("percentual");
        using L = QList<qint64>;
        // A blank date mask means no date filter, so route A's row includes every order of the
        // scenario.
        const QString vazia = QStringLiteral("  /  /  ");
        // Route A: customers 9011 and 9012, one checked; orders 990001 and 990002, one checked.
        // Volumes 1, 2 and 3, two checked, with 4 and 5 left out. Units 10+5+4+6 = 25, checked
        // 10+5+4+3 = 22, and 22/25 gives 88 %.
        QTest::newRow("amarela") << vazia << QString() << RotaA << L{2, 1, 2, 1, 3, 2, 25, 22} << 88.0;
        QTest::newRow("branca") << vazia << QString() << RotaB << L{1, 0, 1, 0, 1, 0, 8, 0} << 0.0;
        QTest::newRow("verde") << vazia << QString() << RotaC << L{1, 1, 1, 1, 1, 1, 3, 3} << 100.0;
        QTest::newRow("dia-da-rota") << QStringLiteral("15/03/27") << QString() << RotaA << L{2, 1, 2, 1, 3, 2, 25, 22} << 88.0;
        QTest::newRow("outro-dia") << QStringLiteral("16/03/27") << QString() << RotaA << L{} << 0.0;
        // Two digits and four digits of year both read as the same day. An order at 00:00 of the
        // 16th falls in that day, and so does one at 23:59:59 (fim-do-dia).
        QTest::newRow("meia-noite") << QStringLiteral("16/03/2027") << QString() << RotaB << L{1, 0, 1, 0, 1, 0, 8, 0} << 0.0;
        QTest::newRow("fim-do-dia") << QStringLiteral("16/03/27") << QString() << RotaC << L{1, 1, 1, 1, 1, 1, 3, 3} << 100.0;
        QTest::newRow("dia-seguinte") << QStringLiteral("17/03/27") << QString() << RotaC << L{} << 0.0;
        // A mask with no digits typed is treated like the blank one, so route C still shows.
        QTest::newRow("sem-digitos") << QStringLiteral("__/__/__") << QString() << RotaC << L{1, 1, 1, 1, 1, 1, 3, 3} << 100.0;
        // Sector 1: volume 2 has no line of it; volume 3 counts its 4 units and only the 4
        // checked of that lot, never the 3 of the other sector (which would give 175 %).
        QTest::newRow("setor-1") << vazia << QStringLiteral("1") << RotaA << L{2, 1, 2, 1, 2, 1, 14, 14} << 100.0;
        // Sector 2 in route A keeps volume 2 (5 of 5) and volume 3's other lot (3 of 6). Units 11,
        // checked 8, which gives 800/11 %, about 72.7.
        QTest::newRow("setor-2") << vazia << QStringLiteral("2") << RotaA << L{2, 1, 2, 1, 2, 1, 11, 8} << 800.0 / 11;
        // No scenario line is of sector 9, so route A has no row at all rather than a row of
        // zeros.
        QTest::newRow("setor-sem-produtos") << vazia << QStringLiteral("9") << RotaA << L{} << 0.0;
        // Route B's only volume has its single line in sector 1, so sector 2 leaves the route out.
        QTest::newRow("setor-sem-linhas") << vazia << QStringLiteral("2") << RotaB << L{} << 0.0;
        QTest::newRow("setor-e-dia") << QStringLiteral("16/03/27") << QStringLiteral("1") << RotaB << L{1, 0, 1, 0, 1, 0, 8, 0}
                                     << 0.0;
    }

    void rotas()
    {
        QFETCH(QString, data);
        QFETCH(QString, setor);
        QFETCH(int, rota);
        QFETCH(QList<qint64>, esperado);
        QFETCH(double, percentual);
        const RowSet rs = TSaida::AcompanharConferencia(data, setor);
        const int linha = rs.Localizar(QStringLiteral("cdRota"), rota);
        QCOMPARE(contagens(rs, linha, ColunasRota), esperado);
        if (linha >= 0) {
            // The route name's letter comes from the code's distance to RotaA: 902 gives 'A'+1, so
            // "ZZ MONITOR B".
            QCOMPARE(rs.Texto(linha, QStringLiteral("nmRota")), QStringLiteral("ZZ MONITOR %1").arg(QChar(u'A' + rota - RotaA)));
            // A tolerance instead of QCOMPARE, since 800/11 is not exact in a double.
            QVERIFY(qAbs(rs.Real(linha, QStringLiteral("prcConferencia")) - percentual) < 1e-9);
        }
    }

    // A day holds only its orders: the routes of the 15th are route A alone, whose customer
    // without a route and whose volumes in transit or without lot lines count nowhere; every
    // date holds all of them and the demo's routes too.
    void diasEDemo()
    {
        const RowSet dia15 = TSaida::AcompanharConferencia(QStringLiteral("15/03/2027"), QString());
        QCOMPARE(dia15.QuantidadeLinhas(), 1);
        QCOMPARE(dia15.Inteiro(0, QStringLiteral("cdRota")), RotaA);
        const RowSet dia16 = TSaida::AcompanharConferencia(QStringLiteral("16/03/27"), QString());
        QCOMPARE(dia16.QuantidadeLinhas(), 2);
        const RowSet todas = TSaida::AcompanharConferencia(QString(), QString());
        // With no date, the demo's own routes show beside the three of the scenario.
        QVERIFY(todas.QuantidadeLinhas() > 3);
        qint64 volumes = 0;
        for (int i = 0; i < todas.QuantidadeLinhas(); ++i)
            volumes += todas.Inteiro(i, QStringLiteral("qtVolumes"));
        // The volumes summed over all route rows must equal the distinct volumes of a customer
        // with a route that have a lot line of a product in vwProduto and status at most 8. That
        // rule is how transit and volumes without lot lines are left out.
        QCOMPARE(volumes, escalar(QStringLiteral(
                              "SELECT COUNT(DISTINCT v.cdVolume) FROM tbSaidaVolume v "
                              "JOIN tbSaida s ON s.cdSaida = v.cdSaida JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                              "JOIN tbRota r ON r.cdRota = c.cdRota JOIN tbSaidaVolumeLote vl ON vl.cdVolume = v.cdVolume "
                              "JOIN tbLote l ON l.cdLote = vl.cdLote JOIN vwProduto p ON p.cdProduto = l.cdProduto "
                              "WHERE v.cdVolumeStatus <= 8")));
    }

    // Each text has all its characters yet names no real date, or still holds mask blanks in the
    // year.
    void dataIlegivelRecusada_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("mes-13") << QStringLiteral("01/13/27");
        QTest::newRow("dia-32") << QStringLiteral("32/01/27");
        QTest::newRow("incompleta") << QStringLiteral("15/03/__");
        QTest::newRow("letras") << QStringLiteral("1a/03/27");
    }

    void dataIlegivelRecusada()
    {
        QFETCH(QString, data);
        const QString esperada = QStringLiteral("Data da Saída inválida!");
        // All three levels that take a date refuse it with the same message. The order level takes
        // only the order code and has no date to refuse.
        QCOMPARE(MensagemDe([&] { TSaida::AcompanharConferencia(data, QString()); }), esperada);
        QCOMPARE(MensagemDe([&] { TSaida::AcompanharConferenciaRota(data, QString(), RotaA); }), esperada);
        QCOMPARE(MensagemDe([&] { TSaida::AcompanharConferenciaCliente(data, QString(), ClienteA1); }), esperada);
    }

    // The customers of a route, filtered as the route level.
    void clientesDaRota_data()
    {
        QTest::addColumn<QString>("setor");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<QList<qint64>>("esperado");
        using L = QList<qint64>;
        // Customer 9011: one checked order with volumes 1 and 2, 15 of 15 units.
        QTest::newRow("conferido") << QString() << ClienteA1 << L{1, 1, 2, 2, 15, 15};
        // Customer 9012: one pending order whose only counted volume has 10 units, 7 checked.
        QTest::newRow("pendente") << QString() << ClienteA2 << L{1, 0, 1, 0, 10, 7};
        QTest::newRow("setor-1-conferido") << QStringLiteral("1") << ClienteA1 << L{1, 1, 1, 1, 10, 10};
        QTest::newRow("setor-1-pendente") << QStringLiteral("1") << ClienteA2 << L{1, 0, 1, 0, 4, 4};
        QTest::newRow("setor-2-pendente") << QStringLiteral("2") << ClienteA2 << L{1, 0, 1, 0, 6, 3};
    }

    void clientesDaRota()
    {
        QFETCH(QString, setor);
        QFETCH(int, cliente);
        QFETCH(QList<qint64>, esperado);
        const RowSet rs = TSaida::AcompanharConferenciaRota(QStringLiteral("15/03/27"), setor, RotaA);
        // Both customers of route A have orders on the 15th, and the first row is 9011.
        QCOMPARE(rs.QuantidadeLinhas(), 2);
        QCOMPARE(rs.Texto(0, QStringLiteral("nmCliente")), QStringLiteral("ZZ CLIENTE A1"));
        const int linha = rs.Localizar(QStringLiteral("cdCliente"), cliente);
        QCOMPARE(contagens(rs, linha, ColunasRota.mid(2)), esperado);
        // Even under a sector filter a customer's percentage stays at or below 100. In
        // setor-2-pendente it is 3 of 6.
        QVERIFY(rs.Real(linha, QStringLiteral("prcConferencia")) <= 100.0);
        // Route A has no order on the 16th, so the customer level is empty for that day under any
        // sector.
        QVERIFY(TSaida::AcompanharConferenciaRota(QStringLiteral("16/03/27"), setor, RotaA).Vazio());
    }

    void clienteOculto()
    {
        // With the saiExibirDadosCliente parameter at '0', each customer's name is replaced by a
        // fixed text, but the rows are still returned.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        const RowSet rs = TSaida::AcompanharConferenciaRota(QString(), QString(), RotaA);
        QCOMPARE(rs.QuantidadeLinhas(), 2);
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            QCOMPARE(rs.Texto(i, QStringLiteral("nmCliente")), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
    }

    void saidasDoCliente()
    {
        // No date and no sector: order 990002 alone, since volumes 4 and 5 do not count. 7 of 10
        // units gives 70 %.
        RowSet rs = TSaida::AcompanharConferenciaCliente(QString(), QString(), ClienteA2);
        QCOMPARE(rs.QuantidadeLinhas(), 1);
        QCOMPARE(rs.Inteiro(0, QStringLiteral("cdSaida")), 990002);
        QCOMPARE(rs.DataHora(0, QStringLiteral("dtSaida")), QDateTime(QDate(2027, 3, 15), QTime(11, 0)));
        QCOMPARE(rs.Texto(0, QStringLiteral("nrDocumento")), QStringLiteral("NF-M2"));
        // Order type 1 is shown by its name, Pedido.
        QCOMPARE(rs.Texto(0, QStringLiteral("nmSaidaTipo")), QStringLiteral("Pedido"));
        QCOMPARE(contagens(rs, 0, ColunasRota.mid(4)), (QList<qint64>{1, 0, 10, 7}));
        QCOMPARE(rs.Real(0, QStringLiteral("prcConferencia")), 70.0);

        // Sector 2 leaves customer 9011 only volume 2, 5 of 5 units, so the order is fully
        // checked.
        rs = TSaida::AcompanharConferenciaCliente(QStringLiteral("15/03/27"), QStringLiteral("2"), ClienteA1);
        QCOMPARE(rs.QuantidadeLinhas(), 1);
        QCOMPARE(contagens(rs, 0, ColunasRota.mid(4)), (QList<qint64>{1, 1, 5, 5}));
        QCOMPARE(rs.Real(0, QStringLiteral("prcConferencia")), 100.0);
        QVERIFY(TSaida::AcompanharConferenciaCliente(QStringLiteral("16/03/27"), QString(), ClienteA1).Vazio());
    }

    // The volumes of an order, whatever the day and sector: the pending one with the last
    // sector by name among its products; in transit and without lot lines left out.
    void volumesDaSaida_data()
    {
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<QList<qint64>>("volumes");
        QTest::addColumn<QList<qint64>>("unidades");
        QTest::addColumn<QList<qint64>>("conferidas");
        QTest::addColumn<QList<qint64>>("pendentes");
        QTest::addColumn<QStringList>("setores");
        using L = QList<qint64>;
        // A checked order lists all its volumes with nothing pending, each under the sector of its
        // own lot.
        QTest::newRow("conferida") << qint64(990001) << L{1, 2} << L{10, 5} << L{10, 5} << L{0, 0}
                                   << QStringList{QStringLiteral("Mercearia Seca"), QStringLiteral("Higiene e Limpeza")};
        // Order 990002's volume 3 is left out because it has no lot lines, and volume 2 because it
        // is in transit. Only volume 1 is shown, with sectors 1 and 2 among its lots and the name
        // that sorts last, Mercearia Seca.
        QTest::newRow("pendente") << qint64(990002) << L{1} << L{10} << L{7} << L{1}
                                  << QStringList{QStringLiteral("Mercearia Seca")};
        QTest::newRow("branca") << qint64(990003) << L{1} << L{8} << L{0} << L{1} << QStringList{QStringLiteral("Mercearia Seca")};
        // An unknown order gives no rows, so the loop below adds nothing and every list stays
        // empty.
        QTest::newRow("desconhecida") << qint64(999999) << L{} << L{} << L{} << L{} << QStringList{};
    }

    void volumesDaSaida()
    {
        QFETCH(qint64, saida);
        QFETCH(QList<qint64>, volumes);
        QFETCH(QList<qint64>, unidades);
        QFETCH(QList<qint64>, conferidas);
        QFETCH(QList<qint64>, pendentes);
        QFETCH(QStringList, setores);
        const RowSet rs = TSaida::AcompanharConferenciaSaida(saida);
        QList<qint64> nr, un, cf, pd;
        QStringList st;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
            nr << rs.Inteiro(i, QStringLiteral("nrVolume"));
            un << rs.Inteiro(i, QStringLiteral("qtUnidades"));
            cf << rs.Inteiro(i, QStringLiteral("qtUnidadesConferidas"));
            pd << rs.Inteiro(i, QStringLiteral("Pendente"));
            st << rs.Texto(i, QStringLiteral("nmEnderecoSetor"));
            QCOMPARE(rs.Texto(i, QStringLiteral("nmCaixaTipo")), QStringLiteral("Cxa Plastica"));
            // Each volume's percentage is its checked units over its units, so branca gives 0 of
            // 8, 0 %. No listed volume has zero units, since volumes without lot lines are left
            // out.
            QCOMPARE(rs.Real(i, QStringLiteral("prcConferencia")), 100.0 * cf.last() / un.last());
        }
        QCOMPARE(nr, volumes);
        QCOMPARE(un, unidades);
        QCOMPARE(cf, conferidas);
        QCOMPARE(pd, pendentes);
        QCOMPARE(st, setores);
        // The status name is checked against the status table for volume 1 of the order, only when
        // there is a row to compare.
        if (!rs.Vazio())
            QCOMPARE(rs.Texto(0, QStringLiteral("nmVolumeStatus")),
                     dmPrincipal->ExecuteScalar(QStringLiteral("SELECT st.nmVolumeStatus FROM tbSaidaVolume v "
                                                               "JOIN tbSaidaVolumeStatus st ON st.cdVolumeStatus = v.cdVolumeStatus "
                                                               "WHERE v.cdSaida = :pSaida AND v.nrVolume = 1"),
                                                QString(), {saida})
                         .toString());
    }
};

VEXO_TESTE_BANCOS(TstAcompanhamentoConferencia)
#include "tst_acompanhamentoconferencia.moc"
