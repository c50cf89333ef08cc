#include "apoioanalise.h"
#include "apoiosaida.h"
#include "outbound/frmrelanaliseporcliente.h"
#include "ui/frmpadraopesquisar.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "util/versao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;
using namespace apoioanalise;

// The analysis by customer on the demo as ADMINISTRADOR: the orders of 10 and 11/12/2026 of
// customers with a route and order lines; customer 1 (SUPERMERCADO BOM PRECO, route 1) has
// orders 100001 and 100013 on the 10th.
class TstFrmRelAnalisePorCliente : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TFrmRelAnalisePorCliente *vlJanela = nullptr;
    QTemporaryDir vlPasta;

    void abrir()
    {
        AbrirPrincipal(1, {1300, 760});
        vlJanela = vlPrincipal->Abrir<TFrmRelAnalisePorCliente>();
        vlJanela->parentWidget()->setGeometry(0, 0, 1250, 640);
    }

    // The person back in the main window after a dialog or the preview closed (the offscreen
    // platform gives the activation back to no window).
    void voltar()
    {
        vlPrincipal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
    }

    // The period typed over the dates, then the search from the toolbar.
    void pesquisar(const QString &inicio, const QString &fim)
    {
        voltar();
        Digitar(vlJanela->edtDataInicial, inicio, Qt::Key_unknown);
        Digitar(vlJanela->edtDataFinal, fim, Qt::Key_unknown);
        clicar(aPesquisar);
    }

    // The volumes of orders of those days whose customer has a route, with order lines.
    static qint64 volumesDosDias(const QString &inicio, const QString &fimExclusivo, const QString &outra = QString())
    {
        return escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
                                      "JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                                      "WHERE s.dtSaida >= '%1' AND s.dtSaida < '%2' AND c.cdRota IS NOT NULL %3 "
                                      "AND EXISTS (SELECT 1 FROM tbSaidaProduto sp WHERE sp.cdSaida = s.cdSaida)")
                           .arg(inicio, fimExclusivo, outra));
    }

    // Imprimir from the toolbar; the preview it opened.
    TfrmVisualizarRelatorio *imprimir()
    {
        voltar();
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        [&] { QTRY_VERIFY2((previa = previaAberta(*vlPrincipal)), qPrintable(mensagens(QStringLiteral("Erro")).join('\n'))); }();
        return previa;
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }

    void cleanup()
    {
        Liberar();
        vlJanela = nullptr;
    }

    // Opened on today with every type, status and sector; a period's volumes by customer, the
    // whole last day included; any change of a filter closes the result.
    void pesquisaPorPeriodo()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatórios - Análise de Saidas por Cliente"));
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(vlJanela->edtDataInicial->text(), hoje);
        QCOMPARE(vlJanela->edtDataFinal->text(), hoje);
        for (QComboBox *lista : {vlJanela->cbbTipo, vlJanela->cbbStatus, vlJanela->cbbSetor})
            QCOMPARE(lista->currentText(), QStringLiteral("Todos"));
        QCOMPARE(vlJanela->cbbStatus->itemText(1), dmPrincipal->ExecuteScalar(
                                                        QStringLiteral("SELECT nmSaidaStatus FROM tbSaidaStatus WHERE cdSaidaStatus = 1"),
                                                        QString(), {}).toString());
        QVERIFY(vlJanela->ChkSintetico->isChecked());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});

        pesquisar(QStringLiteral("10122026"), QStringLiteral("11122026"));
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        const TProxyRowSet &linhas = *vlJanela->cdsAnalise;
        QVERIFY(linhas.rowCount() > 0);
        QCOMPARE(qint64(linhas.rowCount()), volumesDosDias(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-12")));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgAnalise),
                 (QStringList{"Cód.Cliente", "Cliente", "Cód.Saída", "Dt.Saída", "Tipo Saída", "Status", "Carga", "Rota", "Volume",
                              "Nr.Volume", "Vol.Status"}));
        QVERIFY(vlJanela->dbgAnalise->columnWidth(0) >= 65);
        // By customer name, then order date.
        for (int i = 1; i < linhas.rowCount(); ++i)
            QVERIFY(linhas.Valor(i - 1, QStringLiteral("NmCliente")).toString() <= linhas.Valor(i, QStringLiteral("NmCliente")).toString());
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelanaliseporcliente"));

        // The "Saída" field only closes the result.
        Digitar(vlJanela->edtSaida, QStringLiteral("100001"), Qt::Key_unknown);
        QCOMPARE(vlJanela->cdsAnalise->rowCount(), 0);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        clicar(aPesquisar);
        QTRY_COMPARE(qint64(vlJanela->cdsAnalise->rowCount()),
                     volumesDosDias(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-12")));
        vlJanela->cbbSetor->setCurrentIndex(1);
        QCOMPARE(vlJanela->cdsAnalise->rowCount(), 0);
    }

    // The customer: chosen in its search dialog, or typed and read when the field is left; the
    // routes: chosen in theirs, one field each, or typed (letters are route 0).
    void clienteERotas()
    {
        abrir();
        EscolherNaProximaPesquisa(QStringLiteral("Nome"), QStringLiteral("BOM PRECO"), QStringLiteral("cdCliente"), 1);
        QTest::mouseClick(vlJanela->btnPesquisarCliente, Qt::LeftButton);
        QTRY_COMPARE(vlJanela->edtCdCliente->text(), QStringLiteral("1"));
        QCOMPARE(vlJanela->edtCliente->text(), QStringLiteral("SUPERMERCADO BOM PRECO"));
        pesquisar(QStringLiteral("10122026"), QStringLiteral("10122026"));
        QTRY_VERIFY(vlJanela->cdsAnalise->rowCount() > 0);
        QCOMPARE(qint64(vlJanela->cdsAnalise->rowCount()),
                 volumesDosDias(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-11"), QStringLiteral("AND s.cdCliente = 1")));

        Digitar(vlJanela->edtCdCliente, QStringLiteral("2"));
        QTRY_COMPARE(vlJanela->edtCliente->text(), QStringLiteral("DROGARIA SAO JOSE"));
        QCOMPARE(vlJanela->cdsAnalise->rowCount(), 0);
        Digitar(vlJanela->edtCdCliente, QString(), Qt::Key_Tab);
        QCOMPARE(vlJanela->edtCliente->text(), QString());

        const qint64 rota = escalar(QStringLiteral("SELECT cdRota FROM tbCliente WHERE cdCliente = 1"));
        const QString nomeRota = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT nmRota FROM tbRota WHERE cdRota = :p"), QString(),
                                                            {rota}).toString();
        for (auto [botao, campo] : {std::pair{vlJanela->btnPesquisarRotaInicial, vlJanela->EdtRotaInicial},
                                    std::pair{vlJanela->btnPesquisarRotaFinal, vlJanela->EdtRotaFinal}}) {
            EscolherNaProximaPesquisa(QStringLiteral("Nome"), nomeRota, QStringLiteral("cdRota"), rota);
            QTest::mouseClick(botao, Qt::LeftButton);
            QTRY_COMPARE(campo->text(), QString::number(rota));
        }
        voltar();
        clicar(aPesquisar);
        const QString daRota = QStringLiteral("AND c.cdRota = %1").arg(rota);
        QTRY_COMPARE(qint64(vlJanela->cdsAnalise->rowCount()),
                     volumesDosDias(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-11"), daRota));
        // Letters as the first route are route 0: every route up to the last one chosen.
        Digitar(vlJanela->EdtRotaInicial, QStringLiteral("abc"), Qt::Key_unknown);
        clicar(aPesquisar);
        QTRY_COMPARE(qint64(vlJanela->cdsAnalise->rowCount()),
                     volumesDosDias(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-11"),
                                    QStringLiteral("AND c.cdRota <= %1").arg(rota)));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // A date left empty is named, with the focus back in its field; a period without orders
    // says so and leaves nothing to print or export.
    void recusas_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        QTest::newRow("inicial-vazia") << QString() << QStringLiteral("10122026")
                                       << QStringLiteral("Data Inicial inválida!")
                                       << QStringLiteral("edtDataInicial");
        QTest::newRow("final-vazia") << QStringLiteral("10122026") << QString()
                                     << QStringLiteral("Data Final inválida!")
                                     << QStringLiteral("edtDataFinal");
        QTest::newRow("sem-saidas") << QStringLiteral("01012030") << QStringLiteral("31012030")
                                    << QStringLiteral("[TFrmRelAnalisePorCliente] Não encontramos dados da pesquisa!!!") << QString();
    }

    void recusas()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        abrir();
        pesquisar(inicio, fim);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{mensagem});
        if (!campo.isEmpty())
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), campo);
        QCOMPARE(vlJanela->cdsAnalise->rowCount(), 0);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
    }

    // The report of a period: the product line and title, a group per customer with its route,
    // a group per order, a line per volume, the footer of the session; folded to the customers
    // without "Gerar Relatório Analítico", and a click on a customer opens it.
    void imprimirAbertoEFechado()
    {
        abrir();
        pesquisar(QStringLiteral("10122026"), QStringLiteral("10122026"));
        QTRY_VERIFY(vlJanela->cdsAnalise->rowCount() > 0);
        const RowSet &linhas = vlJanela->vgResultado;
        const QString volume = QString::number(linhas.Inteiro(0, QStringLiteral("CdVolume")));
        const QString ultimoVolume = QString::number(linhas.Inteiro(linhas.QuantidadeLinhas() - 1, QStringLiteral("CdVolume")));

        TfrmVisualizarRelatorio *previa = imprimir();
        QVERIFY(previa);
        QVERIFY(!previa->Relatorio().Dobrado(0));
        QString erro;
        QString texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("analise-cliente.pdf")), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        for (const QString &esperado :
             {QStringLiteral("WMS - Grupo Vexo"), QStringLiteral("Análise de Saídas por Cliente"), QStringLiteral("Volume"),
              QStringLiteral("Nr.Volume"), QStringLiteral("Caixa"), QStringLiteral("Cód.Saída:"), QStringLiteral("Carga:"),
              QStringLiteral("Módulo: Vexo WMS - Expedição"), QStringLiteral("Versão: ") + VersaoExe(),
              QStringLiteral("Usuário: ADMINISTRADOR"), QStringLiteral("Pág: 1"), volume, ultimoVolume})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral("\n") + texto));
        // Customer 1's line, with its route; its orders under it.
        const QRegularExpression cliente(QStringLiteral("Cliente:\\s+1\\s+SUPERMERCADO BOM PRECO\\s+Rota:\\s+1\\s+BARREIRO"));
        QVERIFY2(texto.contains(cliente), qPrintable(texto));
        QVERIFY(texto.indexOf(cliente) < texto.indexOf(QRegularExpression(QStringLiteral("Cód.Saída:\\s+100001"))));
        QVERIFY(texto.contains(QStringLiteral("Data: 10/12/2026")));
        Fechar(previa);

        QTest::mouseClick(vlJanela->ChkSintetico, Qt::LeftButton);
        QVERIFY(!vlJanela->ChkSintetico->isChecked());
        previa = imprimir();
        QVERIFY(previa);
        QVERIFY(previa->Relatorio().Dobrado(0));
        previa->DefinirZoom(TfrmVisualizarRelatorio::Ajuste::LarguraPagina);
        texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("analise-cliente-fechado.pdf")), &erro);
        QVERIFY(texto.contains(cliente));
        QVERIFY(!texto.contains(QStringLiteral("Cód.Saída:")));
        QVERIFY(!texto.contains(volume));
        // The person opens the first customer.
        QVERIFY(ClicarNoGrupo(*previa, 0));
        QVERIFY(!previa->Relatorio().Dobrado(0));
        texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("analise-cliente-um.pdf")), &erro);
        QVERIFY(texto.contains(volume));
        QVERIFY(!texto.contains(ultimoVolume));
        Fechar(previa);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // Without a result (the toolbar offers no Imprimir then; the operation is asked for all the
    // same) the person is told and no report opens.
    void imprimirSemResultado()
    {
        abrir();
        conferirImprimirSemDados(*vlJanela, QStringLiteral("Relatório - Análise de Saídas por Cliente."));
    }

    // A result the report cannot lay out (rows without the report's columns) is refused with the
    // window's own message, and no report opens.
    void falhaAoGerar()
    {
        abrir();
        pesquisar(QStringLiteral("10122026"), QStringLiteral("10122026"));
        QTRY_VERIFY(vlJanela->cdsAnalise->rowCount() > 0);
        RowSet incompleto;
        incompleto.AdicionarColuna({QStringLiteral("CdVolume"), QMetaType(QMetaType::LongLong)});
        incompleto.AdicionarLinha({5000001});
        vlJanela->vgResultado = incompleto;
        clicar(aImprimir);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TFrmRelAnalisePorCliente] Problema ao Gerar o Relatório!")});
        QVERIFY(!previaAberta(*vlPrincipal));
    }

    // "Exportar" writes the rows of the grid.
    void exportar()
    {
        abrir();
        pesquisar(QStringLiteral("10122026"), QStringLiteral("10122026"));
        QTRY_VERIFY(vlJanela->cdsAnalise->rowCount() > 0);
        const QString conteudo = exportarPlanilha(vlPasta.filePath(QStringLiteral("analise.xml")));
        QVERIFY(conteudo.contains(QStringLiteral(">Vol.Status<")));
        QVERIFY(conteudo.contains(QStringLiteral(">SUPERMERCADO BOM PRECO<")));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelAnalisePorCliente)
#include "tst_frmrelanaliseporcliente.moc"
