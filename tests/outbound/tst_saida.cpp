/*
 * Runs the outbound order class against a test database: loading an order, searching with each
 * filter, cancelling, deleting, the load stages, the ERP release, the names of the statements and
 * the lists it produces. Each slot gets its own connected BancoTeste from init, which cleanup
 * destroys, so every slot starts on a new connection to the demo orders described above the class.
 * The helpers from apoiosaida give the expectations: escalar reads one number, statusDosVolumes
 * the volume statuses of an order, MensagemDe the message of what a call throws, and historico the
 * history object that the write calls take.
 */
#include "apoiosaida.h"
#include "outbound/dmsaida.h"
#include "outbound/dmsaidavolume.h"
#include "outbound/saida.h"
#include "testebancos.h"
#include "transport/cliente.h"

using namespace apoiosaida;

namespace {

// Gathers the CdSaida of every row so a test can compare whole sets of order codes; an empty
// rowset gives an empty list.
QList<qint64> saidas(const RowSet &rs)
{
    QList<qint64> lista;
    for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
        lista << rs.Inteiro(i, QStringLiteral("CdSaida"));
    // Sorting makes the comparison independent of the order the query returns its rows in, so a
    // list such as {100005} matches however the rows come back.
    std::sort(lista.begin(), lista.end());
    return lista;
}


} // namespace

// Demo orders: 100004 volumes 7,6,6; 100005 7,7,7; 100007 8,8,8; 100010 11,11; 100012 one volume 6.
class TstSaida : public QObject
{
    Q_OBJECT

public:
    // Only the database type is kept here; the connection itself is made again in each init, never
    // in the constructor.
    explicit TstSaida(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Owned per slot: created in init and released in cleanup before the next slot creates its
    // own.
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void pegarSaida()
    {
        // In the demo data 100005 is in order status 4 with type 1, and its customer is visible
        // while saiExibirDadosCliente allows it.
        auto s = TSaida::PegarSaida(100005);
        QCOMPARE(s->Status.Codigo, 4);
        QCOMPARE(s->Tipo.Codigo, 1);
        QVERIFY(s->CodigoCliente > 0);
        QVERIFY(s->Cliente() != nullptr);
        // An unknown code throws, and the message carries the class prefix and the code that was
        // asked for.
        QCOMPARE(MensagemDe([] { TSaida::PegarSaida(999); }), QStringLiteral("[TSaida] Código da Saída(999) não encontrado!"));
        // With the parameter at '0' the same order loads with a negative customer code and no
        // customer object, and the search shows the placeholder name instead of the real one.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        s = TSaida::PegarSaida(100005);
        QVERIFY(s->CodigoCliente < 0);
        QVERIFY(s->Cliente() == nullptr);
        QCOMPARE(TSaida::Pesquisar({QStringLiteral("100005")}).Texto(0, QStringLiteral("NmCliente")),
                 QStringLiteral("DADOS DO CLIENTE OCULTOS"));
    }

    void pesquisar()
    {
        // A code finds the order whatever the dates.
        TSaida::Filtro porCodigo;
        porCodigo.codigo = QStringLiteral("100005");
        // The start date lies far from the order's own date; with a code given the result is still
        // exactly that order.
        porCodigo.dataInicial = QStringLiteral("01/01/2000");
        const RowSet uma = TSaida::Pesquisar(porCodigo);
        QCOMPARE(saidas(uma), QList<qint64>{100005});
        // 100005 has three volumes, all in status 7, so both the volume count and the expedition
        // count are 3.
        QCOMPARE(uma.Inteiro(0, QStringLiteral("qtVolumes")), 3);
        QCOMPARE(uma.Inteiro(0, QStringLiteral("qtExpedicao")), 3);
        QVERIFY(uma.Real(0, QStringLiteral("Peso")) > 0);
        QVERIFY(uma.Real(0, QStringLiteral("Volume")) > 0);
        // The total weight must equal exactly the fractional part plus the closed-carton part of
        // the same row.
        QCOMPARE(uma.Real(0, QStringLiteral("Peso")),
                 uma.Real(0, QStringLiteral("PesoFrac")) + uma.Real(0, QStringLiteral("PesoFech")));

        // A start date alone is that single day.
        const QString dia = dmPrincipal->GetDataSet(QStringLiteral("SELECT dtSaida FROM tbSaida WHERE cdSaida = 100001"), {})
                                .DataHora(0, QStringLiteral("dtSaida"))
                                .toString(QStringLiteral("dd/MM/yyyy"));
        // Only the start date is set, so every row must fall on that one calendar day when
        // formatted as dd/MM/yyyy.
        TSaida::Filtro porDia;
        porDia.dataInicial = dia;
        const RowSet doDia = TSaida::Pesquisar(porDia);
        QVERIFY(saidas(doDia).contains(100001));
        for (int i = 0; i < doDia.QuantidadeLinhas(); ++i)
            QCOMPARE(doDia.DataHora(i, QStringLiteral("DtSaida")).toString(QStringLiteral("dd/MM/yyyy")), dia);

        // Each row carries its customer's totals over the orders listed.
        const RowSet todas = TSaida::Pesquisar({});
        QMap<qint64, QList<double>> somas; // orders, volumes, expedition, closed cartons, volume m³, weight
        for (int i = 0; i < todas.QuantidadeLinhas(); ++i) {
            QList<double> &s = somas[todas.Inteiro(i, QStringLiteral("CdCliente"))];
            // resize leaves the sums of a customer already seen untouched and zero-fills a new
            // entry, so the first row of each customer starts from zeros.
            s.resize(6);
            s[0] += 1;
            s[1] += todas.Inteiro(i, QStringLiteral("qtVolumes"));
            s[2] += todas.Inteiro(i, QStringLiteral("qtExpedicao"));
            s[3] += todas.Inteiro(i, QStringLiteral("CxaFec"));
            s[4] += todas.Real(i, QStringLiteral("Volume"));
            s[5] += todas.Real(i, QStringLiteral("Peso"));
        }
        // At least two customers are needed, or the per-customer totals could not be told apart
        // from a grand total.
        QVERIFY(somas.size() > 1);
        for (int i = 0; i < todas.QuantidadeLinhas(); ++i) {
            const QList<double> &s = somas[todas.Inteiro(i, QStringLiteral("CdCliente"))];
            // Second pass: every row must carry its customer's totals over the rows of this
            // result; the measures are doubles summed in another order, hence the 1e-6 tolerance.
            QCOMPARE(todas.Inteiro(i, QStringLiteral("TotSaidaCli")), qint64(s[0]));
            QCOMPARE(todas.Inteiro(i, QStringLiteral("TotVolCli")), qint64(s[1]));
            QCOMPARE(todas.Inteiro(i, QStringLiteral("VolExpCli")), qint64(s[2]));
            QCOMPARE(todas.Inteiro(i, QStringLiteral("CxaFecCli")), qint64(s[3]));
            QVERIFY(qAbs(todas.Real(i, QStringLiteral("VolumeCli")) - s[4]) < 1e-6);
            QVERIFY(qAbs(todas.Real(i, QStringLiteral("PesoCli")) - s[5]) < 1e-6);
        }

        // Orders with every volume cancelled have no measures: only when asked for.
        QVERIFY(!saidas(todas).contains(100010));
        // 100010 has both volumes in 11, so it appears only when incluirCanceladas is set.
        TSaida::Filtro canceladas;
        canceladas.incluirCanceladas = true;
        QVERIFY(saidas(TSaida::Pesquisar(canceladas)).contains(100010));

        // A box selects the orders it carries a volume of, and counts only those volumes.
        const RowSet caixa = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdSaida, cdCaixa FROM tbSaidaVolume WHERE cdSaida = 100005 AND cdCaixa IS NOT NULL"), {});
        TSaida::Filtro porCaixa;
        // The box comes from the first of 100005's volumes that has one; since the count expected
        // is 1, only the volume in that box is counted, not all three.
        porCaixa.caixa = caixa.Texto(0, QStringLiteral("cdCaixa"));
        const RowSet daCaixa = TSaida::Pesquisar(porCaixa);
        QCOMPARE(saidas(daCaixa), QList<qint64>{100005});
        QCOMPARE(daCaixa.Inteiro(0, QStringLiteral("qtVolumes")), 1);

        // A route given only as a start is that single route.
        TSaida::Filtro porRota;
        // Only the start route is given; every row must show that same route text, and 100005 must
        // be among them.
        porRota.rotaInicial = uma.Texto(0, QStringLiteral("CdRota"));
        const RowSet daRota = TSaida::Pesquisar(porRota);
        for (int i = 0; i < daRota.QuantidadeLinhas(); ++i)
            QCOMPARE(daRota.Texto(i, QStringLiteral("CdRota")), porRota.rotaInicial);
        QVERIFY(saidas(daRota).contains(100005));

        // A document is found however its letters are typed.
        const QString documento = dmPrincipal->GetDataSet(QStringLiteral("SELECT nrDocumento FROM tbSaida WHERE cdSaida = 100001"), {})
                                      .Texto(0, QStringLiteral("nrDocumento"));
        QVERIFY(documento.startsWith(QStringLiteral("NF-")));
        TSaida::Filtro porDocumento;
        // The lower-cased document number still finds 100001 and nothing else.
        porDocumento.documento = documento.toLower();
        QCOMPARE(saidas(TSaida::Pesquisar(porDocumento)), QList<qint64>{100001});

        // A box code with a letter is refused, not read as "any box".
        TSaida::Filtro caixaRuim;
        // A code with a letter must raise an error rather than be dropped as an empty filter.
        caixaRuim.caixa = QStringLiteral("12A");
        QCOMPARE(MensagemDe([&] { TSaida::Pesquisar(caixaRuim); }), QStringLiteral("Caixa inválida!"));

        TSaida::Filtro dataRuim;
        // Day 32 and month 13 cannot form a date, so the search refuses it and names the start
        // date field.
        dataRuim.dataInicial = QStringLiteral("32/13/2024");
        QCOMPARE(MensagemDe([&] { TSaida::Pesquisar(dataRuim); }), QStringLiteral("Data Inicial inválida!"));
    }

    void recusasDoCancelamento_data()
    {
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<QString>("mensagem");
        // 100007's volumes are all in 8 and 100010's all in 11; the two messages differ only in
        // their last sentence and use \r\n between the lines.
        QTest::newRow("carregada") << qint64(100007) << "[TSaida] Operação não permitida!\r\nEsta Saída já foi Finalizada!";
        QTest::newRow("cancelada") << qint64(100010) << "[TSaida] Operação não permitida!\r\nEsta Saída já foi Cancelada!";
    }

    void recusasDoCancelamento()
    {
        QFETCH(qint64, saida);
        QFETCH(QString, mensagem);
        THistorico h = historico();
        QCOMPARE(MensagemDe([&] { TSaida::PegarSaida(saida)->Cancelar(h); }), mensagem);
        // Each refused cancellation writes exactly one warning line to the test log.
        QVERIFY(vlBanco->LinhasLog().filter(QStringLiteral("[WARN] [TSaida] Cancelamento bloqueado para Saída")).size() == 1);
    }

    void cancelarSoOQueSePodeCancelar()
    {
        // Volumes in 7 and 8: only the one in 7 is cancelled, and the order rolls up to finished.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 8 WHERE cdSaida = 100005 AND nrVolume > 1"));
        // After the update 100005 has volumes 7, 8, 8: only the one in 7 goes to 11, the order
        // ends in status 5, and at least one ERP release row is written.
        THistorico h = historico();
        TSaida::PegarSaida(100005)->Cancelar(h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{11, 8, 8}));
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100005")), 5);
        QVERIFY(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = 100005")) >= 1);

        // 100004 has volumes 7, 6, 6, all cancellable, so all three go to 11 and the object
        // already in memory reports status 6 without being loaded again.
        auto s = TSaida::PegarSaida(100004);
        s->Cancelar(h);
        QCOMPARE(statusDosVolumes(100004), (QList<int>{11, 11, 11}));
        QCOMPARE(s->Status.Codigo, 6);

        // Every volume loaded: refused.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = 3 WHERE cdSaida = 100007"));
        // With 100007 in order status 3 and volumes 8, 8, 9 the cancellation is still refused as
        // finished.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 8 WHERE cdSaida = 100007"));
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 9 WHERE cdSaida = 100007 AND nrVolume = 3"));
        QCOMPARE(MensagemDe([&] { TSaida::PegarSaida(100007)->Cancelar(h); }),
                 QStringLiteral("[TSaida] Operação não permitida!\r\nEsta Saída já foi Finalizada!"));
    }

    void excluir()
    {
        THistorico h = historico();
        // 100010 has already been processed; this message separates its lines with \r alone.
        QCOMPARE(MensagemDe([&] { TSaida::Excluir(100010, h); }),
                 QStringLiteral("[TSaida] Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. Tente "
                                "Cancelar a Saída."));
        // A new order 900001 copies the date and customer of 100001, gets status 1 and one product
        // line, and is the one Excluir is expected to remove.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                                               "SELECT 900001, dtSaida, 1, 1, cdCliente FROM tbSaida WHERE cdSaida = 100001"));
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                               "VALUES (900001, 1001, 5, 1)"));
        TSaida::Excluir(900001, h);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdSaida = 900001")), 0);
        // The history read with 30 and the order code has "Excluída" as the observation of its
        // first row.
        QCOMPARE(THistorico::Pesquisar(30, 900001).Texto(0, QStringLiteral("Observacao")), QStringLiteral("Excluída"));
    }

    void etapasDaCarga()
    {
        THistorico h = historico();
        auto s = TSaida::PegarSaida(100005);
        // The smallest box code among the order's volumes is the one whose status is checked after
        // each stage.
        const qint64 caixa = escalar(QStringLiteral("SELECT MIN(cdCaixa) FROM tbSaidaVolume WHERE cdSaida = 100005"));
        // Served quantity per lot over the order's volumes; expedicao keeps each lot's expedition
        // stock before any stage runs, to measure what leaves.
        const RowSet lotes = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT l.cdLote, SUM(l.qtAtendida) AS qt FROM tbSaidaVolumeLote l JOIN tbSaidaVolume v "
                           "ON v.cdVolume = l.cdVolume WHERE v.cdSaida = 100005 GROUP BY l.cdLote"),
            {});
        QMap<int, qint64> expedicao;
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            expedicao[lote] = escalar(QStringLiteral("SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote});
        }

        // Loading moves every volume to 8 and the order to status 5.
        s->RegistrarCarregamento(h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{8, 8, 8}));
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100005")), 5);

        // In transit: volumes to 9, the box to status 5, each lot's expedition stock reduced by
        // that lot's served quantity, one movement of type 3 per lot for this order, and no
        // reservation left on its volumes.
        s->RegistrarEmTransito(h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{9, 9, 9}));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :p"), {caixa}), 5);
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i) {
            const int lote = int(lotes.Inteiro(i, QStringLiteral("cdLote")));
            QCOMPARE(escalar(QStringLiteral("SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueExpedicao WHERE cdLote = :p"), {lote}),
                     expedicao[lote] - lotes.Inteiro(i, QStringLiteral("qt")));
        }
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao WHERE Destino = 'Saída n.: 100005' AND "
                                        "cdMovimentacaoTipo = 3")),
                 qint64(lotes.QuantidadeLinhas()));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva r JOIN tbSaidaVolume v ON v.cdVolume = r.cdRegistro "
                                        "WHERE v.cdSaida = 100005")),
                 0);

        // Delivery moves the volumes to 10 and the box to status 3.
        s->RegistrarEntrega(h);
        QCOMPARE(statusDosVolumes(100005), (QList<int>{10, 10, 10}));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :p"), {caixa}), 3);

        // Back to expedition (a load deleted): every uncancelled volume to 7, no stock moved.
        auto outra = TSaida::PegarSaida(100007);
        // The movement count is taken before, so going back to expedition can be shown to move no
        // stock.
        const qint64 movimentos = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        outra->RegistrarEmExpedicao(h);
        QCOMPARE(statusDosVolumes(100007), (QList<int>{7, 7, 7}));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentos);
        // Back in expedition, 100007's volumes are all in 7 and the order is in status 4.
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100007")), 4);
    }

    // The release of an order that does not exist is refused with a clear message on every
    // database, and records nothing.
    void integrarSaidaDesconhecida()
    {
        // The unknown order throws and leaves the release count as it was; a known order then adds
        // exactly one row.
        const qint64 liberacoes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP"));
        const QString recebida = MensagemDe([] { TSaida::IntegrarComERP(987654321); });
        QVERIFY2(recebida.contains(QStringLiteral("não encontrada para integração com o ERP.")), qPrintable(recebida));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP")), liberacoes);
        TSaida::IntegrarComERP(100001);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP")), liberacoes + 1);
    }

    // The log and the parameter errors name the statement that ran: each statement is named for
    // what it does.
    void comandosComSeusNomes()
    {
        // Each statement's Nome() must equal the name of the function that returns it.
        const QList<QPair<QString, QString>> nomes{
            {TdmSaida::qryTravarSaida().Nome(), QStringLiteral("qryTravarSaida")},
            {TdmSaida::qryContarVolumes().Nome(), QStringLiteral("qryContarVolumes")},
            {TdmSaida::qryStatusVolumes().Nome(), QStringLiteral("qryStatusVolumes")},
            {TdmSaida::qryLerStatus().Nome(), QStringLiteral("qryLerStatus")},
            {TdmSaida::qryExcluirProdutos().Nome(), QStringLiteral("qryExcluirProdutos")},
            {TdmSaidaVolume::qryAtualizarStatus().Nome(), QStringLiteral("qryAtualizarStatus")},
            {TdmSaidaVolume::qryInserirHistorico().Nome(), QStringLiteral("qryInserirHistorico")},
            {TdmSaidaVolume::qryListarLotes().Nome(), QStringLiteral("qryListarLotes")},
            {TdmSaidaVolume::qryZerarLotes().Nome(), QStringLiteral("qryZerarLotes")},
        };
        for (const auto &[nome, esperado] : nomes)
            QCOMPARE(nome, esperado);
        // A value for a marker the statement does not have names the statement.
        TConsulta consulta = TdmSaida::qryTravarSaida();
        // Setting a value for a marker the statement lacks throws a message that contains the
        // statement's name.
        QVERIFY(MensagemDe([&] { consulta.Param(QStringLiteral("pNaoExiste"), 1); }).contains(QStringLiteral("qryTravarSaida")));
    }

    void listas()
    {
        auto s = TSaida::PegarSaida(100005);
        const RowSet itens = s->ListarItens();
        QVERIFY(itens.QuantidadeLinhas() >= 1);
        QVERIFY(itens.Inteiro(0, QStringLiteral("qtAtendida")) > 0);
        // The first item has a served quantity above zero and the picking mask as stored in the
        // demo data.
        QCOMPARE(itens.Texto(0, QStringLiteral("endMascaraPicking")), QStringLiteral("L.99.99.999;0;_"));
        QCOMPARE(s->ListarVolumes().QuantidadeLinhas(), 3);
        // The demo data hold two order types and six order statuses.
        QCOMPARE(TSaidaTipo::ListarTipos().QuantidadeLinhas(), 2);
        QCOMPARE(TSaidaStatus::Listar().QuantidadeLinhas(), 6);
    }

    // The registration window's list: only volumes in 1 to 7 count, an order whose volumes have
    // all gone (or were cancelled) drops out, the one-order form gives that order's row.
    void volumesEmExpedicao()
    {
        // 100004 goes from 7, 6, 6 to 7, 6, 11: two volumes remain, both counted as checked, and
        // only the one in 7 is counted in expedition.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdSaida = 100004 "
                                               "AND nrVolume = 3"));
        // Linear search for the first row of an order; -1 when the order is absent.
        auto linhaDe = [](const RowSet &rs, qint64 saida) {
            for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
                if (rs.Inteiro(i, QStringLiteral("cdSaida")) == saida)
                    return i;
            }
            return -1;
        };
        const RowSet todas = TSaida::ListarVolumesEmExpedicao();
        const int linha = linhaDe(todas, 100004);
        QVERIFY(linha >= 0);
        QCOMPARE(todas.Inteiro(linha, QStringLiteral("qtVolumes")), 2);
        QCOMPARE(todas.Inteiro(linha, QStringLiteral("qtConferidos")), 2);
        QCOMPARE(todas.Inteiro(linha, QStringLiteral("qtExpedicao")), 1);
        QCOMPARE(todas.Inteiro(linha, QStringLiteral("cdRota")),
                 escalar(QStringLiteral("SELECT c.cdRota FROM tbCliente c JOIN tbSaida s ON s.cdCliente = c.cdCliente "
                                        "WHERE s.cdSaida = 100004")));
        QCOMPARE(todas.Texto(linha, QStringLiteral("nmCliente")), TSaida::PegarSaida(100004)->Cliente()->Nome);
        // 100007 has every volume in 8 and 100010 every volume in 11, so neither has a row.
        for (const qint64 fora : {100007, 100010})
            QCOMPARE(linhaDe(todas, fora), -1);
        // One row per order that has at least one volume in status 1 to 7.
        QCOMPARE(todas.QuantidadeLinhas(),
                 escalar(QStringLiteral("SELECT COUNT(DISTINCT cdSaida) FROM tbSaidaVolume WHERE cdVolumeStatus BETWEEN 1 AND 7")));

        const RowSet uma = TSaida::ListarVolumesEmExpedicao(100004);
        QCOMPARE(uma.QuantidadeLinhas(), 1);
        // The one-order form returns exactly the same row as the full list does for that order.
        QCOMPARE(uma.Linha(0), todas.Linha(linha));
        // 100007 has no volume in 1 to 7, so asking for it alone gives an empty result.
        QVERIFY(TSaida::ListarVolumesEmExpedicao(100007).Vazio());

        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        // Hiding customer data keeps the number of rows and replaces the name on every one of
        // them.
        const RowSet ocultas = TSaida::ListarVolumesEmExpedicao();
        QCOMPARE(ocultas.QuantidadeLinhas(), todas.QuantidadeLinhas());
        for (int i = 0; i < ocultas.QuantidadeLinhas(); ++i)
            QCOMPARE(ocultas.Texto(i, QStringLiteral("nmCliente")), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
    }
};

VEXO_TESTE_BANCOS(TstSaida)
#include "tst_saida.moc"
