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

void registrar(qint64 volume, int usuario = 3)
{
    THistorico h = historico(usuario);
    TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarEmExpedicao(h);
}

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
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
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
        QCOMPARE(MensagemDe([&] { volume = TSaidaVolume::PegarVolume(codigo); }), mensagem);
        if (mensagem.isEmpty()) {
            QCOMPARE(volume->CodigoSaida(), 100001);
            QCOMPARE(volume->Numero, 2);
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
        QMap<int, qint64> expedicaoAntes;
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            expedicaoAntes[lote] = qMax<qint64>(0, escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}));
        }
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));

        registrar(volume);

        QCOMPARE(statusDe(volume), 7);
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}),
                     expedicaoAntes.value(lote) + lotes.Inteiro(i, QStringLiteral("qtAtendida")));
        }
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentos + lotes.QuantidadeLinhas());
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao WHERE Destino = 'Expedição' AND "
                                        "cdMovimentacaoTipo = 2 AND Origem LIKE :p"),
                         {QStringLiteral("%Vol: %1").arg(volume, 10)}),
                 lotes.QuantidadeLinhas());
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro = :p AND "
                                        "(cdEstoqueTipo <> 5 OR cdEndereco IS NOT NULL)"),
                         {volume}),
                 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 7 "
                                        "AND cdUsuario = 3"),
                         {volume}),
                 1);
        const RowSet auditoria = THistorico::Pesquisar(30, volume);
        QCOMPARE(auditoria.QuantidadeLinhas(), 1);
        QCOMPARE(auditoria.Texto(0, QStringLiteral("Observacao")), QStringLiteral("Expedição"));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = :p AND Pendente = 1"), {saida}),
                 1);
        TSaida ordem;
        ordem.Codigo = saida;
        const RowSet volumes = ordem.ListarVolumes();
        QList<int> status;
        for (int i = 0; i < volumes.QuantidadeLinhas(); ++i)
            status << int(volumes.Inteiro(i, QStringLiteral("cdVolumeStatus")));
        QCOMPARE(int(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = :p"), {saida})),
                 TSaidaStatus::StatusPelosVolumes(1, status, 3));
    }

    void recusasDoRegistro_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        const QString separar = QStringLiteral(
            "[TSaidaVolume] Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser Registrado na Expedição.");
        for (int s = 1; s <= 5; ++s)
            QTest::addRow("status %d", s) << s << separar;
        QTest::newRow("7") << 7 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Registrado na Expedição.";
        QTest::newRow("8") << 8 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Registrado na Expedição.";
        QTest::newRow("9") << 9 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Finalizado.";
        QTest::newRow("10") << 10 << "[TSaidaVolume] Operação inválida!\rEste Volume já foi Finalizado.";
        QTest::newRow("11") << 11 << "[TSaidaVolume] Operação inválida!\rEste Volume foi Cancelado.";
        QTest::newRow("101") << 101 << "[TSaidaVolume] Operação inválida!\rVolume em reconferência. Conclua a reconferência "
                                       "antes de realizar o registro na expedição.";
        QTest::newRow("102 registra") << 102 << "";
    }

    void recusasDoRegistro()
    {
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        const qint64 volume = volumeComStatus(6);
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"), {status, volume});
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
        v->AlterarStatus(150, h);
        QCOMPARE(statusDe(volume), 6);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico")), historicos);
        QCOMPARE(THistorico::Pesquisar(30, volume).Texto(0, QStringLiteral("Observacao")), QStringLiteral("Reconferência solicitada"));
    }

    void cancelarDeSeteDevolveAEspera()
    {
        const qint64 volume = volumeComStatus(6, 2);
        registrar(volume);
        const RowSet lotes = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdLote, qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume});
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
            const qint64 restante = expedicao[lote] - qt;
            QCOMPARE(escalar(QStringLiteral("SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}),
                     restante == 0 ? -1 : restante);
            QCOMPARE(escalar(QStringLiteral("SELECT qtFinalOrigem FROM tbMovimentacao WHERE Destino = :d AND cdLote = :l"),
                             {QStringLiteral("Cancelamento Vlm=%1").arg(volume), lote}),
                     restante);
        }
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
        const qint64 caixa = escalar(QStringLiteral("SELECT COALESCE(MAX(cdCaixa), 0) FROM tbSaidaVolume WHERE cdVolume = :p"), {volume});
        THistorico h = historico();
        TSaidaVolume::PegarVolume(QString::number(volume))->RegistrarCancelamento(h, false);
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
        const qint64 volume = volumeComStatus(6, 2);
        const int segundo = int(escalar(QStringLiteral("SELECT MAX(cdLote) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}));
        if (vlTipo == TipoBancoTeste::Sqlite) {
            dmPrincipal->ExecuteSql(QStringLiteral("CREATE TRIGGER trFalha BEFORE INSERT ON tbMovimentacao WHEN NEW.cdLote = %1 "
                                                   "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END")
                                        .arg(segundo),
                                    {});
        } else {
            dmPrincipal->ExecuteSql(QStringLiteral("CREATE FUNCTION fnFalha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                                   "IF NEW.cdLote = %1 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$")
                                        .arg(segundo),
                                    {});
            dmPrincipal->ExecuteSql(QStringLiteral("CREATE TRIGGER trFalha BEFORE INSERT ON tbMovimentacao FOR EACH ROW "
                                                   "EXECUTE FUNCTION fnFalha()"),
                                    {});
        }
        const QStringList antes = instantaneo();
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY2(recebida.contains(QStringLiteral("falha injetada")), qPrintable(recebida));
        QCOMPARE(instantaneo(), antes);
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    // Two workstations scan one volume: one registers it, the other is told it already is.
    void duasEstacoesRegistramOMesmoVolume()
    {
        const qint64 volume = volumeComStatus(6, 2);
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        const qint64 lotes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume});
        vlBanco->Desconectar();
        QStringList resultados;
        QMutex trava;
        QSemaphore prontas, largada;
        auto estacao = [&](int numero) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(numero));
            dm.Conectar();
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
        resultados.sort();
        QCOMPARE(resultados, (QStringList{QString(), QStringLiteral("[TSaidaVolume] Operação inválida!\rEste Volume já foi "
                                                                    "Registrado na Expedição.")}));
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
        if (vlTipo != TipoBancoTeste::Postgres)
            QSKIP("o deadlock entre estações é provocado no PostgreSQL");
        QFETCH(int, deadlocks);
        const qint64 volume = volumeComStatus(6, 2);
        const int ultimoLote = int(escalar(QStringLiteral("SELECT MAX(cdLote) FROM tbSaidaVolumeLote WHERE cdVolume = :p"), {volume}));
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) SELECT :l, 1 WHERE NOT EXISTS "
                                               "(SELECT 1 FROM tbEstoqueExpedicao WHERE cdLote = :l)"),
                                {ultimoLote, ultimoLote});
        const QStringList antes = instantaneo();
        TSaidaVolume::EsperaNovaTentativaMs = 300;

        std::atomic<bool> falhou{false};
        std::unique_ptr<QThread> outra(QThread::create([&] {
            TdmPrincipal dm(QStringLiteral("_outra"));
            dm.Conectar();
            QSqlDatabase db = dm.cntPrincipal();
            QSqlQuery q(db);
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
                falhou = falhou || !ok || !db.commit();
            }
        }));
        outra->start();
        QThread::msleep(200);
        const QString recebida = MensagemDe([&] { registrar(volume); });
        QVERIFY(outra->wait(60000));
        QVERIFY(!falhou);
        TSaidaVolume::EsperaNovaTentativaMs = 50;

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
