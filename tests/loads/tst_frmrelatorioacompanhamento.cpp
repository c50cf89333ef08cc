#include "../outbound/apoiosaida.h"
#include "../ui/testejanelabanco.h"
#include "data/dmprincipal.h"
#include "loads/frmrelatorioacompanhamentocarregamento.h"
#include "outbound/frmrelatorioacompanhamentoconferenciasaida.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/itempagina.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "util/configuracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

// The two monitors on the demo, driven by a person: the menu's window reads on showing, a
// double-click on a row opens the next level with the row in its header, down to the volumes.
//
// Loading, demo loads: 1 (route 2, status 1, order 100014), 2 (route 1, being checked, one volume
// read by the checking scanner), 3 (route 3, checked), 4 (route 4, status 4, order 100019 of
// customer 9 with volumes 5100005, scanned, and 5100006) and 5 (route 5, loaded, order 100020 of
// customer 17, volumes 5100007-8). Loads 6 and 7 departed and are not shown.
class TstFrmRelatorioAcompanhamento : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // The row of the grid whose column holds the value; -1 when none.
    static int linha(const TfrmAcompanhamento *janela, const QString &coluna, const QVariant &valor)
    {
        return janela->grdRotas->Proxy()->Localizar(coluna, valor);
    }

    static QColor cor(const TfrmAcompanhamento *janela, int linha)
    {
        return janela->grdRotas->Proxy()->index(linha, 0).data(Qt::BackgroundRole).value<QColor>();
    }

    // The person double-clicks the row of the value; the window of the next level, read.
    static TfrmAcompanhamento *detalhar(TfrmAcompanhamento *janela, const QString &coluna, const QVariant &valor)
    {
        const int l = linha(janela, coluna, valor);
        if (l < 0)
            return nullptr;
        QTableView *visao = janela->dbgRotas;
        visao->scrollTo(janela->grdRotas->Proxy()->index(l, 0));
        const QPoint centro = visao->visualRect(janela->grdRotas->Proxy()->index(l, 0)).center();
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(visao->viewport(), Qt::LeftButton, {}, centro);
        const QList<TfrmAcompanhamento *> abertas = janela->Detalhes();
        return abertas.isEmpty() ? nullptr : abertas.last();
    }

    static QString cabecalho(const TfrmAcompanhamento *janela, const char *nome)
    {
        QLineEdit *campo = janela->CampoCabecalho(QLatin1String(nome));
        return campo ? campo->text() : QStringLiteral("<sem campo %1>").arg(QLatin1String(nome));
    }

    template <class Monitor> Monitor *abrirMonitor()
    {
        AbrirPrincipal(1, {1200, 760});
        auto *janela = vlPrincipal->Abrir<Monitor>();
        janela->parentWidget()->setGeometry(0, 0, 1180, 600);
        // The top level reads once shown.
        [&] { QTRY_VERIFY(janela->grdRotas->Proxy()->rowCount() > 0); }();
        return janela;
    }

private Q_SLOTS:
    void init()
    {
        // The colour rules need no database.
        if (qstrcmp(QTest::currentTestFunction(), "cores") != 0)
            PrepararBanco();
    }
    void cleanup() { Liberar(); }

    // From the routes to the volumes of an order of the load in loading, each level with its
    // header, colours and total; then the loaded load's volumes, shown loaded although finishing
    // the loading deleted their loading rows.
    void carregamentoAteOsVolumes()
    {
        auto *rotas = abrirMonitor<TfrmRelatorioAcompanhamentoCarregamento>();
        QCOMPARE(rotas->windowTitle(), QStringLiteral("Relatório de Acompanhamento do Carregamento"));
        QCOMPARE(TitulosVisiveis(rotas->dbgRotas),
                 (QStringList{"Código", "Rota", "Cargas", "Carg. Conf.", "Clientes", "Cli. Conf.", "Saídas", "Sai. Conf.",
                              "Volumes", "Vol. Conf.", "%"}));
        QCOMPARE(rotas->grdRotas->Proxy()->rowCount(), 5);
        // Before the loading, a scan of the checking counts nothing loaded.
        for (int rota : {1, 2, 3}) {
            QCOMPARE(cor(rotas, linha(rotas, "cdRota", rota)), QColor(Qt::white));
            QVERIFY(rotas->grdRotas->Proxy()->Valor(linha(rotas, "cdRota", rota), "qtVolumesCarregados").isNull());
        }
        QCOMPARE(cor(rotas, linha(rotas, "cdRota", 4)), TfrmAcompanhamento::CorPendente);
        QCOMPARE(cor(rotas, linha(rotas, "cdRota", 5)), TfrmAcompanhamento::CorFinalizado);
        // Loaded: 1 scanned + 2 loaded, of the open loads' volumes.
        const qint64 volumes = apoiosaida::escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s "
                                                               "ON s.cdSaida = v.cdSaida WHERE s.cdCarga <= 5 "
                                                               "AND v.cdVolumeStatus <> 11"));
        QCOMPARE(rotas->lblTotal->text(),
                 QStringLiteral("Carregamento Total: %1%").arg(QLocale().toString(300.0 / volumes, 'f', 2)));
        QVERIFY(vlPrincipal->BotoesHabilitados().contains(aImprimir));
        QVERIFY(!vlPrincipal->BotoesHabilitados().contains(aExportar));

        auto *cargas = detalhar(rotas, "cdRota", 4);
        QVERIFY(cargas);
        QCOMPARE(cargas->windowTitle(), QStringLiteral("Relatório de Acompanhamento de Carregamento por Rota"));
        QCOMPARE(cabecalho(cargas, "cdRota"), QStringLiteral("4"));
        QCOMPARE(cabecalho(cargas, "nmRota"), rotas->grdRotas->Proxy()->Valor(linha(rotas, "cdRota", 4), "nmRota").toString());
        QCOMPARE(cargas->grdRotas->Proxy()->rowCount(), 1);
        QCOMPARE(cor(cargas, 0), TfrmAcompanhamento::CorPendente);
        QCOMPARE(cargas->lblTotal->text(), QStringLiteral("Carregamento Total: 50,00%"));

        auto *clientes = detalhar(cargas, "cdCarga", 4);
        QVERIFY(clientes);
        QCOMPARE(cabecalho(clientes, "cdCarga"), QStringLiteral("4"));
        QCOMPARE(cabecalho(clientes, "nmCargaStatus"), QStringLiteral("Em Carregamento"));
        QCOMPARE(clientes->grdRotas->Proxy()->Valor(0, "cdCliente").toInt(), 9);

        auto *saidas = detalhar(clientes, "cdCliente", 9);
        QVERIFY(saidas);
        QCOMPARE(cabecalho(saidas, "cdCliente"), QStringLiteral("9"));
        QCOMPARE(cabecalho(saidas, "cdCarga"), QStringLiteral("4"));
        QCOMPARE(saidas->grdRotas->Proxy()->rowCount(), 1);
        QCOMPARE(saidas->grdRotas->Proxy()->Valor(0, "cdSaida").toLongLong(), 100019);

        auto *volumesSaida = detalhar(saidas, "cdSaida", 100019);
        QVERIFY(volumesSaida);
        QCOMPARE(volumesSaida->windowTitle(), QStringLiteral("Relatório de Acompanhamento de Carregamento por Saída"));
        QCOMPARE(cabecalho(volumesSaida, "cdSaida"), QStringLiteral("100019"));
        QCOMPARE(cabecalho(volumesSaida, "dtSaida"), QStringLiteral("12/12/26"));
        QCOMPARE(cabecalho(volumesSaida, "nrDocumento"), QStringLiteral("NF-480234"));
        QCOMPARE(TitulosVisiveis(volumesSaida->dbgRotas), (QStringList{"Número", "Cód. Caixa", "Tipo de Caixa", "Setor"}));
        QCOMPARE(cor(volumesSaida, linha(volumesSaida, "cdVolume", 5100005)), TfrmAcompanhamento::CorFinalizado);
        QCOMPARE(cor(volumesSaida, linha(volumesSaida, "cdVolume", 5100006)), QColor(Qt::white));
        QCOMPARE(volumesSaida->lblTotal->text(), QStringLiteral("Carregamento Total: 50,00%"));
        // The last level opens nothing.
        QVERIFY(!detalhar(volumesSaida, "cdVolume", 5100005));

        // The loaded load, down its levels: its volumes are loaded too.
        TfrmAcompanhamento *nivel = detalhar(rotas, "cdRota", 5);
        QVERIFY(nivel);
        nivel = detalhar(nivel, "cdCarga", 5);
        QVERIFY(nivel);
        nivel = detalhar(nivel, "cdCliente", 17);
        QVERIFY(nivel);
        nivel = detalhar(nivel, "cdSaida", 100020);
        QVERIFY(nivel);
        QCOMPARE(nivel->grdRotas->Proxy()->rowCount(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(cor(nivel, i), TfrmAcompanhamento::CorFinalizado);
        QCOMPARE(nivel->lblTotal->text(), QStringLiteral("Carregamento Total: 100,00%"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // The checking monitor's filters travel down: the day typed and the sector chosen show in the
    // lower levels' headers and narrow what they count; the export is offered at the top only.
    void conferenciaComFiltros()
    {
        // Order 100001 of customer 1 (10/12/26) with its volumes checked.
        const int rota = apoiosaida::escalar(QStringLiteral("SELECT cdRota FROM tbCliente WHERE cdCliente = 1"));
        auto *rotas = abrirMonitor<TfrmRelatorioAcompanhamentoConferenciaSaida>();
        QCOMPARE(rotas->lblTotal->objectName(), QStringLiteral("lblConferenciaTotal"));
        QVERIFY(rotas->lblTotal->text().startsWith(QStringLiteral("Conferência Total: ")));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
        QCOMPARE(rotas->cbbSetor->itemText(0), QStringLiteral("Todos"));

        Digitar(rotas->edtDataSaida, QStringLiteral("101226"), Qt::Key_unknown);
        rotas->cbbSetor->setCurrentIndex(1);
        const QString setor = rotas->cbbSetor->currentText();
        clicar(aPesquisar);
        QTRY_VERIFY(rotas->grdRotas->Proxy()->rowCount() > 0);
        const qint64 unidades = rotas->grdRotas->Proxy()->Soma("qtUnidades");
        QVERIFY(unidades < apoiosaida::escalar(QStringLiteral("SELECT SUM(vl.qtSolicitada) FROM tbSaidaVolumeLote vl "
                                                           "JOIN tbSaidaVolume v ON v.cdVolume = vl.cdVolume "
                                                           "WHERE v.cdVolumeStatus <= 8")));

        auto *clientes = detalhar(rotas, "cdRota", rota);
        QVERIFY(clientes);
        QCOMPARE(cabecalho(clientes, "Data"), QStringLiteral("10/12/26"));
        QCOMPARE(cabecalho(clientes, "Setor"), setor);
        QCOMPARE(cabecalho(clientes, "cdRota"), QString::number(rota));
        QCOMPARE(clientes->grdRotas->Proxy()->Soma("qtUnidades"),
                 rotas->grdRotas->Proxy()->Valor(linha(rotas, "cdRota", rota), "qtUnidades").toDouble());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir}));

        auto *saidas = detalhar(clientes, "cdCliente", 1);
        QVERIFY(saidas);
        QCOMPARE(cabecalho(saidas, "Data"), QStringLiteral("10/12/26"));
        QCOMPARE(cabecalho(saidas, "nmCliente"), clientes->grdRotas->Proxy()->Valor(0, "nmCliente").toString());
        QVERIFY(linha(saidas, "cdSaida", 100001) >= 0);

        auto *volumes = detalhar(saidas, "cdSaida", 100001);
        QVERIFY(volumes);
        QCOMPARE(cabecalho(volumes, "cdSaida"), QStringLiteral("100001"));
        QCOMPARE(cabecalho(volumes, "dtSaida"), QStringLiteral("10/12/26"));
        QCOMPARE(cabecalho(volumes, "cdRota"), QString::number(rota));
        QVERIFY(!volumes->CampoCabecalho(QStringLiteral("Data")));
        QVERIFY(volumes->grdRotas->Proxy()->rowCount() > 0);
        QVERIFY(!TitulosVisiveis(volumes->dbgRotas).contains(QString()));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());

        // The routes as a spreadsheet, from the top level.
        QTemporaryDir pasta;
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("conferencia.xml"));
        rotas->parentWidget()->showNormal();
        vlPrincipal->area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(rotas->parentWidget()));
        clicar(aExportar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        const QString conteudo = LerPlanilhaExportada(vlPrincipal->arquivos.resposta);
        QVERIFY(conteudo.contains(QStringLiteral(">Cli. Conf.<")));
        QVERIFY(conteudo.contains(QLatin1Char('>') + rotas->grdRotas->Proxy()->Valor(0, "nmRota").toString() + QLatin1Char('<')));
    }

    // The colour of a row of each level from its counts: white before any progress, then green
    // when the level's completion test holds, else yellow.
    void cores_data()
    {
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QVariantHash>("valores");
        QTest::addColumn<QColor>("esperada");
        const QColor branca(Qt::white), amarela = TfrmAcompanhamento::CorPendente, verde = TfrmAcompanhamento::CorFinalizado;
        using H = QVariantHash;
        const QString conf = QStringLiteral("conferencia"), carr = QStringLiteral("carregamento");
        QTest::newRow("conf-rota-branca") << conf << 0 << H{{"qtUnidadesConferidas", 0}, {"qtClientes", 2}, {"qtClientesConferidos", 2}} << branca;
        QTest::newRow("conf-rota-amarela") << conf << 0 << H{{"qtUnidadesConferidas", 5}, {"qtClientes", 2}, {"qtClientesConferidos", 1}} << amarela;
        QTest::newRow("conf-rota-verde") << conf << 0 << H{{"qtUnidadesConferidas", 5}, {"qtClientes", 2}, {"qtClientesConferidos", 2}} << verde;
        QTest::newRow("conf-cliente-amarela") << conf << 1 << H{{"qtUnidadesConferidas", 1}, {"qtSaidas", 3}, {"qtSaidasConferidas", 2}} << amarela;
        QTest::newRow("conf-cliente-verde") << conf << 1 << H{{"qtUnidadesConferidas", 1}, {"qtSaidas", 3}, {"qtSaidasConferidas", 3}} << verde;
        QTest::newRow("conf-saida-amarela") << conf << 2 << H{{"qtUnidadesConferidas", 1}, {"qtVolumes", 3}, {"qtVolumesConferidos", 2}} << amarela;
        QTest::newRow("conf-saida-verde") << conf << 2 << H{{"qtUnidadesConferidas", 1}, {"qtVolumes", 3}, {"qtVolumesConferidos", 3}} << verde;
        QTest::newRow("conf-volume-branco") << conf << 3 << H{{"qtUnidadesConferidas", 0}, {"Pendente", 1}} << branca;
        QTest::newRow("conf-volume-amarelo") << conf << 3 << H{{"qtUnidadesConferidas", 2}, {"Pendente", 1}} << amarela;
        QTest::newRow("conf-volume-verde") << conf << 3 << H{{"qtUnidadesConferidas", 2}, {"Pendente", 0}} << verde;
        // A NULL loaded count (loads before the loading) reads as 0.
        QTest::newRow("carr-rota-nula") << carr << 0 << H{{"qtVolumesCarregados", QVariant()}, {"qtCargas", 1}, {"qtCargasCarregadas", 0}} << branca;
        QTest::newRow("carr-rota-amarela") << carr << 0 << H{{"qtVolumesCarregados", 13}, {"qtCargas", 2}, {"qtCargasCarregadas", 1}} << amarela;
        QTest::newRow("carr-rota-verde") << carr << 0 << H{{"qtVolumesCarregados", 20}, {"qtCargas", 2}, {"qtCargasCarregadas", 2}} << verde;
        QTest::newRow("carr-carga-amarela") << carr << 1 << H{{"qtVolumesCarregados", 10}, {"cdCargaStatus", 4}} << amarela;
        QTest::newRow("carr-carga-verde") << carr << 1 << H{{"qtVolumesCarregados", 10}, {"cdCargaStatus", 5}} << verde;
        QTest::newRow("carr-cliente-amarela") << carr << 2 << H{{"qtVolumesCarregados", 3}, {"qtVolumes", 4}} << amarela;
        QTest::newRow("carr-cliente-verde") << carr << 2 << H{{"qtVolumesCarregados", 4}, {"qtVolumes", 4}} << verde;
        QTest::newRow("carr-saida-branca") << carr << 3 << H{{"qtVolumesCarregados", 0}, {"qtVolumes", 4}} << branca;
        QTest::newRow("carr-saida-verde") << carr << 3 << H{{"qtVolumesCarregados", 4}, {"qtVolumes", 4}} << verde;
        QTest::newRow("carr-volume-branco") << carr << 4 << H{{"Conferido", 0}} << branca;
        QTest::newRow("carr-volume-verde") << carr << 4 << H{{"Conferido", 1}} << verde;
    }

    void cores()
    {
        QFETCH(QString, monitor);
        QFETCH(int, nivel);
        QFETCH(QVariantHash, valores);
        QFETCH(QColor, esperada);
        const QList<TNivelAcompanhamento> &niveis = monitor == QLatin1String("conferencia")
                                                        ? TfrmRelatorioAcompanhamentoConferenciaSaida::Niveis()
                                                        : TfrmRelatorioAcompanhamentoCarregamento::Niveis();
        RowSet linhas;
        for (auto i = valores.cbegin(); i != valores.cend(); ++i)
            linhas.AdicionarColuna({i.key(), QMetaType(QMetaType::LongLong)});
        linhas.AdicionarLinha();
        for (auto i = valores.cbegin(); i != valores.cend(); ++i)
            linhas.DefinirValor(0, i.key(), i.value());
        QCOMPARE(niveis.at(nivel).cor(linhas, 0), esperada);
    }

    // A reading that fails leaves the list closed with the message, the program usable; the next
    // reading fills it again.
    void falhaFechaALista()
    {
        auto *rotas = abrirMonitor<TfrmRelatorioAcompanhamentoConferenciaSaida>();
        const QString total = rotas->lblTotal->text();
        Digitar(rotas->edtDataSaida, QStringLiteral("993126"), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("Data da Saída inválida!")});
        QCOMPARE(rotas->grdRotas->Proxy()->rowCount(), 0);
        QVERIFY(rotas->isEnabled() && vlPrincipal->isEnabled());
        QCOMPARE(rotas->lblTotal->text(), QStringLiteral("Conferência Total: 0"));
        Digitar(rotas->edtDataSaida, QString(), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_VERIFY(rotas->grdRotas->Proxy()->rowCount() > 0);
        QCOMPARE(rotas->lblTotal->text(), total);
    }

    // A refresh, by hand or by itself, keeps the selected row and the scrolling while the counts
    // change under it; the automatic one waits while a box or a window of the next level is
    // open, and its interval is kept for the level.
    void atualizacaoMantemOLugar()
    {
        auto *rotas = abrirMonitor<TfrmRelatorioAcompanhamentoCarregamento>();
        QCOMPARE(rotas->chkAtualizar->isChecked(), false);
        QCOMPARE(rotas->tmrAtualizar->isActive(), false);
        QVERIFY(rotas->grdRotas->Posicionar(4));
        // A small window: the list scrolls.
        rotas->parentWidget()->resize(700, 190);
        QTest::qWait(20);
        rotas->dbgRotas->verticalScrollBar()->setValue(rotas->dbgRotas->verticalScrollBar()->maximum());
        const int rolagem = rotas->dbgRotas->verticalScrollBar()->value();

        // The second volume of load 4 scanned: its route completes its volumes.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (4, 5100006)"));
        clicar(aPesquisar);
        QTRY_COMPARE(rotas->grdRotas->ValorAtual("qtVolumesCarregados").toInt(), 2);
        QCOMPARE(rotas->grdRotas->ValorAtual("cdRota").toInt(), 4);
        QCOMPARE(rotas->dbgRotas->verticalScrollBar()->value(), rolagem);

        rotas->spnIntervalo->setValue(12);
        QCOMPARE(TConfiguracao::IntervaloAtualizacao(rotas->Nivel().classe), 12);
        QTest::mouseClick(rotas->chkAtualizar, Qt::LeftButton);
        QVERIFY(rotas->tmrAtualizar->isActive());
        QCOMPARE(rotas->tmrAtualizar->interval(), 12000);

        // Load 4 loaded: the row turns green by itself.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCarga SET cdCargaStatus = 5 WHERE cdCarga = 4"));
        QVERIFY(rotas->AtualizarAutomaticamente());
        QCOMPARE(rotas->grdRotas->ValorAtual("cdRota").toInt(), 4);
        QCOMPARE(cor(rotas, rotas->grdRotas->LinhaAtual()), TfrmAcompanhamento::CorFinalizado);
        QCOMPARE(rotas->dbgRotas->verticalScrollBar()->value(), rolagem);

        // Not under a box.
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Aviso"), QStringLiteral("Uma caixa"));
        caixa.setWindowModality(Qt::ApplicationModal);
        caixa.show();
        QTRY_VERIFY(QApplication::activeModalWidget());
        QVERIFY(!rotas->AtualizarAutomaticamente());
        caixa.close();
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // Not while a window of the next level is open; again once it is closed.
        rotas->parentWidget()->resize(1180, 600);
        TfrmAcompanhamento *cargas = detalhar(rotas, "cdRota", 4);
        QVERIFY(cargas);
        QVERIFY(!rotas->AtualizarAutomaticamente());
        cargas->parentWidget()->close();
        QTRY_VERIFY(rotas->Detalhes().isEmpty());
        QVERIFY(rotas->AtualizarAutomaticamente());

        QTest::mouseClick(rotas->chkAtualizar, Qt::LeftButton);
        QVERIFY(!rotas->tmrAtualizar->isActive());
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // "Imprimir" shows the list as a report in the preview.
    void imprimirMostraALista()
    {
        auto *rotas = abrirMonitor<TfrmRelatorioAcompanhamentoCarregamento>();
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()));
        QCOMPARE(previa->Relatorio().Descricao().titulo, rotas->windowTitle());
        QStringList textos;
        for (const TItemPagina &item : previa->Relatorio().Paginas().first().itens)
            textos.append(item.texto);
        QVERIFY(textos.contains(rotas->grdRotas->Proxy()->Valor(0, QStringLiteral("nmRota")).toString()));
        previa->close();
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioAcompanhamento)

#include "tst_frmrelatorioacompanhamento.moc"
