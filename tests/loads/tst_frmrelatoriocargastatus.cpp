#include "../ui/relatorio/dadosrotas.h"
#include "../ui/testejanelabanco.h"
#include "data/dmprincipal.h"
#include "loads/carga.h"
#include "loads/frmcargacadastrar.h"
#include "loads/frmfiltrocargas.h"
#include "loads/frmrelatoriocargastatus.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/paginarelatorio.h"
#include "util/versao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

// The load status list on the demo as ADMINISTRADOR. Loads 1 to 7 stand in statuses 1 to 7
// ("Cadastrada" ... "Entregue"); their date windows lie between 8 and 13 December 2026, so today's
// date finds none. Load 5 (route NORDESTE, customer SUPERMERCADO ALIANCA) is loaded: 149.640 kg
// against a capacity of 2950.750 kg; loads 1 to 4 have no frozen measures yet.
class TstFrmRelatorioCargaStatus : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmRelatorioCargaStatus *vlJanela = nullptr;

    void abrir()
    {
        AbrirPrincipal(1, {1300, 760});
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioCargaStatus>();
        vlJanela->parentWidget()->setGeometry(10, 10, 1260, 660);
    }

    void escolher(QComboBox *lista, const QString &texto)
    {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->currentText(), texto);
    }

    // The filters typed (digits only into the date, whose mask puts the bars), then Pesquisar.
    void pesquisar(const QString &codigo, const QString &data, const QString &status = QStringLiteral("Todos"))
    {
        Digitar(vlJanela->pnlFiltro->edtCodigoCarga, codigo, Qt::Key_unknown);
        Digitar(vlJanela->pnlFiltro->edtDataSaida, data, Qt::Key_unknown);
        escolher(vlJanela->cbbStatus, status);
        clicar(aPesquisar);
    }

    QList<qint64> listadas() const
    {
        QList<qint64> cargas;
        for (int i = 0; i < vlJanela->cdsCargas->rowCount(); ++i)
            cargas << vlJanela->cdsCargas->Valor(i, QStringLiteral("cdCarga")).toLongLong();
        return cargas;
    }

    // "Imprimir" on the toolbar; the preview it opens written to PDF by its export, read back.
    QString imprimirEmPdf(const QTemporaryDir &pasta, const QString &nome)
    {
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        if (!QTest::qWaitFor([&] { return (previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()) != nullptr; }))
            return QStringLiteral("sem visualização: ") + mensagens(QStringLiteral("Erro")).join(QLatin1Char('\n'));
        vlPrincipal->arquivos.resposta = pasta.filePath(nome + QStringLiteral(".pdf"));
        TExportadorPdf pdf;
        previa->Exportar(pdf);
        apoio::GuardarParaVer(vlPrincipal->arquivos.resposta);
        previa->close();
        delete previa;
        QString erro;
        const QString texto = apoio::TextoPdf(vlPrincipal->arquivos.resposta, &erro);
        return texto.isEmpty() ? erro : texto;
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }

    void cleanup()
    {
        Liberar();
        vlJanela = nullptr;
    }

    void abreComHojeETodos()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório de Carga - Status"));
        QCOMPARE(vlJanela->pnlFiltro->edtDataSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(vlJanela->cbbStatus->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(vlJanela->cbbStatus->count(), 8);
        QCOMPARE(vlJanela->pnlFiltro->cbbTransportadora->currentText(), QStringLiteral("Todas"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        QCOMPARE(TitulosVisiveis(vlJanela->dbgCargas),
                 (QStringList{"Código", "Dt.\nInicial", "Dt.\nFinal", "Qt.\nSaídas", "Qt.\nVolumes", "Vol.Carga\n(m3)",
                              "Peso Carga\n(Kg)", "Cód.\nRota", "Transportadora", "Motorista", "Caminhão", "Placa",
                              "Vol.Cami.\n(m3)", "Capac.Cam\n(Kg)"}));
        QCOMPARE(vlJanela->lblTotalRegistros->text(), QStringLiteral("Total Registros:"));
    }

    // What the filters find: an empty date every date, a load code whatever the date, a status
    // only its loads.
    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<qint64>>("cargas");
        QTest::newRow("hoje") << "" << QDate::currentDate().toString(QStringLiteral("ddMMyy")) << "Todos" << QList<qint64>{};
        QTest::newRow("sem data") << "" << "" << "Todos" << QList<qint64>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("dia 11") << "" << "111226" << "Todos" << QList<qint64>{1, 2, 3};
        QTest::newRow("código ignora a data") << "6" << "010126" << "Todos" << QList<qint64>{6};
        QTest::newRow("carregada") << "" << "" << "Carregada" << QList<qint64>{5};
        QTest::newRow("carregada no dia 11") << "" << "111226" << "Carregada" << QList<qint64>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, data);
        QFETCH(QString, status);
        QFETCH(QList<qint64>, cargas);
        abrir();
        pesquisar(codigo, data, status);
        QTRY_COMPARE(listadas(), cargas);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(vlJanela->lblTotalRegistros->text(),
                 cargas.isEmpty() ? QStringLiteral("Total Registros:") : QStringLiteral("Total Registros: %1").arg(cargas.size()));
        QCOMPARE(vlPrincipal->BotoesHabilitados(),
                 cargas.isEmpty() ? QList<TAtalhos>{aPesquisar} : (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
    }

    // Each row in its status's colour: a loaded load 16756479 (RGB 255, 174, 255). A load not
    // loaded yet shows no measures.
    void coresDoStatus()
    {
        abrir();
        pesquisar(QString(), QString());
        QTRY_COMPARE(vlJanela->cdsCargas->rowCount(), 7);
        const QList<QColor> esperadas{Qt::white,           QColor(255, 255, 168), QColor(255, 202, 149), QColor(128, 255, 255),
                                      QColor(255, 174, 255), QColor(214, 214, 214), QColor(128, 255, 128)};
        for (int i = 0; i < 7; ++i) {
            const QColor cor = vlJanela->cdsCargas->index(i, 0).data(Qt::BackgroundRole).value<QColor>();
            QCOMPARE(cor, esperadas.at(i));
        }
        QCOMPARE(QColor(255, 174, 255).red() | QColor(255, 174, 255).green() << 8 | QColor(255, 174, 255).blue() << 16, 16756479);
        const int peso = TitulosVisiveis(vlJanela->dbgCargas).indexOf(QStringLiteral("Peso Carga\n(Kg)"));
        QCOMPARE(vlJanela->cdsCargas->index(0, peso).data().toString(), QString());
        QCOMPARE(vlJanela->cdsCargas->index(4, peso).data().toString(), QStringLiteral("149,640"));
    }

    // The status list passes each status's code, not its place in the list: with a status 9 after
    // 7 (no 8), choosing it finds the load in status 9.
    void statusPorCodigo()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (9, 'Devolvida')"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCarga SET cdCargaStatus = 9 WHERE cdCarga = 7"));
        abrir();
        QCOMPARE(vlJanela->cbbStatus->itemText(8), QStringLiteral("Devolvida"));
        pesquisar(QString(), QString(), QStringLiteral("Devolvida"));
        QTRY_COMPARE(listadas(), QList<qint64>{7});
        pesquisar(QString(), QString(), QStringLiteral("Entregue"));
        QTRY_COMPARE(listadas(), QList<qint64>{});
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("erro");
        QTest::newRow("data") << "310226" << "" << "Data inválida!";
        QTest::newRow("rota") << "" << "99" << "[TfrmRelatorioCargaStatus] Código da Rota não encontrado!";
    }

    void recusas()
    {
        QFETCH(QString, data);
        QFETCH(QString, rota);
        QFETCH(QString, erro);
        abrir();
        Digitar(vlJanela->pnlFiltro->edtCodigoRota, rota, Qt::Key_unknown);
        Digitar(vlJanela->pnlFiltro->edtDataSaida, data, Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{erro});
        QCOMPARE(vlJanela->cdsCargas->rowCount(), 0);
    }

    // A double-click opens the load in the load generation window.
    void duploCliqueAbreAGeracao()
    {
        abrir();
        pesquisar(QStringLiteral("6"), QString());
        QTRY_COMPARE(listadas(), QList<qint64>{6});
        const QPoint centro = vlJanela->dbgCargas->visualRect(vlJanela->cdsCargas->index(0, 0)).center();
        QTest::mouseClick(vlJanela->dbgCargas->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(vlJanela->dbgCargas->viewport(), Qt::LeftButton, {}, centro);
        QTRY_VERIFY(vlPrincipal->instancias.value(QStringLiteral("TfrmCargaCadastrar")));
        auto *geracao = qobject_cast<TfrmCargaCadastrar *>(vlPrincipal->instancias.value(QStringLiteral("TfrmCargaCadastrar"))->widget());
        QVERIFY(geracao);
        QCOMPARE(geracao->vgCarga->Codigo, 6);
        QCOMPARE(geracao->edtStatusCarga->text(), QStringLiteral("Em Trânsito"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // The printed report: the loads of the filters whatever the status chosen, each with its two
    // grey lines, folded to them unless "Gerar Relatório Analítico" is ticked; the orders'
    // totals; on every page the title and the footer.
    void relatorio_data()
    {
        QTest::addColumn<bool>("analitico");
        QTest::newRow("sintético") << false;
        QTest::newRow("analítico") << true;
    }

    void relatorio()
    {
        QFETCH(bool, analitico);
        QTemporaryDir pasta;
        abrir();
        pesquisar(QString(), QString(), QStringLiteral("Carregada"));
        QTRY_COMPARE(listadas(), QList<qint64>{5});
        if (analitico)
            QTest::mouseClick(vlJanela->ChkSintetico, Qt::LeftButton);
        const QString texto = imprimirEmPdf(pasta, analitico ? QStringLiteral("CargasStatus-analitico") : QStringLiteral("CargasStatus"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(!paginas.isEmpty(), qPrintable(texto));
        for (const QString &pagina : paginas) {
            QVERIFY(pagina.contains(QStringLiteral("Cargas - Status")));
            QVERIFY(pagina.contains(QStringLiteral("Módulo: Vexo WMS - Expedição")));
            QVERIFY(pagina.contains(QStringLiteral("Versão: ") + VersaoExe()));
            QVERIFY(pagina.contains(QStringLiteral("Usuário: ADMINISTRADOR")));
        }
        // Every status: the load's lines of each load with a measured order.
        for (const char *carga : {"Cadastrada", "Em Conferência", "Conferida", "Em Carregamento", "Carregada", "Em Trânsito", "Entregue"})
            QVERIFY2(texto.contains(QString::fromUtf8(carga)), qPrintable(QString::fromUtf8(carga) + QStringLiteral("\n") + texto));
        QVERIFY2(texto.contains(QStringLiteral("SDF-1J76")) && texto.contains(QStringLiteral("2.950,750"))
                     && texto.contains(QStringLiteral("149,640")),
                 qPrintable(texto));
        // The orders and their captions only unfolded; the totals of every order either way:
        // 2 + 2 x 6 volumes, 4 cartons of 187560 cm³ and 149640 g... of each order.
        QCOMPARE(texto.contains(QStringLiteral("SUPERMERCADO ALIANCA")), analitico);
        QCOMPARE(texto.contains(QStringLiteral("Qtd.Volumes")), analitico);
        QVERIFY2(texto.contains(QStringLiteral("Total Geral")), qPrintable(texto));
    }

    // The load's weight in bold, red above the truck's capacity and black otherwise; the load's
    // lines on light grey.
    void pesoAcimaDaCapacidadeEmVermelho()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCarga SET PesoCarga = 4100000 WHERE cdCarga = 6"));
        abrir();
        pesquisar(QString(), QString());
        QTRY_COMPARE(vlJanela->cdsCargas->rowCount(), 7);
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>()) != nullptr);
        // The first text in bold that reads so.
        auto item = [previa](const QString &texto) {
            for (const TPaginaRelatorio &pagina : previa->Relatorio().Paginas()) {
                for (const TItemPagina &i : pagina.itens) {
                    if (i.tipo == TItemPagina::Tipo::Texto && i.texto == texto && i.estilo.negrito)
                        return i;
                }
            }
            return TItemPagina{};
        };
        const TItemPagina acima = item(QStringLiteral("4.100,000"));
        QCOMPARE(acima.texto, QStringLiteral("4.100,000"));
        QCOMPARE(acima.estilo.cor, QColor(Qt::red));
        QVERIFY(acima.estilo.negrito);
        // Load 5 within its truck's capacity.
        const TItemPagina dentro = item(QStringLiteral("149,640"));
        QCOMPARE(dentro.texto, QStringLiteral("149,640"));
        QCOMPARE(dentro.estilo.cor, QColor(Qt::black));
        bool cinza = false;
        for (const TItemPagina &i : previa->Relatorio().Paginas().first().itens)
            cinza = cinza || (i.tipo == TItemPagina::Tipo::Caixa && i.estilo.fundo == QColor(235, 235, 235));
        QVERIFY(cinza);
        previa->close();
        delete previa;
    }

    // A report that cannot be made is reported, with its reason: a date typed wrong after the
    // search stops the printing with "Data inválida!".
    void erroAoImprimirEMostrado()
    {
        abrir();
        pesquisar(QString(), QString());
        QTRY_COMPARE(vlJanela->cdsCargas->rowCount(), 7);
        Digitar(vlJanela->pnlFiltro->edtDataSaida, QStringLiteral("310226"), Qt::Key_unknown);
        clicar(aImprimir);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("Data inválida!")});
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
        QTRY_VERIFY(vlPrincipal->isEnabled());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioCargaStatus)
#include "tst_frmrelatoriocargastatus.moc"
