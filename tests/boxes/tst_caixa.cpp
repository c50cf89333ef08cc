/*
 * Tests TCaixa, TCaixaTipo and TCaixaMotivoRetirada against the demo database, for whichever
 * database kind the constructor is given. init connects a new BancoTeste before each test function
 * and cleanup releases it. Errors are read through MensagemDe, which runs a call and returns the
 * message it raised, or an empty string when it raised nothing. What was logged is read from the
 * BancoTeste's log lines. The helpers in the anonymous namespace read and force box status codes
 * through dmPrincipal, so a test can set up a state without going through TCaixa's rules.
 */
#include "boxes/caixa.h"
#include "data/dmprincipal.h"
#include "testebancos.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>

namespace {

// Reads through TCaixa::PegarCaixa, so an unknown code raises PegarCaixa's error instead of
// returning a status.
int statusDe(qint64 codigo)
{
    return TCaixa::PegarCaixa(codigo)->Status.Codigo;
}

// Writes the status straight to tbCaixa, bypassing TCaixa, so a test can place a box in any status
// such as 2 or 5.
void mudarStatus(qint64 codigo, int status)
{
    dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = :pSt WHERE cdCaixa = :pCd"), {status, codigo});
}

} // namespace

// The demo holds free boxes from 1000026 on, boxes carrying volumes below it, and a few
// withdrawn, in stores and in transit at the end.
class TstCaixa : public QObject
{
    Q_OBJECT

public:
    explicit TstCaixa(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    // Lowest box code referenced by an outgoing volume, so a box with usage history; excluir
    // checks it is above zero before relying on it.
    qint64 caixaDeVolume() const
    {
        return dmPrincipal->ExecuteScalar(QStringLiteral("SELECT MIN(cdCaixa) FROM tbSaidaVolume WHERE cdCaixa IS NOT NULL"), 0, {})
            .toLongLong();
    }

private Q_SLOTS:
    // Each test function gets its own connected BancoTeste, and cleanup releases it, so no
    // connection outlives a test.
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void inserirNovaEExistente_data()
    {
        QTest::addColumn<int>("statusAntes");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("disponível") << 1 << "";
        QTest::newRow("em loja") << 3 << "";
        QTest::newRow("retirada") << 4 << "";
        QTest::newRow("ocupada") << 2 << "[TCaixa] Operação não permitida!\rA Caixa 1000030 está em uso (vinculada a um "
                                          "Volume ou em trânsito) e não pode ser cadastrada novamente.";
        QTest::newRow("em trânsito") << 5 << "[TCaixa] Operação não permitida!\rA Caixa 1000030 está em uso (vinculada a "
                                             "um Volume ou em trânsito) e não pode ser cadastrada novamente.";
    }

    void inserirNovaEExistente()
    {
        QFETCH(int, statusAntes);
        QFETCH(QString, mensagem);
        // Withdrawing first gives box 1000030 a reason, so the accepted rows prove InserirCaixa
        // clears MotivoRetirada; the status is then forced to the row's value, and statuses 2 and
        // 5 must be refused with the status left unchanged.
        TCaixa::RetirarCaixa(2, 1000030);
        mudarStatus(1000030, statusAntes);
        const QString recebida = MensagemDe([] { TCaixa::InserirCaixa(2, 1000030); });
        QCOMPARE(recebida, mensagem);
        const auto caixa = TCaixa::PegarCaixa(1000030);
        if (mensagem.isEmpty()) {
            QCOMPARE(caixa->Status.Codigo, 1);
            QVERIFY(!caixa->MotivoRetirada);
            QCOMPARE(caixa->CodigoTipo(), 2);
            QCOMPARE(caixa->Tipo().Nome, QStringLiteral("Cxa Plastica Grande"));
        } else {
            QCOMPARE(caixa->Status.Codigo, statusAntes);
        }

        // A code above the 32-bit range must be stored and read back whole as qint64.
        TCaixa::InserirCaixa(1, 9000000001LL); // above the 32-bit range
        QCOMPARE(statusDe(9000000001LL), 1);
        QCOMPARE(TCaixa::PegarCaixa(9000000001LL)->CodigoTipo(), 1);
    }

    void codigoERecusasDoBanco()
    {
        QCOMPARE(MensagemDe([] { TCaixa::InserirCaixa(1, 0); }),
                 QStringLiteral("[TCaixa] Código da Caixa inválido!\rO código deve ser um número inteiro positivo."));
        // An unknown type is the database's refusal, logged with the prefix and raised unchanged.
        const QString mensagem = MensagemDe([] { TCaixa::InserirCaixa(77, 9000000002LL); });
        // The refusal is raised without the TCaixa prefix, yet the last log line holds it with the
        // prefix; only the first line of the database's message is compared.
        QVERIFY(!mensagem.isEmpty());
        QVERIFY(!mensagem.startsWith(QStringLiteral("[TCaixa]")));
        QVERIFY(vlBanco->LinhasLog().last().contains(QStringLiteral("[ERROR] [TCaixa] ") + mensagem.section(QLatin1Char('\n'), 0, 0)));
    }

    void pegarCaixa()
    {
        // An unknown code raises a message without the "[TCaixa]" prefix, while its log entry
        // carries the prefix.
        QCOMPARE(MensagemDe([] { TCaixa::PegarCaixa(42); }), QStringLiteral("Código da Caixa não encontrado!"));
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TCaixa] Código da Caixa não encontrado!")));
        // Withdrawing with reason 2 sets status 4 and stores the reason, read back here as
        // "Extraviada"; box 1000026 was never withdrawn and has no reason.
        TCaixa::RetirarCaixa(2, 1000025);
        const auto retirada = TCaixa::PegarCaixa(1000025);
        QCOMPARE(retirada->Status.Codigo, 4);
        QCOMPARE(retirada->Status.Nome, QStringLiteral("Retirada"));
        QVERIFY(retirada->MotivoRetirada.has_value());
        QCOMPARE(retirada->MotivoRetirada->Nome, QStringLiteral("Extraviada"));
        QVERIFY(!TCaixa::PegarCaixa(1000026)->MotivoRetirada);
        TCaixa::RetirarCaixa(1, 424242); // no such box: nothing, no error
    }

    void excluir()
    {
        TCaixa::ExcluirCaixa(1000027);
        QCOMPARE(MensagemDe([] { TCaixa::PegarCaixa(1000027); }), QStringLiteral("Código da Caixa não encontrado!"));
        TCaixa::ExcluirCaixa(424242); // no such box: nothing, no error

        const qint64 usada = caixaDeVolume();
        QVERIFY(usada > 0);
        // The raised text separates its sentences with a carriage return, while the logged line
        // uses a space, so each is compared as it stands.
        QCOMPARE(MensagemDe([usada] { TCaixa::ExcluirCaixa(usada); }),
                 QStringLiteral("Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. "));
        QVERIFY(vlBanco->LinhasLog().last().endsWith(
            QStringLiteral("[TCaixa] Operação não permitida! Esta Caixa possui histórico de uso e não pode ser exluída.")));
        QCOMPARE(TCaixa::PegarCaixa(usada)->Codigo, usada);
        // The refused delete must leave no transaction open on the shared data module.
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    void retornoEmLoja()
    {
        // At a store the status goes from 1 to 3 and back to 1 on return; a second return of a box
        // that is already free is refused, and the message names the box.
        TCaixa::RegistrarEmLoja(1000028);
        QCOMPARE(statusDe(1000028), 3);
        TCaixa::RegistrarRetorno(1000028);
        QCOMPARE(statusDe(1000028), 1);
        QCOMPARE(MensagemDe([] { TCaixa::RegistrarRetorno(1000028); }),
                 QStringLiteral("[TCaixa] Caixa(1000028) já se encontra liberada!"));
        QCOMPARE(MensagemDe([] { TCaixa::RegistrarRetorno(424242); }), QStringLiteral("Código da Caixa não encontrado!"));
        TCaixa::RetirarCaixa(3, 1000028);
        TCaixa::RegistrarRetorno(1000028); // a withdrawn box comes back without its reason
        QVERIFY(!TCaixa::PegarCaixa(1000028)->MotivoRetirada);
    }

    void pesquisas()
    {
        // Both range bounds are inclusive: 1000029 to 1000029 gives one row and 1000001 to 1000010
        // gives ten; a box with no reason reads 0 in cdCaixaMotivoRetirada.
        const RowSet uma = TCaixa::Pesquisar(1000029, 1000029);
        QCOMPARE(uma.QuantidadeLinhas(), 1);
        QCOMPARE(uma.Texto(0, QStringLiteral("nmCaixaTipo")).isEmpty(), false);
        QCOMPARE(uma.Inteiro(0, QStringLiteral("cdCaixaMotivoRetirada")), 0);
        QCOMPARE(TCaixa::Pesquisar(1000001, 1000010).QuantidadeLinhas(), 10);

        const RowSet tipos = TCaixaTipo::Pesquisar(QString(), QString(), QString(), QString());
        QCOMPARE(tipos.QuantidadeLinhas(), 4);
        QCOMPARE(tipos.Inteiro(0, QStringLiteral("qtCaixas")), 0); // the closed carton has no boxes
        const qint64 semMotivo = dmPrincipal->ExecuteScalar(
            QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixaTipo = 1 AND cdCaixaMotivoRetirada IS NULL"), 0, {}).toLongLong();
        // The count for type 1 equals its boxes without a withdrawal reason, so withdrawn boxes
        // are left out of qtCaixas.
        QCOMPARE(tipos.Inteiro(1, QStringLiteral("qtCaixas")), semMotivo);
        const RowSet rastreadas = TCaixaTipo::Pesquisar(QString(), QStringLiteral("plastica"), QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(rastreadas.QuantidadeLinhas(), 2);

        const RowSet motivos = TCaixaMotivoRetirada::Pesquisar(QString(), QStringLiteral("Quebrada"));
        QCOMPARE(motivos.QuantidadeLinhas(), 1);
        // A code filter of one blank matches all three reasons.
        QCOMPARE(TCaixaMotivoRetirada::Pesquisar(QStringLiteral(" "), QString()).QuantidadeLinhas(), 3);
    }

    void tipoDeCaixa()
    {
        const auto tipo = TCaixaTipo::PegarTipoCaixa(1);
        QCOMPARE(tipo->Volume, 24000);
        // 40 × 30 × 20 = 24000, the volume stored for type 1; 3000 × 2000 × 1000 = 6000000000 only
        // fits in 64 bits.
        QCOMPARE(TCaixaTipo::CalcularVolume(40, 30, 20), 24000);
        QCOMPARE(TCaixaTipo::CalcularVolume(3000, 2000, 1000), 6000000000LL); // beyond 32 bits
        QCOMPARE(tipo->ValorUnitario, 385000);
        QVERIFY(tipo->Rastrear);
        QCOMPARE(tipo->Status.Nome, QStringLiteral("Ativo"));
        // PegarTipoCaixa throws ErroVexo for an unknown type; QFAIL is reached only if nothing is
        // thrown.
        try {
            TCaixaTipo::PegarTipoCaixa(99);
            QFAIL("o tipo não existe");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("Código do Tipo de Caixa não encontrado!"));
        }
    }

    // Two workstations return the same box at the same moment: one returns it, the other is told
    // it is already available.
    void duasEstacoesDevolvemAMesmaCaixa()
    {
        // Putting the box at a store first means one return can succeed; the shared connection is
        // then dropped so that each thread works on its own TdmPrincipal.
        TCaixa::RegistrarEmLoja(1000031);
        vlBanco->Desconectar();

        std::atomic<int> sucessos{0};
        QStringList recusas;
        QMutex trava;
        QSemaphore prontas;
        QSemaphore largada;
        auto estacao = [&](int numero) {
            TdmPrincipal dm(QStringLiteral("_estacao%1").arg(numero));
            dm.Conectar();
            // prontas counts the connected stations, and largada holds both until the main thread
            // releases them together, so the two returns start as close in time as the scheduler
            // allows.
            prontas.release();
            largada.acquire();
            try {
                TCaixa::RegistrarRetorno(1000031);
                ++sucessos;
            } catch (const ErroVexo &erro) {
                // recusas is shared by both threads, so appends go through the mutex; sucessos is
                // atomic for the same reason.
                QMutexLocker bloqueio(&trava);
                recusas << erro.Mensagem();
            }
        };
        std::unique_ptr<QThread> a(QThread::create(estacao, 1));
        std::unique_ptr<QThread> b(QThread::create(estacao, 2));
        a->start();
        b->start();
        prontas.acquire(2);
        largada.release(2);
        // The 30-second limit turns a deadlock into a failure instead of a hung run.
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));

        QCOMPARE(sucessos.load(), 1);
        QCOMPARE(recusas, QStringList{QStringLiteral("[TCaixa] Caixa(1000031) já se encontra liberada!")});
        // The main connection is opened again only to read the final status, which must be 1.
        vlBanco->Conectar();
        QCOMPARE(statusDe(1000031), 1);
    }
};

VEXO_TESTE_BANCOS(TstCaixa)
#include "tst_caixa.moc"
