/*
 * Drives the program end to end. It starts through TInicializacao on a test database, then logs in
 * and scans through the real windows with synthetic keys and clicks. Before any window opens,
 * baseline counts and sums are read through dmPrincipal. The checks after the scans compare
 * deltas, such as expedition stock up by exactly the quantity the volumes serve. The main window
 * gets recording or fake message, file, sound, link and authorization services. The application's
 * message route is pointed at the same recorder while the window lives and is cleared before it
 * closes.
 */
#include "../ui/janelasteste.h"
#include "access/frmlogin.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "data/dmprincipal.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "relogiofalso.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "servicomensagemgravador.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

// The road of a volume so far, as an operator walks it: the program started on the demo
// database, JOAO PEREIRA logs in, opens the registration window from the menu and scans the
// three volumes of order 100001 (one by its code, one as order.volume, one with a slip of the
// finger in between); then the database is checked table by table and the screen row by row.
class TstPontaAPonta : public QObject
{
    Q_OBJECT

public:
    explicit TstPontaAPonta(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Created inside the test slot, but released only in cleanupTestCase.
    std::unique_ptr<BancoTeste> vlBanco;
    ServicoMensagemGravador vlMensagensInicio;
    RelogioFalso vlRelogio;
    GravadorMensagens mensagens;
    ArquivoTeste arquivos;
    SomTeste som;
    UrlTeste url;
    AutorizadorTeste autorizador;

    // One value from one query through the global data module, which exists only after Executar
    // has succeeded.
    static qint64 escalar(const QString &sql)
    {
        return dmPrincipal->ExecuteScalar(sql, -1, {}).toLongLong();
    }

    // Typed where the keyboard is, as a scanner does.
private Q_SLOTS:
    // Brazilian locale for all slots, so locale-formatted numbers follow the pt-BR convention.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void registrarVolumesDoLoginAoBanco()
    {
        // Set before Executar so start-up reads the default password from the environment.
        qputenv("VEXO_SENHA_PADRAO", "123");
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        TInicializacao inicio(vlMensagensInicio, vlRelogio);
        QVERIFY(inicio.Executar({QStringLiteral("-vexo")}, false));
        // A known password for user 3, typed in the login window below.
        TUsuario::AlterarSenha(3, QStringLiteral("Joao#2026"));

        const QString volumes = QStringLiteral("(5000001, 5000002, 5000003)");
        const QString lotes = QStringLiteral("SELECT cdLote FROM tbSaidaVolumeLote WHERE cdVolume IN ") + volumes;
        // Baselines: atendida is what the three volumes serve, and linhasDeLote is their lot rows,
        // each expected to add one movement.
        const qint64 expedicaoAntes = escalar(QStringLiteral("SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueExpedicao WHERE cdLote IN (") + lotes + QLatin1Char(')'));
        const qint64 atendida = escalar(QStringLiteral("SELECT SUM(qtAtendida) FROM tbSaidaVolumeLote WHERE cdVolume IN ") + volumes);
        const qint64 linhasDeLote = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeLote WHERE cdVolume IN ") + volumes);
        const qint64 movimentosAntes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao"));
        const qint64 auditoriaAntes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdUsuario = 3"));
        const qint64 erpAntes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = 100001"));

        TfrmPrincipal principal(*inicio.dm(), TServicosJanela{mensagens, arquivos, som, url, autorizador});
        // Application-level messages go to the same recorder, so the single-refusal check sees
        // them too.
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&mensagens);
        principal.resize(1280, 800);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        QTRY_VERIFY(principal.JanelaLogin() && principal.JanelaLogin()->isVisible());
        TfrmLogin *login = principal.JanelaLogin();
        login->edtCodigo->setFocus();
        QTest::keyClicks(login->edtCodigo, QStringLiteral("3"));
        // Return in the code field moves on to the password, which is typed next.
        QTest::keyClick(login->edtCodigo, Qt::Key_Return);
        QTest::keyClicks(login->edtSenha, QStringLiteral("Joao#2026"));
        QTest::mouseClick(login->ImgBtnOk, Qt::LeftButton);
        // The login window disappears only once the login is accepted.
        QTRY_VERIFY(!principal.JanelaLogin());
        QCOMPARE(principal.TextoPainel(2), QStringLiteral("Usuário: JOAO PEREIRA"));
        // Active again so the keys the scans send reach the new window.
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        QAction *entrada = principal.EntradaMenu({"&Cadastros", "&Saída", "&Registrar Volume na Expedição"});
        QVERIFY(entrada && entrada->isEnabled());
        entrada->trigger();
        QVERIFY(principal.vlArea->activeSubWindow());
        auto *janela = qobject_cast<TfrmSaidaRegistrarExpedicao *>(principal.vlArea->activeSubWindow()->widget());
        QVERIFY(janela);
        principal.vlArea->activeSubWindow()->setGeometry(10, 10, 1060, 600);
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtCodigo);
        // The last space-separated word of the label, e.g. "Volumes Pendentes: 12" gives 12.
        const qint64 pendentesAntes = janela->lblVolumesPendentes->text().section(QLatin1Char(' '), -1).toLongLong();

        DigitarEnter(QStringLiteral("5000001"));
        // Each scan ends with focus back in the code field, awaited before the next one is typed.
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtCodigo);
        DigitarEnter(QStringLiteral("100001.2"));
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtCodigo);
        DigitarEnter(QStringLiteral("5OOOOO3")); // letters O for zeros
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtCodigo);
        DigitarEnter(QStringLiteral("5000003"));
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtCodigo);

        // On screen: the one refusal, the order green and current, the totals moved by three.
        QCOMPARE(mensagens.Textos(QStringLiteral("Erro")), QStringList{QStringLiteral("[TSaidaVolume] Código Inválido!")});
        QCOMPARE(janela->SaidaAtual(), 100001);
        const int linha = janela->dbgSaidas->currentIndex().row();
        QCOMPARE(janela->cdsSaidas->data(janela->cdsSaidas->index(linha, 0), Qt::BackgroundRole).value<QColor>(),
                 TfrmSaidaRegistrarExpedicao::CorEmExpedicao);
        // Three less: the refused code changed nothing.
        QCOMPARE(janela->lblVolumesPendentes->text(), QStringLiteral("Volumes Pendentes: %1").arg(pendentesAntes - 3));
        SalvarImagem(&principal, QStringLiteral("pontaaponta-registro"));

        // In the database: volumes, order, stock, movements, history, release and audit.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus = 7 AND cdVolume IN ") + volumes), 3);
        QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = 100001")), 4);
        QCOMPARE(escalar(QStringLiteral("SELECT SUM(qtLote) FROM tbEstoqueExpedicao WHERE cdLote IN (") + lotes + QLatin1Char(')')),
                 expedicaoAntes + atendida);
        // One movement per lot row of the volumes.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbMovimentacao")), movimentosAntes + linhasDeLote);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 7 AND cdUsuario = 3 "
                                        "AND cdVolume IN ") + volumes),
                 3);
        // One pending ERP row per registered volume.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaIntegracaoERP WHERE cdSaida = 100001 AND Pendente = 1")),
                 erpAntes + 3);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdUsuario = 3")), auditoriaAntes + 3);
        // The three new audit rows of user 3 all refer to these volumes.
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdUsuario = 3 AND cdRegistro IN ") + volumes), 3);

        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
        // Any question asked while closing is answered yes.
        mensagens.respostas = {true};
        principal.close();
    }

    void cleanupTestCase() { vlBanco.reset(); }
};

VEXO_TESTE_JANELAS_BANCOS(TstPontaAPonta)
#include "tst_pontaaponta.moc"
