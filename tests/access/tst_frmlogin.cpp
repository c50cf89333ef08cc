/*
 * Drives the login, supervisor-validation and password-change dialogs with QtTest key and mouse
 * events against a test database. Refusals are read from the main window's recording message
 * service and from the database log. initTestCase connects once and gives users 1 to 6 known
 * passwords; init builds a fresh PrincipalTeste before each test and cleanup destroys it, so
 * recorded messages never carry over between rows. In the data-driven tests each input is paired
 * with the exact error text expected, an empty text meaning acceptance. Rows that change the
 * password of user 3 put it back, because later rows type "Senha3".
 */
#include "access/frmlogin.h"
#include "access/frmusuarioalterarsenha.h"
#include "access/frmusuariovalidar.h"
#include "../ui/janelasteste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The login, the supervisor dialog and the password change, typed into as a person does, on the
// demo users: 1 administrator, 2 and 3 with the module, 4 inactive, 5 without the module, 6
// with the module by a right of his own. Each user's password is "Senha" + code; the default
// password of the installation is "123".
class TstFrmLogin : public QObject
{
    Q_OBJECT

public:
    // The database kind this instance runs against, kept until initTestCase connects to it.
    explicit TstFrmLogin(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    std::unique_ptr<PrincipalTeste> vlPrincipal;

    static QString senhaDe(int codigo) { return QStringLiteral("Senha%1").arg(codigo); }

    QStringList erros() const { return vlPrincipal->mensagens.Textos(QStringLiteral("Erro")); }

    // desenvolvimento is passed to the window's factory; preenchimentoDeDesenvolvimento checks how
    // it changes the fields.
    std::unique_ptr<TfrmLogin> abrirLogin(bool desenvolvimento = false)
    {
        std::unique_ptr<TfrmLogin> login = vlPrincipal->fabrica.Criar<TfrmLogin>(desenvolvimento);
        // The module code whose permission decides the "sem o módulo" and "módulo por direito
        // próprio" rows.
        login->vgCodigoModulo = 8;
        login->open();
        // QVERIFY returns from the function it is in, so it is wrapped in a void lambda inside
        // this function, which returns a value.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(login.get())); }();
        return login;
    }

    // Code, Enter, password, Enter: the login runs half a second later.
    static void digitarLogin(TfrmLogin &login, const QString &codigo, const QString &senha)
    {
        login.edtCodigo->setFocus();
        login.edtCodigo->selectAll();
        QTest::keyClicks(login.edtCodigo, codigo);
        QTest::keyClick(login.edtCodigo, Qt::Key_Return);
        QTest::keyClicks(login.edtSenha, senha);
        QTest::keyClick(login.edtSenha, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The default password must be "123", as the expected password-change messages quote it;
        // with no development password set, the login starts with blank fields.
        qputenv("VEXO_SENHA_PADRAO", "123");
        qunsetenv("VEXO_SENHA_DESENVOLVIMENTO");
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        // Set once for the whole case, so every row can type "Senha" plus the code.
        for (int codigo = 1; codigo <= 6; ++codigo)
            TUsuario::AlterarSenha(codigo, senhaDe(codigo));
    }

    void init()
    {
        // The window's user is user 3, as alterarSenha compares vlPrincipal->usuario with
        // TUsuario::PegarUsuario(3).
        vlPrincipal = std::make_unique<PrincipalTeste>(3);
        vlPrincipal->show();
        QVERIFY(QTest::qWaitForWindowExposed(vlPrincipal.get()));
    }

    void cleanup() { vlPrincipal.reset(); }

    void cleanupTestCase() { vlBanco.reset(); }

    void login_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("erro");
        QTest::newRow("senha certa") << "3" << "Senha3" << "";
        QTest::newRow("módulo por direito próprio") << "6" << "Senha6" << "";
        QTest::newRow("senha errada") << "3" << "Senha9" << "[TfrmLogin] Senha inválida!";
        // The comparison is case-sensitive: "senha3" is refused for user 3.
        QTest::newRow("senha em outra caixa") << "3" << "senha3" << "[TfrmLogin] Senha inválida!";
        QTest::newRow("inativo") << "4" << "Senha4"
                                 << "[TfrmLogin] Usuário inativo!\rO usuário informado está com o seu "
                                    "acesso inativado!";
        QTest::newRow("sem o módulo")
            << "5" << "Senha5"
            << "[TfrmLogin] Acesso não permitido!\rO usuário informado não tem permissão para acessar este "
               "Módulo.";
        QTest::newRow("desconhecido") << "999" << "Senha1" << "[TfrmLogin] Usuário não encontrado!";
        QTest::newRow("código não numérico") << "3a" << "Senha3" << "[TfrmLogin] Código inválido!";
    }

    void login()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, senha);
        QFETCH(QString, erro);
        std::unique_ptr<TfrmLogin> janela = abrirLogin();
        janela->edtCodigo->setFocus();
        QTest::keyClicks(janela->edtCodigo, codigo);
        QTest::keyClick(janela->edtCodigo, Qt::Key_Return);
        QTest::keyClicks(janela->edtSenha, senha);
        // Clicking OK logs in at once, unlike Enter in the password field, so the result can be
        // checked right away.
        QTest::mouseClick(janela->ImgBtnOk, Qt::LeftButton);
        if (erro.isEmpty()) {
            QCOMPARE(janela->result(), int(QDialog::Accepted));
            QVERIFY(erros().isEmpty());
            QCOMPARE(janela->tmpUsuario->Codigo, codigo.toInt());
            QCOMPARE(janela->LblUsuario->text(), janela->tmpUsuario->Nome);
            const QStringList log = vlBanco->LinhasLog();
            // A successful login writes a line ending in the user's name and "iniciou a
            // aplicação."; the line before it ends in 39 asterisks.
            QVERIFY(log.last().endsWith(janela->tmpUsuario->Nome + QStringLiteral(" iniciou a aplicação.")));
            QVERIFY(log.at(log.size() - 2).endsWith(QString(39, QLatin1Char('*'))));
        } else {
            // An unknown or malformed code is already refused when the code field is left; OK
            // refuses it again.
            QCOMPARE(erros().last(), erro);
            QVERIFY(janela->isVisible());
            QVERIFY(!janela->tmpUsuario);
            // A refusal clears the password field and leaves no user.
            QVERIFY(janela->edtSenha->text().isEmpty());
            QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] ") + erro));
        }
    }

    // After a refusal the next OK identifies the user again from the code in the field at that
    // moment, not the one typed first.
    void novaTentativaUsaOCodigoDigitado()
    {
        std::unique_ptr<TfrmLogin> janela = abrirLogin();
        digitarLogin(*janela, QStringLiteral("3"), QStringLiteral("errada"));
        // Enter lit the OK picture at once; the login itself waits for half a second.
        QVERIFY(TfrmLogin::Aceso(janela->ImgBtnOk));
        QVERIFY(erros().isEmpty());
        // QTRY_COMPARE waits out the half-second delay before the refusal appears.
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("[TfrmLogin] Senha inválida!")});
        QVERIFY(!TfrmLogin::Aceso(janela->ImgBtnOk));
        // Leaving the code field showed user 3's name; typing into the code field, as the next
        // lines check, clears it.
        QCOMPARE(janela->LblUsuario->text(), QStringLiteral("JOAO PEREIRA"));
        janela->edtCodigo->setFocus();
        janela->edtCodigo->selectAll();
        QTest::keyClicks(janela->edtCodigo, QStringLiteral("2"));
        QVERIFY(janela->LblUsuario->text().isEmpty());
        QTest::keyClicks(janela->edtSenha, senhaDe(2));
        QTest::keyClick(janela->edtSenha, Qt::Key_Return);
        // Retried until the delayed login accepts user 2, the code now in the field.
        QTRY_COMPARE(janela->result(), int(QDialog::Accepted));
        QCOMPARE(janela->tmpUsuario->Codigo, 2);
        // A picture of the window is saved under the given name.
        SalvarImagem(janela.get(), QStringLiteral("frmlogin"));
    }

    void cancelar()
    {
        std::unique_ptr<TfrmLogin> janela = abrirLogin();
        QTest::mouseClick(janela->ImgBtnCancelar, Qt::LeftButton);
        QCOMPARE(janela->result(), int(QDialog::Rejected));
        QVERIFY(!janela->tmpUsuario);
    }

    void preenchimentoDeDesenvolvimento_data()
    {
        QTest::addColumn<bool>("desenvolvimento");
        QTest::addColumn<QByteArray>("senhaConfigurada");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("senha");
        // Only a development window with a configured password starts filled, with code 1 and that
        // password.
        QTest::newRow("desenvolvimento com a senha") << true << QByteArray("abcdefghij") << "1" << "abcdefghij";
        QTest::newRow("desenvolvimento sem a senha") << true << QByteArray() << "" << "";
        QTest::newRow("uso normal") << false << QByteArray("abcdefghij") << "" << "";
    }

    void preenchimentoDeDesenvolvimento()
    {
        QFETCH(bool, desenvolvimento);
        QFETCH(QByteArray, senhaConfigurada);
        QFETCH(QString, codigo);
        QFETCH(QString, senha);
        // The variable is set only while the window is created, which is when its contents are
        // read, and unset at once so other tests never see it.
        qputenv("VEXO_SENHA_DESENVOLVIMENTO", senhaConfigurada);
        std::unique_ptr<TfrmLogin> janela = abrirLogin(desenvolvimento);
        qunsetenv("VEXO_SENHA_DESENVOLVIMENTO");
        QCOMPARE(janela->edtCodigo->text(), codigo);
        QCOMPARE(janela->edtSenha->text(), senha);
        QVERIFY(janela->LblVersao->text().startsWith(QStringLiteral("Versão: ")));
        QVERIFY(janela->LblServidor->text().startsWith(QStringLiteral("Servidor: ")));
    }

    void supervisor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("erro");
        QTest::newRow("autorizado") << "2" << "Senha2" << "";
        QTest::newRow("senha errada") << "2" << "Senha3" << "[TfrmUsuarioValidar] Senha inválida!";
        QTest::newRow("inativo") << "4" << "Senha4"
                                 << "[TfrmUsuarioValidar] Usuário Inativo!\rVocê está com o seu acesso inativado!";
        QTest::newRow("desconhecido") << "77" << "Senha2" << "[TfrmUsuarioValidar] Usuário não encontrado!";
        QTest::newRow("código vazio") << "" << "Senha2" << "[TfrmUsuarioValidar] Código inválido!";
    }

    void supervisor()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, senha);
        QFETCH(QString, erro);
        std::unique_ptr<TfrmUsuarioValidar> janela = vlPrincipal->fabrica.Criar<TfrmUsuarioValidar>();
        janela->open();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->edtCodigo->setFocus();
        QTest::keyClicks(janela->edtCodigo, codigo);
        QTest::keyClick(janela->edtCodigo, Qt::Key_Return);
        // Enter in the code field moves the focus to the password.
        QVERIFY(janela->edtSenha->hasFocus());
        QTest::keyClicks(janela->edtSenha, senha);
        // The picture is taken before Enter, and only for the accepted row, while the window is
        // still open.
        if (erro.isEmpty())
            SalvarImagem(janela.get(), QStringLiteral("frmusuariovalidar"));
        QTest::keyClick(janela->edtSenha, Qt::Key_Return);
        if (erro.isEmpty()) {
            QCOMPARE(janela->result(), int(QDialog::Accepted));
            QCOMPARE(janela->tmpUsuario->Codigo, codigo.toInt());
        } else {
            // Exactly one error message is shown for each refusal.
            QCOMPARE(erros(), QStringList{erro});
            QVERIFY(janela->isVisible());
            QVERIFY(!janela->tmpUsuario);
        }
    }

    void supervisorEscCancela()
    {
        std::unique_ptr<TfrmUsuarioValidar> janela = vlPrincipal->fabrica.Criar<TfrmUsuarioValidar>();
        janela->open();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->edtCodigo->setFocus();
        QTest::keyClicks(janela->edtCodigo, QStringLiteral("2"));
        // Esc closes the dialog as rejected even while the code field has the focus.
        QTest::keyClick(janela->edtCodigo, Qt::Key_Escape);
        QVERIFY(!janela->isVisible());
        QCOMPARE(janela->result(), int(QDialog::Rejected));
    }

    void alterarSenha_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("erro");
        // The first failing check is reported: a wrong current password hides every other fault.
        QTest::newRow("atual errada e confirmação diferente") << "Senha9" << "Nova1" << "Nova2" << "Senha atual inválida!";
        QTest::newRow("atual em outra caixa") << "senha3" << "Nova1" << "Nova1" << "Senha atual inválida!";
        QTest::newRow("nova igual à atual") << "Senha3" << "Senha3" << "Senha3"
                                            << "A Nova Senha não pode ser igual a Senha Atual!";
        // A new password made only of blanks counts as empty.
        QTest::newRow("nova em branco") << "Senha3" << "   " << "   " << "Preencha o campo Nova Senha!";
        QTest::newRow("nova longa demais") << "Senha3" << QString(21, QLatin1Char('x')) << QString(21, QLatin1Char('x'))
                                           << "A Nova Senha pode ter no máximo 20 caracteres!";
        QTest::newRow("nova igual à padrão") << "Senha3" << "123" << "123"
                                             << "A Nova Senha não pode ser igual a senha padrão '123'";
        QTest::newRow("confirmação diferente") << "Senha3" << "Nova1" << "nova1" << "Confirmação da nova senha não confere!";
        // Twenty characters, a leading blank among them, are accepted, and the password is kept
        // exactly as typed.
        QTest::newRow("alterada, com 20 caracteres") << "Senha3" << " Nova senha de 20 ch" << " Nova senha de 20 ch" << "";
    }

    void alterarSenha()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(QString, erro);
        std::unique_ptr<TfrmUsuarioAlterarSenha> janela = vlPrincipal->fabrica.Criar<TfrmUsuarioAlterarSenha>();
        janela->open();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->edtSenhaAtual->setFocus();
        QTest::keyClicks(janela->edtSenhaAtual, atual);
        QTest::keyClick(janela->edtSenhaAtual, Qt::Key_Return);
        QTest::keyClicks(janela->edtNovaSenha, nova);
        QTest::keyClick(janela->edtNovaSenha, Qt::Key_Return);
        QTest::keyClicks(janela->edtConfirmarNovaSenha, confirmacao);
        if (erro.isEmpty())
            SalvarImagem(janela.get(), QStringLiteral("frmusuarioalterarsenha"));
        QTest::mouseClick(janela->btnOk, Qt::LeftButton);
        if (erro.isEmpty()) {
            QVERIFY(!janela->isVisible());
            QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Informacao")),
                     QStringList{QStringLiteral("Senha alterada com sucesso!")});
            QCOMPARE(vlPrincipal->usuario->Senha, nova);
            QCOMPARE(TUsuario::PegarUsuario(3)->Senha, nova);
            // Puts back user 3's password so that the rows after this one can type "Senha3".
            TUsuario::AlterarSenha(3, senhaDe(3));
        } else {
            QCOMPARE(erros(), QStringList{QStringLiteral("[TfrmUsuarioAlterarSenha] ") + erro});
            QVERIFY(janela->isVisible());
            // The default password is shown to the user, never written to the log.
            const QString linha = vlBanco->LinhasLog().last();
            QVERIFY(linha.contains(QStringLiteral("[ERROR] [TfrmUsuarioAlterarSenha] ")));
            // The error line in the log must not quote the default password.
            QVERIFY(!linha.contains(QStringLiteral("'123'")));
            QCOMPARE(TUsuario::PegarUsuario(3)->Senha, senhaDe(3));
        }
    }

    // A user on the default password leaves the window only with a new password or by ending
    // the program; with his own password the window closes without a question.
    void fecharSemAlterar_data()
    {
        QTest::addColumn<bool>("senhaPadrao");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<bool>("aberta");
        QTest::addColumn<bool>("encerrar");
        QTest::newRow("senha própria") << false << QList<bool>{} << false << false;
        // Answering "Sim" (true) keeps the window open for another try; "Não" (false) asks the
        // program to end.
        QTest::newRow("padrão, tentar de novo") << true << QList<bool>{true} << true << false;
        QTest::newRow("padrão, sair do programa") << true << QList<bool>{false} << false << true;
    }

    void fecharSemAlterar()
    {
        QFETCH(bool, senhaPadrao);
        QFETCH(QList<bool>, respostas);
        QFETCH(bool, aberta);
        QFETCH(bool, encerrar);
        if (senhaPadrao)
            vlPrincipal->usuario->Senha = QStringLiteral("123");
        // The queue of answers the recording message service gives to questions.
        vlPrincipal->mensagens.respostas = respostas;
        std::unique_ptr<TfrmUsuarioAlterarSenha> janela = vlPrincipal->fabrica.Criar<TfrmUsuarioAlterarSenha>();
        janela->open();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        QTest::mouseClick(janela->btnCancelar, Qt::LeftButton);
        QCOMPARE(janela->isVisible(), aberta);
        QCOMPARE(janela->EncerrarPrograma, encerrar);
        const QStringList perguntas = vlPrincipal->mensagens.Textos(QStringLiteral("Pergunta"));
        // The question is asked only when the user is on the default password.
        QCOMPARE(perguntas.size(), senhaPadrao ? 1 : 0);
        if (senhaPadrao) {
            QCOMPARE(vlPrincipal->mensagens.mensagens.first().titulo, QStringLiteral("Senha Inválida"));
            QVERIFY(perguntas.first().startsWith(QStringLiteral("Senha Atual inválida!\r\nPara acessar o programa")));
        }
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmLogin)
#include "tst_frmlogin.moc"
