/*
 * Checks the driver search and loading of TMotorista on a test database opened once in
 * initTestCase and dropped in cleanupTestCase. The pesquisar cases pass five text filters, code,
 * name, CPF, status and carrier, and compare the codes of the rows returned, in order, with the
 * expected list, then require carrier and status names on each row. Other slots load one driver,
 * check that its carrier is read once and kept, set and clear the carrier, ask for a missing code,
 * and validate every demo CPF.
 */
#include "apoio.h"
#include "testebancos.h"
#include "transport/motorista.h"
#include "util/textos.h"

// The demo drivers. Carrier 1: 1 JOSE CARLOS DA SILVA, 2 ANTONIO MARCOS OLIVEIRA, 8 SEBASTIAO
// PEREIRA GOMES, and 3 PAULO ROBERTO SANTOS inactive. Carrier 2: 4 FRANCISCO DAS CHAGAS LIMA,
// 5 LUIZ FERNANDO COSTA, and 6 MARCOS ANTONIO RIBEIRO inactive. Carrier 3 (inactive): 7.
class TstMotorista : public QObject
{
    Q_OBJECT

public:
    explicit TstMotorista(TipoBancoTeste tipo) : vlTipo(tipo) {}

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
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<QList<int>>("motoristas");
        // Lists hold the order the rows come back in: 2, 1, 8 is name order, ANTONIO, JOSE,
        // SEBASTIAO, not code order.
        QTest::newRow("ativos da transportadora 1") << "" << "" << "" << "1" << "1" << QList<int>{2, 1, 8};
        QTest::newRow("ativos da transportadora 2") << "" << "" << "" << "1" << "2" << QList<int>{4, 5};
        QTest::newRow("inativos da transportadora 2") << "" << "" << "" << "2" << "2" << QList<int>{6};
        // A blank code with the other filters empty returns all eight drivers by name: 2 ANTONIO,
        // 4 FRANCISCO, 1 JOSE, 5 LUIZ, 6 MARCOS, 3 PAULO, then 7, then 8 SEBASTIAO.
        QTest::newRow("filtros em branco: todos, por nome")
            << " " << "" << "" << "" << "" << QList<int>{2, 4, 1, 5, 6, 3, 7, 8};
        // Lowercase marcos matches both ANTONIO MARCOS and MARCOS ANTONIO, whatever their status
        // or carrier.
        QTest::newRow("parte do nome, sem diferença de caixa") << "" << "marcos" << "" << "" << "" << QList<int>{2, 6};
        QTest::newRow("parte do nome na transportadora 1") << "" << "ANTONIO" << "" << "" << "1" << QList<int>{2};
        // A full CPF picks out driver 4 alone.
        QTest::newRow("CPF") << "" << "" << "07531692406" << "" << "" << QList<int>{4};
        QTest::newRow("código") << "7" << "" << "" << "" << "" << QList<int>{7};
        // A carrier with no drivers gives an empty result, not an error.
        QTest::newRow("transportadora sem motoristas") << "" << "" << "" << "" << "9" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, cpf);
        QFETCH(QString, status);
        QFETCH(QString, transportadora);
        QFETCH(QList<int>, motoristas);
        const RowSet linhas = TMotorista::Pesquisar(codigo, nome, cpf, status, transportadora);
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdMotorista")), motoristas);
        // Carrier and status names come with each row, so a driver whose carrier or status went
        // unread would fail here.
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmTransportadora")).isEmpty());
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmMotoristaStatus")).isEmpty());
        }
    }

    void pegarMotorista()
    {
        const auto motorista = TMotorista::PegarMotorista(6);
        QCOMPARE(motorista->Codigo, 6);
        QCOMPARE(motorista->Nome, QStringLiteral("MARCOS ANTONIO RIBEIRO"));
        QCOMPARE(motorista->CPF, QStringLiteral("69384502189"));
        QCOMPARE(motorista->Status.Codigo, int(TMotoristaStatus::Inativo));
        QCOMPARE(motorista->Status.Nome, QStringLiteral("Inativo"));
        QCOMPARE(motorista->CodigoTransportadora(), 2);

        // The carrier is read on first use and kept.
        const TTransportadora *transportadora = motorista->Transportadora();
        QVERIFY(transportadora);
        QCOMPARE(transportadora->Nome, QStringLiteral("EXPRESSO CAMPOS GERAIS"));
        // The second call returns the same pointer: the carrier object is kept by the driver, not
        // read again.
        QCOMPARE(motorista->Transportadora(), transportadora);
    }

    void motoristaInexistente()
    {
        QCOMPARE(mensagemDe([] { TMotorista::PegarMotorista(999); }), QStringLiteral("Código do Motorista não encontrado!"));
        // The shown message has no class prefix, while the log line ends with the error level and
        // the [TMotorista] tag.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TMotorista] Código do Motorista não encontrado!")));
    }

    void definirTransportadora()
    {
        TMotorista motorista;
        QVERIFY(!motorista.Transportadora()); // code 0: nothing to read
        // Setting a carrier stores its code; setting nullptr brings the code back to 0 and
        // Transportadora back to null.
        motorista.DefinirTransportadora(TTransportadora::PegarTransportadora(3));
        QCOMPARE(motorista.CodigoTransportadora(), 3);
        QCOMPARE(motorista.Transportadora()->Nome, QStringLiteral("RODOCARGA SUL TRANSPORTES"));
        motorista.DefinirTransportadora(nullptr);
        QCOMPARE(motorista.CodigoTransportadora(), 0);
        QVERIFY(!motorista.Transportadora());
    }

    // The CPFs of the demo drivers carry their real check digits.
    void cpfsDaDemoSaoValidos()
    {
        const RowSet linhas = TMotorista::Pesquisar(QString(), QString(), QString(), QString(), QString());
        // Eight rows with every filter empty: the whole demo, inactive drivers and the inactive
        // carrier's driver included.
        QCOMPARE(linhas.QuantidadeLinhas(), 8);
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            const QString cpf = linhas.Texto(i, QStringLiteral("CPF"));
            QVERIFY2(ValidarCPF(cpf), qPrintable(cpf));
        }
    }
};

VEXO_TESTE_BANCOS(TstMotorista)
#include "tst_motorista.moc"
