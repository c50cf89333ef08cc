/*
 * Checks how saving a stock movement or a bucket change updates the per-lot stock tables, the
 * movement row and the log, using lot 1 on a test database of the type passed to the constructor.
 * Before each test, init opens a new connection and deletes lot 1 from the expedition, waiting,
 * cross-docking and segregated tables, so every case starts with no rows there. Each test acts
 * through TMovimentacao::Salvar or a bucket's Salvar, then reads the result back through noBalde,
 * ultimaMovimentacao or the connection's log lines. The production-location table is not cleared
 * by init, so the test that uses it clears its own row.
 */
#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"
#include "stock/estoquereserva.h"
#include "stock/estoques.h"
#include "stock/movimentacao.h"
#include "testebancos.h"

// Lot 1 is the demo's first lot; the tests set its buckets as each case needs.
class TstMovimentacao : public QObject
{
    Q_OBJECT

public:
    // Only the database type is stored here; the connection is made in init, before each test.
    explicit TstMovimentacao(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Owns the connection for one test: it is created in init and destroyed in cleanup.
    std::unique_ptr<BancoTeste> vlBanco;

    // Sums every row of the lot in the named table. The tests read -1 as "the lot has no row
    // there", which is why -1 is the default passed in for an empty SUM.
    static qint64 noBalde(const QString &tabela, int lote)
    {
        return dmPrincipal->ExecuteScalar(QStringLiteral("SELECT SUM(qtLote) FROM %1 WHERE cdLote = :pLote").arg(tabela), -1, {lote})
            .toLongLong();
    }

    // Production-location stock is not in this list, so it keeps its rows between tests.
    static void limpar(int lote)
    {
        for (const char *tabela : {"tbEstoqueExpedicao", "tbEstoqueEspera", "tbEstoqueCrossDocking", "tbEstoqueSegregado"})
            dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE cdLote = :pLote").arg(QLatin1String(tabela)), {lote});
    }

    // Builds an outbound movement from the expedition stock to no stock, for user 3. The saved row
    // and the log show it as type 3, origin 5 and destination 0.
    static TMovimentacao saidaDaExpedicao(int lote, int quantidade)
    {
        TMovimentacao m;
        m.CodigoUsuario = 3;
        m.CodigoLote = lote;
        m.Tipo.Codigo = TMovimentacaoTipo::Saida;
        m.EstoqueOrigem.Codigo = TEstoqueTipo::Expedicao;
        m.EstoqueDestino.Codigo = TEstoqueTipo::Nenhum;
        m.Origem = QStringLiteral("Expedição");
        m.Destino = QStringLiteral("Saída n.: 100005");
        m.QtdMovimentada = quantidade;
        return m;
    }

    // The rows come newest first, so row 0 is the movement the test just saved.
    static RowSet ultimaMovimentacao()
    {
        return dmPrincipal->Abrir(TConsulta(QStringLiteral("qryUltima"),
                                            QStringLiteral("SELECT * FROM tbMovimentacao ORDER BY cdMovimentacao DESC")));
    }

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        // Every test relies on lot 1 having no expedition, waiting, cross-docking or segregated
        // rows when it starts.
        limpar(1);
    }

    void cleanup() { vlBanco.reset(); }

    // Each row gives the expedition quantity before the save (-1 for no row), the quantity taken
    // out and the expected result. For example, 10 minus 12 keeps the row at -2, while 10 minus 10
    // deletes it.
    void saidaDaExpedicao_data()
    {
        QTest::addColumn<int>("antes"); // -1: no row
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("depois"); // -1: no row (the others are quantities, -2 included)
        QTest::newRow("exatamente a quantidade apaga a linha") << 10 << 10 << -1;
        QTest::newRow("doze de dez deixa -2") << 10 << 12 << -2;
        QTest::newRow("sem linha nada muda") << -1 << 5 << -1;
        QTest::newRow("parte") << 10 << 4 << 6;
    }

    void saidaDaExpedicao()
    {
        QFETCH(int, antes);
        QFETCH(int, quantidade);
        QFETCH(int, depois);
        // The row is created only when the case has a starting quantity. With -1 the lot has no
        // expedition row before the save.
        if (antes >= 0)
            TEstoqueExpedicao::Salvar(1, antes);
        TMovimentacao m = saidaDaExpedicao(1, quantidade);
        m.Salvar();
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueExpedicao"), 1), qint64(depois));
        const RowSet mov = ultimaMovimentacao();
        QCOMPARE(mov.Inteiro(0, QStringLiteral("qtMovimentada")), quantidade);
        // A deleted origin row is recorded as a final quantity of 0, not -1.
        QCOMPARE(mov.Inteiro(0, QStringLiteral("qtFinalOrigem")), depois == -1 ? 0 : depois);
        QCOMPARE(mov.Inteiro(0, QStringLiteral("qtFinalDestino")), 0);
        QCOMPARE(mov.Inteiro(0, QStringLiteral("cdMovimentacaoTipo")), 3);
        // An outbound movement from the expedition stores no origin location.
        QVERIFY(mov.Valor(0, QStringLiteral("cdEnderecoOrigem")).isNull());
        QCOMPARE(mov.Texto(0, QStringLiteral("Destino")), QStringLiteral("Saída n.: 100005"));
        // The movement's timestamp must be within 10 seconds of the current time.
        QVERIFY(qAbs(mov.DataHora(0, QStringLiteral("DataHora")).secsTo(QDateTime::currentDateTime())) < 10);
        const QStringList log = vlBanco->LinhasLog();
        // Each log line must appear exactly once. The filter matches a prefix, so the quantity at
        // the end of the line is not checked.
        QVERIFY(log.filter(QStringLiteral("[INFO] [TMovimentacao] Salvando movimentação: Lote=1, Tipo=3, Origem=5->Destino=0, Qtd="))
                    .size() == 1);
        QVERIFY(log.filter(QStringLiteral("[INFO] [TMovimentacao] Movimentação salva com sucesso: Lote=1, Tipo=3")).size() == 1);
    }

    void regrasDosBaldes()
    {
        // Waiting area: only a positive change creates the row; reaching 0 deletes it.
        TEstoqueEspera::Salvar(1, -3);
        // A negative change on a missing waiting-area row creates no row, so the sum is still -1.
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueEspera"), 1), -1);
        TEstoqueEspera::Salvar(1, 5);
        // 5 then -5 brings the row back to 0, which deletes it.
        TEstoqueEspera::Salvar(1, -5);
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueEspera"), 1), -1);
        // Cross-docking: a missing row takes any change; zero rows of the lot go.
        TEstoqueCrossDocking::Salvar(1, -4);
        // A missing cross-docking row accepts -4 and is stored as -4.
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueCrossDocking"), 1), -4);
        TEstoqueCrossDocking::Salvar(1, 4);
        // -4 + 4 = 0 removes the lot's row, so the sum is empty again.
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueCrossDocking"), 1), -1);
        // Segregated, by reason: the sum over the reasons.
        TEstoqueSegregado::Salvar(1, 1, 3);
        TEstoqueSegregado::Salvar(1, 2, 4);
        // Reasons 1 and 2 are separate rows, and their sum is 3 + 4 = 7.
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueSegregado"), 1), 7);
        // Location stock at a location that has none of the lot yet, negative allowed.
        const int local = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT MIN(cdEndereco) FROM tbEndereco"), 0, {}).toInt();
        // Clears any production stock of lot 1 at that location, so the save below starts from a
        // missing row.
        dmPrincipal->ExecuteSql(QStringLiteral("DELETE FROM tbEstoqueProducao WHERE cdLote = 1 AND cdEndereco = :pE"), {local});
        TEstoqueProducao::Salvar(local, 1, -2);
        // The -99 default tells a missing row apart from a stored quantity.
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("SELECT qtLote FROM tbEstoqueProducao WHERE cdLote = 1 AND cdEndereco = :pE"),
                                            -99, {local}).toInt(),
                 -2);
    }

    void movimentoInternoParaAExpedicao()
    {
        // Waiting area holds 8; the expedition is empty after init.
        TEstoqueEspera::Salvar(1, 8);
        TMovimentacao m;
        m.CodigoUsuario = 3;
        m.CodigoLote = 1;
        m.Tipo.Codigo = TMovimentacaoTipo::Interna;
        m.EstoqueOrigem.Codigo = TEstoqueTipo::Espera;
        m.EstoqueDestino.Codigo = TEstoqueTipo::Expedicao;
        m.Origem = QStringLiteral("Estoque de Espera");
        m.Destino = QStringLiteral("Expedição");
        m.QtdMovimentada = 3;
        m.Salvar();
        // 8 - 3 = 5 stays in the waiting area, and the expedition goes from no row to 3.
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueEspera"), 1), 5);
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueExpedicao"), 1), 3);
        const RowSet mov = ultimaMovimentacao();
        // The final quantities in the movement row are the amounts left after the move, on each
        // side.
        QCOMPARE(mov.Inteiro(0, QStringLiteral("qtFinalOrigem")), 5);
        QCOMPARE(mov.Inteiro(0, QStringLiteral("qtFinalDestino")), 3);
    }

    // Without the waiting-area location a movement without origin location fails, and the
    // caller's work is rolled back with it.
    void falhaDentroDaTransacaoDoChamadorNaoDeixaNada()
    {
        // Renaming the waiting-area location 99999999 makes its lookup fail when the outbound
        // movement is saved.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbEndereco SET nmEndereco = '99999998' WHERE nmEndereco = '99999999'"), {});
        // This row is written before the unit opens, so the rollback below must not touch it.
        TEstoqueExpedicao::Salvar(1, 10);
        // The movement count before the attempt, compared again after the rollback.
        const int movimentos = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"), 0, {}).toInt();
        try {
            UnidadeTransacao unidade;
            // The caller's own work inside the unit, which must be undone together with the failed
            // movement.
            dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = 5 WHERE cdSaida = 100005"), {});
            TMovimentacao m = saidaDaExpedicao(1, 4);
            m.Salvar();
            unidade.Confirmar();
            // Reached only if Salvar does not throw.
            QFAIL("sem o endereço de espera o movimento deveria falhar");
        } catch (const ErroVexo &erro) {
            // The message wraps the lookup error with the movement's lot and type.
            QCOMPARE(erro.Mensagem(),
                     QStringLiteral("[TMovimentacao] Erro ao salvar movimentação (Lote=1, Tipo=3): Endereço não encontrado!"));
        }
        // No transaction may be left open once the exception has left the unit's scope.
        QVERIFY(!dmPrincipal->EmTransacao());
        QCOMPARE(noBalde(QStringLiteral("tbEstoqueExpedicao"), 1), 10);
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"), 0, {}).toInt(), movimentos);
        // The status update made inside the unit must not survive.
        QVERIFY(dmPrincipal->ExecuteScalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100005"), 0, {}).toInt()
                != 5);
        // The failure is logged exactly once at error level.
        QCOMPARE(vlBanco->LinhasLog().filter(QStringLiteral("[ERROR] [TMovimentacao] Erro ao salvar movimentação")).size(), 1);
    }

    void reservas()
    {
        // The lowest record code among reason-1 reservations is treated as one volume.
        const qint64 volume = dmPrincipal->ExecuteScalar(
            QStringLiteral("SELECT MIN(cdRegistro) FROM tbEstoqueReserva WHERE cdReservaMotivo = 1"), 0, {}).toLongLong();
        // The demo data must hold at least one such volume.
        QVERIFY(volume > 0);
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = :p");
        QVERIFY(dmPrincipal->ExecuteScalar(contar, 0, {volume}).toInt() > 0);
        // The reservation count without that volume, so the check after the delete proves that
        // only its rows went.
        const int outros = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva"), 0, {}).toInt()
                           - dmPrincipal->ExecuteScalar(contar, 0, {volume}).toInt();
        TEstoqueReserva::ExcluirVolume(volume);
        QCOMPARE(dmPrincipal->ExecuteScalar(contar, 0, {volume}).toInt(), 0);
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva"), 0, {}).toInt(), outros);
        // A second delete of the same volume must not throw.
        TEstoqueReserva::ExcluirVolume(volume); // nothing left: nothing happens

        // Picking reservations shrink, or go when they held exactly the amount.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdLote, cdReservaMotivo, cdRegistro, "
                                               "qtReservada) VALUES (7, 1, 2, 0, 10)"),
                                {});
        // Takes 4 from the 10 reserved for picking, leaving 6.
        TEstoqueReserva::MoveByPicking(1, 4, 0);
        // Sums lot 1's reservations of stock type 7, where the inserted picking row lives.
        const QString picking = QStringLiteral("SELECT SUM(qtReservada) FROM tbEstoqueReserva WHERE cdLote = 1 AND cdEstoqueTipo = 7");
        QCOMPARE(dmPrincipal->ExecuteScalar(picking, -1, {}).toInt(), 6);
        // Taking the remaining 6 reaches exactly zero, so the row is removed and the sum falls
        // back to -1.
        TEstoqueReserva::MoveByPicking(1, 6, 0);
        QCOMPARE(dmPrincipal->ExecuteScalar(picking, -1, {}).toInt(), -1);
    }

    void listarEstoqueDaExpedicao()
    {
        // Empty product and second filter list every expedition row; the count must match the
        // table.
        const RowSet todos = TEstoqueExpedicao::ListarEstoque(QString(), QString());
        const int linhas = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueExpedicao"), 0, {}).toInt();
        QCOMPARE(todos.QuantidadeLinhas(), linhas);
        QVERIFY(linhas > 0);
        // At least one listed row must carry a reservation above zero.
        bool reservado = false;
        for (int i = 0; i < todos.QuantidadeLinhas(); ++i)
            reservado = reservado || todos.Inteiro(i, QStringLiteral("qtReservada")) > 0;
        QVERIFY(reservado);
        const QString produto = todos.Texto(0, QStringLiteral("cdProduto"));
        // Filtering by the first row's product must return only rows of that product.
        const RowSet um = TEstoqueExpedicao::ListarEstoque(produto, QString());
        for (int i = 0; i < um.QuantidadeLinhas(); ++i)
            QCOMPARE(um.Texto(i, QStringLiteral("cdProduto")), produto);
    }
};

VEXO_TESTE_BANCOS(TstMovimentacao)
#include "tst_movimentacao.moc"
