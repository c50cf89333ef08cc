#include "../ui/testejanelabanco.h"
#include "apoiosaida.h"
#include "outbound/frmsaidaintegrarerp.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "ui/servicomensagemqt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace apoiosaida;

// The ERP window on the demo as ADMINISTRADOR (function 32). Orders in 4, 5 or 6 are listed;
// 100010 has every volume cancelled (6).
class TstFrmSaidaIntegrarERP : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmSaidaIntegrarERP *vlJanela = nullptr;
    // Set once a desktop box (mostrarCaixasDeErro) has been the active window.
    bool vlCaixaTomouTeclado = false;

    void abrir()
    {
        AbrirPrincipal(1, {1100, 700});
        vlJanela = vlPrincipal->Abrir<TfrmSaidaIntegrarERP>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 1060, 620);
    }

    // A shortcut of the main window's toolbar, once the window has the keyboard again (the wait
    // indicator of the last action gives it back through the event loop).
    void atalho(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {})
    {
        QTRY_VERIFY(vlPrincipal->isActiveWindow());
        QTest::keyClick(vlPrincipal.get(), tecla, modificadores);
    }

    // All dates: the date field cleared to its mask, then the toolbar's search.
    void pesquisarTodas()
    {
        apagar(vlJanela->edtDataSaida);
        atalho(Qt::Key_F5);
    }

    // The person selects the field's text and deletes it.
    void apagar(QLineEdit *campo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
    }

    QList<qint64> listadas() const
    {
        QList<qint64> saidas;
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            saidas << vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdSaida")).toLongLong();
        return saidas;
    }

    int linhaDe(qint64 saida) const { return int(listadas().indexOf(saida)); }

    // A click on the tick cell of the order.
    void marcar(qint64 saida)
    {
        const int linha = linhaDe(saida);
        QVERIFY(linha >= 0);
        const QRect celula = vlJanela->dbgSaidas->visualRect(vlJanela->cdsSaidas->index(linha, 0));
        QTest::mouseClick(vlJanela->dbgSaidas->viewport(), Qt::LeftButton, {}, celula.center());
    }

    qint64 liberacoes(qint64 saida) const
    {
        return escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = :p"), {saida});
    }

    // From here on every error is also shown in the desktop's box, which takes the keyboard from
    // the window while it is on the screen; the person reads it a moment and clicks its OK.
    void mostrarCaixasDeErro()
    {
        vlPrincipal->mensagens.aoMostrarErro = [this](const GravadorMensagens::Mensagem &mensagem) {
            QTimer pessoa;
            pessoa.setInterval(20);
            QPointer<QWidget> vista;
            int vezes = 0;
            QObject::connect(&pessoa, &QTimer::timeout, [this, &vista, &vezes] {
                QWidget *caixa = QApplication::activeModalWidget();
                if (!caixa || caixa != vista || !caixa->isVisible()) {
                    vista = caixa;
                    vezes = 0;
                    return;
                }
                vlCaixaTomouTeclado = vlCaixaTomouTeclado || caixa->isActiveWindow();
                if (++vezes >= 3) {
                    vista = nullptr;
                    QTest::mouseClick(caixa->findChild<QPushButton *>(), Qt::LeftButton);
                }
            });
            pessoa.start();
            TServicoMensagemQt(vlPrincipal.get()).Erro(mensagem.texto, mensagem.titulo);
            // The desktop gives the keyboard back to the window under the box.
            QWidget *volta = QApplication::activeModalWidget();
            (volta ? volta : vlPrincipal.get())->activateWindow();
        };
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
    }

    void cleanup() { Liberar(); }

    void listaSoIntegraveisComCores()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Integrar Saída com ERP"));
        QCOMPARE(vlJanela->vgAtalhos, (QList<TAtalhos>{aSalvar, aPesquisar}));
        QCOMPARE(vlJanela->edtDataSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(vlJanela->cbbTipo->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(vlJanela->cbbSetor->itemText(0), QStringLiteral("Todos"));
        pesquisarTodas();
        const QList<qint64> saidas = listadas();
        QVERIFY(saidas.contains(100005));
        QVERIFY(saidas.contains(100007));
        QVERIFY(saidas.contains(100010)); // every volume cancelled: its release can be redone
        QVERIFY(!saidas.contains(100001)); // status 3: found by the search, not listed
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i) {
            const qint64 status = vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdSaidaStatus")).toLongLong();
            QVERIFY(status >= 4 && status <= 6);
            const QColor esperada = status == 4   ? TfrmSaidaIntegrarERP::CorEmExpedicao
                                    : status == 5 ? TfrmSaidaIntegrarERP::CorFinalizado
                                                  : TfrmSaidaIntegrarERP::CorCancelado;
            QCOMPARE(vlJanela->cdsSaidas->data(vlJanela->cdsSaidas->index(i, 1), Qt::BackgroundRole).value<QColor>(), esperada);
        }
        QCOMPARE(vlJanela->lblTotalRegistros->text(), QStringLiteral("Total Registros: %1").arg(saidas.size()));
        QStringList titulos;
        for (int c = 0; c < vlJanela->cdsSaidas->columnCount(); ++c)
            titulos << vlJanela->cdsSaidas->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{".", "Código", "Data", "Volumes", "Tipo", "Rota", "Cód. Cliente", "Cliente"}));

        // Today's orders of the demo are all still in checking: none to list.
        vlJanela->edtDataSaida->setText(QStringLiteral("13/12/26"));
        atalho(Qt::Key_F5);
        QCOMPARE(vlJanela->cdsSaidas->rowCount(), 0);
    }

    void liberaAsMarcadas()
    {
        abrir();
        pesquisarTodas();
        marcar(100005);
        vlJanela->dbgSaidas->setFocus();
        vlJanela->dbgSaidas->setCurrentIndex(vlJanela->cdsSaidas->index(linhaDe(100010), 1));
        QTest::keyClick(vlJanela->dbgSaidas, Qt::Key_Space);
        SalvarImagem(vlPrincipal.get(), QStringLiteral("frmsaidaintegrarerp"));
        const qint64 antes5 = liberacoes(100005), antes10 = liberacoes(100010), antes7 = liberacoes(100007);
        atalho(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(liberacoes(100005), antes5 + 1);
        QCOMPARE(liberacoes(100010), antes10 + 1);
        QCOMPARE(liberacoes(100007), antes7);
        // The search ran again: nothing stays ticked.
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QVERIFY(vlJanela->cdsSaidas->Valor(i, QStringLiteral("Ativo")).toInt() != 1);
    }

    void semMarcadasNaoChamaNada()
    {
        abrir();
        pesquisarTodas();
        const qint64 antes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP"));
        atalho(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP")), antes);
    }

    void todosMarcaEDesmarca()
    {
        abrir();
        pesquisarTodas();
        QTest::mouseClick(vlJanela->chkTodos, Qt::LeftButton);
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QCOMPARE(vlJanela->cdsSaidas->Valor(i, QStringLiteral("Ativo")).toInt(), 1);
        QTest::mouseClick(vlJanela->chkTodos, Qt::LeftButton);
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QCOMPARE(vlJanela->cdsSaidas->Valor(i, QStringLiteral("Ativo")).toInt(), 0);
    }

    // A click on a title sorts by that column, keeping the current order and the ticks; the
    // tick column's title does not sort. A second tick by mouse on a ticked order unticks it.
    void ordenarPeloTituloMantemAtualEMarcas()
    {
        abrir();
        pesquisarTodas();
        marcar(100007);
        marcar(100005);
        QCOMPARE(vlJanela->cdsSaidas->Valor(linhaDe(100005), QStringLiteral("Ativo")).toInt(), 1);
        QHeaderView *titulos = vlJanela->dbgSaidas->horizontalHeader();
        auto clicarTitulo = [&](const QString &coluna) {
            const int secao = vlJanela->cdsSaidas->ColunaDoModelo(coluna);
            QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(secao) + 5, 5));
        };
        clicarTitulo(QStringLiteral("Ativo"));
        QCOMPARE(vlJanela->cdsSaidas->Ordem(), QStringList());
        clicarTitulo(QStringLiteral("nmCliente"));
        QCOMPARE(vlJanela->cdsSaidas->Ordem(), QStringList{QStringLiteral("nmCliente")});
        for (int i = 1; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QVERIFY(QString::localeAwareCompare(vlJanela->cdsSaidas->Valor(i - 1, QStringLiteral("nmCliente")).toString(),
                                                vlJanela->cdsSaidas->Valor(i, QStringLiteral("nmCliente")).toString())
                    <= 0);
        QCOMPARE(vlJanela->cdsSaidas->Valor(vlJanela->dbgSaidas->currentIndex().row(), QStringLiteral("cdSaida")).toLongLong(), 100005);
        QCOMPARE(vlJanela->cdsSaidas->Valor(linhaDe(100005), QStringLiteral("Ativo")).toInt(), 1);
        QCOMPARE(vlJanela->cdsSaidas->Valor(linhaDe(100007), QStringLiteral("Ativo")).toInt(), 1);
        marcar(100007);
        QCOMPARE(vlJanela->cdsSaidas->Valor(linhaDe(100007), QStringLiteral("Ativo")).toInt(), 0);
        QCOMPARE(vlJanela->lblTotalRegistros->text(), QStringLiteral("Total Registros: %1").arg(vlJanela->cdsSaidas->rowCount()));
    }

    // The "Pesquisar" button beside the filters runs the toolbar's search: a click lists what F5
    // lists with the same filters, and reads the customer of a code typed but not yet read.
    void botaoPesquisarComoF5()
    {
        abrir();
        QVERIFY(vlJanela->btnPesquisar->isVisible());
        QVERIFY(vlJanela->btnPesquisar->geometry().bottom() < vlJanela->grpSaidas->geometry().top());
        apagar(vlJanela->edtDataSaida);
        vlJanela->edtCodigoCliente->setFocus();
        QTest::keyClicks(vlJanela->edtCodigoCliente, QStringLiteral("5"));
        QTest::mouseClick(vlJanela->btnPesquisar, Qt::LeftButton);
        QCOMPARE(vlJanela->edtCliente->text(), QStringLiteral("FARMACIA SANTA LUZIA"));
        const QList<qint64> doCliente = listadas();
        QVERIFY(!doCliente.isEmpty());
        for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
            QCOMPARE(vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdCliente")).toInt(), 5);
        QCOMPARE(vlJanela->lblTotalRegistros->text(), QStringLiteral("Total Registros: %1").arg(doCliente.size()));

        // Every customer, then customer 5 again, by the toolbar's search.
        apagar(vlJanela->edtCodigoCliente);
        atalho(Qt::Key_F5);
        QVERIFY(listadas().size() > doCliente.size());
        QTest::keyClicks(vlJanela->edtCodigoCliente, QStringLiteral("5"));
        atalho(Qt::Key_F5);
        QCOMPARE(listadas(), doCliente);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    void rodapeContaAsLiberadas_data()
    {
        QTest::addColumn<QList<qint64>>("marcadas");
        QTest::addColumn<QString>("rodape");
        QTest::newRow("três") << QList<qint64>{100005, 100007, 100010} << "3 pedidos liberados para o ERP.";
        QTest::newRow("uma") << QList<qint64>{100007} << "1 pedido liberado para o ERP.";
    }

    // After the success message, the footer says how many orders went to the ERP. All by mouse:
    // the search button, the ticks, the toolbar's "Salvar".
    void rodapeContaAsLiberadas()
    {
        QFETCH(QList<qint64>, marcadas);
        QFETCH(QString, rodape);
        abrir();
        apagar(vlJanela->edtDataSaida);
        QTest::mouseClick(vlJanela->btnPesquisar, Qt::LeftButton);
        for (const qint64 saida : marcadas)
            marcar(saida);
        QCOMPARE(vlJanela->lblLiberados->text(), QString());
        QList<qint64> antes;
        for (const qint64 saida : marcadas)
            antes << liberacoes(saida);
        QTest::mouseClick(vlPrincipal->Botao(aSalvar), Qt::LeftButton);
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(vlJanela->lblLiberados->text(), rodape);
        QVERIFY(vlJanela->lblLiberados->isVisible());
        QVERIFY(vlJanela->lblLiberados->geometry().top() > vlJanela->grpSaidas->geometry().bottom());
        for (int i = 0; i < marcadas.size(); ++i)
            QCOMPARE(liberacoes(marcadas[i]), antes[i] + 1);
    }

    void falhaDaLiberacao_data()
    {
        QTest::addColumn<QList<qint64>>("marcadas");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("duas") << QList<qint64>{100005, 100007} << "[TfrmSaidaIntegrarERP] Alguns pedidos não puderam ser integrados!";
        QTest::newRow("uma") << QList<qint64>{100005}
                             << "[TfrmSaidaIntegrarERP] Erro ao tentar Integrar a Saída selecionada com o ERP.\rMensagem: ";
    }

    // The release fails in the database (its table is gone): one summary error, the others still tried.
    void falhaDaLiberacao()
    {
        QFETCH(QList<qint64>, marcadas);
        QFETCH(QString, inicio);
        abrir();
        pesquisarTodas();
        for (const qint64 saida : marcadas)
            marcar(saida);
        dmPrincipal->ExecuteSql(QStringLiteral("DROP TABLE tbSaidaIntegracaoERP"));
        atalho(Qt::Key_S, Qt::ControlModifier);
        const QStringList erros = mensagens(QStringLiteral("Erro"));
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith(inicio), qPrintable(erros[0]));
        if (marcadas.size() == 1)
            QVERIFY(erros[0].size() > inicio.size()); // the server's text follows
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList());
        QCOMPARE(vlJanela->lblLiberados->text(), QStringLiteral("0 pedidos liberados para o ERP."));
        QVERIFY(vlJanela->cdsSaidas->rowCount() > 0);
    }

    void filtroDeCliente_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cliente") << "5" << "" << "FARMACIA SANTA LUZIA";
        QTest::newRow("texto") << "5a" << "[TfrmSaidaIntegrarERP] Código inválido!" << "";
        QTest::newRow("desconhecido") << "99999" << "Código do Cliente não encontrado!" << "";
    }

    void filtroDeCliente()
    {
        QFETCH(QString, codigo);
        abrir();
        vlJanela->edtCodigoCliente->setFocus();
        QTest::keyClicks(vlJanela->edtCodigoCliente, codigo);
        QTest::keyClick(vlJanela->edtCodigoCliente, Qt::Key_Return);
        QFETCH(QString, erro);
        QFETCH(QString, nome);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).value(0), erro);
        QTRY_COMPARE(vlJanela->edtCliente->text(), nome);
        if (mensagens(QStringLiteral("Erro")).isEmpty()) {
            pesquisarTodas();
            for (int i = 0; i < vlJanela->cdsSaidas->rowCount(); ++i)
                QCOMPARE(vlJanela->cdsSaidas->Valor(i, QStringLiteral("cdCliente")).toInt(), 5);
            // Typing another code forgets the customer.
            QTest::keyClicks(vlJanela->edtCodigoCliente, QStringLiteral("1"));
            QCOMPARE(vlJanela->edtCliente->text(), QString());
            QVERIFY(!vlJanela->vgCliente);
        }
    }

    void codigoClienteComLetrasRecusadoUmaVez_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("clique em Pesquisar") << "Pesquisar";
        QTest::newRow("F5 no campo") << "F5";
    }

    // Letters in the customer code are refused once when the field is left, by Tab, by Enter or
    // by a click on the search button, and once by the toolbar's search while the field has the
    // keyboard: the error box taking the keyboard is no second leave. The refusal puts the focus
    // back in the field, and a code typed there then reads the customer.
    void codigoClienteComLetrasRecusadoUmaVez()
    {
        QFETCH(QString, saida);
        auto sair = [&] {
            if (saida == QLatin1String("Pesquisar"))
                QTest::mouseClick(vlJanela->btnPesquisar, Qt::LeftButton);
            else if (saida == QLatin1String("F5"))
                atalho(Qt::Key_F5);
            else if (saida == QLatin1String("Tab"))
                QTest::keyClick(vlJanela->edtCodigoCliente, Qt::Key_Tab);
            else
                QTest::keyClick(vlJanela->edtCodigoCliente, Qt::Key_Return);
        };
        abrir();
        vlCaixaTomouTeclado = false;
        mostrarCaixasDeErro();
        vlJanela->edtCodigoCliente->setFocus();
        QTest::keyClicks(vlJanela->edtCodigoCliente, QStringLiteral("abc"));
        sair();
        QTRY_VERIFY(!mensagens(QStringLiteral("Erro")).isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget() && vlJanela->edtCodigoCliente->hasFocus());
        QTest::qWait(100);
        QVERIFY(vlCaixaTomouTeclado);
        QCOMPARE(mensagens(QStringLiteral("Erro")),
                 QStringList{QStringLiteral("[TfrmSaidaIntegrarERP] Código inválido!")});
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QStringLiteral("abc"));

        vlJanela->edtCodigoCliente->selectAll();
        QTest::keyClicks(vlJanela->edtCodigoCliente, QStringLiteral("5"));
        sair();
        QTRY_COMPARE(vlJanela->edtCliente->text(), QStringLiteral("FARMACIA SANTA LUZIA"));
        QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
    }

    // A numeric filter typed with a letter is refused where it was typed; it never searches as
    // if the field were blank ("12A" in the box would list the orders of every box).
    void filtroNumericoComLetra_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("caixa") << "edtCaixa" << "12A" << "Número da Caixa inválido!";
        QTest::newRow("rota") << "edtRota" << "1B" << "Código da Rota inválido!";
        QTest::newRow("saída") << "edtCodigoSaida" << "10000S" << "Código da Saída inválido!";
    }

    void filtroNumericoComLetra()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        abrir();
        pesquisarTodas();
        QVERIFY(vlJanela->cdsSaidas->rowCount() > 0);
        auto *edit = vlJanela->findChild<QLineEdit *>(campo);
        edit->setFocus();
        QTest::keyClicks(edit, texto);
        atalho(Qt::Key_F5);
        QCOMPARE(mensagens(QStringLiteral("Erro")),
                 QStringList{QStringLiteral("[TfrmSaidaIntegrarERP] ") + erro + QStringLiteral("\rInforme somente números.")});
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), texto);
    }

    void dataInvalida()
    {
        abrir();
        vlJanela->edtDataSaida->setText(QStringLiteral("31/02/26"));
        atalho(Qt::Key_F5);
        QCOMPARE(mensagens(QStringLiteral("Erro")).value(0).endsWith(QStringLiteral("Data de Saída inválida!")), true);
        QTRY_VERIFY(vlJanela->edtDataSaida->hasFocus());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmSaidaIntegrarERP)
#include "tst_frmsaidaintegrarerp.moc"
