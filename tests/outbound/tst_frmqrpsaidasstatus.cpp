#include "../ui/relatorio/dadosrotas.h"
#include "../ui/relatorio/principalrelatorio.h"
#include "outbound/frmqrpsaidasstatus.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"

using namespace apoio;

namespace {

// One customer with one order, whose totals are given: its volumes in all and in expedition,
// finished and cancelled. The other figures are kept apart from those, so that each text of
// the customer's line names one column.
RowSet umCliente(qint64 totVolCli, qint64 volExpCli, qint64 volFinCli, qint64 volCanCli)
{
    const QList<QPair<const char *, QMetaType::Type>> colunas = {
        {"cdSaida", QMetaType::LongLong}, {"dtSaida", QMetaType::QDateTime},    {"nmSaidaTipo", QMetaType::QString},
        {"NmSaidaStatus", QMetaType::QString}, {"qtVolumes", QMetaType::Int}, {"qtExpedicao", QMetaType::Int},
        {"qtFinalizado", QMetaType::Int},  {"qtCancelado", QMetaType::Int},   {"Volume", QMetaType::Double},
        {"Peso", QMetaType::Double},       {"cdCliente", QMetaType::Int},     {"nmCliente", QMetaType::QString},
        {"nmRota", QMetaType::QString},    {"TotSaidaCli", QMetaType::Int},   {"TotVolCli", QMetaType::LongLong},
        {"VolExpCli", QMetaType::LongLong}, {"VolFinCli", QMetaType::LongLong}, {"VolCanCli", QMetaType::LongLong},
        {"VolumeCli", QMetaType::Double},  {"PesoCli", QMetaType::Double}};
    RowSet linhas;
    for (const auto &[nome, tipo] : colunas)
        linhas.AdicionarColuna(coluna(nome, tipo));
    linhas.AdicionarLinha({700001, QDateTime(QDate(2026, 12, 10), QTime(8, 0)), QStringLiteral("Pedido"),
                           QStringLiteral("Em Expedição"), 3, 1, 1, 1, 0.5, 12.5, 90, QStringLiteral("CLIENTE DE TESTE"),
                           QStringLiteral("ROTA DE TESTE"), 1, totVolCli, volExpCli, volFinCli, volCanCli, 0.5, 12.5});
    return linhas;
}

} // namespace

// The consolidated status report's rule on prepared rows: the customer's volume total is red
// when it is below its volumes in expedition, finished and cancelled together.
class TstFrmQrpSaidasStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrincipalRelatorio> vlPrincipal;

private Q_SLOTS:
    void init() { vlPrincipal = std::make_unique<PrincipalRelatorio>(); }
    void cleanup() { vlPrincipal.reset(); }

    void totalDeVolumesEmVermelho_data()
    {
        QTest::addColumn<qint64>("totVolCli");
        QTest::addColumn<QColor>("cor");
        // In expedition 20, finished 15, cancelled 7: 42 together.
        QTest::newRow("abaixo da soma") << qint64(41) << QColor(Qt::red);
        QTest::newRow("igual à soma") << qint64(42) << QColor(Qt::black);
        QTest::newRow("acima da soma") << qint64(43) << QColor(Qt::black);
    }

    void totalDeVolumesEmVermelho()
    {
        QFETCH(qint64, totVolCli);
        QFETCH(QColor, cor);
        std::unique_ptr<TFrmQrpSaidasStatus> janela = vlPrincipal->fabrica.Criar<TFrmQrpSaidasStatus>();
        TLayoutRelatorio relatorio(janela->Relatorio, TDadosRelatorio{{QStringLiteral("CdsRelBase"), umCliente(totVolCli, 20, 15, 7)}});
        QCOMPARE(relatorio.Paginas().size(), 1);
        // The customer's line: its texts belong to its foldable group.
        QMap<QString, QColor> linhaDoCliente;
        for (const TItemPagina &item : relatorio.Paginas().first().itens) {
            if (item.tipo == TItemPagina::Tipo::Texto && item.grupo == 0)
                linhaDoCliente.insert(item.texto, item.estilo.cor);
        }
        QVERIFY2(linhaDoCliente.contains(QString::number(totVolCli)), qPrintable(linhaDoCliente.keys().join(QLatin1Char('|'))));
        QCOMPARE(linhaDoCliente.value(QString::number(totVolCli)), cor);
        // Only that field: the finished and cancelled totals beside it stay black.
        QCOMPARE(linhaDoCliente.value(QStringLiteral("15")), QColor(Qt::black));
        QCOMPARE(linhaDoCliente.value(QStringLiteral("7")), QColor(Qt::black));
        QCOMPARE(linhaDoCliente.value(QStringLiteral("CLIENTE DE TESTE")), QColor(Qt::black));
    }
};

VEXO_TESTE_JANELA(TstFrmQrpSaidasStatus)
#include "tst_frmqrpsaidasstatus.moc"
