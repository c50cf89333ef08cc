/*
 * Checks TRota and TRotaStatus against the demo routes: the search by code, name fragment and
 * status, loading a route with its box type, default driver and truck, routes made in memory, the
 * name lookup by code, the customers of a route and the list of statuses. One database connection
 * is made in initTestCase and shared by every slot. rotaSemMotoristaNemCaminhao clears route 2's
 * driver and truck with an UPDATE, so slots declared after it see route 2 that way.
 */
#include "apoio.h"
#include "data/dmprincipal.h"
#include "testebancos.h"
#include "transport/rota.h"

// The demo routes, regions of the city: 1 BARREIRO, 2 CENTRO-SUL, 3 PAMPULHA, 4 VENDA NOVA
// (box type 0, the closed carton), 5 NORDESTE, and 6 NOROESTE inactive.
class TstRota : public QObject
{
    Q_OBJECT

public:
    explicit TstRota(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    void initTestCase()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<int>>("rotas");
        // A blank status acts as no filter; rows come in name order, BARREIRO, CENTRO-SUL,
        // NORDESTE, NOROESTE, PAMPULHA, VENDA NOVA, which gives codes 1, 2, 5, 6, 3, 4.
        QTest::newRow("filtros em branco: todas, também a inativa") << "" << "" << " " << QList<int>{1, 2, 5, 6, 3, 4};
        QTest::newRow("só as ativas") << "" << "" << "1" << QList<int>{1, 2, 5, 3, 4};
        // Lowercase no is found in NORDESTE, NOROESTE and VENDA NOVA, at the start or in the
        // middle of the name.
        QTest::newRow("parte do nome em qualquer posição") << "" << "no" << "" << QList<int>{5, 6, 4};
        QTest::newRow("parte do nome, só as ativas") << "" << "NO" << "1" << QList<int>{5, 4};
        // The hyphen is matched as typed: o-s only occurs in CENTRO-SUL.
        QTest::newRow("parte do nome com hífen") << "" << "o-s" << "" << QList<int>{2};
        QTest::newRow("código") << "3" << "" << "" << QList<int>{3};
        QTest::newRow("código inexistente") << "77" << "" << "" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, status);
        QFETCH(QList<int>, rotas);
        const RowSet linhas = TRota::Pesquisar(codigo, nome, status);
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdRota")), rotas);
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            // Each row's status name must agree with its code: Ativa for the active code, Inativa
            // for any other.
            const bool ativa = linhas.Inteiro(i, QStringLiteral("cdRotaStatus")) == TRotaStatus::Ativa;
            QCOMPARE(linhas.Texto(i, QStringLiteral("nmRotaStatus")), ativa ? QStringLiteral("Ativa") : QStringLiteral("Inativa"));
        }
    }

    void pegarRota()
    {
        const auto rota = TRota::PegarRota(4);
        QCOMPARE(rota->Codigo, 4);
        // A loaded route's previous code equals its code; a route made in memory has 0, as
        // rotaEmMemoria shows.
        QCOMPARE(rota->CodigoAnterior(), 4);
        QCOMPARE(rota->Nome, QStringLiteral("VENDA NOVA"));
        QCOMPARE(rota->Status.Codigo, int(TRotaStatus::Ativa));
        QCOMPARE(rota->Status.Nome, QStringLiteral("Ativa"));
        // Box type 0, the closed carton, is a real type and is read.
        QCOMPARE(rota->CodigoTipoCaixa(), 0);
        QVERIFY(rota->TipoCaixa());
        QCOMPARE(rota->TipoCaixa()->Codigo, 0);
        QCOMPARE(rota->TipoCaixa()->Nome, QStringLiteral("Cxa Fechada"));
        QCOMPARE(rota->Motorista()->Nome, QStringLiteral("LUIZ FERNANDO COSTA"));
        QCOMPARE(rota->Caminhao()->Placa, QStringLiteral("OUV-9F21"));
        // Two calls compare as pointers, so equality shows the driver is read once and kept.
        QCOMPARE(rota->Motorista(), rota->Motorista()); // read once, then kept

        const auto inativa = TRota::PegarRota(6);
        QCOMPARE(inativa->Status.Nome, QStringLiteral("Inativa"));
        QCOMPARE(inativa->TipoCaixa()->Nome, QStringLiteral("Cxa Plastica Grande"));
    }

    void rotaInexistente()
    {
        QCOMPARE(mensagemDe([] { TRota::PegarRota(77); }), QStringLiteral("[TRota] Código da Rota não encontrado!"));
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TRota] Código da Rota não encontrado!")));
    }

    // A route without default driver and truck reads code 0 for both and holds neither.
    void rotaSemMotoristaNemCaminhao()
    {
        // This change is not undone, so the later slots of the shared database see it.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbRota SET cdMotorista = NULL, cdCaminhao = NULL WHERE cdRota = 2"), {});
        const auto rota = TRota::PegarRota(2);
        QCOMPARE(rota->CodigoMotorista(), 0);
        QCOMPARE(rota->CodigoCaminhao(), 0);
        QVERIFY(!rota->Motorista());
        QVERIFY(!rota->Caminhao());
        // The update leaves route 2's box type alone, and it still loads as type 1.
        QCOMPARE(rota->TipoCaixa()->Codigo, 1);
    }

    // A route made in memory: no previous code, no box type (-1), no driver, no truck; the
    // setters keep the code of what they take.
    void rotaEmMemoria()
    {
        TRota rota;
        QCOMPARE(rota.CodigoAnterior(), 0);
        QCOMPARE(rota.CodigoTipoCaixa(), -1);
        QVERIFY(!rota.TipoCaixa());
        QVERIFY(!rota.Motorista());
        QVERIFY(!rota.Caminhao());

        // Each setter copies the code of the object it takes; passing nullptr brings the box type
        // back to -1 and driver and truck back to 0.
        rota.DefinirTipoCaixa(TCaixaTipo::PegarTipoCaixa(0));
        rota.DefinirMotorista(TMotorista::PegarMotorista(8));
        rota.DefinirCaminhao(TCaminhao::PegarCaminhao(8));
        QCOMPARE(rota.CodigoTipoCaixa(), 0);
        QCOMPARE(rota.CodigoMotorista(), 8);
        QCOMPARE(rota.CodigoCaminhao(), 8);
        QCOMPARE(rota.Caminhao()->Nome, QStringLiteral("VUC BAU REFRIGERADO"));

        rota.DefinirTipoCaixa(nullptr);
        rota.DefinirMotorista(nullptr);
        rota.DefinirCaminhao(nullptr);
        QCOMPARE(rota.CodigoTipoCaixa(), -1);
        QCOMPARE(rota.CodigoMotorista(), 0);
        QCOMPARE(rota.CodigoCaminhao(), 0);
        QVERIFY(!rota.TipoCaixa());
    }

    void getNome_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("ativa") << 5 << "NORDESTE";
        QTest::newRow("inativa") << 6 << "NOROESTE";
        // Zero and a code with no route both give an empty name and no error, unlike PegarRota.
        QTest::newRow("zero") << 0 << "";
        QTest::newRow("inexistente") << 99999 << "";
    }

    void getNome()
    {
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        QCOMPARE(TRota::GetNome(codigo), nome);
    }

    void listarClientes_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<QList<int>>("clientes");
        // Delivery order is not code order: OrdemRota must run 1, 2, 3 along the rows while the
        // codes jump.
        QTest::newRow("BARREIRO") << 1 << QList<int>{18, 6, 11, 27, 1, 14, 40, 29};
        QTest::newRow("VENDA NOVA") << 4 << QList<int>{31, 26, 9, 4, 38, 24, 16};
        QTest::newRow("NOROESTE, inativa") << 6 << QList<int>{30, 28, 22, 39};
        // Route 77 does not exist and simply yields no customers.
        QTest::newRow("sem clientes") << 77 << QList<int>{};
    }

    // The customers of the route in delivery order, none of another route.
    void listarClientes()
    {
        QFETCH(int, rota);
        QFETCH(QList<int>, clientes);
        TRota objeto;
        // Only the code is set; ListarClientes is checked on an otherwise empty route.
        objeto.Codigo = rota;
        const RowSet linhas = objeto.ListarClientes();
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdCliente")), clientes);
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            QCOMPARE(linhas.Inteiro(i, QStringLiteral("OrdemRota")), qint64(i + 1));
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmCliente")).isEmpty());
        }
    }

    void listarStatus()
    {
        const RowSet linhas = TRotaStatus::ListarStatus();
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdRotaStatus")), (QList<int>{1, 2}));
        // The second row, code 2, is the status named Inativa.
        QCOMPARE(linhas.Texto(1, QStringLiteral("nmRotaStatus")), QStringLiteral("Inativa"));
    }
};

VEXO_TESTE_BANCOS(TstRota)
#include "tst_rota.moc"
