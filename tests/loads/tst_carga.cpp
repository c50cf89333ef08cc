/*
 * Tests the load workflow of TCarga end to end against a real test database: saving and re-saving
 * a load, each stage from checking to delivery, deletion, the lists and the search, and the
 * refusals with their help contexts and log lines. Each test function gets a fresh BancoTeste in
 * init, which also empties the load tables except for the demo test, and cleanup clears the static
 * hooks and drops the database. novaCarga saves a load of route 1, mensagemDe turns an ErroVexo
 * into its message (empty on success), and tabelas takes a row snapshot to compare before and
 * after. Races are staged by running two operations on separate connections in two threads that
 * pause at the static hooks AposLerStatus, AposContar and AposLerVolumes until the other side
 * reaches its point.
 */
#include "../outbound/apoiosaida.h"
#include "loads/carga.h"
#include "loads/ocupacaocaminhao.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "log/errovexo.h"
#include "testebancos.h"

#include <QMutex>
#include <QThread>

#include <atomic>

using namespace apoiosaida;

namespace {

// Orders 100005 (customer 5, volumes 7, 7, 7) and 100006 (customer 6, volumes 7, 7) wait in
// expedition; route 1, driver 1 and truck 1 are active, driver 3 and truck 3 inactive.
RowSet saidas(const QList<qint64> &marcadas)
{
    // The three candidate orders as the list Salvar takes, with the codes in marcadas passed as
    // the chosen ones; an empty marcadas chooses none.
    return lista("cdSaida", {100005, 100006, 100011}, marcadas);
}

// Runs acao and returns the ErroVexo message it throws, or an empty string when it returns
// normally; other exception types are not caught and reach the test framework.
QString mensagemDe(const std::function<void()> &acao, int *contexto = nullptr)
{
    try {
        acao();
    } catch (const ErroVexo &erro) {
        // The help context is written only on failure, so a caller's starting value (such as -1)
        // survives a success.
        if (contexto)
            *contexto = erro.ContextoAjuda();
        return erro.Mensagem();
    }
    // Tests compare this against QString() to assert success.
    return {};
}


} // namespace

// One instance per database type; all state lives in vlBanco, which exists only between init and
// cleanup.
class TstCarga : public QObject
{
    Q_OBJECT

public:
    explicit TstCarga(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Owns the test database and the main connection for the current test function; aoMesmoTempo
    // and cancelamentoContraFimDaEtapa close it while their threads run and reopen it afterwards.
    std::unique_ptr<BancoTeste> vlBanco;

    // A new load of route 1 with the orders given, saved.
    std::unique_ptr<TCarga> novaCarga(const QList<qint64> &marcadas = {100005, 100006})
    {
        // With init having emptied tbCarga, the first load saved in a test gets code 1, which the
        // tests rely on.
        auto carga = std::make_unique<TCarga>();
        carga->DataInicial = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        carga->DataFinal = QDateTime(QDate(2026, 12, 13), QTime(0, 0));
        THistorico h = historico();
        // Route 1, driver 1, truck 1; order type 1 chosen out of 1 and 2, sector 1 offered but not
        // chosen, customers 5 and 6 both chosen.
        carga->Salvar(1, 1, 1, lista("cdSaidaTipo", {1, 2}, {1}), lista("cdEnderecoSetor", {1}, {}),
                      lista("cdCliente", {5, 6}, {5, 6}), saidas(marcadas), h);
        return carga;
    }

    // Two workstations, each on its own connection in its own thread, run their operations at
    // the same moment: each, once it has read the load's status inside its transaction, waits
    // (at most 1.5 s) for the other to read too. With the load row locked the second cannot
    // read before the first commits, and then reads what the first left. Returns the two
    // messages (empty for success), in the workstations' order.
    QStringList aoMesmoTempo(const std::function<void()> &primeira, const std::function<void()> &segunda)
    {
        // Only the two workstation connections stay open while they race, and the main connection
        // is reopened once both threads end.
        vlBanco->Desconectar();
        // Atomic because both threads increment and read it; it reaches 2 once each workstation
        // has read the load status.
        std::atomic<int> leituras{0};
        // Runs inside each transaction right after the status read: up to 150 waits of 10 ms, at
        // most 1.5 s. If the second reader is blocked on the row lock, the first times out after
        // 1.5 s, commits, and only then lets the second read.
        TCarga::AposLerStatus = [&](int) {
            ++leituras;
            for (int espera = 0; espera < 150 && leituras < 2; ++espera)
                QThread::msleep(10);
        };
        // Two empty slots, filled by index by each workstation's thread.
        QStringList resultados(2);
        auto estacao = [&](int i) {
            // Each thread builds and connects its own data module under a distinct name, so
            // neither workstation uses the other's connection.
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(i));
            dm.Conectar();
            resultados[i] = mensagemDe(i == 0 ? primeira : segunda);
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, 0)), b(QThread::create(estacao, 1));
        a->start();
        b->start();
        // Each thread gets up to 60 s; if the first wait fails, the second is not waited for.
        const bool terminaram = a->wait(60000) && b->wait(60000);
        // Cleared before the main connection returns, so what the test does afterwards runs
        // without pauses.
        TCarga::AposLerStatus = nullptr;
        vlBanco->Conectar();
        // The threads' lambdas hold references to locals of this function, so it aborts the whole
        // run rather than return while they may still run.
        if (!terminaram)
            qFatal("As estações não terminaram.");
        return resultados;
    }

    // Rows of loads, orders, volumes and load customers, each row joined by commas, in one list;
    // two snapshots compare equal only if none of these columns changed.
    static QStringList tabelas()
    {
        QStringList linhas;
        for (const char *consulta : {"SELECT cdCarga, cdCargaStatus, cdMotorista FROM tbCarga ORDER BY cdCarga",
                                     "SELECT cdSaida, COALESCE(cdCarga, 0) AS cdCarga, cdSaidaStatus FROM tbSaida ORDER BY cdSaida",
                                     "SELECT cdVolume, cdVolumeStatus FROM tbSaidaVolume ORDER BY cdVolume",
                                     "SELECT cdCarga, cdCliente FROM tbCargaCliente ORDER BY cdCarga, cdCliente"}) {
            // Every query has an ORDER BY, so the snapshot does not depend on the order the
            // database returns rows in, and COALESCE shows an order with no load as load 0.
            const RowSet rs = dmPrincipal->GetDataSet(QString::fromLatin1(consulta), {});
            for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
                QStringList valores;
                for (int c = 0; c < rs.QuantidadeColunas(); ++c)
                    valores << rs.Valor(i, c).toString();
                linhas << valores.join(QLatin1Char(','));
            }
        }
        return linhas;
    }

private Q_SLOTS:
    // A load exceeds its truck only beyond a known figure; the volume is named first.
    void ocupacaoDoCaminhao_data()
    {
        QTest::addColumn<double>("volumeCarga");
        QTest::addColumn<double>("pesoCarga");
        QTest::addColumn<double>("volumeCaminhao");
        QTest::addColumn<double>("capacidade");
        QTest::addColumn<QString>("motivo");
        const QString volume = QStringLiteral("O Volume da Carga está acima da capacidade do Caminhão.");
        const QString peso = QStringLiteral("O Peso da Carga está acima da capacidade do Caminhão.");
        // Load under both limits: no reason, not exceeded.
        QTest::newRow("cabe") << 10.0 << 900.0 << 10.0 << 1000.0 << "";
        // 1000.5 g of load against a capacity of 1000: weight only.
        QTest::newRow("peso acima") << 10.0 << 1000.5 << 10.0 << 1000.0 << peso;
        // A volume over by 0.001 is already exceeded.
        QTest::newRow("volume acima") << 10.001 << 10.0 << 10.0 << 1000.0 << volume;
        // Both exceed, and only the volume message is given, because the volume is checked first.
        QTest::newRow("os dois acima") << 11.0 << 2000.0 << 10.0 << 1000.0 << volume;
        // A truck with zero volume and capacity is never reported as exceeded, however large the
        // load.
        QTest::newRow("caminhão sem medidas") << 11.0 << 2000.0 << 0.0 << 0.0 << "";
    }

    void ocupacaoDoCaminhao()
    {
        QFETCH(double, volumeCarga);
        QFETCH(double, pesoCarga);
        QFETCH(double, volumeCaminhao);
        QFETCH(double, capacidade);
        QFETCH(QString, motivo);
        // Aggregate order: load volume, load weight, truck volume, truck capacity.
        const TOcupacaoCaminhao ocupacao{volumeCarga, pesoCarga, volumeCaminhao, capacidade};
        QCOMPARE(ocupacao.Motivo(), motivo);
        // Excedida must be true exactly when Motivo has text.
        QCOMPARE(ocupacao.Excedida(), !motivo.isEmpty());
    }

    void init()
    {
        // A fresh database per test function, so a test's writes never reach the next.
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        // The demo's loads are read by their own test; the others start from none, so that the
        // codes and counts they check are their own.
        if (qstrcmp(QTest::currentTestFunction(), "cargasDaDemonstracao") != 0) {
            // Child tables first and orders detached before the loads go, so no row is left
            // pointing at a deleted load.
            for (const char *limpar : {"DELETE FROM tbCargaConferencia", "DELETE FROM tbCargaSetor", "DELETE FROM tbCargaSaidaTipo",
                                       "DELETE FROM tbCargaCliente", "UPDATE tbSaida SET cdCarga = NULL", "DELETE FROM tbCarga"})
                dmPrincipal->ExecuteSql(QString::fromLatin1(limpar), {});
        }
    }

    // A load in each status; the measures of a closed carton are its largest product package:
    // 12 x 3150 cm³ and 24 x 6240 cm³, 12 x 4746 g and 24 x 3862 g.
    void cargasDaDemonstracao()
    {
        // Seven statuses, and the demo's load of each status has the same code as the status, so
        // codigo serves as both.
        const RowSet status = TCargaStatus::ListarStatus();
        QCOMPARE(status.QuantidadeLinhas(), 7);
        for (int codigo = 1; codigo <= 7; ++codigo) {
            auto carga = TCarga::PegarCarga(codigo);
            QCOMPARE(carga->Status.Codigo, codigo);
            QCOMPARE(carga->Status.Nome, status.Texto(codigo - 1, QStringLiteral("nmCargaStatus")));
            QCOMPARE(carga->ListarSaidas().QuantidadeLinhas(), 1);
            // Only loads from in transit (6) on have an expedition date.
            QCOMPARE(carga->DataExpedicao.isValid(), codigo >= 6);
            // Loads from loaded (5) on store their volume in cm³: 12 x 3150 + 24 x 6240 = 37800 +
            // 149760 = 187560.
            QCOMPARE(carga->VolumeCarga, codigo >= 5 ? 187560 : 0);
        }
        auto carregada = TCarga::PegarCarga(5);
        const RowSet saidas = carregada->ListarSaidas();
        // The list shows m³: 187560 / 1000000 = 0.18756.
        QCOMPARE(saidas.Real(0, QStringLiteral("Volume")), 0.18756);
        // Weight in kg: 12 x 4746 + 24 x 3862 = 56952 + 92688 = 149640 g, that is 149.64.
        QCOMPARE(saidas.Real(0, QStringLiteral("Peso")), 149.64);
        QCOMPARE(saidas.Inteiro(0, QStringLiteral("QtVolumes")), 2);
        // The stored weight stays in grams.
        QCOMPARE(carregada->PesoCarga, 149640);
        // The checking rows of the loads being checked and loaded.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga IN (2, 4)")), 2);
        // The load in transit lists its customer for the delivery, at the minute of the departure.
        const RowSet entrega = TCarga::PegarCarga(6)->ListarClientesRegistroEntrega();
        // The in-transit load has one customer, and its departure time carries no seconds.
        QCOMPARE(entrega.QuantidadeLinhas(), 1);
        QCOMPARE(entrega.DataHora(0, QStringLiteral("DtSaida")), QDateTime(QDate(2026, 12, 9), QTime(16, 20)));
    }

    // The measure of one volume: a box-type volume counts its type's volume and tare plus the
    // packages inside, whatever the products measure; a volume without product rows has none;
    // a cancelled volume counts nowhere.
    void medidaDeUmVolume()
    {
        // Only order 100005, so the list has one row to read the measures from.
        auto carga = novaCarga({100005});
        const RowSet antes = carga->ListarSaidas();
        QCOMPARE(antes.QuantidadeLinhas(), 1);
        const RowSet tipo = dmPrincipal->GetDataSet(QStringLiteral("SELECT Volume, Peso FROM tbCaixaTipo WHERE cdCaixaTipo = 1"), {});
        // Volume 5000015 (a box of type 1) loses its product rows: it drops out of the measure.
        const qint64 volumeCaixa = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeProduto WHERE cdVolume = 5000015"));
        // The count must be positive, or the deletion below would change nothing and the measure
        // check would prove nothing.
        QVERIFY(volumeCaixa > 0);
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbSaidaVolumeProduto WHERE cdVolume = 5000015"), {});
        const RowSet semLinhas = carga->ListarSaidas();
        // The volume without product rows still counts in QtVolumes (3), but its measure leaves
        // the order's volume; the drop equals the type's volume converted from cm³ to m³.
        QCOMPARE(semLinhas.Inteiro(0, QStringLiteral("QtVolumes")), 3);
        QVERIFY(qAbs(antes.Real(0, QStringLiteral("Volume")) - semLinhas.Real(0, QStringLiteral("Volume"))
                     - tipo.Real(0, QStringLiteral("Volume")) / 1000000) < 1e-6);
        // Volume 5000013 (type 1) cancelled: out of the count and of the measure.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = 5000013"), {});
        const RowSet semCancelado = carga->ListarSaidas();
        // Cancelling drops the volume from the count as well, 3 to 2, and its box-type volume from
        // the measure.
        QCOMPARE(semCancelado.Inteiro(0, QStringLiteral("QtVolumes")), 2);
        QVERIFY(qAbs(semLinhas.Real(0, QStringLiteral("Volume")) - semCancelado.Real(0, QStringLiteral("Volume"))
                     - tipo.Real(0, QStringLiteral("Volume")) / 1000000) < 1e-6);
        // What is left is the closed carton 5000014: its largest package.
        const RowSet carton = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT MAX(p.Embalagem * p.Volume) AS Volume FROM tbSaidaVolumeProduto vp "
                           "JOIN tbProduto p ON p.cdProduto = vp.cdProduto WHERE vp.cdVolume = 5000014"), {});
        // Exact equality: the only measure left is the carton's largest package, in m³.
        QCOMPARE(semCancelado.Real(0, QStringLiteral("Volume")), carton.Real(0, QStringLiteral("Volume")) / 1000000);
    }

    void cleanup()
    {
        // The hooks are static, so a test that fails midway must not leave them set for the next
        // one.
        TCarga::AposLerStatus = nullptr;
        TSaida::AposLerVolumes = nullptr;
        vlBanco.reset();
    }

    void salvarNovaEAlterar()
    {
        auto carga = novaCarga();
        // Code 1 because init emptied tbCarga.
        QCOMPARE(carga->Codigo, 1);
        QCOMPARE(carga->Status.Codigo, int(TCargaStatus::Cadastrada));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga = 1")), 2);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaSaidaTipo WHERE cdCarga = 1")), 1);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaCliente WHERE cdCarga = 1")), 2);
        // The save writes one history row for function 29 on the load's code.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = 1")), 1);
        // Read back: dates as whole days, nothing measured yet.
        auto lida = TCarga::PegarCarga(1);
        // Saved at 00:00, read back as the same day.
        QCOMPARE(lida->DataInicial.date(), QDate(2026, 12, 10));
        // No measure is stored before loading.
        QCOMPARE(lida->VolumeCarga, 0);
        QCOMPARE(lida->CodigoCaminhao(), 1);
        const RowSet listadas = lida->ListarSaidas();
        QCOMPARE(listadas.QuantidadeLinhas(), 2);
        QVERIFY(listadas.Real(0, QStringLiteral("Volume")) > 0);
        // Saved again with one order: the other leaves the load.
        THistorico h = historico();
        // Saved again with driver 2 and empty type, sector and customer lists: order 100006 leaves
        // the load and the type rows are removed.
        carga->Salvar(1, 2, 1, {}, {}, {}, saidas({100005}), h);
        QCOMPARE(carga->Codigo, 1);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga = 1")), 1);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaSaidaTipo WHERE cdCarga = 1")), 0);
        QCOMPARE(TCarga::PegarCarga(1)->CodigoMotorista(), 2);
        // An unknown code throws; endsWith because the message may carry a prefix.
        QVERIFY(mensagemDe([] { TCarga::PegarCarga(99); }).endsWith(QStringLiteral("Código da Carga não encontrado!")));
    }

    void salvarRecusado_data()
    {
        QTest::addColumn<int>("motorista");
        QTest::addColumn<int>("caminhao");
        QTest::addColumn<QList<qint64>>("marcadas");
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("mensagem");
        // With no order chosen the message keeps the class prefix and the help context is 0.
        QTest::newRow("sem pedido") << 1 << 1 << QList<qint64>{} << 0
                                    << "[TCarga] Erro ao salvar Carga: Operação inválida!\rSelecione pelo menos 01 (um) pedido para "
                                       "fazer parte da Carga.";
        // An inactive driver (3) is refused with context 2, and the message has no class prefix.
        QTest::newRow("motorista inativo") << 3 << 1 << QList<qint64>{100005} << 2
                                           << "Motorista inválido!\rO Motorista selecionado foi inativado. Selecione "
                                              "outro Motorista para continuar o cadastro.";
        // A truck code that does not exist (99) is refused with context 3.
        QTest::newRow("caminhão inexistente") << 1 << 99 << QList<qint64>{100005} << 3
                                              << "Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi "
                                                 "excluído. Selecione outro Caminhão para continuar o cadastro.";
    }

    void salvarRecusado()
    {
        QFETCH(int, motorista);
        QFETCH(int, caminhao);
        QFETCH(QList<qint64>, marcadas);
        TCarga carga;
        carga.DataInicial = carga.DataFinal = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        THistorico h = historico();
        // -1 so that a refusal which leaves the context unset is seen.
        int contexto = -1;
        const QString erro =
            mensagemDe([&] { carga.Salvar(1, motorista, caminhao, {}, {}, {}, saidas(marcadas), h); }, &contexto);
        QTEST(erro, "mensagem");
        QTEST(contexto, "contexto");
        // A refused first save leaves the object without a code and stores no load and no order
        // link.
        QCOMPARE(carga.Codigo, 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga IS NOT NULL")), 0);
    }

    // An order already in a load is taken by no other; the second load is not stored.
    void pedidoDeOutraCarga()
    {
        novaCarga({100005});
        TCarga outra;
        outra.DataInicial = outra.DataFinal = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        THistorico h = historico();
        // 100006 is listed before 100005, and the check below shows it is not left attached when
        // 100005 is refused.
        const QString erro = mensagemDe([&] { outra.Salvar(1, 1, 1, {}, {}, {}, saidas({100006, 100005}), h); });
        QVERIFY2(erro.contains(QStringLiteral("A Saída 100005 já faz parte de outra Carga")), qPrintable(erro));
        QCOMPARE(outra.Codigo, 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), 1);
        // The whole save is undone: 100006 still has no load.
        QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100006")), 0);
    }

    // Checked, loaded (measures frozen, checking rows cleared), in transit, delivered; each
    // stage refused once passed.
    void etapasDaCarga()
    {
        auto carga = novaCarga();
        // GetDataSet runs the INSERT here; it adds a checking row for volume 5000013 that the
        // loading must clear.
        dmPrincipal->GetDataSet(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, 5000013)"), {});
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Conferida, h);
        // Checked is status 3.
        QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, 3);

        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        auto carregada = TCarga::PegarCarga(1);
        // Loaded is status 5, and every volume of 100005 goes to 8.
        QCOMPARE(carregada->Status.Codigo, 5);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{8, 8, 8}));
        // The truck volume stored is 85% of 33120000, that is 28152000.
        QCOMPARE(carregada->VolumeCaminhao, qint64(33120000) * 85 / 100);
        QCOMPARE(carregada->CapacidadeCaminhao, 4000000);
        QVERIFY(carregada->VolumeCarga > 0 && carregada->PesoCarga > 0);
        // The loading removes the load's checking rows.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaConferencia")), 0);
        // A second loading of the same load is refused.
        QCOMPARE(mensagemDe([&] { carga->RegistrarConferencia(TCargaStatus::Carregada, h); }),
                 QStringLiteral("[TCarga] Erro ao registrar conferência da Carga 1: Operação inválida!\rEsta Carga já foi "
                                "Carregada/Finalizada por outro Usuário."));

        // Lots with served quantity of order 100005; the departure must write one exit movement
        // per lot.
        const qint64 lotes = escalar(QStringLiteral("SELECT COUNT(DISTINCT l.cdLote) FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l "
                                                    "ON l.cdVolume = v.cdVolume WHERE v.cdSaida = 100005 AND l.qtAtendida > 0"));
        QVERIFY(lotes > 0);
        carga->RegistrarSaida(h);
        // Boxes in transit, reservations gone, one exit movement per lot of each order.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixa IN (1000008, 1000009, 1000010) AND cdCaixaStatus = 5")), 3);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro IN "
                                        "(SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida IN (100005, 100006))")),
                 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 3 AND Destino = 'Saída n.: 100005'")),
                 lotes);
        auto emTransito = TCarga::PegarCarga(1);
        // The departure sets status 6 and the expedition date.
        QCOMPARE(emTransito->Status.Codigo, 6);
        QVERIFY(emTransito->DataExpedicao.isValid());
        QCOMPARE(statusDosVolumes(100006), (QList<int>{9, 9}));
        // Once departed, neither a second departure nor a deletion is allowed.
        QCOMPARE(mensagemDe([&] { carga->RegistrarSaida(h); }),
                 QStringLiteral("[TCarga] Erro ao registrar saída da Carga 1: Operação inválida!\rEsta Carga já foi Finalizada "
                                "por outro Usuário."));
        QCOMPARE(mensagemDe([&] { TCarga::Excluir(1, h); }),
                 QStringLiteral("Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser "
                                "excluída."));

        // A delivery list built by hand with the two columns RegistrarEntrega reads: customer and
        // delivery time.
        RowSet clientes;
        clientes.AdicionarColuna({QStringLiteral("cdCliente"), QMetaType(QMetaType::Int)});
        clientes.AdicionarColuna({QStringLiteral("DtEntrega"), QMetaType(QMetaType::QDateTime)});
        clientes.AdicionarLinha({5, QDateTime(QDate(2026, 12, 14), QTime(10, 30))});
        // A customer missing from the list is refused, and nothing is delivered.
        QVERIFY(mensagemDe([&] { carga->RegistrarEntrega(clientes, h); }).contains(QStringLiteral("O Cliente 6 da Saída 100006")));
        QCOMPARE(statusDosVolumes(100005), (QList<int>{9, 9, 9}));
        clientes.AdicionarLinha({6, QDateTime(QDate(2026, 12, 14), QTime(11, 15))});
        carga->RegistrarEntrega(clientes, h);
        // With both customers listed the load reaches 7 and the volumes 10.
        QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, 7);
        QCOMPARE(statusDosVolumes(100006), (QList<int>{10, 10}));
        const RowSet entrega = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT DataHora FROM tbSaidaVolumeHistorico WHERE cdVolume = 5000016 AND cdVolumeStatus = 10"), {});
        // Volume 5000016 gets 11:15, customer 6's time, so each volume takes its own customer's
        // delivery time.
        QCOMPARE(entrega.DataHora(0, QStringLiteral("DataHora")), QDateTime(QDate(2026, 12, 14), QTime(11, 15)));
    }

    // The finish counts the load again inside its transaction: a volume cancelled since the
    // list was read, or a load left without volumes, refuses it and changes nothing.
    void conferenciaContaDeNovo_data()
    {
        QTest::addColumn<bool>("porSaida");
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("erro");
        // Counted per customer: customer 5 had 3 volumes, after the cancellation 2.
        QTest::newRow("cliente, volume cancelado")
            << false << "UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = 5000013"
            << "Os volumes da Carga mudaram desde que a lista foi lida: Cliente 5 (eram 3 volumes, agora 2).";
        // Counted per order, the same change names order 100005.
        QTest::newRow("saída, volume cancelado")
            << true << "UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = 5000013"
            << "Os volumes da Carga mudaram desde que a lista foi lida: Saída 100005 (eram 3 volumes, agora 2).";
        // All volumes cancelled: each order is named, 3 to 0 and 2 to 0, joined by a semicolon.
        QTest::newRow("saída, todos cancelados")
            << true << "UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdSaida IN (100005, 100006)"
            << "Os volumes da Carga mudaram desde que a lista foi lida: Saída 100005 (eram 3 volumes, agora 0); "
               "Saída 100006 (eram 2 volumes, agora 0).";
        // No change: the loading goes through.
        QTest::newRow("nada mudou") << true << "" << "";
    }

    void conferenciaContaDeNovo()
    {
        QFETCH(bool, porSaida);
        QFETCH(QString, mudanca);
        QFETCH(QString, erro);
        auto carga = novaCarga();
        // The count as read from the list, one entry per customer or per order; 2 either way for
        // this load.
        const TContagemConferencia lida = TContagemConferencia::DaLista(carga->ListarContagem(porSaida), porSaida);
        QCOMPARE(lida.Volumes.size(), 2);
        if (!mudanca.isEmpty())
            dmPrincipal->ExecutarTexto(mudanca);
        // Snapshot to prove a refused loading writes nothing.
        const QStringList antes = tabelas();
        THistorico h = historico();
        const QString mensagem = mensagemDe([&] { carga->RegistrarConferencia(TCargaStatus::Carregada, h, &lida); });
        if (erro.isEmpty()) {
            QCOMPARE(mensagem, QString());
            QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, 5);
            return;
        }
        // The refusal ends with the request to count again.
        QVERIFY2(mensagem.endsWith(erro + QStringLiteral("\rInforme novamente as quantidades.")), qPrintable(mensagem));
        QCOMPARE(tabelas(), antes);
        // Read again, the list of a load without volumes is refused as such.
        const TContagemConferencia relida = TContagemConferencia::DaLista(carga->ListarContagem(porSaida), porSaida);
        const QString vazia = mensagemDe([&] { carga->RegistrarConferencia(TCargaStatus::Carregada, h, &relida); });
        // Only the all-cancelled row uses an IN list in its change.
        if (mudanca.contains(QStringLiteral("IN (")))
            QVERIFY2(vazia.endsWith(QStringLiteral("A Carga não tem volumes para conferir.")), qPrintable(vazia));
        else
            QCOMPARE(vazia, QString());
    }

    // Deleted while registered: its orders are free again; a loaded one cannot be saved again.
    void excluirCadastradaESalvarCarregada()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        // Deleting a registered load frees its orders and keeps their volumes in expedition (7).
        TCarga::Excluir(1, h);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga IS NOT NULL")), 0);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{7, 7, 7}));
        // One history row records the deletion.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = 1 AND "
                                        "Observacao = 'Exclusão do Cadastro da Carga'")),
                 1);
        auto outra = novaCarga();
        // This load is taken to loaded before the save below is tried.
        outra->RegistrarConferencia(TCargaStatus::Carregada, h);
        QCOMPARE(mensagemDe([&] { outra->Salvar(1, 1, 1, {}, {}, {}, saidas({100005}), h); }),
                 QStringLiteral("[TCarga] Erro ao salvar Carga: Operação inválida!\rEsta Carga já foi Carregada/Finalizada por "
                                "outro Usuário."));
        // The refused save leaves both orders in the load.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga = 1")), 2);
    }

    // An order whose volumes have no product rows has no measure and is not listed, but it is in
    // the load: its volumes are loaded and delivered with the others.
    void pedidoSemMedidaAcompanhaACarga()
    {
        auto carga = novaCarga();
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbSaidaVolumeProduto WHERE cdVolume IN "
                                               "(SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = 100006)"), {});
        // Order 100006 lost its product rows and is no longer listed; only 100005 remains.
        QCOMPARE(carga->ListarSaidas().QuantidadeLinhas(), 1);
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        // Its volumes still follow the load: 8 when loaded, 9 after the departure.
        QCOMPARE(statusDosVolumes(100006), (QList<int>{8, 8}));
        carga->RegistrarSaida(h);
        QCOMPARE(statusDosVolumes(100006), (QList<int>{9, 9}));
    }

    // With customer data hidden the delivery still finds each order's customer by its own code.
    void entregaComClientesOcultos()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        carga->RegistrarSaida(h);
        // Hidden after the departure, so only the delivery list sees the hidden data.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"), {});
        const RowSet clientes = carga->ListarClientesRegistroEntrega();
        QCOMPARE(clientes.Texto(0, QStringLiteral("nmCliente")), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
        // The name is hidden but the code is still there, and that is what RegistrarEntrega
        // matches.
        QVERIFY(clientes.Localizar(QStringLiteral("cdCliente"), 5) >= 0);
        carga->RegistrarEntrega(clientes, h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{10, 10, 10}));
        QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, 7);
    }

    void conferenciaDuranteCarregamento()
    {
        auto carga = novaCarga();
        // The status is set in the database behind the object's back, so the refusal comes from
        // what the operation reads there.
        dmPrincipal->GetDataSet(QStringLiteral("UPDATE tbCarga SET cdCargaStatus = 4 WHERE cdCarga = 1"), {});
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { carga->RegistrarConferencia(TCargaStatus::Conferida, h); }),
                 QStringLiteral("[TCarga] Erro ao registrar conferência da Carga 1: Operação não permitida!\rEsta Carga já está "
                                "sendo Carregada!"));
    }

    // A loaded load deleted: its volumes back in expedition, its orders free, its rows gone.
    void excluirCarregada()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        // A checking row added after the loading, so the deletion must clear it too.
        dmPrincipal->GetDataSet(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, 5000013)"), {});
        TCarga::Excluir(1, h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{7, 7, 7}));
        // All four load tables are empty after the deletion.
        for (const char *tabela : {"tbCarga", "tbCargaSaidaTipo", "tbCargaCliente", "tbCargaConferencia"})
            QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))), 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdCarga IS NOT NULL")), 0);
        // The orders can go in a new load, which takes the code again.
        QCOMPARE(novaCarga()->Codigo, 1);
    }

    void listasDaCarga()
    {
        auto carga = novaCarga({100005});
        // Types and sectors come back ticked as saved; customers of the route plus those of the load.
        const RowSet tipos = carga->ListarTiposSaida();
        QCOMPARE(tipos.QuantidadeLinhas(), 2);
        // Type 1 was chosen when saving, type 2 was not.
        QCOMPARE(tipos.Inteiro(tipos.Localizar(QStringLiteral("cdSaidaTipo"), 1), QStringLiteral("Ativo")), 1);
        QCOMPARE(tipos.Inteiro(tipos.Localizar(QStringLiteral("cdSaidaTipo"), 2), QStringLiteral("Ativo")), 0);
        QVERIFY(carga->ListarSetores().QuantidadeLinhas() > 0);
        const RowSet todos = carga->ListarClientes(QString());
        const int cinco = todos.Localizar(QStringLiteral("cdCliente"), 5);
        QVERIFY(cinco >= 0);
        QCOMPARE(todos.Inteiro(cinco, QStringLiteral("Ativo")), 1);
        // Customer 5 is listed with its 3 volumes.
        QCOMPARE(todos.Inteiro(cinco, QStringLiteral("qtVolumes")), 3);
        const RowSet daCarga = carga->ListarClientes(QStringLiteral("1"));
        QCOMPARE(daCarga.QuantidadeLinhas(), 1);
        // Either the full list has more customers than the filtered one, or customer 5 is not on
        // route 1.
        QVERIFY(todos.QuantidadeLinhas() > daCarga.QuantidadeLinhas() || escalar(QStringLiteral("SELECT cdRota FROM tbCliente WHERE cdCliente = 5")) != 1);

        // Orders the load may take: its own ticked, another's never, the last day whole.
        TCarga nova;
        nova.DataInicial = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        nova.DataFinal = QDateTime(QDate(2026, 12, 11), QTime(0, 0));
        const RowSet clientes = lista("cdCliente", {5, 6}, {5, 6});
        // A customer list with none chosen is refused before any search.
        QCOMPARE(mensagemDe([&] { nova.FiltrarSaidas({}, {}, lista("cdCliente", {5}, {})); }),
                 QStringLiteral("[TCarga] Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as Saídas."));
        // Customer 6's orders of the 11th (13:35 and 08:10); customer 5's is in the load.
        RowSet livres = nova.FiltrarSaidas({}, {}, clientes);
        QCOMPARE(livres.QuantidadeLinhas(), 2);
        QVERIFY(livres.Localizar(QStringLiteral("cdSaida"), 100006) >= 0 && livres.Localizar(QStringLiteral("cdSaida"), 100017) >= 0);
        carga->DataInicial = nova.DataInicial;
        carga->DataFinal = nova.DataFinal;
        // The load's own search with type 1: its own 100005, chosen, plus the two free ones.
        RowSet daPropria = carga->FiltrarSaidas(lista("cdSaidaTipo", {1}, {1}), {}, clientes);
        QCOMPARE(daPropria.QuantidadeLinhas(), 3);
        QCOMPARE(daPropria.Inteiro(daPropria.Localizar(QStringLiteral("cdSaida"), 100005), QStringLiteral("Ativo")), 1);
        QVERIFY(daPropria.Real(0, QStringLiteral("Peso")) > 0);
        // With only type 2 chosen nothing matches.
        QCOMPARE(carga->FiltrarSaidas(lista("cdSaidaTipo", {2}, {2}), {}, clientes).QuantidadeLinhas(), 0);
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("motorista");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("achadas");
        // The load runs from the 10th to the 13th with driver 1 in status 1.
        QTest::newRow("tudo") << "" << "" << "" << 0 << 1;
        // With a code given the impossible date is not applied.
        QTest::newRow("código ignora a data") << "1" << "01/01/2020" << "" << 0 << 1;
        QTest::newRow("dia dentro") << "" << "12/12/2026" << "" << 0 << 1;
        // The 14th is outside the load's days.
        QTest::newRow("dia fora") << "" << "14/12/2026" << "" << 0 << 0;
        QTest::newRow("motorista pelo nome") << "" << "" << "carlos" << 0 << 1;
        QTest::newRow("motorista pelo código") << "" << "" << "1" << 0 << 1;
        QTest::newRow("outro motorista") << "" << "" << "ANTONIO" << 0 << 0;
        // The load is registered (1), so status 5 finds nothing.
        QTest::newRow("status 5") << "" << "" << "" << 5 << 0;
        QTest::newRow("status 1") << "" << "" << "" << 1 << 1;
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, data);
        QFETCH(QString, motorista);
        QFETCH(int, status);
        novaCarga();
        // Code, date and driver filters in the first, second and fourth positions, status last; 0
        // means any status.
        const RowSet achadas = TCarga::Pesquisar(codigo, data, QString(), motorista, QString(), QString(), QString(), status);
        QTEST(achadas.QuantidadeLinhas(), "achadas");
        if (achadas.QuantidadeLinhas() > 0) {
            // 2 orders with 3 + 2 = 5 volumes, and truck 1's plate.
            QCOMPARE(achadas.Inteiro(0, QStringLiteral("qtSaidas")), 2);
            QCOMPARE(achadas.Inteiro(0, QStringLiteral("qtVolumes")), 5);
            QCOMPARE(achadas.Texto(0, QStringLiteral("Placa")), QStringLiteral("QRT-4A17"));
        }
        // February 31 is refused as an invalid date.
        QCOMPARE(mensagemDe([] { TCarga::Pesquisar(QString(), QStringLiteral("31/02/2026"), {}, {}, {}, {}, {}, 0); }),
                 QStringLiteral("Data inválida!"));
    }

    // The search shows a load's measures once its loading has stored them (NULL before), the
    // load's volume with three decimals.
    void medidasDaPesquisa()
    {
        auto carga = novaCarga();
        const RowSet antes = TCarga::Pesquisar(QString::number(carga->Codigo), {}, {}, {}, {}, {}, {}, 0);
        QCOMPARE(antes.QuantidadeLinhas(), 1);
        // All four measures are NULL before the loading stores them.
        for (const char *coluna : {"VolumeCarga", "PesoCarga", "VolumeCaminhao", "CapacidadeCaminhao"})
            QVERIFY2(antes.Valor(0, QString::fromLatin1(coluna)).isNull(), coluna);
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        // Known numbers written over the stored ones: 1234567 cm³ shows as 1.235 m³ (three
        // decimals), 98765 g as 98.765 kg.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbCarga SET VolumeCarga = 1234567, PesoCarga = 98765 WHERE cdCarga = :pCdCarga"),
                                {carga->Codigo});
        const RowSet depois = TCarga::Pesquisar(QString::number(carga->Codigo), {}, {}, {}, {}, {}, {}, 0);
        QCOMPARE(depois.Real(0, QStringLiteral("VolumeCarga")), 1.235);
        QCOMPARE(depois.Real(0, QStringLiteral("PesoCarga")), 98.765);
        QVERIFY(depois.Real(0, QStringLiteral("VolumeCaminhao")) > 0);
    }

    // Refusals the user reads without the class name, while the log keeps the class.
    void recusasSemPrefixo_data()
    {
        QTest::addColumn<int>("recusa");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("registro");
        QTest::newRow("carga inexistente") << 0 << "Código da Carga não encontrado!" << "[TCarga] Código da Carga não encontrado!";
        QTest::newRow("data impossível") << 1 << "Data inválida!" << "[TCarga] Data inválida!";
        // The log line keeps the class prefix and puts a space where the user's message has \r.
        QTest::newRow("excluir carga em trânsito")
            << 2 << "Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser excluída."
            << "[TCarga] Operação inválida! A Carga selecionada já foi Finalizada e por isto não pode ser excluída.";
        // The expected log text is matched as a substring, so the logged line may go on after it.
        QTest::newRow("rota inexistente")
            << 3 << "Rota não encontrada!\rA Rota selecionada não existe ou foi excluída. Selecione outra Rota para continuar o cadastro."
            << "[TCarga] Rota não encontrada! A Rota selecionada não existe ou foi excluída.";
    }

    void recusasSemPrefixo()
    {
        QFETCH(int, recusa);
        QFETCH(QString, mensagem);
        QFETCH(QString, registro);
        auto carga = novaCarga();
        THistorico h = historico();
        // One action per row, picked by the recusa index.
        const std::function<void()> acoes[] = {
            [] { TCarga::PegarCarga(99); },
            [] { TCarga::Pesquisar(QString(), QStringLiteral("31/02/2026"), {}, {}, {}, {}, {}, 0); },
            [&] {
                // Loaded and departed first, so that the deletion is refused.
                carga->RegistrarConferencia(TCargaStatus::Carregada, h);
                carga->RegistrarSaida(h);
                TCarga::Excluir(carga->Codigo, h);
            },
            [&] { carga->Salvar(99, 1, 1, {}, {}, {}, saidas({100005}), h); },
        };
        QCOMPARE(mensagemDe(acoes[recusa]), mensagem);
        // At least one log line holds the prefixed text.
        QVERIFY2(vlBanco->LinhasLog().filter(registro).size() >= 1, qPrintable(registro));
    }

    void clientesDaEntrega()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        carga->RegistrarSaida(h);
        const RowSet clientes = carga->ListarClientesRegistroEntrega();
        QCOMPARE(clientes.QuantidadeLinhas(), 2);
        const int cinco = clientes.Localizar(QStringLiteral("cdCliente"), 5);
        QCOMPARE(clientes.Inteiro(cinco, QStringLiteral("qtVolumes")), 3);
        const QDateTime saida = clientes.DataHora(cinco, QStringLiteral("DtSaida"));
        // The departure time is kept to the minute.
        QCOMPARE(saida.time().second(), 0);
        // Within two minutes of now, since the departure just happened.
        QVERIFY(qAbs(saida.secsTo(QDateTime::currentDateTime())) < 120);
        // The suggested delivery time is never earlier than the departure.
        QVERIFY(clientes.DataHora(cinco, QStringLiteral("DtEntrega")) >= saida);
    }

    // Two new loads take the same order at the same moment: both compute the same new code; one
    // saves, the other takes the next code, finds the order taken and stores nothing.
    void duasCargasComOMesmoPedido()
    {
        auto salvar = [] {
            TCarga carga;
            carga.DataInicial = carga.DataFinal = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
            THistorico h = historico();
            // No types or sectors, customer 5 chosen, order 100005 only: both threads ask for the
            // same order.
            carga.Salvar(1, 1, 1, {}, {}, lista("cdCliente", {5}, {5}), saidas({100005}), h);
        };
        QStringList resultados = aoMesmoTempo(salvar, salvar);
        // An empty message sorts first, so the success comes first whichever thread won.
        resultados.sort();
        QCOMPARE(resultados.first(), QString());
        QVERIFY2(resultados.last().contains(QStringLiteral("A Saída 100005 já faz parte de outra Carga")), qPrintable(resultados.last()));
        // The refused save leaves no load or load-customer row behind.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), 1);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaCliente")), 1);
        // The order points to the one load that remains.
        QCOMPARE(escalar(QStringLiteral("SELECT cdCarga FROM tbSaida WHERE cdSaida = 100005")),
                 escalar(QStringLiteral("SELECT cdCarga FROM tbCarga")));
    }

    void doisFinalizamOCarregamento()
    {
        novaCarga();
        auto carregar = [] {
            THistorico h = historico();
            auto carga = TCarga::PegarCarga(1);
            // Each workstation reads its own count before trying to finish the loading.
            const TContagemConferencia contagem = TContagemConferencia::DaLista(carga->ListarContagem(false), false);
            carga->RegistrarConferencia(TCargaStatus::Carregada, h, &contagem);
        };
        QStringList resultados = aoMesmoTempo(carregar, carregar);
        resultados.sort();
        QCOMPARE(resultados.first(), QString());
        QVERIFY2(resultados.last().endsWith(QStringLiteral("Esta Carga já foi Carregada/Finalizada por outro Usuário.")),
                 qPrintable(resultados.last()));
        // The volumes go to loaded once, and a single history row records the finish.
        QCOMPARE(statusDosVolumes(100005), (QList<int>{8, 8, 8}));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = 1 AND "
                                        "Observacao = 'Carregamento da Carga finalizado'")),
                 1);
    }

    // A volume of the load cancelled while the load's checking or loading finishes: whichever
    // takes the load first happens whole and the other is refused, so a finished load never
    // counts a cancelled volume. The stage stops once it has counted the volumes (and waits for
    // the cancellation to end); the cancellation stops once it holds its rows (and waits for the
    // stage to count). Each waits at most 1.5 s for the other.
    void cancelamentoContraFimDaEtapa_data()
    {
        QTest::addColumn<int>("alvo");
        QTest::addColumn<bool>("etapaPrimeiro");
        QTest::addColumn<QString>("recusaEtapa");
        QTest::addColumn<QString>("recusaCancelamento");
        const QString mudaram = QStringLiteral("Os volumes da Carga mudaram desde que a lista foi lida");
        // Loading first: the cancellation is then refused because the volume is already loaded.
        QTest::newRow("carregamento, depois cancelamento")
            << int(TCargaStatus::Carregada) << true << QString() << QStringLiteral("Status Atual: Carregado");
        // Cancellation first: the loading finds a changed count and is refused.
        QTest::newRow("cancelamento, depois carregamento") << int(TCargaStatus::Carregada) << false << mudaram << QString();
        // A volume of a checked load may still be cancelled: it is counted again at the loading.
        QTest::newRow("conferência, depois cancelamento") << int(TCargaStatus::Conferida) << true << QString() << QString();
        QTest::newRow("cancelamento, depois conferência") << int(TCargaStatus::Conferida) << false << mudaram << QString();
    }

    void cancelamentoContraFimDaEtapa()
    {
        QFETCH(int, alvo);
        QFETCH(bool, etapaPrimeiro);
        QFETCH(QString, recusaEtapa);
        QFETCH(QString, recusaCancelamento);
        novaCarga();
        // The volume to cancel is the lowest code of order 100005.
        const qint64 volume = escalar(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdSaida = 100005"));
        vlBanco->Desconectar();
        std::atomic<bool> contou{false}, travou{false}, cancelou{false};
        // Polls every 10 ms, at most 150 times (1.5 s), then goes on even without the signal.
        auto esperar = [](const std::atomic<bool> &sinal) {
            for (int espera = 0; espera < 150 && !sinal; ++espera)
                QThread::msleep(10);
        };
        // Only the cancelling thread sets this, so the shared static hook below pauses that thread
        // alone and lets the stage's own volume reads pass.
        static thread_local bool cancelando = false;
        // After the stage has counted it signals and waits for the cancellation to end; if the
        // cancellation is blocked behind the stage's locks, this wait runs out after 1.5 s.
        TCarga::AposContar = [&](int) {
            contou = true;
            esperar(cancelou);
        };
        // Once the cancellation holds its rows it signals and waits until the stage has counted.
        TSaida::AposLerVolumes = [&](qint64) {
            if (!cancelando)
                return;
            travou = true;
            esperar(contou);
        };
        QString etapa, cancelamento;
        auto estacao = [&](int i) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(i));
            dm.Conectar();
            if (i == 0) {
                // When the cancellation must go first, the stage starts only after it holds its
                // rows.
                if (!etapaPrimeiro)
                    esperar(travou);
                etapa = mensagemDe([&] {
                    THistorico h = historico();
                    auto carga = TCarga::PegarCarga(1);
                    const TContagemConferencia contagem = TContagemConferencia::DaLista(carga->ListarContagem(false), false);
                    carga->RegistrarConferencia(alvo, h, &contagem);
                });
            } else {
                // When the stage must go first, the cancellation starts only after the count.
                if (etapaPrimeiro)
                    esperar(contou);
                cancelando = true;
                cancelamento = mensagemDe([&] {
                    THistorico h = historico();
                    TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarCancelamento(h, false);
                });
                // Set whether the cancellation succeeded or was refused, releasing the stage's
                // wait either way.
                cancelou = true;
            }
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, 0)), b(QThread::create(estacao, 1));
        a->start();
        b->start();
        const bool terminaram = a->wait(60000) && b->wait(60000);
        // Hooks cleared before the main connection comes back, so the checks below do not pause.
        TCarga::AposContar = nullptr;
        TSaida::AposLerVolumes = nullptr;
        vlBanco->Conectar();
        QVERIFY(terminaram);

        QVERIFY2(recusaEtapa.isEmpty() ? etapa.isEmpty() : etapa.contains(recusaEtapa), qPrintable(etapa));
        QVERIFY2(recusaCancelamento.isEmpty() ? cancelamento.isEmpty() : cancelamento.contains(recusaCancelamento),
                 qPrintable(cancelamento));
        // A finished stage leaves the target status; a refused one leaves the load registered.
        QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, etapa.isEmpty() ? alvo : int(TCargaStatus::Cadastrada));
        // A successful cancellation leaves the volume cancelled (11); otherwise it is 8 only if
        // the loading finished, else still 7.
        const int emCarga = alvo == TCargaStatus::Carregada && etapa.isEmpty() ? 8 : 7;
        QCOMPARE(int(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = %1").arg(volume))),
                 cancelamento.isEmpty() ? 11 : emCarga);
    }

    // Departure and deletion of one loaded load at once: exactly one of them happens whole.
    void saidaContraExclusao()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        const QStringList antes = tabelas();
        const QStringList resultados = aoMesmoTempo(
            [] {
                THistorico h = historico();
                TCarga::PegarCarga(1)->RegistrarSaida(h);
            },
            [] {
                THistorico h = historico();
                TCarga::Excluir(1, h);
            });
        // Exactly one of the two returns an empty message.
        QCOMPARE(resultados.count(QString()), 1);
        // Departure won: status 6, volumes 9, and the deletion refused as departed.
        if (resultados.at(0).isEmpty()) {
            QCOMPARE(TCarga::PegarCarga(1)->Status.Codigo, 6);
            QCOMPARE(statusDosVolumes(100005), (QList<int>{9, 9, 9}));
            QVERIFY(resultados.at(1).contains(QStringLiteral("não pode ser excluída")));
        } else {
            // Deletion won: the load is gone, volumes back to 7, and the departure could not find
            // the load.
            QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCarga")), 0);
            QCOMPARE(statusDosVolumes(100005), (QList<int>{7, 7, 7}));
            QVERIFY(resultados.at(0).contains(QStringLiteral("Código da Carga não encontrado!")));
        }
        // Either way something changed, so the loser did not undo the winner.
        QVERIFY(tabelas() != antes);
    }

    // A failure in the middle of the departure (rolling up the second order, after the first
    // order's volumes, stock and boxes have moved) leaves every table as it was.
    void falhaNoMeioDaSaida()
    {
        auto carga = novaCarga();
        THistorico h = historico();
        carga->RegistrarConferencia(TCargaStatus::Carregada, h);
        // Load and order tables plus the rows instantaneo returns, taken after the loading and
        // before the departure.
        const QStringList antes = tabelas() + instantaneo();
        // Throws only when the departure reaches order 100006, after 100005 has been processed.
        TSaida::AposLerVolumes = [](qint64 saida) {
            if (saida == 100006)
                throw ErroVexo(QStringLiteral("Falha simulada."));
        };
        const QString erro = mensagemDe([&] { carga->RegistrarSaida(h); });
        TSaida::AposLerVolumes = nullptr;
        // The failure is reported with the departure's prefix and keeps the original text.
        QVERIFY2(erro.startsWith(QStringLiteral("[TCarga] Erro ao registrar saída da Carga 1:")) && erro.contains(QStringLiteral("Falha simulada.")),
                 qPrintable(erro));
        // Every row matches the snapshot, so the first order's changes were rolled back with the
        // rest.
        QCOMPARE(tabelas() + instantaneo(), antes);
    }
};

VEXO_TESTE_BANCOS(TstCarga)
#include "tst_carga.moc"
