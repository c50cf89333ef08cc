/*
 * Tests product lookup by code or barcode, product search, location lookup and sector search, all
 * on one connection opened in initTestCase for the whole class. Setup adds a 16-character,
 * zero-padded box barcode of 12 units for product 1002. It also reads product 1001's main barcode
 * into vlEan, which pegarProduto puts in place of the text "EAN" in its data rows. Because all
 * tests share the connection, the inserted barcode row stays visible to every test.
 */
#include "data/dmprincipal.h"
#include "stock/endereco.h"
#include "stock/produto.h"
#include "testebancos.h"

class TstProduto : public QObject
{
    Q_OBJECT

public:
    explicit TstProduto(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    // Product 1001's main barcode, read during setup.
    QString vlEan;

private Q_SLOTS:
    void initTestCase()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        // A product whose barcode is stored with leading zeros, and a box barcode for 12 units.
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) "
                                               "VALUES (:pCd, :pEan, :pQt, 0)"),
                                {1002, QStringLiteral("0007891112223334"), 12});
        vlEan = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT nmEAN FROM tbProdutoEAN WHERE cdProduto = 1001 AND Principal = 1"),
                                           QString(), {}).toString();
        // The main barcode has 13 characters, so "000EAN" becomes a 16-character input.
        QCOMPARE(vlEan.size(), 13);
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void pegarProduto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<int>("qtEAN");
        QTest::newRow("código") << "1001" << qint64(1001) << 1;
        // Blanks inside and around a typed code are ignored.
        QTest::newRow("código com brancos") << " 10 01 " << qint64(1001) << 1;
        // "EAN" stands for the main barcode of product 1001 as the demo holds it.
        QTest::newRow("EAN principal") << "EAN" << qint64(1001) << 1;
        // Extra leading zeros in front of the stored 13-character barcode still find product 1001.
        QTest::newRow("EAN com zeros a mais") << "000EAN" << qint64(1001) << 1;
        // The box barcode is stored with three leading zeros. It matches when typed with or
        // without them, and it reports 12 units per read.
        QTest::newRow("EAN gravado com zeros, lido sem") << "7891112223334" << qint64(1002) << 12;
        QTest::newRow("EAN gravado com zeros, lido com") << "0007891112223334" << qint64(1002) << 12;
    }

    void pegarProduto()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, produto);
        QFETCH(int, qtEAN);
        // Puts the stored main barcode in place of the placeholder in the row's text.
        texto.replace(QStringLiteral("EAN"), vlEan);
        const auto p = TProduto::PegarProduto(texto);
        QCOMPARE(p->Codigo, produto);
        QCOMPARE(p->QtdEAN, qtEAN);
        QVERIFY(!p->Nome.isEmpty());
        QVERIFY(!p->Fabricante.Nome.isEmpty());
        // The minimum expiry date for output must not be before today.
        QVERIFY(p->DataValidadeMinimaSaida.date() >= QDate::currentDate());
        QVERIFY(!p->Endereco().Endereco.isEmpty());
    }

    // The second lookup uses 4294968297, which is 2^32 + 1001. Truncating it to 32 bits would give
    // product 1001, so the code must search barcodes only and find nothing.
    void produtoNaoEncontrado()
    {
        QCOMPARE(MensagemDe([] { TProduto::PegarProduto(QStringLiteral("999999")); }), QStringLiteral("Produto não encontrado!"));
        // The failed lookup must be the last line logged, at error level.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[ERROR] [TProduto] Produto não encontrado!")));
        // A code beyond 32 bits is a barcode only.
        QCOMPARE(MensagemDe([] { TProduto::PegarProduto(QStringLiteral("4294968297")); }), QStringLiteral("Produto não encontrado!"));
    }

    void pesquisar()
    {
        const int todos = dmPrincipal->ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM tbProduto"), 0, {}).toInt();
        QCOMPARE(TProduto::Pesquisar(QString(), QString(), QString()).QuantidadeLinhas(), todos);
        // The lowercase filter matches names stored in uppercase, and more than one product must
        // match.
        const RowSet porNome = TProduto::Pesquisar(QString(), QStringLiteral("arroz tipo"), QString());
        QVERIFY(porNome.QuantidadeLinhas() > 1);
        for (int i = 0; i < porNome.QuantidadeLinhas(); ++i)
            QVERIFY(porNome.Texto(i, QStringLiteral("nmProduto")).contains(QStringLiteral("ARROZ TIPO")));
        // A code filter returns only that product.
        QCOMPARE(TProduto::Pesquisar(QStringLiteral("1001"), QString(), QString()).QuantidadeLinhas(), 1);

        // By location, typed as the user sees it or as digits.
        const auto p = TProduto::PegarProduto(QStringLiteral("1001"));
        const QString digitos = p->Endereco().Endereco;
        // Builds the displayed form from the stored digits. For "01020304", the first pair 01
        // becomes 'A' + 0 = 'A', giving "A.02.03.04".
        const QString mostrado = QStringLiteral("%1.%2.%3.%4")
                                     .arg(QChar(u'A' + digitos.left(2).toInt() - 1))
                                     .arg(digitos.mid(2, 2), digitos.mid(4, 2), digitos.mid(6));
        // Both typed forms must find the location, and every row must hold the stored digit form.
        for (const QString &local : {digitos, mostrado}) {
            const RowSet porLocal = TProduto::Pesquisar(QString(), QString(), local);
            QVERIFY2(porLocal.QuantidadeLinhas() >= 1, qPrintable(local));
            for (int i = 0; i < porLocal.QuantidadeLinhas(); ++i)
                QCOMPARE(porLocal.Texto(i, QStringLiteral("nmEndereco")), digitos);
        }
    }

    void enderecos()
    {
        // Code 0 makes the lookup go by name. The waiting-area location is of type 2.
        const auto espera = TEndereco::PegarEndereco(0, QStringLiteral("99999999"));
        QCOMPARE(espera->Endereco, QStringLiteral("99999999"));
        QCOMPARE(espera->Tipo.Codigo, 2);
        QCOMPARE(TEndereco::PegarEndereco(espera->Codigo, QString())->Endereco, QStringLiteral("99999999"));
        // Quote characters around the name are ignored, and the lookup still finds the
        // waiting-area location.
        QCOMPARE(TEndereco::PegarEndereco(0, QStringLiteral("\"99999999'"))->Codigo, espera->Codigo);
        QCOMPARE(MensagemDe([] { TEndereco::PegarEndereco(0, QStringLiteral("123")); }), QStringLiteral("Endereço não encontrado!"));
        // Only the ending is checked, so the log level is not fixed here.
        QVERIFY(vlBanco->LinhasLog().last().endsWith(QStringLiteral("[TEndereco] Endereço não encontrado!")));
    }

    void setores()
    {
        // The pallet sector has no picking location.
        const RowSet picking = TEnderecoSetor::Pesquisar(QString(), QString(), QStringLiteral("1"));
        QCOMPARE(picking.QuantidadeLinhas(), 4);
        for (int i = 0; i < picking.QuantidadeLinhas(); ++i)
            QVERIFY(picking.Inteiro(i, QStringLiteral("cdEnderecoSetor")) != 4);
        QCOMPARE(TEnderecoSetor::Pesquisar(QString(), QString(), QString()).QuantidadeLinhas(), 5);
        // A sector code filter returns that sector, here with its controlled-product label.
        QCOMPARE(TEnderecoSetor::Pesquisar(QStringLiteral("3"), QString(), QString()).Texto(0, QStringLiteral("nmProdutoControle")),
                 QStringLiteral("Controlado (SNGPC)"));
    }
};

VEXO_TESTE_BANCOS(TstProduto)
#include "tst_produto.moc"
