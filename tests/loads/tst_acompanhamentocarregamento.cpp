#include "../outbound/apoiosaida.h"
#include "loads/carga.h"
#include "testebancos.h"

#include <QTest>

using namespace apoiosaida;

namespace {

// Five routes of their own, their loads in known stages (volume codes are the order's code
// followed by the volume's number):
//   route 911: load 9111 registered (1), order 991101 of customer 9111 with two volumes; load
//     9112 in transit (6) with order 991102 of the same customer.
//   route 912: load 9121 loaded (5), order 991201 of customer 9121 with four volumes and a
//     cancelled fifth; load 9122 being loaded (4), 3 of its 10 volumes scanned: customer 9122
//     with order 991202 (2 volumes, both scanned) and 991203 (3 volumes, the first scanned, and a
//     cancelled fourth scanned too), customer 9121 with order 991204 (5 volumes, none scanned,
//     the fifth without product rows).
//   route 913: only load 9131 in transit (6) and 9132 delivered (7).
//   route 914: load 9141 loaded (5), orders 991401 (two volumes) and 991402 (one) of customer 9141.
//   route 915: load 9151 being checked (2), order 991501 with two volumes, both read by the
//     checking scanner (rows of tbCargaConferencia that are no loading yet).
// Volume 9912043 also carries a leftover row of load 9151, which is not its load.
// Products come from sector 1 "Mercearia Seca"; volume 9912031 (in box 1000001) holds only a
// product of sector 2 "Higiene e Limpeza", volume 9912032 one of each.
constexpr qint64 Nulo = -1; // a count the statement leaves NULL

struct Pedido
{
    qint64 saida;
    int cliente, carga;
    QList<int> status; // of its volumes, in number order
    QList<int> lidos;  // numbers of the volumes with a row in tbCargaConferencia
};

void montarCenario()
{
    auto sql = [](const QString &texto, const QVariantList &valores = {}) { dmPrincipal->ExecuteSql(texto, valores); };
    auto produtoDoSetor = [](int setor) {
        return escalar(QStringLiteral("SELECT MIN(cdProduto) FROM vwProduto WHERE cdEnderecoSetor = :pSetor"), {setor});
    };
    const qint64 seco = produtoDoSetor(1), limpeza = produtoDoSetor(2);
    QVERIFY(seco > 0 && limpeza > 0);
    const qint64 motorista = escalar(QStringLiteral("SELECT MIN(cdMotorista) FROM tbTransportadoraMotorista"));
    const qint64 caminhao = escalar(QStringLiteral("SELECT MIN(cdCaminhao) FROM tbTransportadoraCaminhao"));

    sql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES (911, 'ZZ CARREGAMENTO A', 1, 1), "
                       "(912, 'ZZ CARREGAMENTO B', 1, 1), (913, 'ZZ CARREGAMENTO C', 1, 1), (914, 'ZZ CARREGAMENTO D', 1, 1), "
                       "(915, 'ZZ CARREGAMENTO E', 1, 1)"));
    sql(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (9111, 'ZZ CLIENTE A', 911, 1), "
                       "(9121, 'ZZ CLIENTE B1', 912, 1), (9122, 'ZZ CLIENTE B2', 912, 2), (9131, 'ZZ CLIENTE C', 913, 1), "
                       "(9141, 'ZZ CLIENTE D', 914, 1), (9151, 'ZZ CLIENTE E', 915, 1)"));
    const QList<QList<int>> cargas = {{9111, 1, 911}, {9112, 6, 911}, {9121, 5, 912}, {9122, 4, 912},
                                      {9131, 6, 913}, {9132, 7, 913}, {9141, 5, 914}, {9151, 2, 915}};
    for (const auto &c : cargas)
        sql(QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal) "
                           "VALUES (:pCarga, :pStatus, :pRota, :pMotorista, :pCaminhao, '2027-04-05 00:00:00.000', "
                           "'2027-04-05 00:00:00.000')"),
            {c[0], c[1], c[2], motorista, caminhao});

    const QList<Pedido> pedidos = {
        {991101, 9111, 9111, {7, 7}, {}},        {991102, 9111, 9112, {9}, {}},
        {991201, 9121, 9121, {8, 8, 8, 8, 11}, {}}, {991202, 9122, 9122, {7, 7}, {1, 2}},
        {991203, 9122, 9122, {7, 7, 7, 11}, {1, 4}}, {991204, 9121, 9122, {7, 7, 7, 7, 7}, {}},
        {991301, 9131, 9131, {9}, {}},           {991302, 9131, 9132, {10}, {}},
        {991401, 9141, 9141, {8, 8}, {}},        {991402, 9141, 9141, {8}, {}},
        {991501, 9151, 9151, {7, 7}, {1, 2}},
    };
    const QHash<qint64, QList<qint64>> produtos = {{9912031, {limpeza}}, {9912032, {seco, limpeza}}, {9912045, {}}};
    for (const Pedido &p : pedidos) {
        sql(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga) "
                           "VALUES (:pSaida, '2027-04-05 10:30:00.000', :pDoc, 1, 4, :pCliente, :pCarga)"),
            {p.saida, QStringLiteral("NF-%1").arg(p.saida), p.cliente, p.carga});
        for (int nr = 1; nr <= p.status.size(); ++nr) {
            const qint64 volume = p.saida * 10 + nr;
            sql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
                               "VALUES (:pVolume, :pSaida, :pNr, 1, :pStatus, :pCaixa)"),
                {volume, p.saida, nr, p.status.at(nr - 1), volume == 9912031 ? QVariant(1000001) : QVariant()});
            for (const qint64 produto : produtos.value(volume, {seco}))
                sql(QStringLiteral("INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida) "
                                   "VALUES (:pVolume, :pProduto, 3, 3)"),
                    {volume, produto});
            if (p.lidos.contains(nr))
                sql(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (:pCarga, :pVolume)"),
                    {p.carga, volume});
        }
    }
    sql(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (9151, 9912043)"));
}

// The named counts of a row, Nulo for NULL; empty when the row is not there.
QList<qint64> contagens(const RowSet &rs, int linha, const QStringList &colunas)
{
    QList<qint64> valores;
    for (const QString &c : colunas) {
        if (linha >= 0)
            valores << (rs.Valor(linha, c).isNull() ? Nulo : rs.Inteiro(linha, c));
    }
    return valores;
}

QStringList minusculas(QStringList nomes)
{
    for (QString &n : nomes)
        n = n.toLower();
    return nomes;
}

QStringList nomesDasColunas(const RowSet &rs)
{
    QStringList nomes;
    for (const auto &c : rs.Colunas())
        nomes << c.nome.toLower();
    return nomes;
}

void compararPercentual(const RowSet &rs, int linha, double esperado)
{
    if (linha >= 0)
        QVERIFY2(qAbs(rs.Real(linha, QStringLiteral("prcConferencia")) - esperado) < 1e-9,
                 qPrintable(QString::number(rs.Real(linha, QStringLiteral("prcConferencia")))));
}

const QStringList ColunasRota = {QStringLiteral("qtCargas"),   QStringLiteral("qtCargasCarregadas"),
                                 QStringLiteral("qtClientes"), QStringLiteral("qtClientesCarregados"),
                                 QStringLiteral("qtSaidas"),   QStringLiteral("qtSaidasCarregadas"),
                                 QStringLiteral("qtVolumes"),  QStringLiteral("qtVolumesCarregados")};
const QStringList ColunasCarga = ColunasRota.mid(2);
const QStringList ColunasCliente = ColunasRota.mid(4);
const QStringList ColunasSaida = ColunasRota.mid(6);

using L = QList<qint64>;

} // namespace

class TstAcompanhamentoCarregamento : public TesteBanco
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

    void colunasDeCadaNivel()
    {
        const QStringList prc{QStringLiteral("prcConferencia")};
        QCOMPARE(nomesDasColunas(TCarga::AcompanharCarregamento()),
                 minusculas(QStringList{QStringLiteral("cdRota"), QStringLiteral("nmRota")} + ColunasRota + prc));
        QCOMPARE(nomesDasColunas(TCarga::AcompanharCarregamentoRota(912)),
                 minusculas(QStringList{QStringLiteral("cdCarga"), QStringLiteral("cdCargaStatus"), QStringLiteral("nmCargaStatus")}
                            + ColunasCarga + prc));
        QCOMPARE(nomesDasColunas(TCarga::AcompanharCarregamentoCarga(9122)),
                 minusculas(QStringList{QStringLiteral("cdCliente"), QStringLiteral("nmCliente")} + ColunasCliente + prc));
        QCOMPARE(nomesDasColunas(TCarga::AcompanharCarregamentoCliente(9122, 9122)),
                 minusculas(QStringList{QStringLiteral("cdSaida"), QStringLiteral("dtSaida"), QStringLiteral("nrDocumento"),
                                        QStringLiteral("cdSaidaTipo"), QStringLiteral("nmSaidaTipo")}
                            + ColunasSaida + prc));
        QCOMPARE(nomesDasColunas(TCarga::AcompanharCarregamentoSaida(991203)),
                 minusculas({QStringLiteral("cdVolume"), QStringLiteral("nrVolume"), QStringLiteral("cdCaixa"),
                             QStringLiteral("cdCaixaTipo"), QStringLiteral("nmCaixaTipo"), QStringLiteral("nmEnderecoSetor"),
                             QStringLiteral("Conferido")}));
    }

    // A route's row, named by the colour it gets: white while nothing is loaded (a NULL sum
    // before the loading, whatever the checking scanner read), yellow while some load of the
    // route is not loaded, green when all are. Departed and delivered loads count nowhere.
    void rotas_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<L>("esperado");
        QTest::addColumn<double>("percentual");
        QTest::newRow("branca-cadastrada") << 911 << L{1, 0, 1, 0, 1, 0, 2, Nulo} << 0.0;
        // Customer 9121 is in both loads: two customers, both loaded (9122 by one of its orders).
        QTest::newRow("amarela-carregada-e-carregando") << 912 << L{2, 1, 2, 2, 4, 2, 14, 7} << 50.0;
        QTest::newRow("so-partidas") << 913 << L{} << 0.0;
        QTest::newRow("verde") << 914 << L{1, 1, 1, 1, 2, 2, 3, 3} << 100.0;
        QTest::newRow("branca-em-conferencia") << 915 << L{1, 0, 1, 0, 1, 0, 2, Nulo} << 0.0;
    }

    void rotas()
    {
        QFETCH(int, rota);
        QFETCH(L, esperado);
        QFETCH(double, percentual);
        const RowSet rs = TCarga::AcompanharCarregamento();
        const int linha = rs.Localizar(QStringLiteral("cdRota"), rota);
        QCOMPARE(contagens(rs, linha, ColunasRota), esperado);
        compararPercentual(rs, linha, percentual);
        if (linha >= 0)
            QCOMPARE(rs.Texto(linha, QStringLiteral("nmRota")), QStringLiteral("ZZ CARREGAMENTO %1").arg(QChar(u'A' + rota - 911)));
    }

    // The loads of a route up to loaded (5): an order of the load being loaded counts as loaded
    // only with every volume scanned, a customer as soon as one of its orders is.
    void cargasDaRota_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<int>("carga");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("status");
        QTest::addColumn<L>("esperado");
        QTest::addColumn<double>("percentual");
        QTest::newRow("cadastrada") << 911 << 9111 << 1 << QStringLiteral("Cadastrada") << L{1, 0, 1, 0, 2, Nulo} << 0.0;
        QTest::newRow("em-transito") << 911 << 9112 << 1 << QString() << L{} << 0.0;
        QTest::newRow("carregada") << 912 << 9121 << 2 << QStringLiteral("Carregada") << L{1, 1, 1, 1, 4, 4} << 100.0;
        QTest::newRow("carregando") << 912 << 9122 << 2 << QStringLiteral("Em Carregamento") << L{2, 1, 3, 1, 10, 3} << 30.0;
        QTest::newRow("entregue") << 913 << 9132 << 0 << QString() << L{} << 0.0;
        QTest::newRow("em-conferencia") << 915 << 9151 << 1 << QStringLiteral("Em Conferência") << L{1, 0, 1, 0, 2, Nulo} << 0.0;
    }

    void cargasDaRota()
    {
        QFETCH(int, rota);
        QFETCH(int, carga);
        QFETCH(int, linhas);
        QFETCH(QString, status);
        QFETCH(L, esperado);
        QFETCH(double, percentual);
        const RowSet rs = TCarga::AcompanharCarregamentoRota(rota);
        QCOMPARE(rs.QuantidadeLinhas(), linhas);
        const int linha = rs.Localizar(QStringLiteral("cdCarga"), carga);
        QCOMPARE(contagens(rs, linha, ColunasCarga), esperado);
        compararPercentual(rs, linha, percentual);
        if (linha >= 0) {
            QCOMPARE(rs.Texto(linha, QStringLiteral("nmCargaStatus")), status);
            QCOMPARE(rs.Inteiro(linha, QStringLiteral("cdCargaStatus")),
                     escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = :p"), {carga}));
        }
    }

    // The customers of a load; hidden customer data hide their names.
    void clientesDaCarga_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<L>("esperado");
        QTest::addColumn<double>("percentual");
        QTest::addColumn<bool>("oculto");
        QTest::newRow("carregado-por-uma-saida") << 9122 << 9122 << 2 << L{2, 1, 5, 3} << 60.0 << false;
        QTest::newRow("nada-lido") << 9122 << 9121 << 2 << L{1, 0, 5, 0} << 0.0 << false;
        QTest::newRow("carga-carregada") << 9121 << 9121 << 1 << L{1, 1, 4, 4} << 100.0 << false;
        QTest::newRow("cadastrada") << 9111 << 9111 << 1 << L{1, 0, 2, Nulo} << 0.0 << false;
        QTest::newRow("em-transito") << 9112 << 9111 << 0 << L{} << 0.0 << false;
        QTest::newRow("entregue") << 9132 << 9131 << 0 << L{} << 0.0 << false;
        QTest::newRow("oculto") << 9122 << 9122 << 2 << L{2, 1, 5, 3} << 60.0 << true;
    }

    void clientesDaCarga()
    {
        QFETCH(int, carga);
        QFETCH(int, cliente);
        QFETCH(int, linhas);
        QFETCH(L, esperado);
        QFETCH(double, percentual);
        QFETCH(bool, oculto);
        if (oculto)
            dmPrincipal->ExecuteSql(
                QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        const RowSet rs = TCarga::AcompanharCarregamentoCarga(carga);
        QCOMPARE(rs.QuantidadeLinhas(), linhas);
        const int linha = rs.Localizar(QStringLiteral("cdCliente"), cliente);
        QCOMPARE(contagens(rs, linha, ColunasCliente), esperado);
        compararPercentual(rs, linha, percentual);
        if (linha >= 0)
            QCOMPARE(rs.Texto(linha, QStringLiteral("nmCliente")),
                     oculto ? QStringLiteral("DADOS DO CLIENTE OCULTOS")
                            : dmPrincipal->ExecuteScalar(QStringLiteral("SELECT nmCliente FROM tbCliente WHERE cdCliente = :p"),
                                                         QString(), {cliente})
                                  .toString());
    }

    // The orders of a customer in the load named, never those of its other loads, open or gone.
    void saidasDoCliente_data()
    {
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("carga");
        QTest::addColumn<L>("saidas");
        QTest::addColumn<QList<L>>("esperado");
        QTest::addColumn<QList<double>>("percentuais");
        QTest::newRow("so-da-carga-carregando") << 9121 << 9122 << L{991204} << QList<L>{{5, 0}} << QList<double>{0.0};
        QTest::newRow("so-da-carga-carregada") << 9121 << 9121 << L{991201} << QList<L>{{4, 4}} << QList<double>{100.0};
        QTest::newRow("toda-lida-e-em-parte") << 9122 << 9122 << L{991202, 991203} << QList<L>{{2, 2}, {3, 1}}
                                              << QList<double>{100.0, 100.0 / 3};
        QTest::newRow("cadastrada") << 9111 << 9111 << L{991101} << QList<L>{{2, Nulo}} << QList<double>{0.0};
        QTest::newRow("em-transito") << 9111 << 9112 << L{} << QList<L>{} << QList<double>{};
        QTest::newRow("de-outra-carga") << 9122 << 9121 << L{} << QList<L>{} << QList<double>{};
    }

    void saidasDoCliente()
    {
        QFETCH(int, cliente);
        QFETCH(int, carga);
        QFETCH(L, saidas);
        QFETCH(QList<L>, esperado);
        QFETCH(QList<double>, percentuais);
        RowSet rs = TCarga::AcompanharCarregamentoCliente(cliente, carga);
        rs.Ordenar(QStringLiteral("cdSaida"));
        QCOMPARE(rs.QuantidadeLinhas(), saidas.size());
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
            QCOMPARE(rs.Inteiro(i, QStringLiteral("cdSaida")), saidas.at(i));
            QCOMPARE(contagens(rs, i, ColunasSaida), esperado.at(i));
            compararPercentual(rs, i, percentuais.at(i));
            QCOMPARE(rs.DataHora(i, QStringLiteral("dtSaida")), QDateTime(QDate(2027, 4, 5), QTime(10, 30)));
            QCOMPARE(rs.Texto(i, QStringLiteral("nrDocumento")), QStringLiteral("NF-%1").arg(saidas.at(i)));
            QCOMPARE(rs.Inteiro(i, QStringLiteral("cdSaidaTipo")), 1);
            QCOMPARE(rs.Texto(i, QStringLiteral("nmSaidaTipo")), QStringLiteral("Pedido"));
        }
    }

    // The volumes of an order with product rows, cancelled ones left out: all loaded once the load
    // is (its loading rows are gone by then), otherwise those with a row of the load; the sector is
    // the greatest name among the volume's products.
    void volumesDaSaida_data()
    {
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<L>("numeros");
        QTest::addColumn<L>("conferidos");
        QTest::addColumn<QStringList>("setores");
        QTest::addColumn<L>("caixas");
        const QString seco = QStringLiteral("Mercearia Seca"), limpeza = QStringLiteral("Higiene e Limpeza");
        QTest::newRow("carga-carregada") << qint64(991201) << L{1, 2, 3, 4} << L{1, 1, 1, 1} << QStringList{seco, seco, seco, seco}
                                         << L{0, 0, 0, 0};
        QTest::newRow("carregando") << qint64(991203) << L{1, 2, 3} << L{1, 0, 0} << QStringList{limpeza, seco, seco}
                                    << L{1000001, 0, 0};
        QTest::newRow("sem-produtos") << qint64(991204) << L{1, 2, 3, 4} << L{0, 0, 0, 0} << QStringList{seco, seco, seco, seco}
                                      << L{0, 0, 0, 0};
        QTest::newRow("lido-na-conferencia") << qint64(991501) << L{1, 2} << L{1, 1} << QStringList{seco, seco} << L{0, 0};
        QTest::newRow("em-transito") << qint64(991102) << L{} << L{} << QStringList{} << L{};
        QTest::newRow("entregue") << qint64(991302) << L{} << L{} << QStringList{} << L{};
    }

    void volumesDaSaida()
    {
        QFETCH(qint64, saida);
        QFETCH(L, numeros);
        QFETCH(L, conferidos);
        QFETCH(QStringList, setores);
        QFETCH(L, caixas);
        RowSet rs = TCarga::AcompanharCarregamentoSaida(saida);
        rs.Ordenar(QStringLiteral("nrVolume"));
        L nr, cf, cx;
        QStringList st;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
            nr << rs.Inteiro(i, QStringLiteral("nrVolume"));
            QCOMPARE(rs.Inteiro(i, QStringLiteral("cdVolume")), saida * 10 + nr.last());
            cf << rs.Inteiro(i, QStringLiteral("Conferido"));
            st << rs.Texto(i, QStringLiteral("nmEnderecoSetor"));
            cx << rs.Inteiro(i, QStringLiteral("cdCaixa"));
            QCOMPARE(rs.Inteiro(i, QStringLiteral("cdCaixaTipo")), 1);
            QCOMPARE(rs.Texto(i, QStringLiteral("nmCaixaTipo")), QStringLiteral("Cxa Plastica"));
        }
        QCOMPARE(nr, numeros);
        QCOMPARE(cf, conferidos);
        QCOMPARE(st, setores);
        QCOMPARE(cx, caixas);
    }

    // Over the demo's loads and these: each level adds up to the row it is opened from (a loaded
    // volume sum NULL exactly when all below are), and the percentage is the loaded share.
    void niveisSomamComoAcima()
    {
        const auto carregados = [](const RowSet &rs, int i) { return contagens(rs, i, {QStringLiteral("qtVolumesCarregados")}).at(0); };
        // The rows' counts added up, and the NULL sum of the loaded volumes.
        const auto somar = [&](const RowSet &rs, const QStringList &colunas) {
            L soma(colunas.size() + 1, 0);
            soma.last() = Nulo;
            for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
                const L c = contagens(rs, i, colunas);
                for (int k = 0; k < c.size(); ++k)
                    soma[k] += c.at(k);
                if (carregados(rs, i) != Nulo)
                    soma.last() = qMax<qint64>(soma.last(), 0) + carregados(rs, i);
            }
            return soma;
        };
        const auto percentualCerto = [&](const RowSet &rs, int i) {
            const qint64 volumes = rs.Inteiro(i, QStringLiteral("qtVolumes"));
            compararPercentual(rs, i, volumes < 1 ? 0.0 : 100.0 * qMax<qint64>(carregados(rs, i), 0) / volumes);
        };
        const RowSet rotas = TCarga::AcompanharCarregamento();
        QVERIFY(rotas.QuantidadeLinhas() >= 6); // the demo's open loads are on routes too
        int cargasVistas = 0;
        for (int r = 0; r < rotas.QuantidadeLinhas(); ++r) {
            percentualCerto(rotas, r);
            const RowSet cargas = TCarga::AcompanharCarregamentoRota(int(rotas.Inteiro(r, QStringLiteral("cdRota"))));
            qint64 carregadas = 0, clientesCarregados = 0;
            for (int c = 0; c < cargas.QuantidadeLinhas(); ++c) {
                ++cargasVistas;
                percentualCerto(cargas, c);
                carregadas += cargas.Inteiro(c, QStringLiteral("cdCargaStatus")) == 5;
                const int carga = int(cargas.Inteiro(c, QStringLiteral("cdCarga")));
                const RowSet clientes = TCarga::AcompanharCarregamentoCarga(carga);
                QCOMPARE(qint64(clientes.QuantidadeLinhas()), cargas.Inteiro(c, QStringLiteral("qtClientes")));
                qint64 carregadosDaCarga = 0;
                for (int k = 0; k < clientes.QuantidadeLinhas(); ++k) {
                    percentualCerto(clientes, k);
                    carregadosDaCarga += clientes.Inteiro(k, QStringLiteral("qtSaidasCarregadas")) > 0;
                    const RowSet saidas =
                        TCarga::AcompanharCarregamentoCliente(int(clientes.Inteiro(k, QStringLiteral("cdCliente"))), carga);
                    QCOMPARE(L{saidas.QuantidadeLinhas()} + somar(saidas, {QStringLiteral("qtVolumes")}),
                             contagens(clientes, k, {QStringLiteral("qtSaidas"), QStringLiteral("qtVolumes"),
                                                     QStringLiteral("qtVolumesCarregados")}));
                    for (int s = 0; s < saidas.QuantidadeLinhas(); ++s)
                        percentualCerto(saidas, s);
                }
                QCOMPARE(carregadosDaCarga, cargas.Inteiro(c, QStringLiteral("qtClientesCarregados")));
                QCOMPARE(somar(clientes, {QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasCarregadas"), QStringLiteral("qtVolumes")}),
                         contagens(cargas, c, {QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasCarregadas"),
                                               QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesCarregados")}));
                clientesCarregados += cargas.Inteiro(c, QStringLiteral("qtClientesCarregados"));
            }
            const L somaDasCargas =
                L{cargas.QuantidadeLinhas(), carregadas}
                + somar(cargas, {QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasCarregadas"), QStringLiteral("qtVolumes")});
            QCOMPARE(somaDasCargas,
                     contagens(rotas, r, {QStringLiteral("qtCargas"), QStringLiteral("qtCargasCarregadas"),
                                          QStringLiteral("qtSaidas"), QStringLiteral("qtSaidasCarregadas"),
                                          QStringLiteral("qtVolumes"), QStringLiteral("qtVolumesCarregados")}));
            // A customer in two loads of the route is one customer of the route.
            QVERIFY(rotas.Inteiro(r, QStringLiteral("qtClientesCarregados")) <= clientesCarregados);
        }
        QCOMPARE(qint64(cargasVistas),
                 escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga c WHERE c.cdCargaStatus <= 5 AND EXISTS "
                                        "(SELECT 1 FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                                        "WHERE s.cdCarga = c.cdCarga AND v.cdVolumeStatus <> 11)")));
    }
};

VEXO_TESTE_BANCOS(TstAcompanhamentoCarregamento)
#include "tst_acompanhamentocarregamento.moc"
