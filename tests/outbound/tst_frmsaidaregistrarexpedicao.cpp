#include "../ui/testejanelabanco.h"
#include "../ui/textoscortados.h"
#include "apoiosaida.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/configuracao.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <functional>
#include <QHeaderView>
#include <QRegularExpression>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>

using namespace apoiosaida;

// The registration window on the demo, as user 3 (JOAO PEREIRA, who holds function 31).
// Order 100001 has volumes 5000001-5000003 in status 6; 100004 has 7, 6, 6; 100005 7, 7, 7.
class TstFrmSaidaRegistrarExpedicao : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmSaidaRegistrarExpedicao *vlJanela = nullptr;

    void abrir()
    {
        AbrirPrincipal(3, {1100, 700});
        vlJanela = vlPrincipal->Abrir<TfrmSaidaRegistrarExpedicao>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 1060, 600);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
    }

    // The scanner: the code's characters, then Enter.
    void bipar(const QString &codigo)
    {
        QTest::keyClicks(vlJanela->edtCodigo, codigo);
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Return);
    }

    int linhaDe(qint64 saida) const
    {
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i) {
            if (vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdSaida")).toLongLong() == saida)
                return i;
        }
        return -1;
    }

    QColor corDe(qint64 saida) const
    {
        const int linha = linhaDe(saida);
        return linha < 0 ? QColor() : vlJanela->cdsSaidas->data(vlJanela->cdsSaidas->index(linha, 0), Qt::BackgroundRole).value<QColor>();
    }

    QStringList erros() const { return vlPrincipal->mensagens.Textos(QStringLiteral("Erro")); }

    // The scanner as it is: each key goes where the focus is at that moment.
    static void biparNoFoco(const QString &codigo)
    {
        for (const QChar c : codigo)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static qint64 status(qint64 volume)
    {
        return escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = %1").arg(volume));
    }

    QColor corDoUltimoBipe() const { return vlJanela->lblUltimoBipe->palette().color(QPalette::Window); }

    // Volumes checked and waiting (status 6), in code order.
    static QList<qint64> volumesProntos()
    {
        QList<qint64> volumes;
        QSqlQuery q(dmPrincipal->cntPrincipal());
        q.exec(QStringLiteral("SELECT cdVolume FROM tbSaidaVolume WHERE cdVolumeStatus = 6 ORDER BY cdVolume"));
        while (q.next())
            volumes.append(q.value(0).toLongLong());
        return volumes;
    }

    // A drop-down list opened with a click, its item chosen with the arrows and Enter.
    static void escolher(QComboBox *lista, const QString &texto)
    {
        QTest::mouseClick(lista, Qt::LeftButton);
        QTRY_VERIFY(lista->view()->isVisible());
        QSignalSpy escolhido(lista, &QComboBox::activated);
        const int destino = lista->findText(texto);
        while (lista->view()->currentIndex().row() != destino)
            QTest::keyClick(lista->view(), lista->view()->currentIndex().row() < destino ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(lista->view(), Qt::Key_Return);
        // The list flashes the item chosen before it closes and reports the choice.
        QTRY_COMPARE(escolhido.count(), 1);
        QTRY_VERIFY(!lista->view()->isVisible());
        // A desktop gives the activation back to the window when the list closes; the offscreen
        // platform leaves it with the closed list.
        QTest::qWait(20);
        if (!lista->window()->isActiveWindow()) {
            lista->window()->activateWindow();
            QTRY_VERIFY(lista->window()->isActiveWindow());
        }
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        TSaidaVolume::EsperaNovaTentativaMs = 0;
    }

    void cleanup() { Liberar(); }

    void abreComAsSaidasCoresETotais()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Registrar Volume na Expedição"));
        QCOMPARE(vlJanela->vgAtalhos, QList<TAtalhos>{aPesquisar});
        QCOMPARE(vlJanela->cbbExibir->currentText(), QStringLiteral("Todos"));
        QCOMPARE(vlJanela->cbbRota->itemText(0), QStringLiteral("Todas"));
        // Active routes only.
        QCOMPARE(vlJanela->cbbRota->count(), 1 + int(escalar(QStringLiteral("SELECT COUNT(*) FROM tbRota WHERE cdRotaStatus = 1"))));
        const qint64 pedidos = escalar(QStringLiteral("SELECT COUNT(DISTINCT cdSaida) FROM tbSaidaVolume WHERE cdVolumeStatus BETWEEN 1 AND 7"));
        const qint64 volumes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus BETWEEN 1 AND 7"));
        const qint64 expedicao = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus = 7"));
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), int(pedidos));
        QCOMPARE(vlJanela->lblTotalPedidos->text(), QStringLiteral("Total de Pedidos: %1").arg(pedidos));
        QCOMPARE(vlJanela->lblTotalVolumes->text(), QStringLiteral("Total de Volumes: %1").arg(volumes));
        QCOMPARE(vlJanela->lblVolumesPendentes->text(), QStringLiteral("Volumes Pendentes: %1").arg(volumes - expedicao));
        QCOMPARE(vlJanela->lblVolumesEmExpedicao->text(), QStringLiteral("Volumes Em Expedição: %1").arg(expedicao));
        QCOMPARE(corDe(100005), TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
        QCOMPARE(corDe(100004), TfrmSaidaRegistrarExpedicao::CorParcial);
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorPendente);
        QCOMPARE(linhaDe(100007), -1); // loaded: no longer on its way
        QCOMPARE(vlJanela->cdsSaidas->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Data"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$"))
                    .match(vlJanela->cdsSaidas->data(vlJanela->cdsSaidas->index(0, 3)).toString())
                    .hasMatch());
    }

    // Blanks around and between the digits are taken out; the order's row follows the scan.
    void bipeRegistraEAtualiza()
    {
        abrir();
        const int historicos = int(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico")));
        bipar(QStringLiteral(" 50 000 01 "));
        QCOMPARE(erros(), QStringList());
        QCOMPARE(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 5000001")), 7);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico")), historicos + 1);
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorParcial);

        // The order.volume form, twice in a row: the second is refused and changes nothing.
        bipar(QStringLiteral("100001.2"));
        const QStringList antes = instantaneo();
        bipar(QStringLiteral("100001.2"));
        QCOMPARE(erros(), QStringList{QStringLiteral("[TSaidaVolume] Operação inválida!\rEste Volume já foi Registrado na Expedição.")});
        QCOMPARE(instantaneo(), antes);
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());

        bipar(QStringLiteral("5000003"));
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100001")), 4);
        SalvarImagem(vlPrincipal.get(), QStringLiteral("frmsaidaregistrarexpedicao"));
    }

    void recusasDeixamOCampoProntoEAListaAtualizada_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("lixo") << "12ab" << "[TSaidaVolume] Código Inválido!";
        QTest::newRow("ponto sem volume") << "1234.x" << "[TSaidaVolume] Código Inválido!";
        QTest::newRow("desconhecido") << "987654321" << "[TSaidaVolume] Código do Volume não encontrado!";
        QTest::newRow("cancelado") << "100010.1" << "[TSaidaVolume] Operação inválida!\rEste Volume foi Cancelado.";
    }

    void recusasDeixamOCampoProntoEAListaAtualizada()
    {
        QFETCH(QString, codigo);
        abrir();
        // Changed behind the window: the refresh after the refusal shows it.
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdSaida = 100001"));
        const QStringList antes = instantaneo();
        bipar(codigo);
        QTEST(erros().value(0), "mensagem");
        QCOMPARE(instantaneo(), antes);
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
    }

    // The connection lost in the middle of the day (on PostgreSQL the server ends it, as a
    // restart does): a clear message, the field ready, what was registered before stays, and
    // the next scan works on a new connection.
    void conexaoPerdida()
    {
        abrir();
        bipar(QStringLiteral("5000001"));
        QCOMPARE(erros(), QStringList());
        if (vlTipo == TipoBancoTeste::Postgres) {
            vlBanco->DerrubarConexoes();
        } else {
            dmPrincipal->cntPrincipal().close();
        }
        bipar(QStringLiteral("5000002"));
        QCOMPARE(erros().value(0), MensagemSemConexao);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->edtCodigo->text(), QString());

        vlPrincipal->mensagens.Limpar();
        bipar(QStringLiteral("5000002"));
        QCOMPARE(erros(), QStringList());
        QCOMPARE(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 5000001")), 7);
        QCOMPARE(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 5000002")), 7);
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorParcial);
    }

    // A list that takes long to read whole: a scan refreshes only its own order's row (others'
    // changes wait for the toolbar's search), with the totals and the filter kept.
    void listaGrandeAtualizaSoASaidaBipada()
    {
        TfrmSaidaRegistrarExpedicao::LimiteCargaCompletaMs = 0;
        abrir();
        vlJanela->cbbExibir->setCurrentText(QStringLiteral("Pendentes"));
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        const int pendentes = vlJanela->cdsSaidas->rowCount();
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdSaida = 100002"));
        for (const char *codigo : {"5000001", "5000002", "5000003"})
            bipar(QString::fromLatin1(codigo));
        TfrmSaidaRegistrarExpedicao::LimiteCargaCompletaMs = 100;
        QCOMPARE(erros(), QStringList());
        // 100001 is now wholly in expedition and leaves the pending list; 100002 waits.
        QCOMPARE(linhaDe(100001), -1);
        QVERIFY(linhaDe(100002) >= 0);
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), pendentes - 1);
        QCOMPARE(vlJanela->lblTotalPedidos->text(), QStringLiteral("Total de Pedidos: %1").arg(pendentes - 1));
        vlJanela->cbbExibir->setCurrentText(QStringLiteral("Todos"));
        QTRY_VERIFY(vlPrincipal->isActiveWindow());
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
        QCOMPARE(corDe(100002), TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
    }

    // Leaving the field with Tab registers the code too, and brings the operator back.
    void sairDoCampoRegistra()
    {
        abrir();
        QTest::keyClicks(vlJanela->edtCodigo, QStringLiteral("5000001"));
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Tab);
        QTRY_COMPARE(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 5000001")), 7);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
        QCOMPARE(erros(), QStringList());
    }

    // An empty Enter does nothing, not even a refresh.
    void campoVazioNaoFazNada()
    {
        abrir();
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdSaida = 100001"));
        bipar(QStringLiteral("   "));
        QCOMPARE(erros(), QStringList());
        QCOMPARE(corDe(100001), TfrmSaidaRegistrarExpedicao::CorPendente);
    }

    void filtros_data()
    {
        QTest::addColumn<QString>("exibir");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("todos") << "Todos" << "Todas" << "";
        QTest::newRow("pendentes e rota") << "Pendentes" << "BARREIRO" << "(qtVolumes > qtExpedicao) and (cdRota = 1)";
        QTest::newRow("todos e rota") << "Todos" << "PAMPULHA" << "(cdRota = 3)";
        QTest::newRow("em expedição") << "Em Expedição" << "Todas" << "(qtVolumes = qtExpedicao)";
    }

    // The filters apply at the next refresh (the toolbar's search), not when chosen.
    void filtros()
    {
        QFETCH(QString, exibir);
        QFETCH(QString, rota);
        abrir();
        const int todas = vlJanela->cdsSaidas->rowCount();
        vlJanela->cbbExibir->setCurrentText(exibir);
        vlJanela->cbbRota->setCurrentText(rota);
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), todas);
        QTEST(vlJanela->MontarFiltro().Texto(), "filtro");
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QTEST(vlJanela->cdsSaidas->Filtro().Texto(), "filtro");
        const QString filtro = vlJanela->cdsSaidas->Filtro().Texto();
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i) {
            const qint64 volumes = vlJanela->cdsSaidas->Valor(i, QStringLiteral("qtVolumes")).toLongLong();
            const qint64 expedicao = vlJanela->cdsSaidas->Valor(i, QStringLiteral("qtExpedicao")).toLongLong();
            if (filtro.contains(QLatin1String(">")))
                QVERIFY(volumes > expedicao);
            if (filtro.startsWith(QLatin1String("(qtVolumes = ")))
                QCOMPARE(volumes, expedicao);
        }
        QCOMPARE(vlJanela->lblTotalPedidos->text(), QStringLiteral("Total de Pedidos: %1").arg(vlJanela->cdsSaidas->rowCount()));
    }

    // The toolbar's search applies the filter chosen; the current order stays current while
    // it is still listed, and the totals follow the orders listed.
    void filtroMantemASaidaAtual()
    {
        abrir();
        bipar(QStringLiteral("5000001"));
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
        vlJanela->cbbExibir->setCurrentText(QStringLiteral("Pendentes"));
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
        QCOMPARE(vlJanela->lblTotalPedidos->text(), QStringLiteral("Total de Pedidos: %1").arg(vlJanela->cdsSaidas->rowCount()));
        vlJanela->cbbExibir->setCurrentText(QStringLiteral("Em Expedição"));
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QCOMPARE(linhaDe(100001), -1);
        QVERIFY(vlJanela->SaidaAtual() != 100001);
        QCOMPARE(vlJanela->lblTotalPedidos->text(), QStringLiteral("Total de Pedidos: %1").arg(vlJanela->cdsSaidas->rowCount()));
    }

    void clientesOcultos()
    {
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        abrir();
        QVERIFY(vlJanela->cdsSaidas->rowCount() > 0);
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QCOMPARE(vlJanela->cdsSaidas->Valor(i, QStringLiteral("nmCliente")).toString(), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
        bipar(QStringLiteral("5000001"));
        QCOMPARE(erros(), QStringList());
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
    }

    // A click on a title sorts by that column; the current order stays current.
    void ordenarPeloTitulo()
    {
        abrir();
        bipar(QStringLiteral("5000001"));
        const int coluna = vlJanela->cdsSaidas->ColunaDoModelo(QStringLiteral("qtVolumes"));
        QTest::mouseClick(vlJanela->dbgSaidas->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(vlJanela->dbgSaidas->horizontalHeader()->sectionViewportPosition(coluna) + 5, 5));
        QCOMPARE(vlJanela->cdsSaidas->Ordem(), QStringList{QStringLiteral("qtVolumes")});
        for (int i = 1; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QVERIFY(vlJanela->cdsSaidas->Valor(i - 1, QStringLiteral("qtVolumes")).toLongLong()
                    <= vlJanela->cdsSaidas->Valor(i, QStringLiteral("qtVolumes")).toLongLong());
        QCOMPARE(vlJanela->SaidaAtual(), 100001);
    }

    // Whatever the operator clicked last, the next scan reaches the scan field and registers.
    void bipeDepoisDeClicarEmCadaControle()
    {
        abrir();
        const QList<qint64> prontos = volumesProntos();
        QVERIFY(prontos.size() >= 6);
        QHeaderView *titulos = vlJanela->dbgSaidas->horizontalHeader();
        const QList<std::pair<const char *, std::function<void()>>> cliques = {
            {"grade", [&] {
                 const QRect celula = vlJanela->dbgSaidas->visualRect(vlJanela->cdsSaidas->index(1, 1));
                 QTest::mouseClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, celula.center());
             }},
            {"título", [&] {
                 QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(2) + 5, 5));
             }},
            {"Exibir", [&] { escolher(vlJanela->cbbExibir, QStringLiteral("Todos")); }},
            {"Rota", [&] { escolher(vlJanela->cbbRota, QStringLiteral("Todas")); }},
            {"campo", [&] { QTest::mouseClick(vlJanela->edtCodigo, Qt::LeftButton); }},
            // Focus left on a list by the keyboard: the digits still reach the scan field.
            {"lista com o foco", [&] { vlJanela->cbbRota->setFocus(); }},
        };
        for (int i = 0; i < cliques.size(); ++i) {
            cliques.at(i).second();
            QTest::qWait(20); // the scan comes a moment after the click
            biparNoFoco(QString::number(prontos.at(i)));
            QVERIFY2(status(prontos.at(i)) == 7, cliques.at(i).first);
            QTRY_VERIFY2(vlJanela->edtCodigo->hasFocus(), cliques.at(i).first);
        }
        QCOMPARE(erros(), QStringList());
        QCOMPARE(vlJanela->cbbExibir->currentText(), QStringLiteral("Todos"));
    }

    // Registered: the line says which order and how far it is, in green, with its own sound,
    // and the log keeps the scan.
    void ultimoBipeRegistrado()
    {
        QFile som(vlBanco->Diretorio() + TfrmSaidaRegistrarExpedicao::SomRegistrado);
        QVERIFY(som.open(QIODevice::WriteOnly));
        som.close();
        abrir();
        bipar(QStringLiteral("5000001"));
        const QString cliente = vlJanela->cdsSaidas->Valor(linhaDe(100001), QStringLiteral("nmCliente")).toString();
        const qint64 rota = vlJanela->cdsSaidas->Valor(linhaDe(100001), QStringLiteral("cdRota")).toLongLong();
        const QString texto = QStringLiteral("Último bipe: 5000001 — Saída 100001 — %1 — Rota %2 — 1 de 3 em expedição").arg(cliente).arg(rota);
        QCOMPARE(vlJanela->lblUltimoBipe->text(), texto);
        QCOMPARE(corDoUltimoBipe(), TfrmSaidaRegistrarExpedicao::CorBipeRegistrado);
        QCOMPARE(vlPrincipal->som.tocados, QStringList{som.fileName()});
        QVERIFY(vlBanco->LinhasLog().filter(QStringLiteral("Bipe 5000001: registrado — Saída 100001 — ")).size() == 1);
        vlPrincipal->resize(1366, 768);
        vlJanela->parentWidget()->setGeometry(vlPrincipal->area->viewport()->rect());
        QTest::qWait(50);
        SalvarImagem(vlPrincipal.get(), QStringLiteral("frmsaidaregistrarexpedicao-1366-verde"));
    }

    // A refusal: a box (the default) or, when the workstation says so, the window's red line
    // only, so that the next scan is never swallowed by a box. Both sound the alert and log it.
    void recusaConformeAEstacao_data()
    {
        QTest::addColumn<bool>("naJanela");
        QTest::newRow("caixa") << false;
        QTest::newRow("linha da janela") << true;
    }

    void recusaConformeAEstacao()
    {
        QFETCH(bool, naJanela);
        TConfiguracao::GravarRecusaBipeNaJanela(naJanela);
        abrir();
        bipar(QStringLiteral("987654321"));
        const QString recusa = QStringLiteral("[TSaidaVolume] Código do Volume não encontrado!");
        QCOMPARE(erros(), naJanela ? QStringList() : QStringList{recusa});
        QCOMPARE(vlJanela->lblUltimoBipe->text(), QStringLiteral("Último bipe: 987654321 — RECUSADO: ") + recusa);
        QCOMPARE(corDoUltimoBipe(), TfrmSaidaRegistrarExpedicao::CorBipeRecusado);
        QCOMPARE(vlPrincipal->som.tocados, QStringList{QStringLiteral("erro")});
        QCOMPARE(vlBanco->LinhasLog().filter(QStringLiteral("Bipe 987654321: recusado: ") + recusa).size(), 1);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        // An order's volume refused: the line names the order too.
        bipar(QStringLiteral("5000001"));
        bipar(QStringLiteral("5000001"));
        QVERIFY(vlJanela->lblUltimoBipe->text().startsWith(
            QStringLiteral("Último bipe: 5000001 — RECUSADO: [TSaidaVolume] Operação inválida! Este Volume já foi Registrado na Expedição. — Saída 100001 — ")));
        if (naJanela) {
            vlPrincipal->resize(1366, 768);
            vlJanela->parentWidget()->setGeometry(vlPrincipal->area->viewport()->rect());
            QTest::qWait(50);
            SalvarImagem(vlPrincipal.get(), QStringLiteral("frmsaidaregistrarexpedicao-1366-vermelho"));
        }
    }

    // The scanner reads the next code while the refusal box is open: its digits wait in the
    // field, selected, and the Enter that closed the box does not lose them.
    void digitosDuranteACaixaEsperamNoCampo()
    {
        abrir();
        QLineEdit caixa; // the box has the keyboard while it is open
        vlPrincipal->mensagens.aoMostrarErro = [&caixa](const GravadorMensagens::Mensagem &) {
            caixa.show();
            caixa.setFocus();
            QTest::keyClicks(&caixa, QStringLiteral("5000002"));
            QTest::keyClick(&caixa, Qt::Key_Return);
        };
        bipar(QStringLiteral("987654321"));
        QCOMPARE(erros().size(), 1);
        QCOMPARE(caixa.text(), QString());
        QCOMPARE(vlJanela->edtCodigo->text(), QStringLiteral("5000002"));
        QCOMPARE(vlJanela->edtCodigo->selectedText(), QStringLiteral("5000002"));
        QCOMPARE(status(5000002), 6);
        vlPrincipal->mensagens.aoMostrarErro = nullptr;
        vlPrincipal->activateWindow();
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Return);
        QCOMPARE(status(5000002), 7);
        QCOMPARE(erros().size(), 1);
    }

    // The window takes the work area the first time, and the place the user leaves it in later.
    void ocupaAAreaELembraOLugar()
    {
        AbrirPrincipal(3, {1100, 700});
        vlJanela = vlPrincipal->Abrir<TfrmSaidaRegistrarExpedicao>();
        QWidget *moldura = vlJanela->parentWidget();
        QCOMPARE(moldura->geometry(), vlPrincipal->area->viewport()->rect());
        moldura->setGeometry(20, 30, 700, 420);
        moldura->close();
        QTRY_VERIFY(vlPrincipal->area->subWindowList().isEmpty());
        QCOMPARE(TConfiguracao::GeometriaJanela(QStringLiteral("TfrmSaidaRegistrarExpedicao")), QRect(20, 30, 700, 420));
        vlJanela = vlPrincipal->Abrir<TfrmSaidaRegistrarExpedicao>();
        QCOMPARE(vlJanela->parentWidget()->geometry(), QRect(20, 30, 700, 420));
    }

    // A filter chosen waits for the next refresh, and the window says so until then.
    void avisoDeFiltroAAplicar()
    {
        abrir();
        QVERIFY(!vlJanela->lblAplicarFiltro->isVisible());
        escolher(vlJanela->cbbExibir, QStringLiteral("Pendentes"));
        QVERIFY(vlJanela->lblAplicarFiltro->isVisible());
        QCOMPARE(vlJanela->lblAplicarFiltro->text(), QStringLiteral("F5 para aplicar"));
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QTest::keyClick(vlPrincipal.get(), Qt::Key_F5);
        QVERIFY(!vlJanela->lblAplicarFiltro->isVisible());
        escolher(vlJanela->cbbExibir, QStringLiteral("Todos"));
        QVERIFY(vlJanela->lblAplicarFiltro->isVisible());
        // Back to the filter the list shows: nothing waits.
        escolher(vlJanela->cbbExibir, QStringLiteral("Pendentes"));
        QVERIFY(!vlJanela->lblAplicarFiltro->isVisible());
    }

    // The window does not jump under the operator's eyes: the note of a filter waiting for F5
    // and a refusal long enough for two lines leave the scan field and the list where they were,
    // and show whole (1366 by 768, the window filling the work area).
    void nadaSeMexe_data()
    {
        QTest::addColumn<bool>("recusa");
        QTest::newRow("aviso de filtro a aplicar") << false;
        QTest::newRow("recusa em duas linhas") << true;
    }

    void nadaSeMexe()
    {
        QFETCH(bool, recusa);
        TConfiguracao::GravarRecusaBipeNaJanela(true);
        AbrirPrincipal(3, {1366, 768});
        vlJanela = vlPrincipal->Abrir<TfrmSaidaRegistrarExpedicao>();
        vlJanela->ValidarAcesso();
        QCOMPARE(vlJanela->parentWidget()->geometry(), vlPrincipal->area->viewport()->rect());
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QTest::qWait(20);
        const QRect campo = vlJanela->edtCodigo->geometry();
        const QRect lista = vlJanela->grpSaidas->geometry();
        if (recusa) {
            bipar(QStringLiteral("5000001"));
            bipar(QStringLiteral("5000001"));
            QVERIFY(vlJanela->lblUltimoBipe->text().contains(QStringLiteral("RECUSADO")));
            // Two lines: more than one line's height of text at the label's width.
            const int alturaTexto = vlJanela->lblUltimoBipe->heightForWidth(vlJanela->lblUltimoBipe->width())
                                    - vlJanela->lblUltimoBipe->contentsMargins().top()
                                    - vlJanela->lblUltimoBipe->contentsMargins().bottom();
            QVERIFY(alturaTexto > vlJanela->lblUltimoBipe->fontMetrics().lineSpacing() * 3 / 2);
        } else {
            escolher(vlJanela->cbbExibir, QStringLiteral("Pendentes"));
            QVERIFY(vlJanela->lblAplicarFiltro->isVisible());
        }
        QTest::qWait(20);
        QCOMPARE(vlJanela->edtCodigo->geometry(), campo);
        QCOMPARE(vlJanela->grpSaidas->geometry(), lista);
        const QStringList cortados = textoscortados::TextosCortados(vlJanela);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        SalvarImagem(vlPrincipal.get(), recusa ? QStringLiteral("frmsaidaregistrarexpedicao-1366-recusa-longa")
                                               : QStringLiteral("frmsaidaregistrarexpedicao-1366-aviso-filtro"));
    }

    // The selected row is drawn in bold: the columns are wide enough for its text.
    void colunasCabemOTextoEmNegrito()
    {
        abrir();
        QFont negrito = vlJanela->dbgSaidas->font();
        negrito.setBold(true);
        const QFontMetrics medida(negrito);
        for (int coluna = 0; coluna < vlJanela->cdsSaidas->columnCount(); ++coluna) {
            if (vlJanela->dbgSaidas->horizontalHeader()->sectionResizeMode(coluna) == QHeaderView::Stretch)
                continue;
            for (int linha = 0; linha < qMin(20, vlJanela->cdsSaidas->rowCount()); ++linha) {
                const QString texto = vlJanela->cdsSaidas->index(linha, coluna).data().toString();
                QVERIFY2(vlJanela->dbgSaidas->columnWidth(coluna) >= medida.horizontalAdvance(texto) + 6,
                         qPrintable(texto));
            }
        }
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmSaidaRegistrarExpedicao)
#include "tst_frmsaidaregistrarexpedicao.moc"
