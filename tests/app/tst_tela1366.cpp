#include "programademo.h"
#include "../outbound/apoioanalise.h"
#include "../ui/textoscortados.h"
#include "access/frmlogin.h"
#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "boxes/frmcaixaretorno.h"
#include "transport/frmrelatoriocaixassitrotacli.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "data/dmprincipal.h"
#include "loads/frmcargaconferir.h"
#include "loads/frmcargapesquisar.h"
#include "loads/frmcargaregistrarsaida.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmrelatorioacompanhamentocarregamento.h"
#include "loads/frmrelatoriocargastatus.h"
#include "loads/frmrelatorioconferenciacarga.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/frmrelanaliseporcliente.h"
#include "outbound/frmrelatorioacompanhamentoconferenciasaida.h"
#include "outbound/frmrelatorioexpedicaoanaliseusuario.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidastatus.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "outbound/frmrelatoriosaidavolumestatus.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "relogiofalso.h"
#include "servicomensagemgravador.h"
#include "stock/frmrelatorioestoqueexpedicao.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "util/versao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using textoscortados::TextosCortados;

// The program on the screen of a warehouse's laptop, 1366 by 768: the main window maximized
// on the demo, each window with lists opened from the menu and used as a person uses it, and
// nothing in them cut: captions, fields, grid titles and cells, the frame's title.
class TstTela1366 : public ProgramaDemo
{
    Q_OBJECT

private:
    qint64 escalar(const QString &sql) const
    {
        QSqlQuery consulta(vlInicio->dm()->cntPrincipal());
        return consulta.exec(sql) && consulta.next() ? consulta.value(0).toLongLong() : -1;
    }

    // A menu entry chosen; the window it opens, once it is the active one in the work area.
    template <class Janela> Janela *abrir(const QStringList &caminho)
    {
        QAction *entrada = vlJanela->EntradaMenu(caminho);
        if (!entrada || !entrada->isEnabled())
            return nullptr;
        QMetaObject::invokeMethod(entrada, &QAction::trigger, Qt::QueuedConnection);
        Janela *janela = nullptr;
        if (!QTest::qWaitFor([&] {
                QMdiSubWindow *ativa = vlJanela->vlArea->activeSubWindow();
                janela = ativa ? qobject_cast<Janela *>(ativa->widget()) : nullptr;
                return janela != nullptr;
            }))
            return nullptr;
        QTest::qWait(50);
        return janela;
    }

    // The screen: the main window and the dialogs over it.
    QPixmap tela() const
    {
        QPixmap imagem = vlJanela->grab();
        QPainter pintor(&imagem);
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela != vlJanela.get() && janela->isVisible() && qobject_cast<QDialog *>(janela))
                pintor.drawPixmap(janela->geometry().topLeft() - vlJanela->geometry().topLeft(), janela->grab());
        }
        return imagem;
    }

    void conferir(QWidget *janela, const QString &imagem)
    {
        QTest::qWait(50);
        SalvarImagem(tela(), imagem);
        const QStringList cortados = TextosCortados(janela);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList());
    }

    // The date field emptied, then Pesquisar by its key.
    void pesquisarSemData(QLineEdit *data)
    {
        data->setFocus();
        data->selectAll();
        QTest::keyClick(data, Qt::Key_Delete);
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
    }

    // The window fills the main window's work area.
    void ocupaAArea(QWidget *janela)
    {
        QCOMPARE(janela->parentWidget()->geometry(), vlJanela->vlArea->viewport()->rect());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768))
            QSKIP("A tela não é de 1366x768: o teste roda na plataforma offscreen, que a configura.");
        QVERIFY(iniciarDemo());
        TUsuario::AlterarSenha(1, QStringLiteral("Senha1"));
    }

    // The main window as the program shows it, maximized, with ADMINISTRADOR logged in.
    void init()
    {
        mensagens.Limpar();
        mostrarPrincipal(true);
        entrarComo(1, QStringLiteral("Senha1"));
        QCOMPARE(vlJanela->frameGeometry().size(), QSize(1366, 768));
    }

    void cleanup() { vlJanela.reset(); }

    void cleanupTestCase() { encerrarDemo(); }

    // A scan registered, then one refused: the last-scan line says it whole.
    void registroDeVolumes()
    {
        auto *janela = abrir<TfrmSaidaRegistrarExpedicao>({"&Cadastros", "&Saída", "&Registrar Volume na Expedição"});
        QVERIFY(janela);
        ocupaAArea(janela);
        const QString volume = QString::number(escalar(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdVolumeStatus = 6")));
        Digitar(janela->edtCodigo, volume);
        QTRY_VERIFY(janela->lblUltimoBipe->text().startsWith(QStringLiteral("Último bipe: ") + volume + QStringLiteral(" — Saída")));
        conferir(janela, QStringLiteral("tela1366-registro"));
    }

    // The order of the longest customer name, with volumes in expedition and checked; both pages.
    void consultaDeSaida()
    {
        auto *janela = abrir<TfrmRelatorioSaida>({"&Relatórios", "&Saídas", "&Saída"});
        QVERIFY(janela);
        ocupaAArea(janela);
        Digitar(janela->edtCodigoSaida, QStringLiteral("100006"));
        QTRY_VERIFY(janela->vgSaida);
        QCOMPARE(janela->edtCliente->text(), QStringLiteral("SUPERMERCADO IRMAOS FERREIRA"));
        conferir(janela, QStringLiteral("tela1366-saida-itens"));
        QTest::mouseClick(janela->pgcSaida->tabBar(), Qt::LeftButton, {},
                          janela->pgcSaida->tabBar()->tabRect(1).center());
        QCOMPARE(janela->pgcSaida->currentIndex(), 1);
        QVERIFY(janela->cdsVolumes->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-saida-volumes"));
    }

    // The order status list of every date (the dates emptied), coloured by status with its
    // legend and totals; chosen again from the menu, the same window comes back.
    void statusDasSaidas()
    {
        const QStringList entrada{"&Relatórios", "&Saídas", "Status d&as Saídas"};
        auto *janela = abrir<TfrmRelatorioSaidaStatus>(entrada);
        QVERIFY(janela);
        ocupaAArea(janela);
        for (QLineEdit *data : {janela->edtDataInicial, janela->edtDataFinal}) {
            data->setFocus();
            data->selectAll();
            QTest::keyClick(data, Qt::Key_Delete);
        }
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
        QTRY_VERIFY(janela->cdsSaidas->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-status-saidas"));
        QCOMPARE(abrir<TfrmRelatorioSaidaStatus>(entrada), janela);
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 1);
    }

    // A volume just scanned into expedition: its items and totals, and its history.
    void consultaDeVolume()
    {
        auto *registro = abrir<TfrmSaidaRegistrarExpedicao>({"&Cadastros", "&Saída", "&Registrar Volume na Expedição"});
        QVERIFY(registro);
        const QString volume = QString::number(escalar(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdVolumeStatus = 6")));
        Digitar(registro->edtCodigo, volume);
        QTRY_VERIFY(registro->lblUltimoBipe->text().startsWith(QStringLiteral("Último bipe: ") + volume + QStringLiteral(" — Saída")));
        auto *janela = abrir<TfrmRelatorioSaidaVolume>({"&Relatórios", "&Saídas", "&Volume"});
        QVERIFY(janela);
        ocupaAArea(janela);
        Digitar(janela->edtCodigoVolume, volume);
        QTRY_VERIFY(janela->vgVolume);
        conferir(janela, QStringLiteral("tela1366-volume-itens"));
        QTest::mouseClick(janela->pgcVolume->tabBar(), Qt::LeftButton, {},
                          janela->pgcVolume->tabBar()->tabRect(1).center());
        QCOMPARE(janela->pgcVolume->currentIndex(), 1);
        QVERIFY(janela->cdsHistorico->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-volume-historico"));
    }

    // The loaded loads of every day (the date emptied), with their carrier, driver and truck.
    void registroDeSaidaDaCarga()
    {
        auto *janela = abrir<TfrmCargaRegistrarSaida>({"&Cadastros", "Car&ga", "Registrar &Saída"});
        QVERIFY(janela);
        ocupaAArea(janela);
        pesquisarSemData(janela->edtDataSaida);
        QTRY_VERIFY(janela->dbgCargas->model()->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-registrar-saida"));
    }

    // The load status list of every day (the date emptied): every status in its colour, the legend
    // and the count.
    void statusDasCargas()
    {
        auto *janela = abrir<TfrmRelatorioCargaStatus>({"&Relatórios", "Car&ga", "&Status"});
        QVERIFY(janela);
        ocupaAArea(janela);
        pesquisarSemData(janela->pnlFiltro->edtDataSaida);
        QTRY_VERIFY(janela->cdsCargas->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-status-cargas"));
    }

    // The pending loads of every day for their checking sheets, two of them ticked.
    void conferenciaDeCargas()
    {
        auto *janela = abrir<TfrmRelatorioConferenciaCarga>({"&Relatórios", "Car&ga", "&Conferência/Carregamento"});
        QVERIFY(janela);
        ocupaAArea(janela);
        pesquisarSemData(janela->pnlFiltro->edtDataSaida);
        QTRY_VERIFY(janela->cdsCargas->rowCount() > 1);
        for (int linha : {0, 1}) {
            const QRect celula = janela->dbgCargas->visualRect(janela->cdsCargas->index(linha, 0));
            QTest::mouseClick(janela->dbgCargas->viewport(), Qt::LeftButton, {}, celula.center());
        }
        conferir(janela, QStringLiteral("tela1366-conferencia-cargas"));
    }

    // The load search of the loading window, every load of a carrier listed.
    void pesquisaDeCargas()
    {
        auto *janela = abrir<TfrmCargaConferir>({"&Cadastros", "Car&ga", "Ca&rregar"});
        QVERIFY(janela);
        ocupaAArea(janela);
        QStringList cortados;
        bool pesquisou = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialogo = qobject_cast<TfrmCargaPesquisar *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            dialogo->cbbPesquisar->setFocus();
            while (dialogo->cbbPesquisar->currentText() != QStringLiteral("Transportadora"))
                QTest::keyClick(dialogo->cbbPesquisar, Qt::Key_Down);
            QTest::keyClick(dialogo->cbbPesquisar, Qt::Key_Tab);
            QTest::keyClicks(dialogo->edtPesquisar, QStringLiteral("RIO VERDE"));
            QTest::mouseClick(dialogo->btnPesquisar, Qt::LeftButton);
            pesquisou = dialogo->cdsPesquisar->rowCount() == 5;
            QTest::qWait(50);
            SalvarImagem(tela(), QStringLiteral("tela1366-pesquisar-cargas"));
            cortados = TextosCortados(dialogo);
            dialogo->reject();
        });
        QTest::mouseClick(janela->btnPesquisarCarga, Qt::LeftButton);
        QVERIFY(pesquisou);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // Each level of a monitor, opened by a double-click on the row of the key (the first row
    // when none is given) of the level above; the pictures are named after the levels.
    void descerNiveis(TfrmAcompanhamento *janela, const QString &prefixo, const QList<QPair<QString, qint64>> &chaves)
    {
        for (int nivel = 0;; ++nivel) {
            QTRY_VERIFY(janela->grdRotas->Proxy()->rowCount() > 0);
            ocupaAArea(janela);
            conferir(janela, QStringLiteral("%1-%2").arg(prefixo).arg(nivel));
            if (nivel >= chaves.size())
                return;
            const int linha = janela->grdRotas->Proxy()->Localizar(chaves.at(nivel).first, chaves.at(nivel).second);
            QVERIFY(linha >= 0);
            const QModelIndex indice = janela->grdRotas->Proxy()->index(linha, 0);
            janela->dbgRotas->scrollTo(indice);
            const QPoint centro = janela->dbgRotas->visualRect(indice).center();
            QTest::mouseClick(janela->dbgRotas->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(janela->dbgRotas->viewport(), Qt::LeftButton, {}, centro);
            QVERIFY(!janela->Detalhes().isEmpty());
            janela = janela->Detalhes().last();
            QTRY_COMPARE(vlJanela->vlArea->activeSubWindow()->widget(), janela);
        }
    }

    // The checking monitor with its bars and the automatic refresh on, down to the volumes of an
    // order of the biggest route.
    void monitorDeConferencia()
    {
        auto *janela = abrir<TfrmRelatorioAcompanhamentoConferenciaSaida>({"&Relatórios", "&Saídas", "Acompanhar &Conferência"});
        QVERIFY(janela);
        QTRY_VERIFY(janela->grdRotas->Proxy()->rowCount() > 0);
        QTest::mouseClick(janela->chkAtualizar, Qt::LeftButton);
        QVERIFY(janela->chkAtualizar->isChecked());
        descerNiveis(janela, QStringLiteral("tela1366-conferencia"),
                     {{QStringLiteral("cdRota"), escalar(QStringLiteral("SELECT cdRota FROM tbCliente WHERE cdCliente = 1"))},
                      {QStringLiteral("cdCliente"), 1},
                      {QStringLiteral("cdSaida"), 100001}});
    }

    // The loading monitor down to the volumes of the order in loading.
    void monitorDeCarregamento()
    {
        auto *janela = abrir<TfrmRelatorioAcompanhamentoCarregamento>({"&Relatórios", "Car&ga", "&Acompanhar Carregamento"});
        QVERIFY(janela);
        descerNiveis(janela, QStringLiteral("tela1366-carregamento"),
                     {{QStringLiteral("cdRota"), 4}, {QStringLiteral("cdCarga"), 4}, {QStringLiteral("cdCliente"), 9},
                      {QStringLiteral("cdSaida"), 100019}});
    }

    // The volume status report of every day (the date emptied): the status columns and totals.
    void statusDosVolumes()
    {
        auto *janela = abrir<TfrmRelatorioSaidaVolumeStatus>({"&Relatórios", "&Saídas", "Status d&os Volumes"});
        QVERIFY(janela);
        ocupaAArea(janela);
        pesquisarSemData(janela->edtDataSaida);
        QTRY_VERIFY(janela->cdsSaidas->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-status-volumes"));
    }

    // The analysis by customer of the demo's days, every route, type, status and sector.
    void analisePorCliente()
    {
        auto *janela = abrir<TFrmRelAnalisePorCliente>({"&Relatórios", "&Saídas", "Análise por Cliente"});
        QVERIFY(janela);
        ocupaAArea(janela);
        Digitar(janela->edtDataInicial, QStringLiteral("08122026"), Qt::Key_unknown);
        Digitar(janela->edtDataFinal, QStringLiteral("13122026"), Qt::Key_unknown);
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
        QTRY_VERIFY(janela->cdsAnalise->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-analise-cliente"));
    }

    // The analysis by user of the demo's days, every user.
    void analisePorUsuario()
    {
        auto *janela = abrir<TFrmRelatorioExpedicaoAnaliseUsuario>({"&Relatórios", "Análise por Usuário"});
        QVERIFY(janela);
        ocupaAArea(janela);
        Digitar(janela->edtDataInicial, QStringLiteral("08122026"), Qt::Key_unknown);
        Digitar(janela->edtDataFinal, QStringLiteral("13122026"), Qt::Key_unknown);
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
        QTRY_VERIFY(janela->cdsVolume->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-analise-usuario"));
    }

    // The boxes at the demo's stores and on the way, every route and date.
    void situacaoDasCaixas()
    {
        auto *janela = abrir<TFrmRelatorioCaixasSitRotaCli>({"&Relatórios", "&Caixas", "Situação por Rota/Cliente"});
        QVERIFY(janela);
        ocupaAArea(janela);
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
        QTRY_VERIFY(janela->cdsSitCaixa->rowCount() > 0);
        conferir(janela, QStringLiteral("tela1366-caixas-situacao"));
    }

    // The tracking report straight from the menu: its preview, every status folded.
    void rastreamentoDeCaixas()
    {
        QAction *entrada = vlJanela->EntradaMenu({"&Relatórios", "&Caixas", "Rastreamento - Status"});
        QVERIFY(entrada && entrada->isEnabled());
        QMetaObject::invokeMethod(entrada, &QAction::trigger, Qt::QueuedConnection);
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = vlJanela->findChild<TfrmVisualizarRelatorio *>()));
        QVERIFY(previa->Relatorio().QuantidadeGrupos() > 0);
        for (int g = 0; g < previa->Relatorio().QuantidadeGrupos(); ++g)
            QVERIFY(previa->Relatorio().Dobrado(g));
        QTest::qWait(50);
        SalvarImagem(previa->grab(), QStringLiteral("tela1366-caixas-rastreamento"));
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList());
        previa->close();
    }

    // The demo's whole expedition stock, coloured by expiry, with its totals and legend; then
    // its printed list, exported to PDF from the preview and read back, its first page kept as a
    // picture.
    void estoqueEmExpedicao()
    {
        auto *janela = abrir<TfrmRelatorioEstoqueExpedicao>({"&Relatórios", "&Estoque em Expedição"});
        QVERIFY(janela);
        ocupaAArea(janela);
        QTest::keyClick(vlJanela.get(), Qt::Key_F5);
        QTRY_VERIFY(janela->cdsEstoque->rowCount() > 0);
        const qint64 total = escalar(QStringLiteral("SELECT SUM(qtLote) FROM tbEstoqueExpedicao"));
        QCOMPARE(janela->lblEstoqueTotal->text(), QStringLiteral("Estoque Total: ") + QLocale().toString(total));
        conferir(janela, QStringLiteral("tela1366-estoque-expedicao"));

        QTest::keyClick(vlJanela.get(), Qt::Key_P, Qt::ControlModifier);
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = apoioanalise::previaAberta(*vlJanela)));
        const QString pdf = vlDir.filePath(QStringLiteral("estoque-expedicao-demo.pdf"));
        QString erro;
        const QString texto = apoioanalise::TextoDoPdf(*previa, arquivos, pdf, &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        const QString primeiroLote = janela->cdsEstoque->Valor(0, QStringLiteral("nmLote")).toString();
        for (const QString &esperado : {QStringLiteral("Estoque Área de Espera"), QStringLiteral("Vencto"), QStringLiteral("Entrada"),
                                        primeiroLote, QStringLiteral("Módulo: Vexo WMS - Expedição"),
                                        QStringLiteral("Versão: ") + VersaoExe(), QStringLiteral("Usuário: ADMINISTRADOR")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral("\n") + texto));
        QProcess pagina;
        pagina.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                                                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                  vlDir.filePath(QStringLiteral("tela1366-estoque-expedicao-relatorio"))});
        QVERIFY(pagina.waitForFinished(30000) && pagina.exitCode() == 0);
        apoio::GuardarParaVer(vlDir.filePath(QStringLiteral("tela1366-estoque-expedicao-relatorio-1.png")));
        apoioanalise::Fechar(previa);
    }

    // A small window: as wide as its title needs.
    void retornoDeCaixa()
    {
        auto *janela = abrir<TfrmCaixaRetorno>({"&Cadastros", "Cai&xa", "&Retorno de Caixa"});
        QVERIFY(janela);
        Digitar(janela->edtCodigo, QStringLiteral("1000001"));
        QTRY_COMPARE(janela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
        conferir(janela, QStringLiteral("tela1366-retorno-caixa"));
    }
};

// The offscreen platform's screen made a laptop's, 1366 by 768, before the application starts.
int main(int argc, char **argv)
{
    QTemporaryDir configuracao;
    UsarTelaOffscreen(configuracao, QSize(1366, 768));
    TAplicacaoVexo aplicacao(argc, argv);
    PrepararAplicacao(aplicacao);
    TstTela1366 teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_tela1366.moc"
