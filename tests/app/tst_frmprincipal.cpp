#include "programademo.h"
#include "access/frmlogin.h"
#include "access/frmusuarioalterarsenha.h"
#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "app/miniaturasjanelas.h"
#include "boxes/labels/etiqueta.h"
#include "boxes/labels/impressora.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "relogiofalso.h"
#include "servicomensagemgravador.h"
#include "ui/frmconfigurarestacao.h"
#include "ui/proxyrowset.h"
#include "util/configuracao.h"
#include "util/versao.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QEnterEvent>

namespace {

// A label whose command lines name the language they were made for.
class EtiquetaTeste : public TEtiqueta
{
protected:
    QStringList ComandosDataMax() const override { return {QStringLiteral("DPL")}; }
    QStringList ComandosZebraEPL2() const override { return {QStringLiteral("EPL2")}; }
    QStringList ComandosZebraZPL2() const override { return {QStringLiteral("^XA^XZ")}; }
};

} // namespace

// The main window as the program shows it after start-up on the demo installation: the login
// over it, the version written, the menu, the workstation settings and the exit question.
class TstFrmPrincipal : public ProgramaDemo
{
    Q_OBJECT

private:
    QString versaoGravada() const
    {
        QSqlQuery consulta(vlInicio->dm()->cntPrincipal());
        consulta.exec(QStringLiteral("SELECT Versao FROM TbModulo WHERE cdModulo = 8"));
        return consulta.next() ? consulta.value(0).toString() : QString();
    }

    QStringList linhasLog() const
    {
        QFile arquivo(TLoggerSingleton::ObterInstancia().LogFilePath());
        arquivo.open(QIODevice::ReadOnly);
        return QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The main window on the screen, with its login open over it.
    void mostrar() { mostrarPrincipal(false); }

    void entrar(int codigo, QString senha = QString())
    {
        if (senha.isEmpty())
            senha = QStringLiteral("Senha%1").arg(codigo);
        entrarComo(codigo, senha);
    }

    // A menu entry chosen: its action runs from the event loop, under the application's guard.
    void escolher(const QStringList &caminho)
    {
        QAction *entrada = vlJanela->EntradaMenu(caminho);
        QVERIFY(entrada && entrada->isEnabled());
        QMetaObject::invokeMethod(entrada, &QAction::trigger, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    QToolButton *botao(QAction *acao) const
    {
        return qobject_cast<QToolButton *>(vlJanela->Panel1->widgetForAction(acao));
    }

    // The pointer moved onto a toolbar button (which lights it), then a click on it, from the
    // event loop.
    void clicarAceso(QAction *acao)
    {
        QToolButton *alvo = botao(acao);
        QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), alvo->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(alvo, &entrada);
        QMetaObject::invokeMethod(alvo, &QToolButton::click, Qt::QueuedConnection);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(iniciarDemo());
        for (int codigo = 1; codigo <= 6; ++codigo)
            TUsuario::AlterarSenha(codigo, QStringLiteral("Senha%1").arg(codigo));
    }

    void init()
    {
        mensagens.Limpar();
        url.abertos.clear();
        url.abre = true;
        QSqlQuery(vlInicio->dm()->cntPrincipal()).exec(QStringLiteral("UPDATE TbModulo SET Versao = '0.0.0.0' WHERE cdModulo = 8"));
    }

    void cleanup() { vlJanela.reset(); }

    void cleanupTestCase() { encerrarDemo(); }

    void loginCanceladoGravaAVersaoEEncerra()
    {
        mostrar();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Vexo WMS - Expedição"));
        QCOMPARE(vlJanela->TextoPainel(0), QStringLiteral("Versão: ") + VersaoExe());
        QCOMPARE(vlJanela->TextoPainel(1), QStringLiteral("Servidor/Banco: SQLite / VexoWMS.sqlite"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}h$")).match(vlJanela->TextoPainel(3)).hasMatch());
        QCOMPARE(versaoGravada(), QStringLiteral("0.0.0.0"));
        QTest::mouseClick(vlJanela->JanelaLogin()->ImgBtnCancelar, Qt::LeftButton);
        QTRY_VERIFY(vlJanela->Encerrando());
        QVERIFY(!vlJanela->Usuario());
        QVERIFY(!vlJanela->Impressora());
        QCOMPARE(versaoGravada(), VersaoExe());
    }

    void loginMostraOUsuarioEOMenu()
    {
        mostrar();
        entrar(3);
        QCOMPARE(vlJanela->TextoPainel(2), QStringLiteral("Usuário: JOAO PEREIRA"));
        QCOMPARE(versaoGravada(), VersaoExe());
        QVERIFY(!vlJanela->Encerrando());
        QStringList topo;
        for (QAction *acao : vlJanela->menuBar()->actions())
            topo.append(acao->text());
        QCOMPARE(topo, (QStringList{"&Cadastros", "&Relatórios", "Confi&gurar", "&Sair"}));
        QVERIFY(vlJanela->EntradaMenu({"&Relatórios", "&Caixas", "Rastreamento - Status"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"&Cadastros", "Cai&xa", "Cai&xa"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"&Cadastros", "Car&ga", "Con&ferir"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"&Cadastros", "Cai&xa", "&Retorno de Caixa"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"&Relatórios", "&Caixas", "&Etiqueta de Identificação"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"Confi&gurar", "&Estação"})->isEnabled());

        // The picture for a person: the window with the "Sair" menu open.
        QMenu *sair = vlJanela->EntradaMenu({"&Sair"})->menu();
        const QRect item = vlJanela->menuBar()->actionGeometry(vlJanela->EntradaMenu({"&Sair"}));
        sair->popup(vlJanela->menuBar()->mapToGlobal(item.bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(sair));
        QPixmap imagem = vlJanela->grab();
        QPainter pintor(&imagem);
        pintor.drawPixmap(vlJanela->menuBar()->mapTo(vlJanela.get(), item.bottomLeft()), sair->grab());
        pintor.end();
        sair->hide();
        QVERIFY(SalvarImagem(imagem, QStringLiteral("frmprincipal")));
    }

    // A user still on the default password changes it before working, or leaves the program.
    void primeiroAcesso_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::newRow("altera a senha") << true;
        QTest::newRow("sai do programa") << false;
    }

    void primeiroAcesso()
    {
        QFETCH(bool, alterar);
        TUsuario::AlterarSenha(6, QStringLiteral("123"));
        mostrar();
        // The password window is modal: the person at the keyboard answers it once it is up.
        QTimer pessoa;
        connect(&pessoa, &QTimer::timeout, this, [&] {
            auto *janela = qobject_cast<TfrmUsuarioAlterarSenha *>(QApplication::activeModalWidget());
            if (!janela)
                return;
            pessoa.stop();
            if (alterar) {
                QTest::keyClicks(janela->edtSenhaAtual, QStringLiteral("123"));
                QTest::keyClicks(janela->edtNovaSenha, QStringLiteral("Nova6"));
                QTest::keyClicks(janela->edtConfirmarNovaSenha, QStringLiteral("Nova6"));
                QTest::mouseClick(janela->btnOk, Qt::LeftButton);
            } else {
                mensagens.respostas = {false};
                QTest::mouseClick(janela->btnCancelar, Qt::LeftButton);
            }
        });
        pessoa.start(20);
        entrar(6, QStringLiteral("123"));
        QCOMPARE(mensagens.mensagens.first().tipo, QStringLiteral("Aviso"));
        QCOMPARE(mensagens.mensagens.first().titulo, QStringLiteral("Alterar Senha"));
        QCOMPARE(mensagens.mensagens.first().texto,
                 QStringLiteral("Você está usando o sistema pela primeira vez.\rAltere a senha padrão antes de acessar o sistema"));
        QCOMPARE(vlJanela->Encerrando(), !alterar);
        QCOMPARE(bool(vlJanela->Usuario()), alterar);
        QCOMPARE(TUsuario::PegarUsuario(6)->Senha, alterar ? QStringLiteral("Nova6") : QStringLiteral("123"));
        QCOMPARE(versaoGravada(), VersaoExe());
        TUsuario::AlterarSenha(6, QStringLiteral("Senha6"));
    }

    // The load entry opens the load window, and one only: chosen again, the same window comes
    // to the front.
    void cargaAbreUmaVez()
    {
        mostrar();
        entrar(1);
        escolher({"&Cadastros", "Car&ga", "Car&ga (Gerar Carga)"});
        QTRY_COMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        QCOMPARE(vlJanela->vlArea->subWindowList().first()->widget()->windowTitle(), QStringLiteral("Cadastrar Carga"));
        escolher({"&Cadastros", "Car&ga", "Car&ga (Gerar Carga)"});
        QCoreApplication::processEvents();
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 1);
    }

    // The order and volume inquiries open for a user without their operations' rights (each
    // operation checks its own); a volume double-clicked in the order inquiry opens in the one
    // volume inquiry, which the menu entry then brings to the front.
    void consultasDeSaida()
    {
        mostrar();
        entrar(3);
        QSqlQuery consulta(vlInicio->dm()->cntPrincipal());
        QVERIFY(consulta.exec(QStringLiteral("SELECT MIN(cdSaida) FROM tbSaidaVolume")) && consulta.next());
        const QString codigo = consulta.value(0).toString();
        escolher({"&Relatórios", "&Saídas", "&Saída"});
        QTRY_COMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        auto *saida = qobject_cast<TfrmRelatorioSaida *>(vlJanela->vlArea->subWindowList().first()->widget());
        QVERIFY(saida);
        saida->edtCodigoSaida->setFocus();
        QTest::keyClicks(saida->edtCodigoSaida, codigo);
        QTest::keyClick(saida->edtCodigoSaida, Qt::Key_Return);
        QTRY_VERIFY(saida->vgSaida);
        saida->pgcSaida->setCurrentIndex(1);
        QVERIFY(saida->cdsVolumes->rowCount() > 0);
        const QRect celula = saida->dbgVolumes->visualRect(saida->cdsVolumes->index(0, 0));
        QTest::mouseClick(saida->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(saida->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
        QTRY_COMPARE(vlJanela->vlArea->subWindowList().size(), 2);
        auto *volume = qobject_cast<TfrmRelatorioSaidaVolume *>(vlJanela->vlArea->activeSubWindow()->widget());
        QVERIFY(volume);
        QCOMPARE(volume->edtCodigoSaida->text(), codigo);
        vlJanela->vlArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(saida->parentWidget()));
        escolher({"&Relatórios", "&Saídas", "&Volume"});
        QCoreApplication::processEvents();
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 2);
        QCOMPARE(vlJanela->vlArea->activeSubWindow()->widget(), volume);
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList());
    }

    // The order status list opens without an access check, for JOAO PEREIRA (an operator's
    // profile) as for anyone who logs in, once: chosen again, it is the same window.
    void statusDasSaidasSemVerificarAcesso()
    {
        mostrar();
        entrar(3);
        escolher({"&Relatórios", "&Saídas", "Status d&as Saídas"});
        QTRY_COMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        QCOMPARE(vlJanela->vlArea->subWindowList().first()->widget()->windowTitle(), QStringLiteral("Relatório de Saída - Status"));
        escolher({"&Relatórios", "&Saídas", "Status d&as Saídas"});
        QCoreApplication::processEvents();
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList());
    }

    // LogOn closes the child windows and asks for a login again; the version is written again.
    void alterarUsuario()
    {
        mostrar();
        entrar(1);
        escolher({"Confi&gurar", "&Estação"});
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        QSqlQuery(vlInicio->dm()->cntPrincipal()).exec(QStringLiteral("UPDATE TbModulo SET Versao = '0.0.0.0' WHERE cdModulo = 8"));
        clicarAceso(vlJanela->BtnLogin);
        QTRY_VERIFY(vlJanela->JanelaLogin());
        QVERIFY(vlJanela->vlArea->subWindowList().isEmpty());
        QVERIFY(!vlJanela->Usuario());
        entrar(3);
        QCOMPARE(vlJanela->TextoPainel(2), QStringLiteral("Usuário: JOAO PEREIRA"));
        QCOMPARE(versaoGravada(), VersaoExe());
    }

    // LogOn while the database is out of reach: the login window cannot be made. The session
    // user stays until a new login window exists, the person chooses to try again or to leave,
    // and the main window is never in use without a user.
    void loginSemBanco_data()
    {
        QTest::addColumn<QList<bool>>("respostas");
        QTest::newRow("tenta de novo até o banco voltar") << QList<bool>{true, true};
        QTest::newRow("sai do programa") << QList<bool>{false};
    }

    void loginSemBanco()
    {
        QFETCH(QList<bool>, respostas);
        mostrar();
        entrar(1);
        const QString banco = vlDir.filePath(QString::fromLatin1(TCriadorDemo::CaminhoBanco));
        const QString fora = banco + QStringLiteral(".fora");
        vlInicio->dm()->cntPrincipal().close();
        QVERIFY(QFile::rename(banco, fora));
        const auto devolver = qScopeGuard([&] {
            if (QFile::exists(fora))
                QFile::rename(fora, banco);
        });
        QList<bool> comUsuario;
        mensagens.respostas = respostas;
        mensagens.aoPerguntar = [&](const GravadorMensagens::Mensagem &) {
            comUsuario << bool(vlJanela->Usuario());
            // The database is back before the second question is answered.
            if (comUsuario.size() == 2)
                QFile::rename(fora, banco);
        };

        clicarAceso(vlJanela->BtnLogin);

        QTRY_COMPARE(comUsuario.size(), respostas.size());
        QCOMPARE(comUsuario, QList<bool>(respostas.size(), true));
        const GravadorMensagens::Mensagem pergunta = mensagens.mensagens.first();
        QCOMPARE(pergunta.titulo, QStringLiteral("Login"));
        QCOMPARE(pergunta.icone, TIconeMensagem::Erro);
        QVERIFY2(pergunta.texto.startsWith(QStringLiteral("Não foi possível abrir a janela de login.\rMotivo: ")),
                 qPrintable(pergunta.texto));
        QVERIFY(pergunta.texto.endsWith(
            QStringLiteral("Para tentar novamente, clique em SIM\rPara sair do programa, clique em NÃO")));
        QVERIFY(mensagens.Textos(QStringLiteral("Erro")).isEmpty());
        if (!respostas.last()) {
            QTRY_VERIFY(vlJanela->Encerrando());
            QVERIFY(!vlJanela->Usuario());
            QVERIFY(!vlJanela->JanelaLogin());
            return;
        }
        // The new login is open: the user is gone, and what acts for a user cannot be chosen.
        QTRY_VERIFY(vlJanela->JanelaLogin());
        QVERIFY(!vlJanela->Usuario());
        for (const QStringList &caminho : {QStringList{"&Sair", "&Alterar Senha"}, QStringList{"Confi&gurar", "&Estação"},
                                           QStringList{"&Cadastros", "&Saída", "&Integrar com o ERP"}})
            QVERIFY2(!vlJanela->EntradaMenu(caminho)->isEnabled(), qPrintable(caminho.join(QLatin1Char('>'))));
        QVERIFY(vlJanela->EntradaMenu({"&Sair", "Sobre"})->isEnabled());
        entrar(3);
        QCOMPARE(vlJanela->TextoPainel(2), QStringLiteral("Usuário: JOAO PEREIRA"));
        QVERIFY(vlJanela->EntradaMenu({"&Sair", "&Alterar Senha"})->isEnabled());
        QVERIFY(vlJanela->EntradaMenu({"Confi&gurar", "&Estação"})->isEnabled());
    }

    // LogOn, Contato and Fechar act only while the pointer has lit them; the menu always acts.
    void botoesAgemSoAcesos()
    {
        mostrar();
        entrar(1);
        for (QAction *acao : {vlJanela->BtnLogin, vlJanela->BtnContato, vlJanela->BtnSair})
            acao->trigger();
        QCoreApplication::processEvents();
        QVERIFY(url.abertos.isEmpty());
        QVERIFY(mensagens.mensagens.isEmpty());
        QVERIFY(!vlJanela->JanelaLogin());

        clicarAceso(vlJanela->BtnContato);
        QTRY_COMPARE(url.abertos, QList<QUrl>{QUrl(QStringLiteral("https://www.vexowms.com.br"))});
        // Leaving the button puts it out again.
        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(botao(vlJanela->BtnContato), &saida);
        QVERIFY(!vlJanela->Aceso(vlJanela->BtnContato));

        mensagens.respostas = {false};
        clicarAceso(vlJanela->BtnSair);
        QTRY_COMPARE(mensagens.Textos(QStringLiteral("Pergunta")), QStringList{QStringLiteral("Deseja SAIR do Norv WMS?")});
        QVERIFY(vlJanela->isVisible());
    }

    // Contato on a workstation where no browser opens the address says so, and the main window
    // goes on.
    void contatoSemNavegador()
    {
        mostrar();
        entrar(1);
        url.abre = false;
        clicarAceso(vlJanela->BtnContato);
        const QString texto = QStringLiteral("Não foi possível abrir o endereço https://www.vexowms.com.br: "
                                             "nenhum navegador disponível.");
        QTRY_COMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList{texto});
        QCOMPARE(mensagens.mensagens.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(url.abertos, QList<QUrl>{QUrl(QStringLiteral("https://www.vexowms.com.br"))});
        QCOMPARE(linhasLog().filter(texto).size(), 1);
        QVERIFY(vlJanela->isVisible());
    }

    // Development runs: the thumbnails of the child windows, and a click on one brings it back.
    void miniaturas()
    {
        mostrar();
        entrar(1);
        QVERIFY(!vlJanela->BtnWindowsOpen->isVisible());
        vlJanela->DefinirDesenvolvimento(true);
        QVERIFY(vlJanela->BtnWindowsOpen->isVisible());
        // Without child windows the button does not light up.
        clicarAceso(vlJanela->BtnWindowsOpen);
        QCoreApplication::processEvents();
        QVERIFY(vlJanela->ScrollBox1->isHidden());

        escolher({"Confi&gurar", "&Estação"});
        clicarAceso(vlJanela->BtnWindowsOpen);
        QTRY_VERIFY(vlJanela->ScrollBox1->isVisible());
        const QList<QLabel *> miniaturas = vlJanela->ScrollBox1->Miniaturas();
        QCOMPARE(miniaturas.size(), 1);
        QCOMPARE(miniaturas[0]->objectName(), QStringLiteral("Img00"));
        QCOMPARE(miniaturas[0]->toolTip(), QStringLiteral("Configurar Estação"));
        QCOMPARE(miniaturas[0]->size(), QSize(130, 110));
        QCOMPARE(vlJanela->ScrollBox1->FlowPanel1->width(), 131);
        QVERIFY(vlJanela->vlArea->subWindowList().first()->isMinimized());
        SalvarImagem(vlJanela.get(), QStringLiteral("frmprincipal-miniaturas"));

        QTest::mouseClick(miniaturas[0], Qt::LeftButton);
        QTRY_VERIFY(vlJanela->ScrollBox1->isHidden());
        QVERIFY(vlJanela->ScrollBox1->Miniaturas().isEmpty());
        QVERIFY(!vlJanela->vlArea->subWindowList().first()->isMinimized());
        QCOMPARE(vlJanela->vlArea->activeSubWindow(), vlJanela->vlArea->subWindowList().first());

        // Pointing at another toolbar button closes the strip.
        clicarAceso(vlJanela->BtnWindowsOpen);
        QTRY_VERIFY(vlJanela->ScrollBox1->isVisible());
        QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(botao(vlJanela->BtnLogin), &entrada);
        QVERIFY(vlJanela->ScrollBox1->isHidden());
        QVERIFY(!vlJanela->vlArea->subWindowList().first()->isMinimized());
    }

    void sair_data()
    {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Não mantém tudo") << false;
        QTest::newRow("Sim encerra") << true;
    }

    void sair()
    {
        QFETCH(bool, resposta);
        mostrar();
        entrar(1);
        escolher({"Confi&gurar", "&Estação"});
        mensagens.respostas = {resposta};
        escolher({"&Sair", "&Sair"});
        QCOMPARE(mensagens.Textos(QStringLiteral("Pergunta")), QStringList{QStringLiteral("Deseja SAIR do Norv WMS?")});
        QCOMPARE(mensagens.mensagens.last().titulo, QStringLiteral("Sair"));
        QCOMPARE(vlJanela->isVisible(), !resposta);
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), resposta ? 0 : 1);
        QCOMPARE(bool(vlJanela->Usuario()), !resposta);
        if (resposta)
            QVERIFY(linhasLog().last().endsWith(QStringLiteral("ADMINISTRADOR encerrou a aplicação.\r\r")));
    }

    void estacaoRecusadaFicaNoLog()
    {
        mostrar();
        entrar(2);
        escolher({"Confi&gurar", "&Estação"});
        const QString recusa =
            QStringLiteral("[TfrmConfigurarEstacao] Acesso não permitido!\rVocê não tem permissão de acesso para esta função.");
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList{recusa});
        QVERIFY(vlJanela->vlArea->subWindowList().isEmpty());
        QVERIFY(linhasLog().last().contains(QStringLiteral("[ERROR] ") + recusa));
    }

    // A printer model this program does not know in VexoWMS.ini (edited by hand): the default
    // model is ticked, and saving writes it, never -1.
    void estacaoComModeloDesconhecido()
    {
        TConfiguracao::GravarImpressora(7, QStringLiteral("LPT2"));
        const auto devolver = qScopeGuard([] { TConfiguracao::GravarImpressora(0, QStringLiteral("LPT1")); });
        mostrar();
        entrar(1);
        escolher({"Confi&gurar", "&Estação"});
        auto *janela = qobject_cast<TfrmConfigurarEstacao *>(vlJanela->vlArea->activeSubWindow()->widget());
        QCOMPARE(janela->vlModelos->checkedId(), 0);
        QCOMPARE(janela->edtPorta->text(), QStringLiteral("LPT2"));
        QTest::keyClick(janela->edtPorta, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mensagens.Textos(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(TConfiguracao::ModeloImpressora(), 0);
        QCOMPARE(vlJanela->Impressora()->Modelo, imDataMax);
    }

    void estacaoSalvaEAProximaEtiquetaUsaOModelo()
    {
        mostrar();
        entrar(1);
        TImpressora *impressora = vlJanela->Impressora();
        QVERIFY(impressora);
        escolher({"Confi&gurar", "&Estação"});
        escolher({"Confi&gurar", "&Estação"});
        QCOMPARE(vlJanela->vlArea->subWindowList().size(), 1);
        auto *janela = qobject_cast<TfrmConfigurarEstacao *>(vlJanela->vlArea->activeSubWindow()->widget());
        QCOMPARE(janela->vlModelos->checkedId(), 0);
        QCOMPARE(janela->edtPorta->text(), QStringLiteral("LPT1"));
        QTest::mouseClick(janela->vlModelos->button(2), Qt::LeftButton, {}, QPoint(5, janela->vlModelos->button(2)->height() / 2));
        janela->edtPorta->setFocus();
        janela->edtPorta->selectAll();
        QTest::keyClicks(janela->edtPorta, QStringLiteral("com3"));
        QCOMPARE(janela->edtPorta->text(), QStringLiteral("COM3"));
        // Refused scans shown in the registration window's line instead of a box.
        QVERIFY(!janela->chkRecusaBipeNaJanela->isChecked());
        QTest::mouseClick(janela->chkRecusaBipeNaJanela, Qt::LeftButton, {}, QPoint(5, janela->chkRecusaBipeNaJanela->height() / 2));
        SalvarImagem(janela, QStringLiteral("frmconfigurarestacao"));
        QTest::keyClick(janela->edtPorta, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(TConfiguracao::RecusaBipeNaJanela());
        QCOMPARE(TConfiguracao::ModeloImpressora(), 2);
        QCOMPARE(TConfiguracao::PortaImpressora(), QStringLiteral("COM3"));
        // The shared printer object changed in place: the next label is in ZPL II, to COM3.
        QCOMPARE(vlJanela->Impressora(), impressora);
        QCOMPARE(impressora->Porta, QStringLiteral("COM3"));
        QVERIFY(impressora->Bytes(EtiquetaTeste()).startsWith("^XA^XZ"));
        // Esc reaches the window's Cancelar, which closes it.
        QTest::keyClick(janela->edtPorta, Qt::Key_Escape);
        QTRY_VERIFY(vlJanela->vlArea->subWindowList().isEmpty());
        TConfiguracao::GravarImpressora(0, QStringLiteral("LPT1"));
    }
};

VEXO_TESTE_JANELA(TstFrmPrincipal)
#include "tst_frmprincipal.moc"
