/*
 * Tests the e-mail settings dialog against a configuration file written into a temporary program
 * directory. Before each case, init rewrites the file with dadosIni and clears the recorded
 * messages, so every case starts from the same proposal. campos flattens a TDadosEmail into
 * strings so that whole records compare in one check. The dialog cases check that OK saves every
 * field but the password, and that refusals, Esc and Cancelar save nothing. The sending cases need
 * a local SMTP server run through python3 and are skipped without it.
 */
#include "janelasteste.h"
#include "log/diretorioprograma.h"
#include "servidorsmtpteste.h"
#include "ui/frmconfiguraremail.h"
#include "util/configuracao.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// The settings every case starts from: init writes them to the file, and the checks compare
// against them to prove nothing else was saved.
TDadosEmail dadosIni()
{
    TDadosEmail dados;
    dados.Servidor = QStringLiteral("smtp.antigo.com.br");
    dados.Porta = 587;
    dados.Usuario = QStringLiteral("expedicao");
    dados.Remetente = QStringLiteral("Expedição <expedicao@vexo.com.br>");
    dados.Destinatarios = QStringLiteral("gerente@loja.com.br");
    dados.Assunto = QStringLiteral("Relatórios da expedição");
    return dados;
}

QStringList campos(const TDadosEmail &d)
{
    // The port goes through QString::number so the six fields compare as one string list; the
    // password is not among them and is checked on its own through Senha().
    return {d.Servidor, QString::number(d.Porta), d.Usuario, d.Remetente, d.Destinatarios, d.Assunto};
}

// Runs what the person does once the modal dialog is on the screen.
void aoAbrirDialogo(std::function<void(TfrmConfigurarEmail *)> acao)
{
    // EnviarRelatorioPorEmail blocks inside the modal dialog, so the person's actions must be set
    // up before the call; this timer polls every 20 ms until the active modal widget is the
    // dialog.
    auto *espera = new QTimer;
    espera->setInterval(20);
    QObject::connect(espera, &QTimer::timeout, [espera, acao] {
        if (auto *dialogo = qobject_cast<TfrmConfigurarEmail *>(QApplication::activeModalWidget())) {
            // Stopping before acao runs keeps a later tick from running the actions a second time
            // while the dialog is still open; deleteLater frees the timer once control is back in
            // the event loop.
            espera->stop();
            espera->deleteLater();
            acao(dialogo);
        }
    });
    espera->start();
}

// The request answered by the test: keeps what was proposed and gives up.
class PedidoDesistido : public IPedidoEmail
{
public:
    // Answers in place of the dialog: it records the proposed data and returns false, as a person
    // closing without OK would.
    bool PedirEmail(QWidget *, TDadosEmail &dados, QString &) override
    {
        propostos << dados;
        return false;
    }
    QList<TDadosEmail> propostos;
};

} // namespace

// The e-mail dialog of the reports: what it shows, what it saves, and the message it sends.
class TstFrmConfigurarEmail : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;
    // Receives the application's messages once initTestCase installs it, so the cases read errors
    // from it and not from boxes on the screen.
    GravadorMensagens vlMensagens;

    QString textoIni() const
    {
        // Reads the raw file, so the cases see what reached the disk and not only what
        // TConfiguracao returns; a file that cannot be opened gives an empty string.
        QFile ini(TConfiguracao::Arquivo().Caminho());
        return ini.open(QIODevice::ReadOnly) ? QString::fromLatin1(ini.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(vlDir.isValid());
        // Redirects the program directory to the temporary one, which is where
        // TConfiguracao::Arquivo then points.
        DefinirDiretorioPrograma(vlDir.path());
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&vlMensagens);
    }

    void cleanupTestCase()
    {
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
        DefinirDiretorioPrograma(QString());
    }

    void init()
    {
        // Removing the file first drops anything an earlier case wrote, so textoIni shows only
        // what this case saves.
        QFile::remove(TConfiguracao::Arquivo().Caminho());
        TConfiguracao::GravarEmail(dadosIni());
        vlMensagens.Limpar();
    }

    void okGravaOsCamposMenosASenha()
    {
        TfrmConfigurarEmail janela(TConfiguracao::Email());
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Enviar por E-mail"));
        QCOMPARE(campos(janela.Dados()), campos(dadosIni()));
        QCOMPARE(janela.edtSenha->echoMode(), QLineEdit::Password);
        QVERIFY(janela.edtSenha->text().isEmpty());
        // With the server known, the keyboard waits in the password.
        QCOMPARE(QApplication::focusWidget(), janela.edtSenha);
        QVERIFY(SalvarImagem(&janela, QStringLiteral("frmconfiguraremail")));

        // A password this distinctive lets the checks below search the raw file for it.
        const QString senha = QStringLiteral("Segredo!Vexo-2024");
        QTest::keyClicks(janela.edtSenha, senha);
        Digitar(janela.edtServidor, QStringLiteral("smtp.vexo.com.br"), Qt::Key_unknown);
        janela.edtPorta->setFocus();
        // selectAll makes the typed 2525 replace 587 instead of being added to it.
        janela.edtPorta->selectAll();
        QTest::keyClicks(janela.edtPorta, QStringLiteral("2525"));
        // Typed without selecting, so it is appended to the recipient already there, giving the
        // joined value checked below.
        QTest::keyClicks(janela.edtDestinatarios, QStringLiteral("; fiscal@loja.com.br"));
        Digitar(janela.edtAssunto, QStringLiteral("Cargas - Status"), Qt::Key_unknown);
        QTest::mouseClick(janela.btnOK, Qt::LeftButton);

        QCOMPARE(janela.result(), int(QDialog::Accepted));
        // No error message: every edited field passed validation.
        QVERIFY(vlMensagens.mensagens.isEmpty());
        const QStringList digitados{"smtp.vexo.com.br", "2525", "expedicao", "Expedição <expedicao@vexo.com.br>",
                                    "gerente@loja.com.br; fiscal@loja.com.br", "Cargas - Status"};
        QCOMPARE(campos(janela.Dados()), digitados);
        QCOMPARE(janela.Senha(), senha);
        QCOMPARE(campos(TConfiguracao::Email()), digitados);
        const QString ini = textoIni();
        QVERIFY2(ini.contains(QStringLiteral("Servidor=smtp.vexo.com.br")), qPrintable(ini));
        // Neither the password itself nor any key named Senha, in any letter case, may reach the
        // file.
        QVERIFY2(!ini.contains(senha), qPrintable(ini));
        QVERIFY(!ini.contains(QStringLiteral("Senha"), Qt::CaseInsensitive));
    }

    void semUsuarioNaoHaSenha()
    {
        TfrmConfigurarEmail janela(TConfiguracao::Email());
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClicks(janela.edtSenha, QStringLiteral("abc"));
        // Clearing the user disables the password field and discards the typed "abc"; typing a
        // user again enables it but does not bring the old text back.
        Digitar(janela.edtUsuario, QString(), Qt::Key_unknown);
        QVERIFY(!janela.edtSenha->isEnabled());
        QVERIFY(janela.Senha().isEmpty());
        Digitar(janela.edtUsuario, QStringLiteral("outro"), Qt::Key_unknown);
        QVERIFY(janela.edtSenha->isEnabled());
        QVERIFY(janela.Senha().isEmpty());
    }

    void nadaGravadoSemOK_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("tecla"); // 0: the OK button is clicked
        QTest::addColumn<QString>("erro");
        // Each refusal row leaves the dialog open with one error message prefixed by the class
        // name; tecla 0 clicks OK, -1 clicks Cancelar, and any other value is a key.
        QTest::newRow("sem servidor") << "edtServidor" << "" << 0 << "[TEnvioEmail] Informe o servidor de e-mail (SMTP).";
        QTest::newRow("remetente sem @") << "edtRemetente" << "Expedicao" << 0 << "[TEnvioEmail] Informe o e-mail do remetente.";
        QTest::newRow("sem destinatário") << "edtDestinatarios" << " ; " << 0
                                          << "[TEnvioEmail] Informe ao menos um destinatário.";
        QTest::newRow("Esc") << "edtServidor" << "smtp.outro.com.br" << int(Qt::Key_Escape) << "";
        QTest::newRow("Cancelar") << "edtServidor" << "smtp.outro.com.br" << -1 << "";
    }

    void nadaGravadoSemOK()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(int, tecla);
        QFETCH(QString, erro);
        TfrmConfigurarEmail janela(TConfiguracao::Email());
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClicks(janela.edtSenha, QStringLiteral("Segredo!Vexo-2024"));
        // findChild looks the field up by the object name given in the row, so the form's object
        // names must match these strings.
        Digitar(janela.findChild<QLineEdit *>(campo), valor, Qt::Key_unknown);
        if (tecla == 0)
            QTest::mouseClick(janela.btnOK, Qt::LeftButton);
        else if (tecla < 0)
            QTest::mouseClick(janela.btnCancelar, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));

        QCOMPARE(vlMensagens.Textos(QStringLiteral("Erro")), erro.isEmpty() ? QStringList() : QStringList{erro});
        // A refusal keeps the dialog open with what was typed; Esc and Cancelar close it.
        QCOMPARE(janela.isVisible(), !erro.isEmpty());
        if (erro.isEmpty())
            QCOMPARE(janela.result(), int(QDialog::Rejected));
        // The typed password survives refusals and cancels alike, while the file still holds
        // dadosIni unchanged.
        QCOMPARE(janela.Senha(), QStringLiteral("Segredo!Vexo-2024"));
        QCOMPARE(campos(TConfiguracao::Email()), campos(dadosIni()));
    }

    // The report's PDF goes out with the settings the person confirms in the dialog.
    void relatorioEnviadoPeloDialogo()
    {
        ServidorSmtpTeste servidor;
        if (ServidorSmtpTeste::Python().isEmpty())
            QSKIP("Sem python3 com aiosmtpd (pacote python3-aiosmtpd): nenhum servidor SMTP para receber a mensagem.");
        QVERIFY2(servidor.Iniciar(), qPrintable(servidor.Erro()));
        TDadosEmail ini = dadosIni();
        ini.Servidor = QStringLiteral("127.0.0.1");
        ini.Porta = servidor.Porta;
        // Clearing the user moves the dialog's starting focus away from the password field, which
        // the typing in the lambda depends on.
        ini.Usuario.clear();
        TConfiguracao::GravarEmail(ini);
        const QString pdf = vlDir.filePath(QStringLiteral("Cargas - Status.Pdf"));
        // The returned bytes are what the attachment must decode to, compared below.
        const QByteArray bytesPdf = ServidorSmtpTeste::EscreverPdf(pdf);

        QStringList mostrados;
        aoAbrirDialogo([&mostrados](TfrmConfigurarEmail *dialogo) {
            // Captured before any typing, so mostrados holds the proposal and not the edited
            // values.
            mostrados = campos(dialogo->Dados());
            // The keyboard is in the recipients (no user: no password), all of it selected.
            QTest::keyClick(dialogo->edtDestinatarios, Qt::Key_End);
            QTest::keyClicks(dialogo->edtDestinatarios, QStringLiteral(", fiscal@loja.com.br"));
            QTest::mouseClick(dialogo->btnOK, Qt::LeftButton);
        });
        QWidget janela;
        janela.show();
        QVERIFY(EnviarRelatorioPorEmail(&janela, pdf, QStringLiteral("Cargas - Status")));

        // The subject proposed is the report's title; the rest comes from the file.
        ini.Assunto = QStringLiteral("Cargas - Status");
        QCOMPARE(mostrados, campos(ini));
        const QList<QJsonObject> recebidas = servidor.Mensagens();
        QCOMPARE(recebidas.size(), 1);
        const QJsonObject recebida = recebidas.first();
        // The comma-joined recipients arrive as two separate addresses.
        QCOMPARE(recebida.value("para").toVariant().toStringList(), (QStringList{"gerente@loja.com.br", "fiscal@loja.com.br"}));
        QCOMPARE(recebida.value("cabecalhoDe").toString(), ini.Remetente);
        QCOMPARE(recebida.value("assunto").toString(), QStringLiteral("Cargas - Status"));
        QCOMPARE(recebida.value("corpo").toString(), QStringLiteral("Email enviado pelo Norv WMS"));
        const QJsonArray anexos = recebida.value("anexos").toArray();
        QCOMPARE(anexos.size(), 1);
        QCOMPARE(anexos.first()["nome"].toString(), QStringLiteral("Cargas - Status.Pdf"));
        QCOMPARE(anexos.first()["tipo"].toString(), QStringLiteral("application/pdf"));
        // DadosAnexo gives the decoded attachment, which must equal the bytes of the PDF written
        // above.
        QCOMPARE(ServidorSmtpTeste::DadosAnexo(anexos.first().toObject()), bytesPdf);
        // What was confirmed is the next proposal.
        QCOMPARE(TConfiguracao::Email().Destinatarios, QStringLiteral("gerente@loja.com.br, fiscal@loja.com.br"));
    }

    void desistirNaoEnvia()
    {
        ServidorSmtpTeste servidor;
        if (ServidorSmtpTeste::Python().isEmpty())
            QSKIP("Sem python3 com aiosmtpd (pacote python3-aiosmtpd): nenhum servidor SMTP para receber a mensagem.");
        QVERIFY2(servidor.Iniciar(), qPrintable(servidor.Erro()));
        TDadosEmail ini = dadosIni();
        ini.Servidor = QStringLiteral("127.0.0.1");
        ini.Porta = servidor.Porta;
        TConfiguracao::GravarEmail(ini);
        const QString pdf = vlDir.filePath(QStringLiteral("estoque.pdf"));
        ServidorSmtpTeste::EscreverPdf(pdf);

        PedidoDesistido pedido;
        // A null parent and no title; the injected request takes the dialog's place, and its false
        // return makes the call return false without sending.
        QVERIFY(!EnviarRelatorioPorEmail(nullptr, pdf, QString(), pedido));
        // Without a title, the subject of the file is proposed.
        QCOMPARE(pedido.propostos.size(), 1);
        QCOMPARE(campos(pedido.propostos.first()), campos(ini));
        // Zero messages at the server: giving up sends nothing.
        QCOMPARE(servidor.Mensagens().size(), 0);
    }
};

VEXO_TESTE_JANELA(TstFrmConfigurarEmail)
#include "tst_frmconfiguraremail.moc"
