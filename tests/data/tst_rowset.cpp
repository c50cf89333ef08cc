/*
 * Tests RowSet, the in-memory result table. One test sorts rows built by hand on several keys,
 * another finds columns by name in any letter case, and another checks what the typed readers
 * return for NULL. initTestCase sets the Brazilian Portuguese locale, on which the accented-name
 * ordering depends, and connects one database for the whole class. modulos reads the module rows
 * through linhasteste.
 */
#include "linhasteste.h"
#include "data/dmprincipal.h"
#include "testebancos.h"

#include <QLocale>

class TstRowSet : public QObject
{
    Q_OBJECT

public:
    explicit TstRowSet(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    // Returns a new RowSet from linhasteste on each call, so no test sees another's changes.
    static RowSet modulos() { return linhasteste::Modulos(); }

private Q_SLOTS:
    // Keys compared as the grids compare: texts by the language's rules (accents beside their
    // letter), NULL first, numbers by value (10 after 9), equal rows kept in their order.
    void ordenarPorVariasChaves()
    {
        RowSet rs;
        rs.AdicionarColuna({QStringLiteral("cdRota"), QMetaType(QMetaType::LongLong)});
        rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString)});
        rs.AdicionarColuna({QStringLiteral("cdSaida"), QMetaType(QMetaType::LongLong)});
        rs.AdicionarLinha({10, QStringLiteral("Zélia"), 1});
        rs.AdicionarLinha({9, QStringLiteral("Ana"), 2});
        rs.AdicionarLinha({10, QStringLiteral("Érico"), 3});
        rs.AdicionarLinha({10, QVariant(), 4});
        rs.AdicionarLinha({10, QStringLiteral("Fábio"), 6});
        rs.AdicionarLinha({10, QStringLiteral("Érico"), 5});
        rs.AdicionarLinha({10, QStringLiteral("Fábio"), 0});
        // Spaces around the key names are tolerated, and the unknown key cdSemColuna is expected
        // to be ignored rather than to throw.
        rs.Ordenar(QStringLiteral("cdRota; nmCliente ;cdSemColuna"));
        QList<qint64> ordem;
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
            ordem.append(rs.Inteiro(i, QStringLiteral("cdSaida")));
        // Route 9 comes first (2). Within route 10 the NULL name comes first (4), then Érico in
        // insertion order (3, 5), then Fábio (6, 0), then Zélia (1).
        QCOMPARE(ordem, (QList<qint64>{2, 4, 3, 5, 6, 0, 1}));
    }

    void initTestCase()
    {
        // Set before any test runs, since Qt calls initTestCase first whatever its position in the
        // class.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void colunaAchadaPeloNomeEmQualquerCaixa()
    {
        const RowSet rs = modulos();
        QCOMPARE(rs.QuantidadeLinhas(), 8);
        if (vlTipo == TipoBancoTeste::Postgres)
            QCOMPARE(rs.Coluna(1).nome, QStringLiteral("nomemodulo")); // folded by the server
        QCOMPARE(rs.Texto(1, QStringLiteral("NomeModulo")), QStringLiteral("Recebimento"));
        QCOMPARE(rs.Inteiro(7, QStringLiteral("CDMODULO")), 8);
        QCOMPARE(rs.IndiceColuna(QStringLiteral("cdmodulo")), 0);
        QCOMPARE(rs.IndiceColuna(QStringLiteral("naoExiste")), -1);
        // IndiceColuna reports an unknown column as -1, while Valor throws for it.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, rs.Valor(0, QStringLiteral("naoExiste")));
    }

    void nuloLidoComoZeroOuTextoVazio()
    {
        const RowSet rs = modulos();
        QVERIFY(rs.Valor(7, QStringLiteral("Versao")).isNull());
        QCOMPARE(rs.Texto(7, QStringLiteral("Versao")), QString());
        // qtNada reads as 0 through Inteiro, 0.0 through Real and an invalid date-time through
        // DataHora, instead of throwing.
        QCOMPARE(rs.Inteiro(0, QStringLiteral("qtNada")), 0);
        QCOMPARE(rs.Real(0, QStringLiteral("qtNada")), 0.0);
        QVERIFY(!rs.DataHora(0, QStringLiteral("qtNada")).isValid());
    }
};

VEXO_TESTE_BANCOS(TstRowSet)
#include "tst_rowset.moc"
