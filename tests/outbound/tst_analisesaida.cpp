#include "apoiosaida.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "testebancos.h"

#include <QTest>

using namespace apoiosaida;

namespace {

// Orders of May 2027 (no demo order is of that month) on two routes of their own:
//   route 801, customer 8011 "ZZ CLIENTE A":
//     order 880001 on 10/05 at midnight (type 1, sector 1): volume 8800011 (number 1, closed
//       carton) and volume 8800012 (number 2, plastic box, cancelled);
//     order 880002 on 11/05 at 23:59 (type 2, sector 2): volume 8800021;
//   route 802, customer 8021 "ZZ CLIENTE B":
//     order 880003 on 12/05 at midnight (status 5): volume 8800031;
//     order 880005 on 10/05 without lines: in no sector, so never listed;
//   customer 8099 without a route: order 880004 on 10/05, never listed.
// Registrations in expedition (history rows of status 7):
//   ANA LIMA (5): 8800012 on 10/05 at 07:00, 8800021 on 11/05 at 23:59, 8800031 on 12/05 at 00:00;
//   JOAO PEREIRA (3): 8800011 on 10/05 at 08:00, then again at 18:30 after its load was deleted;
//   MARIA APARECIDA SOUZA (2): 8800011 on 10/05 at 12:00.
void montarCenario()
{
    auto sql = [](const QString &texto, const QVariantList &valores = {}) { dmPrincipal->ExecuteSql(texto, valores); };
    auto produtoDoSetor = [](int setor) {
        return escalar(QStringLiteral("SELECT MIN(cdProduto) FROM vwProduto WHERE cdEnderecoSetor = :pSetor"), {setor});
    };
    const qint64 produto1 = produtoDoSetor(1), produto2 = produtoDoSetor(2);
    QVERIFY(produto1 > 0 && produto2 > 0);
    sql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES "
                       "(801, 'ZZ ANALISE A', 1, 1), (802, 'ZZ ANALISE B', 1, 1)"));
    sql(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES "
                       "(8011, 'ZZ CLIENTE A', 801, 1), (8021, 'ZZ CLIENTE B', 802, 1), (8099, 'ZZ SEM ROTA', NULL, 0)"));
    sql(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) VALUES "
                       "(880001, '2027-05-10 00:00:00.000', 'NF-A1', 1, 4, 8011), "
                       "(880002, '2027-05-11 23:59:00.000', 'NF-A2', 2, 3, 8011), "
                       "(880003, '2027-05-12 00:00:00.000', 'NF-B1', 1, 5, 8021), "
                       "(880004, '2027-05-10 10:00:00.000', 'NF-S1', 1, 3, 8099), "
                       "(880005, '2027-05-10 09:00:00.000', 'NF-B2', 1, 3, 8021)"));
    const QString linha = QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                         "VALUES (:pSaida, :pProduto, 6, 1)");
    sql(linha, {880001, produto1});
    sql(linha, {880002, produto2});
    sql(linha, {880003, produto1});
    sql(linha, {880004, produto1});
    sql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) VALUES "
                       "(8800011, 880001, 1, 0, 6), (8800012, 880001, 2, 1, 11), (8800021, 880002, 1, 1, 6), "
                       "(8800031, 880003, 1, 1, 8), (8800041, 880004, 1, 1, 7), (8800051, 880005, 1, 1, 7)"));
    sql(QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES "
                       "(8800012, 7, 5, '2027-05-10 07:00:00.000'), (8800021, 7, 5, '2027-05-11 23:59:00.000'), "
                       "(8800031, 7, 5, '2027-05-12 00:00:00.000'), (8800011, 7, 2, '2027-05-10 12:00:00.000'), "
                       "(8800031, 8, 5, '2027-05-12 09:00:00.000')"));
    // Joao registers volume 8800011, it is loaded, its load is deleted and he registers it again.
    const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QStringLiteral("8800011"));
    for (const auto &[status, hora] : {std::pair{7, QTime(8, 0)}, std::pair{8, QTime(9, 0)}, std::pair{7, QTime(18, 30)}}) {
        THistorico h = historico(3);
        h.DataHora = QDateTime(QDate(2027, 5, 10), hora);
        volume->AlterarStatus(status, h);
    }
}

QList<qint64> coluna(const RowSet &rs, const QString &nome)
{
    QList<qint64> valores;
    for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
        valores << rs.Inteiro(i, nome);
    return valores;
}

QStringList nomesDasColunas(const RowSet &rs)
{
    QStringList nomes;
    for (const auto &c : rs.Colunas())
        nomes << c.nome.toLower();
    return nomes;
}

TSaida::FiltroAnalise periodo(const QString &inicio, const QString &fim)
{
    TSaida::FiltroAnalise f;
    f.dataInicial = inicio;
    f.dataFinal = fim;
    return f;
}

} // namespace

class TstAnaliseSaida : public QObject
{
    Q_OBJECT

public:
    explicit TstAnaliseSaida(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        montarCenario();
    }

    void cleanup() { vlBanco.reset(); }

    // One row per volume with the names of its order's type and status, its route, box type and
    // status; an order in no load has none.
    void colunasPorCliente()
    {
        const RowSet rs = TSaida::RelAnalisePorCliente(periodo(QStringLiteral("10/05/27"), QStringLiteral("10/05/27")));
        QCOMPARE(nomesDasColunas(rs),
                 (QStringList{"cdcliente", "nmcliente", "cdsaida", "dtsaida", "nmsaidatipo", "nmsaidastatus", "cdcarga", "cdrota",
                              "nmrota", "cdvolume", "nrvolume", "nmcaixatipo", "nmvolumestatus"}));
        QCOMPARE(coluna(rs, QStringLiteral("CdVolume")), (QList<qint64>{8800011, 8800012}));
        QCOMPARE(rs.Texto(0, QStringLiteral("NmCliente")), QStringLiteral("ZZ CLIENTE A"));
        QCOMPARE(rs.Inteiro(0, QStringLiteral("CdRota")), 801);
        QCOMPARE(rs.Texto(0, QStringLiteral("NmRota")), QStringLiteral("ZZ ANALISE A"));
        QCOMPARE(rs.DataHora(0, QStringLiteral("DtSaida")), QDateTime(QDate(2027, 5, 10), QTime(0, 0)));
        QCOMPARE(rs.Texto(0, QStringLiteral("NmSaidaTipo")), QStringLiteral("Pedido"));
        QVERIFY(rs.Valor(0, QStringLiteral("CdCarga")).isNull());
        QCOMPARE(coluna(rs, QStringLiteral("NrVolume")), (QList<qint64>{1, 2}));
        const auto nome = [](const char *tabela, const char *colunaNome, const char *chave, int codigo) {
            return dmPrincipal->ExecuteScalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :p")
                                                  .arg(QLatin1String(colunaNome), QLatin1String(tabela), QLatin1String(chave)),
                                              QString(), {codigo})
                .toString();
        };
        QCOMPARE(rs.Texto(0, QStringLiteral("NmSaidaStatus")), nome("tbSaidaStatus", "nmSaidaStatus", "cdSaidaStatus", 4));
        QCOMPARE(rs.Texto(0, QStringLiteral("NmVolumeStatus")), nome("tbSaidaVolumeStatus", "nmVolumeStatus", "cdVolumeStatus", 7));
        QCOMPARE(rs.Texto(1, QStringLiteral("NmVolumeStatus")), nome("tbSaidaVolumeStatus", "nmVolumeStatus", "cdVolumeStatus", 11));
        QCOMPARE(rs.Texto(0, QStringLiteral("NmCaixaTipo")), nome("tbCaixaTipo", "nmCaixaTipo", "cdCaixaTipo", 0));
        QCOMPARE(rs.Texto(1, QStringLiteral("NmCaixaTipo")), nome("tbCaixaTipo", "nmCaixaTipo", "cdCaixaTipo", 1));

        // With customer data hidden the names are hidden; the codes still group the volumes.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        const RowSet oculto = TSaida::RelAnalisePorCliente(periodo(QStringLiteral("10/05/27"), QStringLiteral("12/05/27")));
        QCOMPARE(coluna(oculto, QStringLiteral("CdCliente")), (QList<qint64>{8011, 8011, 8011, 8021}));
        QCOMPARE(oculto.Texto(3, QStringLiteral("NmCliente")), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
    }

    // Which volumes each filter lists, in the order of the report: by customer name, order date,
    // order and volume number.
    void filtrosPorCliente_data()
    {
        QTest::addColumn<QStringList>("datas");
        QTest::addColumn<QStringList>("rotas");
        QTest::addColumn<QStringList>("codigos"); // type, status, sector, customer
        QTest::addColumn<QList<qint64>>("volumes");
        using L = QList<qint64>;
        const QStringList maio{QStringLiteral("10/05/2027"), QStringLiteral("12/05/2027")};
        const QStringList todas{QString(), QString()};
        const QStringList nenhum{QString(), QString(), QString(), QString()};
        // The end day whole: its order at 23:59 is in, the next day's at midnight is out.
        QTest::newRow("ultimo-dia-inteiro") << QStringList{"10/05/27", "11/05/27"} << todas << nenhum
                                            << L{8800011, 8800012, 8800021};
        QTest::newRow("um-dia") << QStringList{"11/05/27", "11/05/27"} << todas << nenhum << L{8800021};
        QTest::newRow("meia-noite-do-dia-seguinte") << QStringList{"12/05/27", "12/05/27"} << todas << nenhum << L{8800031};
        QTest::newRow("outro-mes") << QStringList{"10/06/27", "12/06/27"} << todas << nenhum << L{};
        QTest::newRow("rotas-vazias") << maio << todas << nenhum << L{8800011, 8800012, 8800021, 8800031};
        QTest::newRow("uma-rota") << maio << QStringList{"801", "801"} << nenhum << L{8800011, 8800012, 8800021};
        QTest::newRow("ate-a-rota") << maio << QStringList{"", "801"} << nenhum << L{8800011, 8800012, 8800021};
        QTest::newRow("desde-a-rota") << maio << QStringList{" 802 ", ""} << nenhum << L{8800031};
        // Letters are route 0: as the lowest bound, every route; as the highest, none.
        QTest::newRow("letras-no-inicio") << maio << QStringList{"abc", ""} << nenhum << L{8800011, 8800012, 8800021, 8800031};
        QTest::newRow("letras-no-fim") << maio << QStringList{"801", "x9"} << nenhum << L{};
        QTest::newRow("tipo") << maio << todas << QStringList{"2", "", "", ""} << L{8800021};
        QTest::newRow("status") << maio << todas << QStringList{"", "5", "", ""} << L{8800031};
        QTest::newRow("setor") << maio << todas << QStringList{"", "", "2", ""} << L{8800021};
        QTest::newRow("cliente") << maio << todas << QStringList{"", "", "", "8021"} << L{8800031};
    }

    void filtrosPorCliente()
    {
        QFETCH(QStringList, datas);
        QFETCH(QStringList, rotas);
        QFETCH(QStringList, codigos);
        QFETCH(QList<qint64>, volumes);
        TSaida::FiltroAnalise f = periodo(datas.at(0), datas.at(1));
        f.rotaInicial = rotas.at(0);
        f.rotaFinal = rotas.at(1);
        f.tipo = codigos.at(0);
        f.status = codigos.at(1);
        f.setor = codigos.at(2);
        f.cliente = codigos.at(3);
        QCOMPARE(coluna(TSaida::RelAnalisePorCliente(f), QStringLiteral("CdVolume")), volumes);
    }

    // A blank or unreadable date names its field instead of failing in the database.
    void dataRecusadaPorCliente_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("inicial-vazia") << QString() << QStringLiteral("10/05/27") << QStringLiteral("Data Inicial inválida!");
        QTest::newRow("final-vazia") << QStringLiteral("10/05/27") << QStringLiteral("  /  /  ")
                                     << QStringLiteral("Data Final inválida!");
        QTest::newRow("final-mes-13") << QStringLiteral("10/05/27") << QStringLiteral("10/13/27")
                                      << QStringLiteral("Data Final inválida!");
    }

    void dataRecusadaPorCliente()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QCOMPARE(MensagemDe([&] { TSaida::RelAnalisePorCliente(periodo(inicio, fim)); }), mensagem);
    }

    // Each registration with its order, the volume's status now, the user and his count; a volume
    // registered twice by one user is one line at the later time, another user's is another line.
    void registrosPorUsuario()
    {
        const RowSet rs = TSaidaVolume::RelatorioAnaliseUsuario(0, QStringLiteral("10/05/2027"), QStringLiteral("11/05/2027"));
        QCOMPARE(nomesDasColunas(rs), (QStringList{"cdsaida", "dtsaida", "cdvolume", "nmvolumestatus", "datahora", "cdusuario",
                                                    "nmusuario", "qtvol", "totvol"}));
        QStringList usuarios;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            usuarios << rs.Texto(i, QStringLiteral("nmUsuario"));
        QCOMPARE(usuarios, (QStringList{"ANA LIMA", "ANA LIMA", "JOAO PEREIRA", "MARIA APARECIDA SOUZA"}));
        QCOMPARE(coluna(rs, QStringLiteral("CdVolume")), (QList<qint64>{8800012, 8800021, 8800011, 8800011}));
        QCOMPARE(coluna(rs, QStringLiteral("CdUsuario")), (QList<qint64>{5, 5, 3, 2}));
        QCOMPARE(coluna(rs, QStringLiteral("QtVol")), (QList<qint64>{2, 2, 1, 1}));
        QCOMPARE(coluna(rs, QStringLiteral("TotVol")), (QList<qint64>{4, 4, 4, 4}));
        QCOMPARE(coluna(rs, QStringLiteral("CdSaida")), (QList<qint64>{880001, 880002, 880001, 880001}));
        QCOMPARE(rs.DataHora(2, QStringLiteral("DataHora")), QDateTime(QDate(2027, 5, 10), QTime(18, 30)));
        QCOMPARE(rs.DataHora(1, QStringLiteral("Dtsaida")), QDateTime(QDate(2027, 5, 11), QTime(23, 59)));
        // The volume's status now: the one registered and then cancelled is cancelled.
        QCOMPARE(rs.Texto(0, QStringLiteral("nmVolumeStatus")),
                 dmPrincipal->ExecuteScalar(QStringLiteral("SELECT nmVolumeStatus FROM tbSaidaVolumeStatus WHERE cdVolumeStatus = 11"),
                                            QString(), {})
                     .toString());
    }

    // Which registrations a user and a period select: a day is whole, a blank date leaves its
    // side open.
    void periodosPorUsuario_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QList<qint64>>("volumes");
        QTest::addColumn<QList<qint64>>("quantidades");
        using L = QList<qint64>;
        QTest::newRow("um-usuario") << 5 << QStringLiteral("10/05/2027") << QStringLiteral("11/05/2027") << L{8800012, 8800021}
                                    << L{2, 2};
        QTest::newRow("fim-do-dia") << 0 << QStringLiteral("11/05/2027") << QStringLiteral("11/05/2027") << L{8800021} << L{1};
        QTest::newRow("meia-noite-seguinte") << 0 << QStringLiteral("12/05/27") << QStringLiteral("12/05/27") << L{8800031} << L{1};
        QTest::newRow("sem-inicio") << 5 << QString() << QStringLiteral("11/05/2027") << L{8800012, 8800021} << L{2, 2};
        QTest::newRow("sem-fim") << 0 << QStringLiteral("12/05/2027") << QStringLiteral("  /  /    ") << L{8800031} << L{1};
        QTest::newRow("sem-datas") << 5 << QString() << QString() << L{8800012, 8800021, 8800031} << L{3, 3, 3};
        QTest::newRow("sem-registros") << 6 << QStringLiteral("10/05/2027") << QStringLiteral("12/05/2027") << L{} << L{};
    }

    void periodosPorUsuario()
    {
        QFETCH(int, usuario);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QList<qint64>, volumes);
        QFETCH(QList<qint64>, quantidades);
        const RowSet rs = TSaidaVolume::RelatorioAnaliseUsuario(usuario, inicio, fim);
        QCOMPARE(coluna(rs, QStringLiteral("CdVolume")), volumes);
        QCOMPARE(coluna(rs, QStringLiteral("QtVol")), quantidades);
    }

    void dataRecusadaPorUsuario()
    {
        QCOMPARE(MensagemDe([] { TSaidaVolume::RelatorioAnaliseUsuario(0, QStringLiteral("31/02/2027"), QString()); }),
                 QStringLiteral("Data Inicial inválida!"));
        QCOMPARE(MensagemDe([] { TSaidaVolume::RelatorioAnaliseUsuario(0, QString(), QStringLiteral("1a/05/2027")); }),
                 QStringLiteral("Data Final inválida!"));
    }
};

VEXO_TESTE_BANCOS(TstAnaliseSaida)
#include "tst_analisesaida.moc"
