/*
 * Tests TCliente lookup by code and by exact name, the route of a customer, customer search and
 * name reads, on one connection for the class. A negative code returns the hidden-data placeholder
 * with code 0, but keeps the customer's real route. Customers 41 and 42 cover the two ways of
 * having no route, NULL and 0. clienteSemRota inserts route 0 for a moment and removes it before
 * its last comparison.
 */
#include "apoio.h"
#include "data/dmprincipal.h"
#include "testebancos.h"
#include "transport/cliente.h"

// The demo customers 1 to 40 are spread over the six routes; 41 has cdRota NULL and 42 has
// cdRota 0 (no route). Customer 25, PADARIA TRES IRMAOS, is on route 2, CENTRO-SUL.
class TstCliente : public QObject
{
    Q_OBJECT

public:
    explicit TstCliente(TipoBancoTeste tipo) : vlTipo(tipo) {}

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

    void pegarCliente_data()
    {
        QTest::addColumn<int>("pedido");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("rota");
        QTest::newRow("código positivo") << 25 << 25 << "PADARIA TRES IRMAOS" << 2;
        // -25 gives code 0 and the hidden name, while the route stays 2.
        QTest::newRow("código negativo: dados ocultos, rota real") << -25 << 0 << "DADOS DO CLIENTE OCULTOS" << 2;
        QTest::newRow("sem rota (NULL)") << 41 << 41 << "LOJA DE CONVENIENCIA SEM ROTA" << 0;
        // Hiding also works for a customer without a route.
        QTest::newRow("sem rota (0), oculto") << -42 << 0 << "DADOS DO CLIENTE OCULTOS" << 0;
    }

    void pegarCliente()
    {
        QFETCH(int, pedido);
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        QFETCH(int, rota);
        const auto cliente = TCliente::PegarCliente(pedido);
        QCOMPARE(cliente->Codigo, codigo);
        QCOMPARE(cliente->Nome, nome);
        QCOMPARE(cliente->CodigoRota(), rota);
        // The route object is checked only when the customer has one.
        if (rota > 0) {
            QCOMPARE(cliente->Rota()->Codigo, rota);
            QCOMPARE(cliente->Rota()->Nome, QStringLiteral("CENTRO-SUL"));
        }
    }

    void clienteInexistente_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("positivo") << 99999;
        QTest::newRow("negativo") << -99999;
        // Code 0 is also not found, and it fails with the same message as any missing code.
        QTest::newRow("zero") << 0;
    }

    void clienteInexistente()
    {
        QFETCH(int, codigo);
        QCOMPARE(mensagemDe([codigo] { TCliente::PegarCliente(codigo); }), QStringLiteral("Código do Cliente não encontrado!"));
        // The error must be the last line logged.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TCliente] Código do Cliente não encontrado!")));
    }

    // A customer without route looks up route 0: not found, unless such a route exists.
    void clienteSemRota_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("cdRota NULL") << 41;
        QTest::newRow("cdRota 0") << 42;
    }

    void clienteSemRota()
    {
        QFETCH(int, codigo);
        // The failure comes from the route lookup, so its message carries the [TRota] prefix
        // instead of [TCliente].
        QCOMPARE(mensagemDe([codigo] { TCliente::PegarCliente(codigo)->Rota(); }),
                 QStringLiteral("[TRota] Código da Rota não encontrado!"));

        // Route 0 exists only between this insert and the delete below.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) "
                                               "VALUES (0, 'SEM ROTA', 1, 0)"), {});
        // Fetched again after the insert, so its route is looked up while route 0 exists.
        const auto cliente = TCliente::PegarCliente(codigo);
        const TRota *rota = cliente->Rota();
        const QString nome = rota ? rota->Nome : QString();
        // Deleted before the comparison, so a failed QCOMPARE, which leaves the function, cannot
        // leave route 0 behind for later tests.
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbRota WHERE cdRota = 0"), {});
        QCOMPARE(nome, QStringLiteral("SEM ROTA"));
    }

    void definirRota()
    {
        const auto cliente = TCliente::PegarCliente(1);
        // Assigning route 3 updates both the code and the route object.
        cliente->DefinirRota(TRota::PegarRota(3));
        QCOMPARE(cliente->CodigoRota(), 3);
        QCOMPARE(cliente->Rota()->Nome, QStringLiteral("PAMPULHA"));
        // A null route resets the code to 0.
        cliente->DefinirRota(nullptr);
        QCOMPARE(cliente->CodigoRota(), 0);
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("clientes");
        QTest::newRow("código exato") << "7" << "" << QList<int>{7};
        // The order of the codes matters, since the lists are compared as a whole.
        QTest::newRow("parte do nome, por nome") << "" << "IRMAOS" << QList<int>{25, 31, 6};
        // A code of one blank applies no code filter, and "queijo" matches the uppercase name.
        QTest::newRow("parte do nome sem diferença de caixa") << " " << "queijo" << QList<int>{10};
        QTest::newRow("código e nome") << "3_" << "PADARIA" << QList<int>{34, 30};
        QTest::newRow("nenhum") << "" << "XYZ" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QList<int>, clientes);
        QCOMPARE(codigosDe(TCliente::Pesquisar(codigo, nome), QStringLiteral("cdCliente")), clientes);
    }

    // Blank code and name list every customer, those without route with route 0.
    void pesquisarSemFiltros()
    {
        const RowSet linhas = TCliente::Pesquisar(QString(), QString());
        // The demo holds 42 customers, and no filter drops any of them.
        QCOMPARE(linhas.QuantidadeLinhas(), 42);
        const QList<int> codigos = codigosDe(linhas, QStringLiteral("cdCliente"));
        // Customer 41's NULL route is listed as 0.
        QCOMPARE(linhas.Inteiro(codigos.indexOf(41), QStringLiteral("cdRota")), qint64(0));
        QCOMPARE(linhas.Inteiro(codigos.indexOf(25), QStringLiteral("cdRota")), qint64(2));
    }

    void getNome_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("existente") << 12 << "FARMACIA NOSSA SENHORA APARECIDA";
        QTest::newRow("sem rota") << 42 << "CLIENTE RETIRA NO DEPOSITO";
        // An unknown code returns an empty name instead of throwing.
        QTest::newRow("inexistente") << 99999 << "";
        QTest::newRow("zero") << 0 << "";
    }

    void getNome()
    {
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        QCOMPARE(TCliente::GetNome(codigo), nome);
    }

    void pegarNomeCliente()
    {
        // An exact full name finds the customer together with its route.
        const auto cliente = TCliente::PegarNomeCliente(QStringLiteral("EMPORIO DO QUEIJO"));
        QCOMPARE(cliente->Codigo, 10);
        QCOMPARE(cliente->CodigoRota(), 5);
    }

    void pegarNomeClienteRecusado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        // An empty name is rejected with its own message, different from a name that is not found.
        QTest::newRow("nome vazio") << "" << "Nome inválido para pesquisa no Banco de Dados!";
        // Part of a name is not enough: the name must match in full.
        QTest::newRow("nome parcial") << "EMPORIO" << "Nome do Cliente não encontrado!";
        QTest::newRow("nome inexistente") << "MERCADO FANTASMA" << "Nome do Cliente não encontrado!";
    }

    void pegarNomeClienteRecusado()
    {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        QCOMPARE(mensagemDe([nome] { TCliente::PegarNomeCliente(nome); }), mensagem);
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TCliente] ") + mensagem));
    }

    // Every customer of the demo orders exists and is on an active route.
    void clientesDosPedidosDaDemo()
    {
        // Every distinct customer that appears on an order.
        const RowSet pedidos = dmPrincipal->GetDataSet(QStringLiteral("SELECT DISTINCT cdCliente FROM tbSaida"), {});
        QVERIFY(pedidos.QuantidadeLinhas() > 0);
        for (const int codigo : codigosDe(pedidos, QStringLiteral("cdCliente"))) {
            const auto cliente = TCliente::PegarCliente(codigo);
            // On failure the customer's code is printed.
            QVERIFY2(cliente->CodigoRota() > 0, qPrintable(QString::number(codigo)));
            QCOMPARE(cliente->Rota()->Status.Codigo, int(TRotaStatus::Ativa));
        }
    }
};

VEXO_TESTE_BANCOS(TstCliente)
#include "tst_cliente.moc"
