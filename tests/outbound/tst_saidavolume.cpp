/*
 * Qt Test cases for TSaidaVolume. They cover looking up a volume by code, registering it in
 * expedition (status 7) with its stock, movement, history, audit and ERP-integration writes,
 * cancellation, the refusals, the retry after database failures, and races between workstations.
 * init gives every test a freshly connected BancoTeste and cleanup drops it, so each test starts
 * from the same data. The helpers in the anonymous namespace register a volume, plant a failing
 * insert trigger and read a volume's status. TSaidaVolume::EsperaNovaTentativaMs is static, so
 * every test that raises it sets it back to 50 before its final checks.
 */
#include "apoiosaida.h"
#include "data/unidadetransacao.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "testebancos.h"

#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

using namespace apoiosaida;

namespace {

// Looks the volume up by its numeric code and registers it with a history entry for usuario. The
// default 3 is the cdUsuario that registrarMoveOEstoqueEEscreveTudo expects in the history row.
void registrar(qint64 volume, int usuario = 3)
{
    THistorico h = historico(usuario);
    TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarEmExpedicao(h);
}

// Every insert into the table whose new row meets the condition is refused with the text, as
// the database would refuse it (a trigger). Removed with removerFalha.
void injetarFalha(TipoBancoTeste tipo, const QString &tabela, const QString &texto, const QString &condicao = QStringLiteral("1 = 1"))
{
    // texto and condicao are pasted into the SQL text, not bound, so texto must contain no single
    // quote. Both backends use the fixed name trFalha, so only one injected trigger can exist at a
    // time.
    if (tipo == TipoBancoTeste::Sqlite) {
        dmPrincipal->ExecuteSql(QStringLiteral("CREATE TRIGGER trFalha BEFORE INSERT ON %1 WHEN %2 "
                                               "BEGIN SELECT RAISE(ABORT, '%3'); END")
                                    .arg(tabela, condicao, texto));
        return;
    }
    // PostgreSQL triggers need a separate plpgsql function. It tests condicao against NEW and
    // otherwise returns NEW, so rows that do not match are inserted normally.
    dmPrincipal->ExecuteSql(QStringLiteral("CREATE FUNCTION fnFalha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                           "IF %1 THEN RAISE EXCEPTION '%2'; END IF; RETURN NEW; END $$")
                                .arg(condicao, texto));
    dmPrincipal->ExecuteSql(QStringLiteral("CREATE TRIGGER trFalha BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION fnFalha()")
                                .arg(tabela));
}

// Returns the statement instead of running it, so a caller can execute it on another connection,
// as the mending thread does. PostgreSQL's DROP TRIGGER needs the table name, while SQLite's does
// not.
QString removerFalha(TipoBancoTeste tipo, const QString &tabela)
{
    return tipo == TipoBancoTeste::Sqlite ? QStringLiteral("DROP TRIGGER trFalha")
                                          : QStringLiteral("DROP TRIGGER trFalha ON %1").arg(tabela);
}

// Reads the status stored in the database, not the value held by a loaded TSaidaVolume object.
int statusDe(qint64 volume)
{
    return int(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :p"), {volume}));
}

} // namespace

class TstSaidaVolume : public QObject
{
    Q_OBJECT

public:
    explicit TstSaidaVolume(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Recreated for every test. The multi-station tests disconnect it while their threads run and
    // reconnect it before checking results.
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    // Short retry wait so that the tests which hit the retry path stay fast.
    void initTestCase() { TSaidaVolume::EsperaNovaTentativaMs = 50; }

    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void pegarVolume_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        // "100001.2" means order 100001, volume number 2. An empty message means the lookup must
        // succeed.
        QTest::newRow("pedido.número") << "100001.2" << "";
        QTest::newRow("número não numérico") << "100001.x" << "[TSaidaVolume] Código Inválido!";
        QTest::newRow("brancos") << "   " << "[TSaidaVolume] Código Inválido!";
        QTest::newRow("letras") << "abc" << "[TSaidaVolume] Código Inválido!";
        QTest::newRow("desconhecido") << "999" << "[TSaidaVolume] Código do Volume não encontrado!";
    }

    void pegarVolume()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        std::unique_ptr<TSaidaVolume> volume;
        // MensagemDe yields an empty string when the call succeeds, which is what the rows with an
        // empty message expect.
        QCOMPARE(MensagemDe([&] { volume = TSaidaVolume::PegarVolume(codigo); }), mensagem);
        if (mensagem.isEmpty()) {
            QCOMPARE(volume->CodigoSaida(), 100001);
            QCOMPARE(volume->Numero, 2);
            // Looking the volume up again by its own numeric code must find the same volume.
            QCOMPARE(TSaidaVolume::PegarVolume(QString::number(volume->Codigo))->Numero, 2);
            QCOMPARE(volume->Saida()->Codigo, 100001);
        }
    }

    void registrarMoveOEstoqueEEscreveTudo()
    {
        const qint64 volume = volumeComStatus(6, 2);
        QVERIFY(volume > 0);
        const qint64 saida = escalar(QStringLiteral("SELECT cdSaida FROM tbSaidaVolume WHERE cdVolume = :p"), {volume});
        const RowSet lotes = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdLote, cdEstoqueTipo, qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume});
        // Records each lot's expedition stock before registering. The cancellation test expects -1
        // once a lot's row is gone, so qMax turns a missing row into 0 here.
        QMap<int, qint64> expedicaoAntes;
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            expedicaoAntes[lote] = qMax<qint64>(0, escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}));
        }
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));

        registrar(volume);

        // Registration sets status 7, and each lot's expedition stock grows by that lot line's
        // qtAtendida.
        QCOMPARE(statusDe(volume), 7);
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}),
                     expedicaoAntes.value(lote) + lotes.Inteiro(i, QStringLiteral("qtAtendida")));
        }
        // Exactly one movement per lot line is added. Each is type 2 with destination 'Expedição',
        // and its origin ends in "Vol: " followed by the volume code right-aligned in 10
        // characters, because arg(volume, 10) pads on the left with spaces.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentos + lotes.QuantidadeLinhas());
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao WHERE Destino = 'Expedição' AND "
                                        "cdMovimentacaoTipo = 2 AND Origem LIKE :p"),
                         {QStringLiteral("%Vol: %1").arg(volume, 10)}),
                 lotes.QuantidadeLinhas());
        // After registration, no reservation for the volume may remain unless it is of type 5 with
        // no address.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro = :p AND "
                                        "(cdEstoqueTipo <> 5 OR cdEndereco IS NOT NULL)"),
                         {volume}),
                 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 7 "
                                        "AND cdUsuario = 3"),
                         {volume}),
                 1);
        // The audit lookup used for volumes throughout this class. Registration writes exactly one
        // audit row, with observation "Expedição".
        const RowSet auditoria = THistorico::Pesquisar(30, volume);
        QCOMPARE(auditoria.QuantidadeLinhas(), 1);
        QCOMPARE(auditoria.Texto(0, QStringLiteral("Observacao")), QStringLiteral("Expedição"));
        // Registration queues exactly one pending ERP integration row for the order.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = :p AND Pendente = 1"), {saida}),
                 1);
        TSaida ordem;
        ordem.Codigo = saida;
        const RowSet volumes = ordem.ListarVolumes();
        QList<int> status;
        for (int i = 0; i < volumes.QuantidadeLinhas(); ++i)
            status << int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus")));
        // The order's stored status must match what the rule gives for order type 1 and current
        // status 3 with the volumes as they stand now.
        QCOMPARE(int(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = :p"), {saida})),
                 TSaidaStatus::StatusPelosVolumes(1, status, 3));
    }

    void recusasDoRegistro_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        const QString separar = QStringLiteral(
            "[TSaidaVolume] Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser Registrado na Expedição.");
        // Statuses 1 to 5 are all refused with the same "must be separated/checked first" message.
        for (int s = 1; s <= 5; ++s)
            QTest::addRow("status %d", s) << s << separar;
        QTest::newRow("7") << 7 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Registrado na Expedição.";
        QTest::newRow("8") << 8 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Registrado na Expedição.";
        QTest::newRow("9") << 9 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Finalizado.";
        QTest::newRow("10") << 10 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Finalizado.";
        QTest::newRow("11") << 11 << "[TSaidaVolume] Operação inválida!\rEste Volume foi Cancelado.";
        QTest::newRow("101") << 101 << "[TSaidaVolume] Operação inválida!\rVolume em reconferência. Conclua a reconferência "
                                       "antes de realizar o registro na expedição.";
        // Status 102 is accepted, and the volume ends in 7 like one coming from 6.
        QTest::newRow("102 registra") << 102 << "";
    }

    void recusasDoRegistro()
    {
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        const qint64 volume = volumeComStatus(6);
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"), {status, volume});
        // instantaneo() is compared before and after, so a refused registration must leave it
        // unchanged.
        const QStringList antes = instantaneo();
        QCOMPARE(MensagemDe([&] { registrar(volume); }), mensagem);
        if (!mensagem.isEmpty())
            QCOMPARE(instantaneo(), antes);
        else
            QCOMPARE(statusDe(volume), 7);
    }

    void loteDeCrossDockingSemLinhaFicaNegativo()
    {
        const qint64 volume = volumeComStatus(6);
        const int lote = int(escalar(QStringLiteral("SELECT MIN(cdLote) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}));
        const int qt = int(escalar(QStringLiteral("SELECT qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = :p AND cdLote = :l"),
                                   {volume, lote}));
        // Turns one lot line into type 2 with no address and deletes that lot's cross-docking
        // stock row. Registration must still succeed and create the row holding minus the
        // quantity. For example, a qtAtendida of 4 leaves qtLote -4.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolumeLote SET cdEstoqueTipo = 2, cdEndereco = NULL "
                                               "WHERE cdVolume = :p AND cdLote = :l"),
                                {volume, lote});
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbEstoqueCrossDocking WHERE cdLote = :l"), {lote});
        registrar(volume);
        QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueCrossDocking WHERE cdLote = :l"), {lote}), qint64(-qt));
    }

    void historicoDoStatusUmaLinhaPorUsuario()
    {
        const qint64 volume = volumeComStatus(6);
        auto v = TSaidaVolume::PegarVolume(QString::number(volume));
        THistorico h = historico();
        h.DataHora = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        // Two status changes to 7 by the same user keep a single history row, carrying the later
        // date and time. A change by another user (historico(2)) adds a second row.
        v->AlterarStatus(7, h);
        h = historico();
        h.DataHora = QDateTime(QDate(2026, 12, 2), QTime(9, 30, 15));
        v->AlterarStatus(7, h);
        const RowSet linhas = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT DataHora FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 7"), {volume});
        QCOMPARE(linhas.QuantidadeLinhas(), 1);
        QCOMPARE(linhas.DataHora(0, QStringLiteral("DataHora")), QDateTime(QDate(2026, 12, 2), QTime(9, 30, 15)));
        h = historico(2);
        v->AlterarStatus(7, h);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 7"),
                         {volume}),
                 2);
    }

    void alterarStatusAcimaDeCemSoAudita()
    {
        const qint64 volume = volumeComStatus(6);
        auto v = TSaidaVolume::PegarVolume(QString::number(volume));
        const qint64 historicos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico"));
        THistorico h = historico();
        h.Observacao = QStringLiteral("Reconferência solicitada");
        // A status above 100 changes neither the volume's status nor the status history. It only
        // writes an audit row carrying the given observation.
        v->AlterarStatus(150, h);
        QCOMPARE(statusDe(volume), 6);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico")), historicos);
        QCOMPARE(THistorico::Pesquisar(30, volume).Texto(0, QStringLiteral("Observacao")), QStringLiteral("Reconferência solicitada"));
    }

    // A volume once registered in expedition gives its goods back when cancelled, whatever its
    // status now: out of the expedition stock with one exit movement per lot line (type 3,
    // "Expedição" to "Cancelamento Vlm=" + code, towards the waiting area's location, final
    // origin quantity after the move, final destination 0), and into the waiting area.
    void cancelarDeSeteDevolveAEspera_data()
    {
        QTest::addColumn<int>("statusAgora");
        QTest::newRow("em expedição") << 7;
        QTest::newRow("registrado, agora em reconferência") << 101;
        QTest::newRow("registrado, agora reconferido") << 102;
    }

    void cancelarDeSeteDevolveAEspera()
    {
        QFETCH(int, statusAgora);
        // Registers first, then forces the chosen status, so that 101 and 102 stand for a volume
        // that was registered and has moved on since.
        const qint64 volume = volumeComStatus(6, 2);
        registrar(volume);
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"),
                                {statusAgora, volume});
        const qint64 movimentosAntes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        const RowSet lotes = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdLote, qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume});
        // Records each lot's waiting-area and expedition stock before cancelling. A missing
        // waiting row counts as 0.
        QMap<int, qint64> espera;
        QMap<int, qint64> expedicao;
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            espera[lote] = qMax<qint64>(0, escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueEspera WHERE cdLote = :p"), {lote}));
            expedicao[lote] = escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote});
        }
        auto v = TSaidaVolume::PegarVolume(QString::number(volume));
        THistorico h = historico();
        v->RegistrarCancelamento(h, false);
        QCOMPARE(statusDe(volume), 11);
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            const qint64 qt = lotes.Inteiro(i, QStringLiteral("qtAtendida"));
            QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueEspera WHERE cdLote = :p"), {lote}), espera[lote] + qt);
            // When a lot's expedition stock reaches exactly 0 the row is removed, so escalar reads
            // -1. For example, expedition 5 and qtAtendida 5 give -1, while 8 and 5 give 3.
            const qint64 restante = expedicao[lote] - qt;
            QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}),
                     restante == 0 ? -1 : restante);
            const RowSet movimento = dmPrincipal->GetDataSet(
                QStringLiteral("SELECT cdMovimentacaoTipo, Origem, qtMovimentada, qtFinalOrigem, qtFinalDestino, flgIntegracao, "
                               "cdEnderecoDestino FROM tbMovimentacao WHERE Destino = :d AND cdLote = :l"),
                {QStringLiteral("Cancelamento Vlm=%1").arg(volume), lote});
            QCOMPARE(movimento.QuantidadeLinhas(), 1);
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("cdMovimentacaoTipo")), 3);
            QCOMPARE(movimento.Texto(0, QStringLiteral("Origem")), QStringLiteral("Expedição"));
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("qtMovimentada")), qt);
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("qtFinalOrigem")), restante);
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("qtFinalDestino")), 0);
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("flgIntegracao")), 0);
            // The movement's destination location is the address named '99999999'.
            QCOMPARE(movimento.Inteiro(0, QStringLiteral("cdEnderecoDestino")),
                     escalar(QStringLiteral("SELECT cdEndereco FROM tbEndereco WHERE nmEndereco = '99999999'")));
        }
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentosAntes + lotes.QuantidadeLinhas());
        // Cancellation zeroes qtAtendida on every lot line of the volume and removes all of its
        // reservations.
        QCOMPARE(escalar(QStringLiteral("SELECT SUM(qtAtendida) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}), 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro = :p"), {volume}), 0);
        // A cancelled volume never comes back to 7.
        QCOMPARE(MensagemDe([&] {
                     THistorico h2 = historico();
                     v->AlterarStatus(7, h2);
                 }),
                 QStringLiteral("[TSaidaVolume] Operação inválida!\rEste Volume foi Cancelado."));
        QCOMPARE(statusDe(volume), 11);
    }

    void cancelarDeSeisNaoMovimenta()
    {
        const qint64 volume = volumeComStatus(6);
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        // COALESCE gives 0 when the volume has no box, and the box check below is then skipped.
        const qint64 caixa = escalar(QStringLiteral("SELECT COALESCE(MAX(cdCaixa), 0) FROM tbSaidaVolume WHERE cdVolume = :p"), {volume});
        THistorico h = historico();
        TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarCancelamento(h, false);
        // Cancelling a volume in status 6 moves no stock. It only zeroes the quantities on the
        // volume's lot and product lines and returns its box, if any, to status 1.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentos);
        QCOMPARE(escalar(QStringLiteral("SELECT SUM(qtAtendida) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}), 0);
        QCOMPARE(escalar(QStringLiteral("SELECT SUM(qtAtendida) FROM tbSaidaVolumeProduto WHERE cdVolume = :p"), {volume}), 0);
        if (caixa > 0)
            QCOMPARE(escalar(QStringLiteral("SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :p"), {caixa}), 1);
        QCOMPARE(THistorico::Pesquisar(30, volume).Texto(0, QStringLiteral("Observacao")), QStringLiteral("Cancelado"));
    }

    void cancelarNaoPermitido()
    {
        const qint64 volume = volumeComStatus(8);
        THistorico h = historico();
        try {
            TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarCancelamento(h, false);
            QFAIL("um volume carregado não se cancela");
        } catch (const ErroVexo &erro) {
            // A status 8 volume is refused with a message naming the current status, and with help
            // context 8.
            QCOMPARE(erro.Mensagem(), QStringLiteral("[TSaidaVolume] Operação não permitida!\r\nEste Volume não pode ser "
                                                     "cancelado.\r\n\r\nStatus Atual: Carregado"));
            QCOMPARE(erro.ContextoAjuda(), 8);
        }
        // With the release check, an order already released refuses.
        const qint64 emExpedicao = escalar(QStringLiteral("SELECT MIN(v.cdVolume) FROM tbSaidaVolume v JOIN tbSaida s "
                                                          "ON s.cdSaida = v.cdSaida WHERE v.cdVolumeStatus = 7 AND s.cdSaidaStatus = 4"));
        QCOMPARE(MensagemDe([&] { TSaidaVolume::PegarVolume(QString::number(emExpedicao))->RegistrarCancelamento(h, true); }),
                 QStringLiteral("[TSaidaVolume] Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já "
                                "foi integrada com o ERP."));
    }

    void cancelarOUltimoVolumeLimpaACarga()
    {
        // Order 100012 has one volume.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaida SET cdCarga = 77 WHERE cdSaida = 100012"), {});
        const qint64 volume = escalar(QStringLiteral("SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = 100012"));
        THistorico h = historico();
        TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarCancelamento(h, false);
        QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = 100012")), 0);
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100012")), 6);
    }

    void falhaDaIntegracaoAindaAudita()
    {
        // Dropping the integration table makes only the ERP step fail. The error is reported, but
        // the registration and its single audit row stay.
        dmPrincipal->ExecuteSql(QStringLiteral("DROP TABLE tbSaidaIntegracaoERP"), {});
        const qint64 volume = volumeComStatus(6);
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY2(recebida.startsWith(QStringLiteral("[TSaidaVolume] Erro: Integração com ERP. \r\n")), qPrintable(recebida));
        QVERIFY(recebida.endsWith(QStringLiteral("\r\nA Integração da Saída pode ser refeita no Módulo Expedição.")));
        QCOMPARE(statusDe(volume), 7);
        QCOMPARE(THistorico::Pesquisar(30, volume).QuantidadeLinhas(), 1);
    }

    // A statement that fails in the middle of the stock unit: the first lot has moved when the
    // second one's movement is refused; nothing of it stays.
    void falhaNoMeioDaUnidadeNaoDeixaNada()
    {
        // The trigger refuses only the second lot's movement. By then the first lot has already
        // moved inside the same unit, so an unchanged snapshot and no open transaction show that
        // everything was undone.
        const qint64 volume = volumeComStatus(6, 2);
        const int segundo = int(escalar(QStringLiteral("SELECT MAX(cdLote) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}));
        injetarFalha(vlTipo, QStringLiteral("tbMovimentacao"), QStringLiteral("falha injetada"),
                     QStringLiteral("NEW.cdLote = %1").arg(segundo));
        const QStringList antes = instantaneo();
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY2(recebida.contains(QStringLiteral("falha injetada")), qPrintable(recebida));
        QCOMPARE(instantaneo(), antes);
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    // Any refusal of the database during the stock unit gets one more attempt a moment later:
    // a failure that has passed by then registers the volume; one that has not is told with
    // what was not done and the server's words, and nothing of the attempts stays.
    void falhaDoBancoTemSegundaTentativa_data()
    {
        QTest::addColumn<bool>("passa");
        QTest::newRow("passa antes da segunda tentativa") << true;
        QTest::newRow("persiste") << false;
    }

    void falhaDoBancoTemSegundaTentativa()
    {
        QFETCH(bool, passa);
        const qint64 volume = volumeComStatus(6, 2);
        // The trigger refuses every history insert. The one-second wait gives the mending thread
        // time to act between the two attempts.
        injetarFalha(vlTipo, QStringLiteral("tbSaidaVolumeHistorico"), QStringLiteral("falha injetada"));
        const QStringList antes = instantaneo();
        TSaidaVolume::EsperaNovaTentativaMs = 1000;
        // Another workstation mends the database while the first attempt waits.
        std::unique_ptr<QThread> conserto(QThread::create([&] {
            TdmPrincipal dm(QStringLiteral("_conserto"));
            dm.Conectar();
            // Waits up to about 5 s (500 × 10 ms) for the log line of the first failed attempt,
            // then drops the trigger on its own connection.
            for (int espera = 0; espera < 500; ++espera) {
                if (!vlBanco->LinhasLog().filter(QStringLiteral("Falha ao registrar o Volume")).isEmpty())
                    break;
                QThread::msleep(10);
            }
            dm.ExecuteSql(removerFalha(vlTipo, QStringLiteral("tbSaidaVolumeHistorico")));
        }));
        // The mending thread runs only when the failure is meant to pass, so in the other case the
        // second attempt meets the trigger too.
        if (passa)
            conserto->start();
        const QString recebida = MensagemDe([&] { registrar(volume); });
        if (passa)
            QVERIFY(conserto->wait(30000));
        TSaidaVolume::EsperaNovaTentativaMs = 50;
        // Both cases log exactly one "Falha ao registrar o Volume" line, even when the failure
        // persists through the second attempt.
        QCOMPARE(vlBanco->LinhasLog().filter(QStringLiteral("Falha ao registrar o Volume")).size(), 1);
        if (passa) {
            QCOMPARE(recebida, QString());
            QCOMPARE(statusDe(volume), 7);
        } else {
            QVERIFY2(recebida.startsWith(QStringLiteral("[TSaidaVolume] Volume não registrado na expedição.\r\n")), qPrintable(recebida));
            QVERIFY2(recebida.contains(QStringLiteral("falha injetada")), qPrintable(recebida));
            QCOMPARE(instantaneo(), antes);
        }
    }

    // The audit row cannot be written twice in a row: the volume is registered and the operator
    // is told so, with the failure.
    void falhaDaAuditoriaDizQueORegistroFicou()
    {
        const qint64 volume = volumeComStatus(6);
        // Every audit insert is refused. The volume still ends in 7, and the message says it was
        // registered, followed by the audit error.
        injetarFalha(vlTipo, QStringLiteral("tbHistorico"), QStringLiteral("auditoria recusada"));
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY2(recebida.startsWith(QStringLiteral("[TSaidaVolume] Volume registrado na expedição.\r\nErro: Histórico do volume. ")),
                 qPrintable(recebida));
        QVERIFY(recebida.contains(QStringLiteral("auditoria recusada")));
        QCOMPARE(statusDe(volume), 7);
    }

    // A status refusal is an answer, not a failure: it is never repeated.
    void recusaDeStatusNaoSeRepete()
    {
        const qint64 volume = volumeComStatus(6);
        auto v = TSaidaVolume::PegarVolume(QString::number(volume));
        // Changes the status to 11 behind the loaded object. The refusal must come from the status
        // found in the database, and it must log neither a failure nor a conflict line (the filter
        // matches both).
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = :v"), {volume});
        THistorico h = historico();
        QCOMPARE(MensagemDe([&] { v->RegistrarEmExpedicao(h); }),
                 QStringLiteral("[TSaidaVolume] Operação inválida!\rEste Volume foi Cancelado."));
        QVERIFY(vlBanco->LinhasLog().filter(QStringLiteral("ao registrar o Volume")).isEmpty());
    }

    // A full disk or a read-only database file: the operator reads that the volume was not
    // registered and why, with SQLite's words as detail; the log says what failed; nothing
    // changed; and SQLite's own rollback of the transaction is not reported as a failure.
    void discoCheioOuSomenteLeitura_data()
    {
        QTest::addColumn<bool>("cheio");
        QTest::addColumn<QString>("causa");
        QTest::newRow("disco cheio") << true << "Não há espaço livre no disco do banco de dados.";
        QTest::newRow("somente leitura") << false << "O banco de dados está aberto somente para leitura.";
    }

    void discoCheioOuSomenteLeitura()
    {
        if (vlTipo != TipoBancoTeste::Sqlite)
            QSKIP("o disco cheio e o arquivo somente para leitura são do SQLite");
        QFETCH(bool, cheio);
        QFETCH(QString, causa);
        const qint64 volume = volumeComStatus(6, 2);
        if (cheio) {
            // The file may not grow, and the movement table takes small rows until no page has
            // room for one more: the registration's movement does not fit.
            const qint64 paginas = escalar(QStringLiteral("PRAGMA page_count"));
            dmPrincipal->ExecuteSql(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
            QString falha;
            for (int i = 0; i < 100000 && falha.isEmpty(); ++i) {
                falha = MensagemDe([] {
                    dmPrincipal->ExecuteSql(QStringLiteral(
                        "INSERT INTO tbMovimentacao (cdUsuario, cdLote, DataHora, qtMovimentada, cdMovimentacaoTipo) "
                        "SELECT 3, MIN(cdLote), '2026-01-01', 0, 2 FROM tbLote"));
                });
            }
            QVERIFY2(falha.contains(QStringLiteral("disk is full")), qPrintable(falha));
        } else {
            // query_only makes every write on this connection fail.
            dmPrincipal->ExecuteSql(QStringLiteral("PRAGMA query_only = 1"));
        }
        const QStringList antes = instantaneo();
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY2(recebida.startsWith(QStringLiteral("[TSaidaVolume] Volume não registrado na expedição.\r\n")), qPrintable(recebida));
        // After the cause, the message carries "Detalhe: " followed by the driver's text.
        QVERIFY2(recebida.contains(causa + QStringLiteral("\r\nDetalhe: ")), qPrintable(recebida));
        const QStringList log = vlBanco->LinhasLog();
        QVERIFY(!log.filter(QStringLiteral("Falha no comando")).isEmpty());
        // The failed statement must be logged, but the rollback must not be logged as a failure.
        QVERIFY2(log.filter(QStringLiteral("Falha ao desfazer")).isEmpty(), qPrintable(log.filter(QStringLiteral("desfazer")).join('\n')));
        // Lifts the page cap or the query_only setting before the final snapshot and transaction
        // checks.
        if (cheio)
            dmPrincipal->ExecuteSql(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        else
            dmPrincipal->ExecuteSql(QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(instantaneo(), antes);
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    // Two workstations scan one volume: one registers it, the other is told it already is.
    void duasEstacoesRegistramOMesmoVolume()
    {
        const qint64 volume = volumeComStatus(6, 2);
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        const qint64 lotes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume});
        // The main connection is closed while the two stations run on their own connections.
        vlBanco->Desconectar();
        QStringList resultados;
        QMutex trava;
        QSemaphore prontas, largada;
        auto estacao = [&](int numero) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(numero));
            dm.Conectar();
            // Each station loads the volume while it is still in status 6, signals prontas, then
            // blocks on largada so that both register at once.
            auto v = TSaidaVolume::PegarVolume(QString::number(volume)); // both read status 6
            prontas.release();
            largada.acquire();
            const QString m = MensagemDe([&] {
                THistorico h = historico(numero + 1);
                v->RegistrarEmExpedicao(h);
            });
            QMutexLocker bloqueio(&trava);
            resultados << m;
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, 1)), b(QThread::create(estacao, 2));
        a->start();
        b->start();
        prontas.acquire(2);
        largada.release(2);
        QVERIFY(a->wait(60000) && b->wait(60000));
        vlBanco->Conectar();
        // Sorting puts the empty success string first, so the comparison holds whichever station
        // wins.
        resultados.sort();
        QCOMPARE(resultados, (QStringList{QString(), QStringLiteral("[TSaidaVolume] Operação inválida!\rEste Volume já foi "
                                                                    "Registrado na Expedição.")}));
        // Only one set of movements (one per lot line) and one status-7 history row may exist.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentos + lotes);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 7"),
                         {volume}),
                 1);
    }

    // A registration and a cancellation of one volume at once: whichever comes first, the
    // volume ends cancelled and no stock of it stays in expedition.
    void registroContraCancelamento()
    {
        const qint64 volume = volumeComStatus(6, 2);
        // Keeps only the expedition-stock lines of the snapshot, which must match again once the
        // volume ends cancelled.
        const QStringList antes = instantaneo().filter(QStringLiteral("tbEstoqueExpedicao"));
        vlBanco->Desconectar();
        QSemaphore prontas, largada;
        QStringList resultados;
        QMutex trava;
        auto estacao = [&](int numero) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(numero));
            dm.Conectar();
            auto v = TSaidaVolume::PegarVolume(QString::number(volume));
            prontas.release();
            largada.acquire();
            const QString m = MensagemDe([&] {
                THistorico h = historico();
                if (numero == 1)
                    v->RegistrarEmExpedicao(h);
                else
                    v->RegistrarCancelamento(h, false);
            });
            QMutexLocker bloqueio(&trava);
            resultados << m;
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, 1)), b(QThread::create(estacao, 2));
        a->start();
        b->start();
        prontas.acquire(2);
        largada.release(2);
        QVERIFY(a->wait(60000) && b->wait(60000));
        vlBanco->Conectar();
        QCOMPARE(statusDe(volume), 11);
        QCOMPARE(instantaneo().filter(QStringLiteral("tbEstoqueExpedicao")), antes);
        for (const QString &r : resultados)
            QVERIFY2(r.isEmpty() || r.endsWith(QStringLiteral("Este Volume foi Cancelado.")), qPrintable(r));
    }

    // Two workstations change the last two open volumes of one order at the same moment, each
    // reading the order's volumes before the other commits. The order row is locked before that
    // read, so the second waits for the first and sees both changes: the order reaches the
    // status of its volumes (4 after registration, cancelled after cancellation).
    void ultimosDoisVolumesAoMesmoTempo_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::addColumn<int>("statusFinal");
        QTest::newRow("registro") << false << 4;
        QTest::newRow("cancelamento") << true << 6;
    }

    void ultimosDoisVolumesAoMesmoTempo()
    {
        QFETCH(bool, cancelar);
        QFETCH(int, statusFinal);
        const qint64 saida = escalar(QStringLiteral("SELECT MIN(cdSaida) FROM (SELECT cdSaida FROM tbSaidaVolume "
                                                    "GROUP BY cdSaida HAVING COUNT(*) >= 3) x"));
        QVERIFY(saida > 0);
        const qint64 primeiro = escalar(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdSaida = :p"), {saida});
        const qint64 ultimo = escalar(QStringLiteral("SELECT MAX(cdVolume) FROM tbSaidaVolume WHERE cdSaida = :p"), {saida});
        // Puts the first and last volumes in status 6 and every other volume of the order in 7, or
        // in 11 when testing cancellation. The order is set to status 3.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = CASE WHEN cdVolume IN (:a, :b) "
                                               "THEN 6 ELSE :st END WHERE cdSaida = :s"),
                                {primeiro, ultimo, cancelar ? 11 : 7, saida});
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = 3 WHERE cdSaida = :s"), {saida});
        vlBanco->Desconectar();

        // Each workstation, having read the volumes, waits (at most 1.5 s) for the other to read too.
        std::atomic<int> leituras{0};
        // Called by TSaida after it reads the order's volumes. Each station counts its read and
        // sleeps until the other has read too, or about 1.5 s has passed.
        TSaida::AposLerVolumes = [&](qint64 cdSaida) {
            if (cdSaida != saida)
                return;
            ++leituras;
            for (int espera = 0; espera < 150 && leituras < 2; ++espera)
                QThread::msleep(10);
        };
        QStringList resultados;
        QMutex trava;
        auto estacao = [&](qint64 volume) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(volume));
            dm.Conectar();
            const QString m = MensagemDe([&] {
                THistorico h = historico();
                auto v = TSaidaVolume::PegarVolume(QString::number(volume));
                if (cancelar)
                    v->RegistrarCancelamento(h, false);
                else
                    v->RegistrarEmExpedicao(h);
            });
            QMutexLocker bloqueio(&trava);
            resultados << m;
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, primeiro)), b(QThread::create(estacao, ultimo));
        a->start();
        b->start();
        const bool terminaram = a->wait(60000) && b->wait(60000);
        // The hook is cleared before QVERIFY, because a failing QVERIFY returns at once and would
        // otherwise leave the hook set for later tests.
        TSaida::AposLerVolumes = nullptr;
        QVERIFY(terminaram);
        vlBanco->Conectar();
        // Both stations must succeed, and the order must reach status 4 after registration or 6
        // after cancellation.
        QCOMPARE(resultados, (QStringList{QString(), QString()}));
        QCOMPARE(statusDe(primeiro), cancelar ? 11 : 7);
        QCOMPARE(statusDe(ultimo), cancelar ? 11 : 7);
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = :s"), {saida}), statusFinal);
    }

    // On PostgreSQL another transaction locks a lot row the registration needs and then waits for
    // the volume row the registration holds: the server breaks the deadlock by aborting the
    // registration. Once, the unit runs again and succeeds; twice, the user reads "Servidor
    // ocupado!" and nothing of the registration stays.
    void deadlockRepeteAUnidade_data()
    {
        QTest::addColumn<int>("deadlocks");
        QTest::newRow("um deadlock: a segunda tentativa registra") << 1;
        QTest::newRow("dois deadlocks: servidor ocupado") << 2;
    }

    void deadlockRepeteAUnidade()
    {
        // The deadlock depends on PostgreSQL row locks and on pg_stat_activity.
        if (vlTipo != TipoBancoTeste::Postgres)
            QSKIP("o deadlock entre estações é provocado no PostgreSQL");
        QFETCH(int, deadlocks);
        const qint64 volume = volumeComStatus(6, 2);
        const int ultimoLote = int(escalar(QStringLiteral("SELECT MAX(cdLote) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}));
        // Makes sure the last lot has an expedition row, so the other transaction's UPDATE has a
        // row to lock.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) SELECT :l, 1 WHERE NOT EXISTS "
                                               "(SELECT 1 FROM tbEstoqueExpedicao WHERE cdLote = :l)"),
                                {ultimoLote, ultimoLote});
        const QStringList antes = instantaneo();
        // A 300 ms retry wait leaves the other thread time to lock the lot row again before the
        // second attempt.
        TSaidaVolume::EsperaNovaTentativaMs = 300;

        std::atomic<bool> falhou{false};
        std::unique_ptr<QThread> outra(QThread::create([&] {
            TdmPrincipal dm(QStringLiteral("_outra"));
            dm.Conectar();
            QSqlDatabase db = dm.cntPrincipal();
            QSqlQuery q(db);
            // Each round opens a transaction and locks the lot row. It then polls for up to about
            // 4 s (200 × 20 ms) until some backend in this database waits on a lock, and finally
            // asks for the volume row.
            for (int vez = 0; vez < deadlocks; ++vez) {
                bool ok = db.transaction()
                          && q.exec(QStringLiteral("UPDATE tbEstoqueExpedicao SET qtLote = qtLote WHERE cdLote = %1").arg(ultimoLote));
                // Wait until the registration waits for that row.
                for (int espera = 0; ok && espera < 200; ++espera) {
                    q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                          "AND datname = current_database()"));
                    if (q.next() && q.value(0).toInt() > 0)
                        break;
                    QThread::msleep(20);
                }
                // Now ask for the volume row the registration holds: a deadlock.
                ok = ok && q.exec(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = cdVolumeStatus WHERE cdVolume = %1")
                                      .arg(volume));
                // The other transaction must always commit, so the server must pick the
                // registration as the deadlock victim.
                falhou = falhou || !ok || !db.commit();
            }
        }));
        outra->start();
        // Gives the other thread a head start so that it holds the lot row before the registration
        // asks for it.
        QThread::msleep(200);
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY(outra->wait(60000));
        QVERIFY(!falhou);
        TSaidaVolume::EsperaNovaTentativaMs = 50;

        // At least one conflict line is logged. One deadlock is absorbed by the retry, while two
        // end with "Servidor ocupado!" and an unchanged snapshot.
        QVERIFY(vlBanco->LinhasLog().filter(QStringLiteral("Conflito ao registrar o Volume")).size() >= 1);
        if (deadlocks == 1) {
            QCOMPARE(recebida, QString());
            QCOMPARE(statusDe(volume), 7);
        } else {
            QCOMPARE(recebida, QStringLiteral("[TSaidaVolume] Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após "
                                              "alguns segundos."));
            QCOMPARE(instantaneo(), antes);
        }
    }
};

VEXO_TESTE_BANCOS(TstSaidaVolume)
#include "tst_saidavolume.moc"
