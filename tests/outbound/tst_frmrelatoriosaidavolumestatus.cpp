/*
 * Tests the volume status report window against the demo database. Each test opens the main window
 * as user 1 and the report in a subwindow through abrir, drives the report's filters and toolbar,
 * then checks the listed rows, cell colours and totals against counts queried straight from the
 * database. init prepares the database before each test, and cleanup releases it and clears the
 * window pointer, so every test has to begin with abrir.
 */
#include "../ui/testejanelabanco.h"
#include "apoiosaida.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidavolumestatus.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;

// The volume status report on the demo as ADMINISTRADOR. Order 100001 (10/12/26, customer 1) has
// volumes 5000001-5000003, all checked (6).
class TstFrmRelatorioSaidaVolumeStatus : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set by abrir and cleared in cleanup; pesquisar and cor dereference it, so they work only
    // after abrir.
    TfrmRelatorioSaidaVolumeStatus *vlJanela = nullptr;

    void abrir()
    {
        AbrirPrincipal(1, {1300, 760});
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioSaidaVolumeStatus>();
        // The report's subwindow gets a fixed geometry, so the grid cells clicked by position sit
        // at the same place on every run.
        vlJanela->parentWidget()->setGeometry(0, 0, 1280, 640);
    }

    // The date typed (blank: emptied), then Pesquisar on the toolbar; until the list or an error
    // shows.
    void pesquisar(const QString &data)
    {
        Digitar(vlJanela->edtDataSaida, data, Qt::Key_unknown);
        // The error count is taken before the click. The wait then ends on a new error rather than
        // one left by an earlier search, as with the impossible date, which empties the list and
        // can only end the wait by adding an error.
        const qsizetype erros = mensagens(QStringLiteral("Erro")).size();
        clicar(aPesquisar);
        QTRY_VERIFY(vlJanela->cdsSaidas->rowCount() > 0 || mensagens(QStringLiteral("Erro")).size() > erros);
    }

    QColor cor(qint64 saida, const char *coluna) const
    {
        // Localizar gives the row whose Cdsaida equals the order. ColunaDoModelo turns the column
        // name into its model index. A cell with no background gives an invalid QColor, which the
        // tests compare against QColor() to mean "not coloured".
        const int linha = vlJanela->cdsSaidas->Localizar(QStringLiteral("Cdsaida"), saida);
        return vlJanela->cdsSaidas->index(linha, vlJanela->cdsSaidas->ColunaDoModelo(QLatin1String(coluna)))
            .data(Qt::BackgroundRole)
            .value<QColor>();
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }
    void cleanup()
    {
        Liberar();
        // Cleared so that the next test never reaches a window from the one before.
        vlJanela = nullptr;
    }

    // Today on opening; the day of the demo's order lists its orders with their statuses, the
    // cells coloured by how many of the order's volumes each status holds, the totals of the list.
    void statusDoDia()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório de Status dos Volumes"));
        QCOMPARE(vlJanela->edtDataSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aExportar}));
        QCOMPARE(vlJanela->cbbSetor->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(vlJanela->cbbTipoCaixa->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgSaidas),
                 (QStringList{"DtSaida", "CdRota", "NmCliente", "Cdsaida", "Volumes", "CxaFechada", "Processados", "Impressos",
                              "Separação", "Separados", "EmConferencia", "Conferidos", "Expedição", "Carregados",
                              "EmTransito", "Entregues", "Cancelados"}));

        // One of the three volumes in expedition: part of them in two statuses.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdVolume = 5000001"));
        // Typed as digits into the dd/MM/yy field, this is 10/12/26, the day of order 100001.
        pesquisar(QStringLiteral("101226"));
        // The expected row count: the distinct orders of that day that have at least one volume
        // with products.
        const qint64 pedidos = escalar(QStringLiteral("SELECT COUNT(DISTINCT s.cdSaida) FROM tbSaida s "
                                                      "JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                                                      "JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
                                                      "WHERE s.dtSaida >= '2026-12-10' AND s.dtSaida < '2026-12-11'"));
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), int(pedidos));
        QCOMPARE(vlJanela->lblTotais.at(0)->text(), QStringLiteral("Saídas: %1").arg(pedidos));
        // Volume 5000001 is now in 7 while the other two stay in 6, so each of these two statuses
        // holds part of the order's three volumes.
        QCOMPARE(cor(100001, "EmExpedicao"), TfrmRelatorioSaidaVolumeStatus::CorParcial);
        QCOMPARE(cor(100001, "Conferidos"), TfrmRelatorioSaidaVolumeStatus::CorParcial);
        QCOMPARE(cor(100001, "Volumes"), TfrmRelatorioSaidaVolumeStatus::CorVolumes);
        QCOMPARE(cor(100001, "CxaFechada"), TfrmRelatorioSaidaVolumeStatus::CorCaixaFechada);
        QCOMPARE(cor(100001, "Carregados"), QColor());
        // The volume total counts the day's volumes in statuses 1 to 11 that hold products, and it
        // is shown with the locale's digit grouping.
        const qint64 volumes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
                                                      "WHERE s.dtSaida >= '2026-12-10' AND s.dtSaida < '2026-12-11' "
                                                      "AND v.cdVolumeStatus BETWEEN 1 AND 11 AND EXISTS (SELECT 1 FROM "
                                                      "tbSaidaVolumeProduto vp WHERE vp.cdVolume = v.cdVolume)"));
        QCOMPARE(vlJanela->lblTotais.at(1)->text(), QStringLiteral("Volumes: %1").arg(QLocale().toString(volumes)));

        // All three in expedition: lime.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdSaida = 100001"));
        // The date field still holds 10/12/26, so only the toolbar search is needed; the QTRY
        // below waits for the recolouring.
        clicar(aPesquisar);
        QTRY_COMPARE(cor(100001, "EmExpedicao"), TfrmRelatorioSaidaVolumeStatus::CorTotal);
        // No volume is left in 6, so the checked column loses its colour.
        QCOMPARE(cor(100001, "Conferidos"), QColor());

        // An impossible day: the list closes, its totals say so.
        pesquisar(QStringLiteral("311326"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("Data da Saída inválida!")});
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
        QCOMPARE(vlJanela->lblTotais.at(0)->text(), QStringLiteral("Saídas: 0"));
    }

    // Letters never reach the code fields; the order typed is listed whatever the day; the closed
    // cartons only; a double-click shows the order in the order inquiry; the export writes the list.
    void filtrosDuploCliqueEExportar()
    {
        abrir();
        // The letter is dropped as it is typed, which leaves 100001.
        Digitar(vlJanela->edtCodigoSaida, QStringLiteral("1000a01"), Qt::Key_unknown);
        QCOMPARE(vlJanela->edtCodigoSaida->text(), QStringLiteral("100001"));
        Digitar(vlJanela->edtCodigoRota, QStringLiteral("x"), Qt::Key_unknown);
        QCOMPARE(vlJanela->edtCodigoRota->text(), QString());
        // With the date blank, the order code alone selects the single order, with its three
        // volumes.
        pesquisar(QString());
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 1);
        QCOMPARE(vlJanela->cdsSaidas->Valor(0, QStringLiteral("Volumes")).toInt(), 3);

        vlJanela->cbbTipoCaixa->setCurrentIndex(vlJanela->cbbTipoCaixa->findData(QStringLiteral("0")));
        QVERIFY(vlJanela->cbbTipoCaixa->currentIndex() > 0);
        clicar(aPesquisar);
        QTRY_COMPARE(vlJanela->cdsSaidas->Valor(0, QStringLiteral("Volumes")).toInt(),
                     int(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume WHERE cdSaida = 100001 AND cdCaixaTipo = 0"))));

        const QPoint centro = vlJanela->dbgSaidas->visualRect(vlJanela->cdsSaidas->index(0, 0)).center();
        // The single click selects the row before the double-click opens the order inquiry, which
        // becomes the active subwindow.
        QTest::mouseClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, centro);
        auto *consulta = qobject_cast<TfrmRelatorioSaida *>(vlPrincipal->area->activeSubWindow()->widget());
        QVERIFY(consulta);
        QVERIFY(consulta->vgSaida);
        QCOMPARE(consulta->edtCodigoSaida->text(), QStringLiteral("100001"));

        QTemporaryDir pasta;
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("status.xml"));
        // The inquiry is active now, so the report is made active again before the export runs.
        vlPrincipal->area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(vlJanela->parentWidget()));
        clicar(aExportar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        // The export wrote to the path set in arquivos.resposta. Both the column name and the
        // order code must appear there as cell text.
        const QString conteudo = LerPlanilhaExportada(vlPrincipal->arquivos.resposta);
        QVERIFY(conteudo.contains(QStringLiteral(">EmConferencia<")));
        QVERIFY(conteudo.contains(QStringLiteral(">100001<")));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioSaidaVolumeStatus)

#include "tst_frmrelatoriosaidavolumestatus.moc"
