#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "relogiofalso.h"
#include "testebancos.h"

class TstDmPrincipal : public QObject
{
    Q_OBJECT

public:
    explicit TstDmPrincipal(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    // The text after the prefix of the last log line.
    QString ultimaLinhaLog() const
    {
        const QStringList linhas = vlBanco->LinhasLog();
        return linhas.isEmpty() ? QString() : linhas.last().section(QStringLiteral("] "), 2);
    }

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void asDuasConexoesAbertas()
    {
        QVERIFY(dmPrincipal->cntPrincipal().isOpen());
        QVERIFY(dmPrincipal->FDConnection1().isOpen());
        QVERIFY(dmPrincipal->cntPrincipal().connectionName() != dmPrincipal->FDConnection1().connectionName());
        QCOMPARE(dmPrincipal->vlPath, vlBanco->Diretorio());
    }

    void executeScalar_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("nenhuma linha dá o padrão")
            << "select cdModulo from TbModulo where cdModulo = :pCdModulo" << QVariantList{999} << QVariant(-1);
        QTest::newRow("NULL dá o padrão")
            << "select Versao from TbModulo where cdModulo = :pCdModulo" << QVariantList{8} << QVariant(-1);
        QTest::newRow("valor") << "select nmModulo from TbModulo where cdModulo = :pCdModulo" << QVariantList{2}
                               << QVariant(QStringLiteral("Recebimento"));
        QTest::newRow("marcador repetido recebe cada valor")
            << "select count(*) from TbModulo where cdModulo = :pCd or cdModulo = :pCd" << QVariantList{1, 2}
            << QVariant(2);
    }

    void executeScalar()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        QFETCH(QVariant, esperado);
        const QVariant valor = dmPrincipal->ExecuteScalar(sql, -1, valores);
        QCOMPARE(valor.toString(), esperado.toString());
    }

    void maisValoresQueMarcadoresFalhaAntesDeExecutar()
    {
        const int linhasAntes = int(vlBanco->LinhasLog().size());
        QVERIFY_THROWS_EXCEPTION(ErroVexo, dmPrincipal->ExecuteScalar(QStringLiteral("select :pA"), 0, {1, 2}));
        QCOMPARE(int(vlBanco->LinhasLog().size()), linhasAntes);
    }

    void logADOQuery()
    {
        TConsulta consulta(QStringLiteral("qryTeste"),
                           QStringLiteral("select cdModulo from TbModulo\n where cdModulo = :pCdModulo and nmModulo = :pNmModulo  \r\n"));
        consulta.Param(QStringLiteral("pCdModulo"), 1);
        dmPrincipal->LogADOQuery(consulta);
        QCOMPARE(ultimaLinhaLog(), QStringLiteral("select cdModulo from TbModulo\n where cdModulo = :pCdModulo and "
                                                  "nmModulo = :pNmModulo | [pCdModulo=1, pNmModulo=NULL]"));
        QVERIFY(vlBanco->LinhasLog().last().contains(QStringLiteral("] [DEBUG] select")));

        dmPrincipal->LogADOQuery(TConsulta(QStringLiteral("qryData"), QStringLiteral("select 1 as Data ")));
        QCOMPARE(ultimaLinhaLog(), QStringLiteral("select 1 as Data"));
    }

    void cadaComandoVaiAoLogComSegredosMascarados()
    {
        TConsulta consulta(QStringLiteral("qrySenha"),
                           QStringLiteral("select count(*) as Qtd from TbModulo where nmModulo = :pNovaSenha or cdModulo = :pCd"));
        consulta.Param(QStringLiteral("pNovaSenha"), QStringLiteral("segredo123")).Param(QStringLiteral("pCd"), 3);
        const RowSet linhas = dmPrincipal->Abrir(consulta);
        QCOMPARE(linhas.Inteiro(0, QStringLiteral("Qtd")), 1);
        QVERIFY(ultimaLinhaLog().endsWith(QStringLiteral("| [pNovaSenha=****, pCd=3]")));
        for (const QString &linha : vlBanco->LinhasLog())
            QVERIFY(!linha.contains(QStringLiteral("segredo123")));
    }

    void recusaDoBancoViraErroBanco()
    {
        try {
            dmPrincipal->ExecutarTexto(QStringLiteral("select * from TabelaQueNaoExiste"));
            QFAIL("o comando deveria falhar");
        } catch (const ErroBanco &erro) {
            QVERIFY(erro.Mensagem().contains(QStringLiteral("TabelaQueNaoExiste"), Qt::CaseInsensitive));
            QVERIFY(!erro.Conflito());
        }
        // The connection goes on working.
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("select count(*) from TbModulo"), 0, {}).toInt(), 8);
    }

    void registrarVersao()
    {
        QCOMPARE(dmPrincipal->RegistrarVersao(8, QStringLiteral("1.2.3.4")), QStringLiteral("1.2.3.4"));
        QCOMPARE(dmPrincipal->ExecuteScalar(QStringLiteral("select Versao from TbModulo where cdModulo = :p"), QString(), {8})
                     .toString(),
                 QStringLiteral("1.2.3.4"));
        QVERIFY(!dmPrincipal->EmTransacao());
    }

    void relogioDaEstacaoAcertadoPeloServidor()
    {
        RelogioFalso relogio;
        relogio.aceitar = false; // a refusal of the system is ignored
        dmPrincipal->SyncServerDateTime(relogio);
        QCOMPARE(relogio.pedidos.size(), 1);
        QVERIFY(relogio.pedidos.first().isValid());
        QVERIFY(qAbs(relogio.pedidos.first().secsTo(QDateTime::currentDateTime())) < 5);
    }

    void planoACadaExecucao_data()
    {
        QTest::addColumn<bool>("aCadaExecucao");
        QTest::addColumn<int>("execucoesNoServidor");
        QTest::newRow("reutilizada") << false << 7;
        QTest::newRow("preparada a cada execução") << true << 1;
    }

    // A statement kept for reuse runs again on its server statement (where PostgreSQL may give it
    // a generic plan from the sixth run on); one planned on each run is prepared afresh each time.
    void planoACadaExecucao()
    {
        QFETCH(bool, aCadaExecucao);
        QFETCH(int, execucoesNoServidor);
        const int marca = aCadaExecucao ? 71 : 72;
        TConsulta consulta(
            QStringLiteral("qryTeste"),
            QStringLiteral("select count(*) as n from TbModulo where cdModulo >= :pDe and %1 = %1").arg(marca));
        if (aCadaExecucao)
            consulta.PlanoACadaExecucao();
        consulta.Param(QStringLiteral("pDe"), 2);
        const QString contagem = QStringLiteral("select count(*) from TbModulo where cdModulo >= 2");
        const qint64 esperado = dmPrincipal->ExecuteScalar(contagem, -1, {}).toLongLong();
        QVERIFY(esperado > 0);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(dmPrincipal->Abrir(consulta).Inteiro(0, QStringLiteral("n")), esperado);
        if (vlTipo != TipoBancoTeste::Postgres)
            return;
        const RowSet servidor = dmPrincipal->GetDataSet(
            QStringLiteral("select count(*) as n, coalesce(sum(generic_plans + custom_plans), 0) as execucoes "
                           "from pg_prepared_statements where statement like :pTexto"),
            {QStringLiteral("%and %1 = %1%").arg(marca)});
        QCOMPARE(servidor.Inteiro(0, QStringLiteral("n")), 1);
        QCOMPARE(servidor.Inteiro(0, QStringLiteral("execucoes")), execucoesNoServidor);
    }

    void executeSqlEGetDataSet()
    {
        dmPrincipal->ExecuteSql(QStringLiteral("insert into TbModulo (cdModulo, nmModulo) values (:pCd, :pNm)"),
                                {90, QStringLiteral("Teste")});
        const RowSet linhas = dmPrincipal->GetDataSet(
            QStringLiteral("select cdModulo, nmModulo from TbModulo where cdModulo >= :pDe order by cdModulo"), {8});
        QCOMPARE(linhas.QuantidadeLinhas(), 2);
        QCOMPARE(linhas.Texto(1, QStringLiteral("nmModulo")), QStringLiteral("Teste"));
    }
};

VEXO_TESTE_BANCOS(TstDmPrincipal)
#include "tst_dmprincipal.moc"
