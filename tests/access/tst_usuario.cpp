/*
 * Tests TUsuario with one BancoTeste shared by the whole class, opened in initTestCase. Before any
 * test runs, users 1 to 6 get the passwords Senha1 to Senha6 through AlterarSenha. The tests cover
 * the scrambled stored password, ValidarAcesso(8, ...), loading a user with profile, status and
 * functions, search by code and name, the server text and the status list. esperarErro requires an
 * ErroVexo with an exact message, and funcoes lists a user's function codes in RowSet order.
 */
#include "access/dmusuario.h"
#include "access/usuario.h"
#include "data/dmprincipal.h"
#include "testebancos.h"
#include "util/criptografia.h"

// The demo users: 1 administrator, 2 supervisor, 3 operator, 4 inactive operator, 5 checker
// without the module, 6 checker with the module and functions of his own.
class TstUsuario : public QObject
{
    Q_OBJECT

public:
    explicit TstUsuario(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Shared across all test slots, so data one slot changes is still there for the next.
    std::unique_ptr<BancoTeste> vlBanco;

    // Fails if acao returns normally, and compares the whole message. Exceptions other than
    // ErroVexo are not caught here.
    static void esperarErro(const std::function<void()> &acao, const QString &mensagem)
    {
        try {
            acao();
            QFAIL(qPrintable(QStringLiteral("esperava: ") + mensagem));
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), mensagem);
        }
    }

    static QList<int> funcoes(const TUsuario &usuario)
    {
        QList<int> lista;
        for (int i = 0; i < usuario.Funcoes.QuantidadeLinhas(); ++i)
            lista << int(usuario.Funcoes.Inteiro(i, QStringLiteral("cdFuncao")));
        return lista;
    }

private Q_SLOTS:
    void initTestCase()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        for (int codigo = 1; codigo <= 6; ++codigo)
            TUsuario::AlterarSenha(codigo, QStringLiteral("Senha%1").arg(codigo));
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void senhaGravadaEmbaralhada()
    {
        const QString gravada = dmPrincipal->ExecuteScalar(
            QStringLiteral("select Senha from tbUsuario where cdUsuario = :pCd"), QString(), {3}).toString();
        // The test key's characters combine to "a": the "a" of the password scrambles to NUL,
        // which PostgreSQL keeps as U+2400.
        QString esperada = Criptografar(QStringLiteral("Senha3"), QString::fromLatin1(BancoTeste::ChaveTeste));
        // Requires the NUL, so the test keeps covering the case where the database changes the
        // stored text.
        QVERIFY(esperada.contains(QChar(u'\0')));
        // Only PostgreSQL replaces the NUL with U+2400 in what is read back; other database types
        // must return the scrambled text unchanged.
        if (vlTipo == TipoBancoTeste::Postgres)
            esperada.replace(QChar(u'\0'), QChar(0x2400));
        QCOMPARE(gravada, esperada);
        // PegarUsuario returns Senha already unscrambled from the stored text.
        QCOMPARE(TUsuario::PegarUsuario(3)->Senha, QStringLiteral("Senha3"));
    }

    void validarAcesso_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("perfil dá o módulo") << 3 << "Senha3" << "";
        QTest::newRow("usuário tem o módulo sem o perfil") << 6 << "Senha6" << "";
        QTest::newRow("senha errada") << 3 << "Senha9" << "[TUsuario] Senha inválida!";
        // The password check is case-sensitive: "senha3" fails for Senha3. Messages with a detail
        // join title and detail with \r.
        QTest::newRow("senha em outra caixa") << 3 << "senha3" << "[TUsuario] Senha inválida!";
        QTest::newRow("inativo com a senha certa")
            << 4 << "Senha4" << "[TUsuario] Usuário inativo!\rO usuário informado está com o seu acesso inativado!";
        QTest::newRow("sem o módulo")
            << 5 << "Senha5"
            << "[TUsuario] Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo.";
    }

    void validarAcesso()
    {
        QFETCH(int, codigo);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        const auto usuario = TUsuario::PegarUsuario(codigo);
        // An empty mensagem means ValidarAcesso must return without throwing.
        if (mensagem.isEmpty())
            usuario->ValidarAcesso(8, senha);
        else
            esperarErro([&] { usuario->ValidarAcesso(8, senha); }, mensagem);
    }

    void usuarioDesconhecido()
    {
        esperarErro([] { TUsuario::PegarUsuario(999); }, QStringLiteral("[TUsuario] Usuário não encontrado!"));
        // Beyond the raised message, the same text must be the newest log line, marked as an
        // error.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TUsuario] Usuário não encontrado!")));
    }

    void pegarUsuarioCompleto()
    {
        const auto usuario = TUsuario::PegarUsuario(2);
        QCOMPARE(usuario->Codigo, 2);
        QCOMPARE(usuario->Nome, QStringLiteral("MARIA APARECIDA SOUZA"));
        QCOMPARE(usuario->Perfil.Codigo, 2);
        QCOMPARE(usuario->Perfil.Nome, QStringLiteral("Supervisor de Expedição"));
        QCOMPARE(usuario->Status.Codigo, 1);
        QCOMPARE(usuario->Status.Nome, QStringLiteral("Ativo"));
        // TemFuncao looks at the user's merged function list.
        QVERIFY(usuario->TemFuncao(58));
        QVERIFY(!usuario->TemFuncao(11));
    }

    void funcoesSaoAUniaoDoPerfilEDoUsuario()
    {
        // Profile 4 grants 35; Carlos also has 31 and 35 of his own: 35 once.
        QCOMPARE(funcoes(*TUsuario::PegarUsuario(6)), (QList<int>{31, 35}));
        // User 5 gets only his profile's 35. Each list comes back in ascending code order.
        QCOMPARE(funcoes(*TUsuario::PegarUsuario(5)), (QList<int>{35}));
        QCOMPARE(funcoes(*TUsuario::PegarUsuario(3)), (QList<int>{25, 26, 27, 31, 35, 36, 37, 38}));
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("usuarios");
        QTest::newRow("código exato") << "1" << "" << QList<int>{1};
        QTest::newRow("nome em qualquer parte") << "" << "ereira" << QList<int>{3};
        // A code of a single space counts as no code filter, and name matching ignores case.
        QTest::newRow("nome sem diferença de caixa") << " " << "santos" << QList<int>{6};
        // With no filters every user is listed, in the order 1, 5, 6, 3, 2, 4 rather than by code.
        QTest::newRow("tudo") << "" << "" << QList<int>{1, 5, 6, 3, 2, 4};
        QTest::newRow("nenhum") << "77" << "" << QList<int>{};
    }

    void pesquisar()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QList<int>, usuarios);
        const RowSet linhas = TUsuario::Pesquisar(codigo, nome);
        QList<int> achados;
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
            achados << int(linhas.Inteiro(i, QStringLiteral("cdUsuario")));
        QCOMPARE(achados, usuarios);
        // The search result never exposes the Senha column, but it carries the joined status name.
        QCOMPARE(linhas.IndiceColuna(QStringLiteral("Senha")), -1);
        QVERIFY(linhas.IndiceColuna(QStringLiteral("nmUsuarioStatus")) >= 0);
    }

    void serverBD()
    {
        const QString texto = TUsuario::ServerBD();
        // The text must begin "Servidor: <server> / <database>" followed by CRLF, and hold exactly
        // two CRLF breaks in all.
        QVERIFY2(texto.startsWith(QStringLiteral("Servidor: ") + dmPrincipal->NomeServidor() + QStringLiteral(" / ")
                                  + dmPrincipal->NomeBanco() + QStringLiteral("\r\n")),
                 qPrintable(texto));
        QCOMPARE(texto.count(QStringLiteral("\r\n")), 2);
    }

    void statusDosUsuarios()
    {
        const RowSet linhas = dmPrincipal->Abrir(TdmUsuarioStatus::qryListar());
        QCOMPARE(linhas.QuantidadeLinhas(), 2);
        // Row 1 of the two statuses must be "Inativo".
        QCOMPARE(linhas.Texto(1, QStringLiteral("nmUsuarioStatus")), QStringLiteral("Inativo"));
    }
};

VEXO_TESTE_BANCOS(TstUsuario)
#include "tst_usuario.moc"
