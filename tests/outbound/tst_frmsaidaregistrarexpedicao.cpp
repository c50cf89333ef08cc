#include "../ui/janelasteste.h"
#include "apoiosaida.h"
#include "data/rowsetmodel.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"
#include "ui/proxyrowset.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

using namespace apoiosaida;

// The registration window on the demo, as user 3 (JOAO PEREIRA, who holds function 31).
// Order 100001 has volumes 5000001-5000003 in status 6; 100004 has 7, 6, 6; 100005 7, 7, 7.
class TstFrmSaidaRegistrarExpedicao : public QObject
{
    Q_OBJECT

public:
    explicit TstFrmSaidaRegistrarExpedicao(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    std::unique_ptr<PrincipalTeste> vlPrincipal;
    TfrmSaidaRegistrarExpedicao *vlJanela = nullptr;

    void abrir()
    {
        vlPrincipal = std::make_unique<PrincipalTeste>(3);
        vlPrincipal->resize(1100, 700);
        vlPrincipal->show();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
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

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        TSaidaVolume::EsperaNovaTentativaMs = 0;
    }

    void cleanup()
    {
        vlPrincipal.reset();
        vlBanco.reset();
    }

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
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmSaidaRegistrarExpedicao)
#include "tst_frmsaidaregistrarexpedicao.moc"
