/*
 * Drives the load departure window against the demo database as a user would, then checks what it
 * wrote. init adds loads 8 and 9 through TCarga before every test, and abrir must run before any
 * helper that touches vlJanela. Searches are set through the filter fields and combo boxes, loads
 * are ticked by clicking their grid row, and Salvar or Pesquisar are clicked. Results are read
 * from cdsCargas in row order and from the tables the departure changes. The expected codes are
 * compared as ordered lists, so the grid's order matters.
 */
#include "../outbound/apoiosaida.h"
#include "../ui/testejanelabanco.h"
#include "loads/carga.h"
#include "loads/frmcargaregistrarsaida.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

using namespace apoiosaida;

// The departure window on the demo as ADMINISTRADOR (function 37). Besides the demo's loaded
// load 5 (12/12/26, driver 8, truck 8 SDF-1J76, carrier RIO VERDE), each test loads two more of
// route 1 from 10 to 13/12/26: load 8 with order 100005 (driver 1, truck 1 QRT-4A17) and load 9
// with order 100006 (driver 2, truck 2 RHX-2B45), both of the same carrier.
class TstFrmCargaRegistrarSaida : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set by abrir; stays null until then.
    TfrmCargaRegistrarSaida *vlJanela = nullptr;

    // Builds a load over 10 to 13/12/26 with a single order, saves it with the given driver and
    // truck, and registers its conference as Carregada so the window lists it. Both steps share
    // one THistorico.
    static void cargaCarregada(int motorista, int caminhao, qint64 saida)
    {
        TCarga carga;
        carga.DataInicial = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
        carga.DataFinal = QDateTime(QDate(2026, 12, 13), QTime(0, 0));
        THistorico h = historico();
        carga.Salvar(1, motorista, caminhao, lista("cdSaidaTipo", {1}, {}), lista("cdEnderecoSetor", {1}, {}),
                     lista("cdCliente", {5, 6}, {5, 6}), lista("cdSaida", {saida}, {saida}), h);
        carga.RegistrarConferencia(TCargaStatus::Carregada, h);
    }

    // The main window and the form's frame get fixed sizes, so the grid cells clicked by marcar
    // and the saved screenshot have the same layout on every run.
    void abrir()
    {
        AbrirPrincipal(1, {1100, 720});
        vlJanela = vlPrincipal->Abrir<TfrmCargaRegistrarSaida>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 1040, 580);
    }

    // A missing text fails the test with that text as the message. The selection then moves one
    // arrow key at a time, so the combo reacts as it does to a user. For example, from index 0 to
    // item 2 that is two Down presses, and from 3 to 1 two Up presses.
    static void escolher(QComboBox *lista, const QString &texto)
    {
        const int item = lista->findText(texto);
        QVERIFY2(item >= 0, qPrintable(texto));
        lista->setFocus();
        while (lista->currentIndex() != item)
            QTest::keyClick(lista, lista->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }

    // Codes in the grid's row order; empty when nothing is listed.
    QList<qint64> cargas() const
    {
        QList<qint64> codigos;
        for (int i = 0; i < vlJanela->cdsCargas->rowCount(); ++i)
            codigos << vlJanela->cdsCargas->Valor(i, QStringLiteral("cdCarga")).toLongLong();
        return codigos;
    }

    // The row is found by code in cargas(). The click lands on the centre of that row's first
    // cell, in viewport coordinates, which is what ticks it. An unlisted code fails with the code
    // as the message.
    void marcar(qint64 carga)
    {
        const int linha = int(cargas().indexOf(carga));
        QVERIFY2(linha >= 0, qPrintable(QString::number(carga)));
        const QRect celula = vlJanela->dbgCargas->visualRect(vlJanela->cdsCargas->index(linha, 0));
        QTest::mouseClick(vlJanela->dbgCargas->viewport(), Qt::LeftButton, {}, celula.center());
    }

private Q_SLOTS:
    // Load 8 gets driver 1, truck 1 and order 100005; load 9 gets driver 2, truck 2 and order
    // 100006.
    void init()
    {
        PrepararBanco();
        cargaCarregada(1, 1, 100005);
        cargaCarregada(2, 2, 100006);
    }

    void cleanup() { Liberar(); }

    // Only loaded loads are listed, by date window, code, route, carrier, driver and truck;
    // driver and truck are matched by code alone.
    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<QString>("motorista");
        QTest::addColumn<QString>("caminhao");
        QTest::addColumn<QList<qint64>>("esperadas");
        const QString rioVerde = QStringLiteral("TRANSPORTADORA RIO VERDE LTDA");
        // The date cleared: every loaded load is listed, whatever today's date is.
        QTest::newRow("sem data") << "" << "" << "" << "Todas" << "Todos" << "Todos" << QList<qint64>{5, 8, 9};
        QTest::newRow("dia de todas") << "" << "121226" << "" << "Todas" << "Todos" << "Todos" << QList<qint64>{5, 8, 9};
        QTest::newRow("dia das novas") << "" << "101226" << "" << "Todas" << "Todos" << "Todos" << QList<qint64>{8, 9};
        // Code 8 with date 01/01/26 still finds load 8, so the code overrides the date window.
        QTest::newRow("código ignora a data") << "8" << "010126" << "" << "Todas" << "Todos" << "Todos" << QList<qint64>{8};
        // Load 6 is in transit, so even its own code lists nothing.
        QTest::newRow("código em trânsito") << "6" << "" << "" << "Todas" << "Todos" << "Todos" << QList<qint64>{};
        QTest::newRow("rota") << "" << "" << "1" << "Todas" << "Todos" << "Todos" << QList<qint64>{8, 9};
        QTest::newRow("outra transportadora") << "" << "" << "" << "EXPRESSO CAMPOS GERAIS" << "Todos" << "Todos"
                                              << QList<qint64>{};
        QTest::newRow("motorista") << "" << "" << "" << rioVerde << "ANTONIO MARCOS OLIVEIRA" << "Todos" << QList<qint64>{9};
        // Truck 8 renamed "VW 1.180" below: the code 1 of truck 1 is not looked for in names.
        QTest::newRow("caminhão pelo código") << "" << "" << "" << rioVerde << "Todos" << "QRT-4A17 | CAMINHAO 3/4 BAU"
                                              << QList<qint64>{8};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, data);
        QFETCH(QString, rota);
        QFETCH(QString, transportadora);
        QFETCH(QString, motorista);
        QFETCH(QString, caminhao);
        QFETCH(QList<qint64>, esperadas);
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbTransportadoraCaminhao SET nmCaminhao = 'VW 1.180' WHERE cdCaminhao = 8"));
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Registrar Saída da Carga - Versão BETA"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aPesquisar}));
        QCOMPARE(vlJanela->edtDataSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        // Before a carrier is chosen, the driver combo holds a single entry. That is why the
        // carrier is chosen first at 549.
        QCOMPARE(vlJanela->cbbMotorista->count(), 1);
        Digitar(vlJanela->edtCodigoCarga, codigo, Qt::Key_unknown);
        Digitar(vlJanela->edtDataSaida, data, Qt::Key_unknown);
        Digitar(vlJanela->edtCodigoRota, rota, Qt::Key_unknown);
        escolher(vlJanela->cbbTransportadora, transportadora);
        escolher(vlJanela->cbbMotorista, motorista);
        escolher(vlJanela->cbbCaminhao, caminhao);
        clicar(aPesquisar);
        QTRY_COMPARE(cargas(), esperadas);
        QVERIFY(mensagens(QStringLiteral("Erro")).isEmpty());
        // BARREIRO is the name filled in for route 1.
        if (!rota.isEmpty())
            QCOMPARE(vlJanela->edtNomeRota->text(), QStringLiteral("BARREIRO"));
    }

    // One load leaves: in transit, its volumes too, its boxes on the road, its stock gone out.
    // It stays listed until the next search.
    void saidaDeUmaCarga()
    {
        abrir();
        // The date starts as today; cleared, all three loads are listed.
        Digitar(vlJanela->edtDataSaida, QString(), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(cargas(), (QList<qint64>{5, 8, 9}));
        // Salvar with no load ticked is refused with an error and saves nothing.
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TfrmCargaRegistrarSaida] Operação inválida!\rNenhuma Carga foi selecionada.")});
        marcar(8);
        SalvarImagem(vlJanela, QStringLiteral("registrar-saida"));
        // Counted before saving: the distinct lots that actually served order 100005's volumes.
        // After the departure, 587 expects one type 3 movement per lot.
        const qint64 lotes = escalar(QStringLiteral("SELECT COUNT(DISTINCT l.cdLote) FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l "
                                                    "ON l.cdVolume = v.cdVolume WHERE v.cdSaida = 100005 AND l.qtAtendida > 0"));
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        // Load 8 moves from 5 to 6 while the unticked load 9 stays at 5.
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 8")), qint64(6));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 9")), qint64(5));
        QCOMPARE(statusDosVolumes(100005), (QList<int>{9, 9, 9}));
        // Its two volumes in boxes: the boxes are on the road.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa c JOIN tbSaidaVolume v ON v.cdCaixa = c.cdCaixa "
                                        "WHERE v.cdSaida = 100005 AND c.cdCaixaStatus = 5")),
                 qint64(2));
        // The stock reservations of the order's volumes are released.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro IN "
                                        "(SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = 100005)")),
                 qint64(0));
        // Guards against 587 passing as 0 equal to 0.
        QVERIFY(lotes > 0);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 3 AND Destino = 'Saída n.: 100005'")),
                 lotes);
        // Unchanged until Pesquisar runs again.
        QCOMPARE(cargas(), (QList<qint64>{5, 8, 9}));
        clicar(aPesquisar);
        QTRY_COMPARE(cargas(), (QList<qint64>{5, 9}));
    }

    // Another workstation dispatched load 9 meanwhile. Ticked with others, the others leave and
    // the window names which left and which did not, with no success box; ticked alone, its
    // refusal is shown as it is.
    void umaJaSaiuPorOutraEstacao_data()
    {
        QTest::addColumn<QList<qint64>>("marcadas");
        QTest::addColumn<QString>("erro");
        QTest::newRow("três") << QList<qint64>{5, 8, 9}
                              << "[TfrmCargaRegistrarSaida] Algumas Cargas apresentaram erros durante o Registro de Saída.\r"
                                 "Saíram as Cargas: 5, 8.\rNão saíram:\rErro ao registrar saída da Carga 9: Operação inválida! "
                                 "Esta Carga já foi Finalizada por outro Usuário.";
        QTest::newRow("só ela") << QList<qint64>{9}
                                << "[TCarga] Erro ao registrar saída da Carga 9: Operação inválida!\rEsta Carga já foi "
                                   "Finalizada por outro Usuário.";
    }

    void umaJaSaiuPorOutraEstacao()
    {
        QFETCH(QList<qint64>, marcadas);
        QFETCH(QString, erro);
        abrir();
        Digitar(vlJanela->edtDataSaida, QString(), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(cargas(), (QList<qint64>{5, 8, 9}));
        // Three ticks all through chkTodos; otherwise only load 9 is ticked.
        if (marcadas.size() == 3)
            QTest::mouseClick(vlJanela->chkTodos, Qt::LeftButton);
        else
            marcar(9);
        // Load 9 departs straight through TCarga after it was ticked and before Salvar, as another
        // workstation would do it.
        THistorico h = historico();
        TCarga::PegarCarga(9)->RegistrarSaida(h);
        clicar(aSalvar);
        // Compared as the whole list: exactly one error box, with this exact text.
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{erro});
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
        // With all three ticked, loads 5 and 8 still leave (6); with 9 alone, they stay loaded
        // (5).
        for (const qint64 carga : {5, 8})
            QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = :p"), {carga}),
                     qint64(marcadas.size() == 3 ? 6 : 5));
        // Read again after a partial departure: only what is still waiting.
        QCOMPARE(cargas(), marcadas.size() == 3 ? QList<qint64>{} : (QList<qint64>{5, 8, 9}));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaRegistrarSaida)
#include "tst_frmcargaregistrarsaida.moc"
