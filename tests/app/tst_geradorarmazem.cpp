#include <QSet>
#include "app/geradorarmazem.h"
#include "data/dmprincipal.h"
#include "outbound/saida.h"
#include "outbound/saidastatus.h"
#include "testebancos.h"

#include <QHash>

namespace {

qint64 contar(const QString &tabela)
{
    return dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela), 0, {}).toLongLong();
}

} // namespace

// The large warehouse on top of the demo: as many volumes as asked, in orders whose status is the
// roll-up of their volumes, a steady number of volumes on each working day of the shift, and the
// expedition stock of the volumes registered in expedition.
class TstGeradorArmazem : public QObject
{
    Q_OBJECT

public:
    explicit TstGeradorArmazem(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void gerar_data()
    {
        QTest::addColumn<qint64>("volumes");
        QTest::newRow("parte de um dia") << qint64(700);
        // More than one batch of every table, over three working days.
        QTest::newRow("três dias") << qint64(5000);
        // Ten days: the older five hold nothing still in the warehouse.
        QTest::newRow("duas semanas") << qint64(20000);
    }

    void gerar()
    {
        QFETCH(qint64, volumes);
        const qint64 saidasAntes = contar(QStringLiteral("tbSaida"));
        const qint64 volumesAntes = contar(QStringLiteral("tbSaidaVolume"));
        const qint64 ultimaSaida =
            dmPrincipal->ExecuteScalar(QStringLiteral("SELECT MAX(cdSaida) FROM tbSaida"), 0, {}).toLongLong();
        const RowSet expedicaoAntes =
            dmPrincipal->GetDataSet(QStringLiteral("SELECT cdLote, qtLote FROM tbEstoqueExpedicao"), {});
        QHash<qint64, qint64> expedicao; // lot -> units before, plus those of the new volumes, less those after
        for (int i = 0; i < expedicaoAntes.QuantidadeLinhas(); ++i) {
            expedicao[expedicaoAntes.Inteiro(i, QStringLiteral("cdLote"))] +=
                expedicaoAntes.Inteiro(i, QStringLiteral("qtLote"));
        }

        QSqlDatabase db = dmPrincipal->cntPrincipal();
        const TGeradorArmazem::Resultado r = TGeradorArmazem::Gerar(db, volumes);
        QCOMPARE(r.volumes, volumes);
        QCOMPARE(contar(QStringLiteral("tbSaidaVolume")) - volumesAntes, volumes);
        QCOMPARE(contar(QStringLiteral("tbSaida")) - saidasAntes, r.saidas);

        // Every new order: one to eight volumes, its status rolled up from theirs, its date a
        // working day of the warehouse between 07:00 and 19:00.
        const QList<QDate> dias = TGeradorArmazem::Dias(volumes, QDate::currentDate());
        const RowSet linhas = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT s.cdSaida, s.cdSaidaTipo, s.cdSaidaStatus, s.dtSaida, v.cdVolumeStatus "
                           "FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida WHERE s.cdSaida > :pUltima "
                           "ORDER BY s.cdSaida, v.nrVolume"),
            {ultimaSaida});
        QCOMPARE(qint64(linhas.QuantidadeLinhas()), volumes);
        QHash<QDate, qint64> volumesDoDia;
        for (int i = 0; i < linhas.QuantidadeLinhas();) {
            const qint64 saida = linhas.Inteiro(i, QStringLiteral("cdSaida"));
            const QDateTime quando = linhas.DataHora(i, QStringLiteral("dtSaida"));
            QList<int> status;
            for (; i < linhas.QuantidadeLinhas() && linhas.Inteiro(i, QStringLiteral("cdSaida")) == saida; ++i)
                status << int(linhas.Inteiro(i, QStringLiteral("cdVolumeStatus")));
            QVERIFY(status.size() >= 1 && status.size() <= 8);
            const int tipo = int(linhas.Inteiro(i - 1, QStringLiteral("cdSaidaTipo")));
            QCOMPARE(int(linhas.Inteiro(i - 1, QStringLiteral("cdSaidaStatus"))),
                     TSaidaStatus::StatusPelosVolumes(tipo, status, TSaidaStatus::EmSeparacao));
            QVERIFY2(dias.contains(quando.date()), qPrintable(quando.toString(Qt::ISODate)));
            QVERIFY(quando.time() >= QTime(7, 0) && quando.time() < QTime(19, 0));
            volumesDoDia[quando.date()] += status.size();
        }
        // The same number of volumes each day, but for the orders that cross into the next.
        QCOMPARE(qsizetype(volumesDoDia.size()), dias.size());
        for (const QDate &dia : dias) {
            QVERIFY(dia.dayOfWeek() <= 5);
            QVERIFY2(qAbs(volumesDoDia.value(dia) - volumes / dias.size()) <= 8, qPrintable(dia.toString(Qt::ISODate)));
        }

        // Loads: every new order of a load is of the load's route and day, and its uncancelled
        // volumes are at the load's stage (8 loaded, 9 in transit, 10 delivered; 7 before);
        // loaded ones carry their measures, gone ones their departure.
        QVERIFY(r.cargas > 0);
        const RowSet emCargas = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT crg.cdCarga, crg.cdCargaStatus, crg.cdRota, c.cdRota AS rotaCliente, crg.dtInicial, s.dtSaida,"
                           " v.cdVolumeStatus, COALESCE(crg.VolumeCarga, 0) AS VolumeCarga, crg.dtExpedicao"
                           " FROM tbCarga crg JOIN tbSaida s ON s.cdCarga = crg.cdCarga JOIN tbCliente c ON c.cdCliente = s.cdCliente"
                           " JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida WHERE s.cdSaida > :pUltima AND v.cdVolumeStatus <> 11"),
            {ultimaSaida});
        QVERIFY(emCargas.QuantidadeLinhas() > 0);
        QSet<int> estagios;
        for (int i = 0; i < emCargas.QuantidadeLinhas(); ++i) {
            const int status = int(emCargas.Inteiro(i, QStringLiteral("cdCargaStatus")));
            estagios << status;
            QCOMPARE(emCargas.Inteiro(i, QStringLiteral("cdRota")), emCargas.Inteiro(i, QStringLiteral("rotaCliente")));
            QCOMPARE(emCargas.DataHora(i, QStringLiteral("dtInicial")).date(), emCargas.DataHora(i, QStringLiteral("dtSaida")).date());
            QCOMPARE(int(emCargas.Inteiro(i, QStringLiteral("cdVolumeStatus"))), status >= 5 ? status + 3 : 7);
            QCOMPARE(emCargas.Inteiro(i, QStringLiteral("VolumeCarga")) > 0, status >= 5);
            QCOMPARE(emCargas.DataHora(i, QStringLiteral("dtExpedicao")).isValid(), status >= 6);
        }
        QVERIFY(estagios.contains(7) && estagios.contains(5));

        // The expedition stock grew by what the new volumes in expedition hold.
        const RowSet lotes = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT l.cdLote, SUM(l.qtAtendida) AS qt FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l "
                           "ON l.cdVolume = v.cdVolume WHERE v.cdSaida > :pUltima AND v.cdVolumeStatus = 7 "
                           "GROUP BY l.cdLote"),
            {ultimaSaida});
        QVERIFY(lotes.QuantidadeLinhas() > 0);
        for (int i = 0; i < lotes.QuantidadeLinhas(); ++i)
            expedicao[lotes.Inteiro(i, QStringLiteral("cdLote"))] += lotes.Inteiro(i, QStringLiteral("qt"));
        const RowSet depois =
            dmPrincipal->GetDataSet(QStringLiteral("SELECT cdLote, qtLote FROM tbEstoqueExpedicao"), {});
        for (int i = 0; i < depois.QuantidadeLinhas(); ++i)
            expedicao[depois.Inteiro(i, QStringLiteral("cdLote"))] -= depois.Inteiro(i, QStringLiteral("qtLote"));
        for (auto it = expedicao.cbegin(); it != expedicao.cend(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(QStringLiteral("lote %1").arg(it.key())));

        // Still in the warehouse (being checked, checked, in expedition, loaded, in re-checking):
        // only orders of the last DiasEmAberto days. Being checked: only on the last day, with
        // checking rows on every other lot line. Read by the load scanner: only volumes, not
        // cancelled, of the order's own load while it is being checked (2) or loaded (4).
        auto contarNovos = [&](const QString &sql, const QVariantList &outros = {}) {
            return dmPrincipal->ExecuteScalar(sql, 0, QVariantList{ultimaSaida} + outros).toLongLong();
        };
        const QDate primeiroEmAberto = dias.at(qMax<qsizetype>(0, dias.size() - TGeradorArmazem::DiasEmAberto));
        const QString emArmazem = QStringLiteral("SELECT COUNT(*) FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                                                 "WHERE s.cdSaida > :pUltima AND v.cdVolumeStatus IN (5, 6, 7, 8, 101) AND ");
        QCOMPARE(contarNovos(emArmazem + QStringLiteral("s.dtSaida < :pDia"), {primeiroEmAberto.startOfDay()}), 0);
        QVERIFY(contarNovos(emArmazem + QStringLiteral("s.dtSaida >= :pDia"), {primeiroEmAberto.startOfDay()}) > 0);
        const RowSet emConferencia = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT v.cdVolumeStatus, s.dtSaida,"
                           " (SELECT COUNT(*) FROM tbSaidaVolumeLote l WHERE l.cdVolume = v.cdVolume) AS linhas,"
                           " (SELECT COUNT(*) FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = v.cdVolume) AS conferidas,"
                           " (SELECT COUNT(*) FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = v.cdVolume"
                           " AND c.qtConferida = c.qtSolicitada) AS inteiras"
                           " FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida WHERE s.cdSaida > :pUltima AND"
                           " (v.cdVolumeStatus = 5 OR EXISTS (SELECT 1 FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = v.cdVolume))"),
            {ultimaSaida});
        QVERIFY(emConferencia.QuantidadeLinhas() > 0);
        for (int i = 0; i < emConferencia.QuantidadeLinhas(); ++i) {
            QCOMPARE(emConferencia.Inteiro(i, QStringLiteral("cdVolumeStatus")), 5);
            QCOMPARE(emConferencia.DataHora(i, QStringLiteral("dtSaida")).date(), dias.last());
            QCOMPARE(emConferencia.Inteiro(i, QStringLiteral("conferidas")), (emConferencia.Inteiro(i, QStringLiteral("linhas")) + 1) / 2);
            QCOMPARE(emConferencia.Inteiro(i, QStringLiteral("inteiras")), emConferencia.Inteiro(i, QStringLiteral("conferidas")));
        }
        const RowSet lidos = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cc.cdCarga, s.cdCarga AS cargaDaSaida, crg.cdCargaStatus, v.cdVolumeStatus FROM tbCargaConferencia cc"
                           " JOIN tbSaidaVolume v ON v.cdVolume = cc.cdVolume JOIN tbSaida s ON s.cdSaida = v.cdSaida"
                           " JOIN tbCarga crg ON crg.cdCarga = cc.cdCarga WHERE s.cdSaida > :pUltima"),
            {ultimaSaida});
        QVERIFY(lidos.QuantidadeLinhas() > 0);
        for (int i = 0; i < lidos.QuantidadeLinhas(); ++i) {
            QCOMPARE(lidos.Inteiro(i, QStringLiteral("cdCarga")), lidos.Inteiro(i, QStringLiteral("cargaDaSaida")));
            QVERIFY(QList<qint64>({2, 4}).contains(lidos.Inteiro(i, QStringLiteral("cdCargaStatus"))));
            QVERIFY(lidos.Inteiro(i, QStringLiteral("cdVolumeStatus")) != 11);
        }

        // The order search by route and day finds the new orders of that route on the newest day.
        TSaida::Filtro filtro;
        filtro.rotaInicial = QStringLiteral("1");
        filtro.dataInicial = dias.last().toString(QStringLiteral("dd/MM/yyyy"));
        filtro.incluirCanceladas = true;
        const qint64 esperado = dmPrincipal->ExecuteScalar(
            QStringLiteral("SELECT COUNT(*) FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                           "WHERE c.cdRota = 1 AND s.cdSaida > :pUltima AND s.dtSaida >= :pDe AND s.dtSaida < :pAte"),
            0, {ultimaSaida, dias.last().startOfDay(), dias.last().addDays(1).startOfDay()}).toLongLong();
        QVERIFY(esperado > 0);
        const RowSet achadas = TSaida::Pesquisar(filtro);
        qint64 novas = 0;
        for (int i = 0; i < achadas.QuantidadeLinhas(); ++i)
            novas += achadas.Inteiro(i, QStringLiteral("CdSaida")) > ultimaSaida ? 1 : 0;
        QCOMPARE(novas, esperado);
    }
};

VEXO_TESTE_BANCOS(TstGeradorArmazem)
#include "tst_geradorarmazem.moc"
