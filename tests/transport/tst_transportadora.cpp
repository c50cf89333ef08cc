/*
 * Checks the carrier search, the lookup of a carrier by code and the three status lists against
 * the demo database of the type given to the constructor. The database is made and connected once
 * before the slots run and released after them. Each data-driven slot pairs a _data table with a
 * slot that fetches its columns by name. Search results are compared as the list of carrier codes
 * in the order returned, so the order is part of each expectation. An unknown code must raise the
 * carrier's error message and also leave it as the last line of the database log.
 */
#include "apoio.h"
#include "testebancos.h"
#include "transport/caminhaostatus.h"
#include "transport/motoristastatus.h"
#include "transport/transportadora.h"

// The demo carriers: 1 TRANSPORTADORA RIO VERDE LTDA and 2 EXPRESSO CAMPOS GERAIS, active;
// 3 RODOCARGA SUL TRANSPORTES, inactive.
class TstTransportadora : public QObject
{
    Q_OBJECT

public:
    explicit TstTransportadora(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Made in initTestCase and reset in cleanupTestCase, so every slot between them uses this one
    // connection.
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
        QTest::addColumn<QList<int>>("transportadoras");
        // A name of one space counts as blank, and rows come sorted by name: EXPRESSO (2),
        // RODOCARGA (3), TRANSPORTADORA (1).
        QTest::newRow("filtros em branco: todas, por nome") << "" << " " << "" << QList<int>{2, 3, 1};
        QTest::newRow("só as ativas (as janelas de carga)") << "" << "" << "1" << QList<int>{2, 1};
        QTest::newRow("parte do nome, sem diferença de caixa") << "" << "campos" << "" << QList<int>{2};
        QTest::newRow("parte do nome no fim") << "" << "SUL TRANSPORTES" << "" << QList<int>{3};
        // "SUL" matches only carrier 3, which is inactive, so the active-only filter leaves no
        // rows.
        QTest::newRow("parte do nome de uma inativa, só ativas") << "" << "SUL" << "1" << QList<int>{};
        QTest::newRow("código") << "3" << "" << "" << QList<int>{3};
        // The wildcard code matches every carrier, and status 2 (inactive) then keeps only carrier
        // 3.
        QTest::newRow("código com curinga") << "%" << "" << "2" << QList<int>{3};
        QTest::newRow("código inexistente") << "9" << "" << "" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, status);
        QFETCH(QList<int>, transportadoras);
        const RowSet linhas = TTransportadora::Pesquisar(codigo, nome, status);
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdTransportadora")), transportadoras);
        // Every returned row must also carry the carrier's name and its status name, not just the
        // code.
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmTransportadora")).isEmpty());
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmTransportadoraStatus")).isEmpty());
        }
    }

    void pegarTransportadora()
    {
        const auto inativa = TTransportadora::PegarTransportadora(3);
        QCOMPARE(inativa->Codigo, 3);
        QCOMPARE(inativa->Nome, QStringLiteral("RODOCARGA SUL TRANSPORTES"));
        QCOMPARE(inativa->Status.Codigo, int(TTransportadoraStatus::Inativo));
        QCOMPARE(inativa->Status.Nome, QStringLiteral("Inativo"));
        QCOMPARE(TTransportadora::PegarTransportadora(1)->Status.Nome, QStringLiteral("Ativo"));
    }

    void transportadoraInexistente_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("acima das existentes") << 99;
        // Zero is rejected with the same message as a code above the demo ones.
        QTest::newRow("zero") << 0;
    }

    void transportadoraInexistente()
    {
        QFETCH(int, codigo);
        QCOMPARE(mensagemDe([codigo] { TTransportadora::PegarTransportadora(codigo); }),
                 QStringLiteral("[TTransportadora] Código da Transportadora inválido!"));
        // The failure must also reach the log at the ERROR level, as its last line.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(
            QStringLiteral("[ERROR] [TTransportadora] Código da Transportadora inválido!")));
    }

    // The three status tables of carriers, drivers and trucks: 1 active, 2 inactive.
    void listarStatus_data()
    {
        QTest::addColumn<QString>("prefixo");
        QTest::newRow("transportadoras") << "Transportadora";
        QTest::newRow("motoristas") << "Motorista";
        QTest::newRow("caminhões") << "Caminhao";
    }

    void listarStatus()
    {
        QFETCH(QString, prefixo);
        // Any prefix other than the first two falls through to the truck statuses.
        const RowSet linhas = prefixo == QLatin1String("Transportadora") ? TTransportadoraStatus::ListarStatus()
                              : prefixo == QLatin1String("Motorista")    ? TMotoristaStatus::ListarStatus()
                                                                         : TCaminhaoStatus::ListarStatus();
        // Column names follow the prefix: "Motorista" gives cdMotoristaStatus and
        // nmMotoristaStatus.
        const QString nome = QStringLiteral("nm%1Status").arg(prefixo);
        QCOMPARE(codigosDe(linhas, QStringLiteral("cd%1Status").arg(prefixo)), (QList<int>{1, 2}));
        QCOMPARE(linhas.Texto(0, nome), QStringLiteral("Ativo"));
        QCOMPARE(linhas.Texto(1, nome), QStringLiteral("Inativo"));
    }
};

VEXO_TESTE_BANCOS(TstTransportadora)
#include "tst_transportadora.moc"
