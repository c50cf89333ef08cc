/*
 * Tests TCaminhao search, the units used when a truck is fetched, the volume calculation, a
 * missing truck and carrier assignment, all on one connection for the class. Tests that need their
 * own trucks insert them with codes above 900 through inserirCaminhao, and cleanup deletes those
 * after each test, so the demo trucks are the only ones the search tests see. Result codes are
 * compared as ordered lists through codigosDe, and errors are read through mensagemDe.
 */
#include "apoio.h"
#include "data/dmprincipal.h"
#include "testebancos.h"
#include "transport/caminhao.h"

namespace {

// A truck of carrier 1 with the given cargo box (cm), volume (cm³), usable share and capacity (g).
void inserirCaminhao(int codigo, double altura, double largura, double comprimento, qint64 volume, int aproveitamento,
                     qint64 capacidade)
{
    // Every inserted truck is active, belongs to carrier 1 and shares one name and plate. The
    // bound values follow the placeholder order.
    dmPrincipal->ExecuteSql(
        QStringLiteral("INSERT INTO tbTransportadoraCaminhao (cdCaminhao, cdCaminhaoStatus, cdTransportadora, nmCaminhao, "
                       "Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade) "
                       "VALUES (:pCd, 1, 1, 'CAMINHAO DE TESTE', 'TST-0A00', :pAlt, :pLarg, :pComp, :pVol, :pAprov, :pCap)"),
        {codigo, altura, largura, comprimento, volume, aproveitamento, capacidade});
}

} // namespace

// The demo trucks. Carrier 1: 1 CAMINHAO 3/4 BAU (QRT-4A17), 2 TOCO BAU (RHX-2B45),
// 8 VUC BAU REFRIGERADO (SDF-1J76), and 3 VUC BAU (SBK-7C90) inactive. Carrier 2: 4 TRUCK BAU
// (PQL-3E58), 5 CAMINHAO 3/4 BAU (OUV-9F21), and 6 TOCO SIDER (RTA-6G34) inactive.
// Carrier 3 (inactive): 7 TRUCK BAU (QZN-5H82).
class TstCaminhao : public QObject
{
    Q_OBJECT

public:
    explicit TstCaminhao(TipoBancoTeste tipo) : vlTipo(tipo) {}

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

    // The trucks a test inserts (codes above 900) leave with it.
    void cleanup()
    {
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbTransportadoraCaminhao WHERE cdCaminhao > 900"), {});
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<QList<int>>("caminhoes");
        // Status 1 drops inactive truck 3, and the list is compared in order.
        QTest::newRow("ativos da transportadora 1") << "" << "" << "" << "1" << "1" << QList<int>{1, 2, 8};
        // Truck 5 comes before 4 because its name, CAMINHAO 3/4 BAU, sorts before TRUCK BAU.
        QTest::newRow("ativos da transportadora 2") << "" << "" << "" << "1" << "2" << QList<int>{5, 4};
        // A blank name filter (one space) applies no filter, and inactive trucks are included. The
        // order is by name, then by plate: 5 (OUV) comes before 1 (QRT), and 4 (PQL) before 7
        // (QZN).
        QTest::newRow("filtros em branco: todos, por nome e placa")
            << "" << " " << "" << "" << "" << QList<int>{5, 1, 2, 6, 4, 7, 3, 8};
        QTest::newRow("parte do nome, sem diferença de caixa") << "" << "bau" << "" << "" << "2" << QList<int>{5, 4};
        // "4a" matches only the plate QRT-4A17.
        QTest::newRow("parte da placa, sem diferença de caixa") << "" << "" << "4a" << "" << "" << QList<int>{1};
        QTest::newRow("código") << "6" << "" << "" << "" << "" << QList<int>{6};
        QTest::newRow("transportadora sem caminhões") << "" << "" << "" << "" << "9" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, placa);
        QFETCH(QString, status);
        QFETCH(QString, transportadora);
        QFETCH(QList<int>, caminhoes);
        const RowSet linhas = TCaminhao::Pesquisar(codigo, nome, placa, status, transportadora);
        QCOMPARE(codigosDe(linhas, QStringLiteral("cdCaminhao")), caminhoes);
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
            // Every demo plate, as listed, has 8 characters.
            QCOMPARE(linhas.Texto(i, QStringLiteral("Placa")).size(), 8);
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmTransportadora")).isEmpty());
            QVERIFY(!linhas.Texto(i, QStringLiteral("nmCaminhaoStatus")).isEmpty());
        }
    }

    // The search lists the usable volume, cut to a whole number by the database, and the
    // capacity in grams.
    void volumeUtil_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<int>("aproveitamento");
        QTest::addColumn<qint64>("volumeUtil");
        // Usable volume is volume times share: 600 × 85% = 510.
        QTest::newRow("600 a 85%") << 901 << qint64(600) << 85 << qint64(510);
        // 10 × 33% = 3.3, and the search lists 3.
        QTest::newRow("10 a 33%: a fração é cortada") << 902 << qint64(10) << 33 << qint64(3);
        // 33120000 × 0.85 = 28152000.
        QTest::newRow("caixa de um caminhão 3/4") << 903 << qint64(33120000) << 85 << qint64(28152000);
    }

    void volumeUtil()
    {
        QFETCH(int, codigo);
        QFETCH(qint64, volume);
        QFETCH(int, aproveitamento);
        QFETCH(qint64, volumeUtil);
        // The box measures are fixed at 100 cm each. The volume is passed separately, so the
        // search value depends only on the volume and the share.
        inserirCaminhao(codigo, 100, 100, 100, volume, aproveitamento, 1234567);
        const RowSet linhas = TCaminhao::Pesquisar(QString::number(codigo), QString(), QString(), QString(), QString());
        QCOMPARE(linhas.QuantidadeLinhas(), 1);
        QCOMPARE(linhas.Inteiro(0, QStringLiteral("Volume")), volumeUtil);
        // The search keeps the capacity in grams, unlike the fetch.
        QCOMPARE(linhas.Inteiro(0, QStringLiteral("Capacidade")), qint64(1234567));
        // The fetch still reads the whole cargo box.
        QCOMPARE(TCaminhao::PegarCaminhao(codigo)->Volume, float(double(volume) / 1000000.0));
    }

    // The row is read in metres, cubic metres and whole kilograms.
    void unidadesDaLeitura_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<double>("alturaCm");
        QTest::addColumn<double>("larguraCm");
        QTest::addColumn<double>("comprimentoCm");
        QTest::addColumn<qint64>("capacidadeG");
        QTest::addColumn<float>("altura");
        QTest::addColumn<float>("largura");
        QTest::addColumn<float>("comprimento");
        QTest::addColumn<qint64>("capacidade");
        // 250 cm is read as 2.5 m, and 999 g becomes 0 kg because the kilograms are whole.
        QTest::newRow("250 cm, 999 g") << 911 << 250.0 << 240.0 << 800.0 << qint64(999) << 2.5f << 2.4f << 8.0f << qint64(0);
        QTest::newRow("meio centímetro, gramas além do quilo")
            << 912 << 212.5 << 205.0 << 410.0 << qint64(2950750) << 2.125f << 2.05f << 4.1f << qint64(2950);
        QTest::newRow("capacidade acima de 32 bits")
            << 913 << 300.0 << 260.0 << 1500.0 << qint64(5000000000000LL) << 3.0f << 2.6f << 15.0f << qint64(5000000000LL);
    }

    void unidadesDaLeitura()
    {
        QFETCH(int, codigo);
        QFETCH(double, alturaCm);
        QFETCH(double, larguraCm);
        QFETCH(double, comprimentoCm);
        QFETCH(qint64, capacidadeG);
        QFETCH(float, altura);
        QFETCH(float, largura);
        QFETCH(float, comprimento);
        QFETCH(qint64, capacidade);
        // The stored volume is the product of the measures in cm³, for example 250 × 240 × 800 =
        // 48000000.
        const qint64 volumeCm3 = qRound64(alturaCm * larguraCm * comprimentoCm);
        inserirCaminhao(codigo, alturaCm, larguraCm, comprimentoCm, volumeCm3, 85, capacidadeG);

        const auto caminhao = TCaminhao::PegarCaminhao(codigo);
        QCOMPARE(caminhao->Altura, altura);
        QCOMPARE(caminhao->Largura, largura);
        QCOMPARE(caminhao->Comprimento, comprimento);
        QCOMPARE(caminhao->Capacidade, capacidade);
        QCOMPARE(caminhao->Aproveitamento, 85);
        // The stored volume is the product of the measures, in either unit.
        QCOMPARE(caminhao->Volume, TCaminhao::CalcularVolume(altura, largura, comprimento));
    }

    void calcularVolume()
    {
        const float volume = TCaminhao::CalcularVolume(2.5f, 2.4f, 8.0f);
        // QCOMPARE on floats allows a small relative difference, which is why the next line also
        // checks with ==.
        QCOMPARE(volume, 48.0f);
        QVERIFY(volume == 48.0f); // exactly, in single precision
    }

    void pegarCaminhao()
    {
        // Truck 7 reads as active even though its carrier 3 is inactive, so the two statuses are
        // kept apart.
        const auto caminhao = TCaminhao::PegarCaminhao(7);
        QCOMPARE(caminhao->Codigo, 7);
        QCOMPARE(caminhao->Nome, QStringLiteral("TRUCK BAU"));
        QCOMPARE(caminhao->Placa, QStringLiteral("QZN-5H82"));
        QCOMPARE(caminhao->Altura, 2.65f);
        QCOMPARE(caminhao->Volume, 55.862f);
        QCOMPARE(caminhao->Aproveitamento, 90);
        QCOMPARE(caminhao->Capacidade, qint64(11500));
        QCOMPARE(caminhao->Status.Codigo, int(TCaminhaoStatus::Ativo));
        QCOMPARE(caminhao->Status.Nome, QStringLiteral("Ativo"));
        QCOMPARE(caminhao->CodigoTransportadora(), 3);
        QCOMPARE(caminhao->Transportadora()->Status.Codigo, int(TTransportadoraStatus::Inativo));
        QCOMPARE(TCaminhao::PegarCaminhao(3)->Status.Nome, QStringLiteral("Inativo"));
    }

    void caminhaoInexistente()
    {
        // An unknown code throws, and the last log line records the error.
        QCOMPARE(mensagemDe([] { TCaminhao::PegarCaminhao(999); }), QStringLiteral("Código do Caminhão não encontrado!"));
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TCaminhao] Código do Caminhão não encontrado!")));
    }

    void definirTransportadora()
    {
        TCaminhao caminhao;
        // A default truck has no carrier.
        QVERIFY(!caminhao.Transportadora());
        caminhao.DefinirTransportadora(TTransportadora::PegarTransportadora(2));
        QCOMPARE(caminhao.CodigoTransportadora(), 2);
        // Clearing the carrier resets its code to 0.
        caminhao.DefinirTransportadora(nullptr);
        QCOMPARE(caminhao.CodigoTransportadora(), 0);
        QVERIFY(!caminhao.Transportadora());
    }
};

VEXO_TESTE_BANCOS(TstCaminhao)
#include "tst_caminhao.moc"
