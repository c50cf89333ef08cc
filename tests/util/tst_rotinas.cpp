/*
 * Qt Test suite that checks the program's utility routines against fixed inputs and expected
 * outputs. It covers sort-order strings and a proxy over a rowset model, check-box toggling, code
 * and edit masks, the XOR scrambler and where its key comes from, CPF validation, date and time
 * parsing, and text filters. It also checks the choice between an alert file and the error sound.
 * Each `_data` slot feeds rows to the slot of the same name, which reads them with QFETCH and
 * compares with QTEST. Tests that point the program directory at a temporary folder reset it to an
 * empty path before returning, so later tests do not see that folder.
 */
#include "ui/rowsetmodel.h"
#include "util/arquivoini.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "ui/ordenarcoluna.h"
#include "ui/proxyrowset.h"
#include "util/codigoendereco.h"
#include "util/criptografia.h"
#include "util/datas.h"
#include "util/servicosom.h"
#include "util/textos.h"

#include <QFile>
#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Fake sound service that records calls instead of playing anything, so a test can compare the
// exact sequence of sounds requested.
class SomGravador : public IServicoSom
{
public:
    void TocarArquivo(const QString &caminho) override { tocados << caminho; }
    void SomErro() override { tocados << QStringLiteral("<erro>"); }
    // Call order is kept; SomErro appends the "<erro>" marker rather than a path, so it cannot be
    // mistaken for a file.
    QStringList tocados;
};

// Four-row fixture with cdSaida out of order, two status groups for tie-breaking, a null nmCliente
// and an accented name for text sorting, and an Ativo value of 7 that is neither ticked nor
// unticked.
RowSet saidas()
{
    RowSet rs;
    rs.AdicionarColuna({QStringLiteral("cdSaida"), QMetaType(QMetaType::Int), QStringLiteral("cdSaida")});
    rs.AdicionarColuna({QStringLiteral("cdSaidaStatus"), QMetaType(QMetaType::Int), QStringLiteral("cdSaidaStatus")});
    rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString), QStringLiteral("nmCliente")});
    rs.AdicionarColuna({QStringLiteral("Ativo"), QMetaType(QMetaType::Int), QStringLiteral("Ativo")});
    rs.AdicionarLinha({30, 4, QStringLiteral("Mercado Sol"), 0});
    rs.AdicionarLinha({10, 5, QStringLiteral("Açougue Bom"), 1});
    rs.AdicionarLinha({20, 4, QVariant(), 7});
    rs.AdicionarLinha({40, 5, QStringLiteral("Bazar"), 0});
    return rs;
}

// Reads cdSaida through the proxy row by row, so the list follows the proxy's current sort, not
// the source rowset's order.
QList<int> codigos(const TProxyRowSet &grade)
{
    QList<int> lista;
    for (int i = 0; i < grade.rowCount(); ++i)
        lista << grade.Valor(i, QStringLiteral("cdSaida")).toInt();
    return lista;
}
} // namespace

// Each private slot is one test case; Qt Test runs them in declaration order after initTestCase.
class TstRotinas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pt_BR default locale is set once before any test, because the text ordering and date
    // parsing expectations below are written for it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The index string lists fields newest first, joined by " ; " and padded with one space at
    // each end. Example for a,b,c,a: " a ", then " b ; a ", then " c ; b ; a ", and clicking a
    // again moves it to the front: " a ; c ; b ".
    void ordenarColunaSequencia_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("indice");
        QTest::newRow("um clique") << QStringList{"cdSaida"} << " cdSaida ";
        QTest::newRow("mesmo clique duas vezes") << QStringList{"cdSaida", "cdSaida"} << " cdSaida ";
        // cdSaida is a prefix of cdSaidaStatus, so a plain substring search would wrongly treat it
        // as already present.
        QTest::newRow("nome contido em outro") << QStringList{"cdSaidaStatus", "cdSaida"} << " cdSaida ; cdSaidaStatus ";
        QTest::newRow("volta a ser o primeiro")
            << QStringList{"cdSaidaStatus", "cdSaida", "cdSaidaStatus"} << " cdSaidaStatus ; cdSaida ";
        QTest::newRow("três colunas")
            << QStringList{"a", "b", "c", "a"} << " a ; c ; b ";
    }

    void ordenarColunaSequencia()
    {
        QFETCH(QStringList, cliques);
        // Starts empty, and each click receives the index produced by the previous one.
        QString indice;
        for (const QString &campo : cliques)
            indice = ProximaOrdenacao(indice, campo);
        QTEST(indice, "indice");
    }

    void ordenarColunaOrdenaAsLinhas()
    {
        RowSetModel modelo;
        // Fatal mode aborts the test on the first model-contract violation during resets and
        // sorts.
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        TProxyRowSet grade(&modelo);
        QAbstractItemModelTester vigiaProxy(&grade, QAbstractItemModelTester::FailureReportingMode::Fatal);
        grade.OrdenarPor(QStringLiteral("cdSaida"));
        QCOMPARE(codigos(grade), (QList<int>{10, 20, 30, 40}));
        grade.OrdenarPor(QStringLiteral("cdSaidaStatus"));
        // The newest key comes first and the older one breaks ties. Status 4 holds 30 and 20,
        // giving 20, 30; status 5 holds 10 and 40. That yields 20, 30, 10, 40.
        QCOMPARE(grade.Ordem(), (QStringList{QStringLiteral("cdSaidaStatus"), QStringLiteral("cdSaida")}));
        QCOMPARE(codigos(grade), (QList<int>{20, 30, 10, 40}));
        grade.OrdenarPor(QStringLiteral("nmCliente"));
        QCOMPARE(codigos(grade), (QList<int>{20, 10, 40, 30})); // NULL first, accents by the locale
        // New rows keep the order chosen.
        modelo.DefinirRowSet(saidas());
        QCOMPARE(codigos(grade), (QList<int>{20, 10, 40, 30}));
    }

    void inverterCheck()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigiaModelo(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The check column is declared before the rowset is loaded.
        modelo.DefinirColunasMarcacao({QStringLiteral("Ativo")});
        modelo.DefinirRowSet(saidas());
        // Converts the field name into the model column that index() expects.
        const int ativo = modelo.ColunaDoModelo(QStringLiteral("Ativo"));
        // What a click or the space bar does: the opposite of the tick state shown.
        auto inverter = [&](int linha) {
            const QModelIndex indice = modelo.index(linha, ativo);
            // Asks for the opposite of the displayed state. Row 0 (Ativo 0) becomes 1, row 1
            // (Ativo 1) becomes 0.
            return modelo.setData(indice, indice.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                  Qt::CheckStateRole);
        };
        QVERIFY(inverter(0));
        QVERIFY(inverter(1));
        QVERIFY(!inverter(2)); // neither 0 nor 1: no tick to invert
        QVERIFY(!modelo.setData(modelo.index(-1, ativo), Qt::Checked, Qt::CheckStateRole)); // no current row
        // The stored integers show that Checked is written as 1, Unchecked as 0, and that the
        // refused row keeps its 7.
        QCOMPARE(modelo.rowSet().Inteiro(0, QStringLiteral("Ativo")), 1);
        QCOMPARE(modelo.rowSet().Inteiro(1, QStringLiteral("Ativo")), 0);
        QCOMPARE(modelo.rowSet().Inteiro(2, QStringLiteral("Ativo")), 7);
    }

    void formatarCodigoMascara_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("esperado");
        // The pattern is the text before the first ';'. Each 'L' takes two digits and turns 01..26
        // into A..Z; each '9' takes one digit. Example: "01" becomes A, then 10, 20 and 300 fill
        // ".99.99.999".
        QTest::newRow("01 vira A") << "011020300" << "L.99.99.999;0;_" << "A.10.20.300";
        QTest::newRow("26 vira Z") << "261020300" << "L.99.99.999;0;_" << "Z.10.20.300";
        // "99" at a letter position is copied as two characters: the mask then places them.
        QTest::newRow("99 fica 99") << "9910203" << "L.99.99.9;0;_" << "9.91.02.0";
        QTest::newRow("duas letras") << "0102123" << "LL.999;0;_" << "AB.123";
        // With no ';' the result is the blank layout of the mask. An empty mask returns the value
        // untouched, and a short value leaves trailing blanks.
        QTest::newRow("máscara sem ponto e vírgula") << "0102" << "L.99" << " .  ";
        QTest::newRow("valor em branco") << "   " << "L.99;0;_" << "   ";
        QTest::newRow("máscara em branco") << "0110" << "" << "0110";
        QTest::newRow("valor curto") << "0110" << "L.99.99;0;_" << "A.10.  ";
    }

    void formatarCodigoMascara()
    {
        QFETCH(QString, valor);
        QFETCH(QString, mascara);
        QTEST(FormatarCodigoMascara(valor, mascara), "esperado");
    }

    // A letter position whose two characters are not digits throws ErroVexo, and the message
    // quotes that pair.
    void formatarCodigoMascaraLetraNaoNumerica()
    {
        try {
            FormatarCodigoMascara(QStringLiteral("AB1020"), QStringLiteral("L.99.99;0;_"));
            QFAIL("uma posição de letra sem dígitos deveria falhar");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("'AB' não é um valor inteiro válido"));
        }
    }

    // The second field 0 means the value lacks the literals and they are inserted; 1 means they
    // are already in the value. '>' uppercases, a backslash escapes the next character, '_' in the
    // pattern outputs a blank, and missing input characters become spaces.
    void mascaraDeEdicao_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("insere literais") << "99/99;0;_" << "1234" << "12/34";
        QTest::newRow("texto com os literais") << "99/99;1;_" << "12/34" << "12/34";
        QTest::newRow("sem segundo campo salva literais") << "99-99" << "12-34" << "12-34";
        QTest::newRow("maiúsculas") << ">LLL;0;_" << "abc" << "ABC";
        QTest::newRow("literal escapado") << "\\A99;0;_" << "12" << "A12";
        QTest::newRow("sublinhado é um branco") << "99_99;0;_" << "1234" << "12 34";
        QTest::newRow("faltam caracteres") << "999.999;0;_" << "12" << "12 .   ";
    }

    void mascaraDeEdicao()
    {
        QFETCH(QString, mascara);
        QFETCH(QString, valor);
        QTEST(FormatarMascaraEdicao(mascara, valor), "esperado");
    }

    // Trimmed input has punctuation dropped and letters uppercased. When the first character is a
    // letter, that letter becomes its two-digit position everywhere it appears, e.g. "b.10.2b"
    // gives 02|10|2|02. A different letter, as in "A.10.B", is kept.
    void codigoParaNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("letra repetida") << "b.10.2b" << "0210202";
        QTest::newRow("primeiro caractere dígito") << " 1.0a.2 " << "10A2";
        QTest::newRow("só a primeira letra vira número") << "A.10.B" << "0110B";
        QTest::newRow("vazio") << "   " << "";
        QTest::newRow("letra Z") << "z.01" << "2601";
    }

    void codigoParaNumero()
    {
        QFETCH(QString, texto);
        QTEST(CodigoParaNumero(texto), "esperado");
    }

    void criptografarDuasVezesDevolveOTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("dígitos") << "123";
        QTest::newRow("letras") << "Senha.Forte";
        QTest::newRow("acentos") << "ação çé";
        QTest::newRow("vazio") << "";
    }

    void criptografarDuasVezesDevolveOTexto()
    {
        QFETCH(QString, texto);
        const QString chave = QStringLiteral("abc123xyz789klm");
        const QString embaralhado = Criptografar(texto, chave);
        // An empty text has no characters to change, so for it only the round trip is checked.
        if (!texto.isEmpty())
            QVERIFY(embaralhado != texto);
        // Applying the same key a second time must restore the original, including accented
        // characters.
        QCOMPARE(Criptografar(embaralhado, chave), texto);
    }

    void criptografarAplicaCadaCaractereDaChave()
    {
        // XOR with each key character in turn is XOR with all of them combined.
        const QString chave = QStringLiteral("ab");
        QCOMPARE(Criptografar(QStringLiteral("A"), chave), QString(QChar(char16_t('A' ^ 'a' ^ 'b'))));
    }

    // Checks where the password key comes from. With neither source there is an ErroVexo. Next is
    // the ChaveSenha entry in section SEGURANCA of VexoWMS.ini in the program directory, and
    // VEXO_CHAVE_SENHA in the environment wins over the file.
    void chaveDaConfiguracaoOuDoAmbiente()
    {
        QTemporaryDir dir;
        DefinirDiretorioPrograma(dir.path());
        // Cleared first so a key set in the runner's environment cannot satisfy the first call.
        qunsetenv("VEXO_CHAVE_SENHA");
        try {
            ChaveSenha();
            QFAIL("sem chave deveria falhar");
        } catch (const ErroVexo &erro) {
            QVERIFY(erro.Mensagem().startsWith(QStringLiteral("Chave de senhas não configurada.")));
        }
        TArquivoIni(dir.filePath(QStringLiteral("VexoWMS.ini")))
            .GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("ChaveSenha"), QStringLiteral("chavedoarquivo1"));
        QCOMPARE(ChaveSenha(), QStringLiteral("chavedoarquivo1"));
        qputenv("VEXO_CHAVE_SENHA", "chavedoambiente");
        QCOMPARE(ChaveSenha(), QStringLiteral("chavedoambiente"));
        // Environment and program directory are restored so later tests start without these
        // sources.
        qunsetenv("VEXO_CHAVE_SENHA");
        DefinirDiretorioPrograma(QString());
    }

    // Each invalid row alters exactly one digit or the length of a valid CPF, so a false result
    // shows the check digits depend on every position.
    void validarCPF_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("valido");
        QTest::newRow("válido") << "52998224725" << true;
        QTest::newRow("válido com dígito 0") << "11144477735" << true;
        QTest::newRow("primeiro dígito verificador trocado") << "52998224735" << false;
        QTest::newRow("segundo dígito verificador trocado") << "52998224726" << false;
        QTest::newRow("dígito do meio trocado") << "52998324725" << false;
        QTest::newRow("primeiro dígito trocado") << "62998224725" << false;
        QTest::newRow("curto") << "5299822472" << false;
    }

    void validarCPF()
    {
        QFETCH(QString, cpf);
        QTEST(ValidarCPF(cpf), "valido");
    }

    void validarCPFComLetraFalha()
    {
        // A letter is reported by an exception rather than by returning false.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, ValidarCPF(QStringLiteral("5299822A725")));
    }

    // Every rejection, whether blank, out of range, a non-leap 29 February or free text, must
    // produce the same message built from the field name.
    void converterDataFalha_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << "";
        QTest::newRow("máscara vazia") << "  /  /    ";
        QTest::newRow("dia 32") << "32/01/2024";
        QTest::newRow("mês 13") << "10/13/2024";
        QTest::newRow("mês 13, ano de dois dígitos") << "10/13/24";
        QTest::newRow("29 de fevereiro de 2023") << "29/02/23";
        QTest::newRow("29 de fevereiro em ano comum") << "29/02/2023";
        QTest::newRow("texto") << "ontem";
    }

    void converterDataFalha()
    {
        QFETCH(QString, texto);
        try {
            ConverterData(texto, QStringLiteral("Data Inicial"));
            QFAIL("a data deveria ser recusada");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("Data Inicial inválida!"));
        }
    }

    // Two-digit years fall within fifty years of 2000, the leap day of 2000 included.
    void anoDeDoisDigitos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("00") << "01/01/00" << QDate(2000, 1, 1);
        QTest::newRow("29 de fevereiro de 2000") << "29/02/00" << QDate(2000, 2, 29);
        QTest::newRow("24") << "21/05/24" << QDate(2024, 5, 21);
        // 49 and 50 mark the boundary: "49" maps to 2049 and "50" to 1950.
        QTest::newRow("49") << "31/12/49" << QDate(2049, 12, 31);
        QTest::newRow("50") << "01/01/50" << QDate(1950, 1, 1);
        QTest::newRow("99") << "31/12/99" << QDate(1999, 12, 31);
    }

    void anoDeDoisDigitos()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, data);
        QCOMPARE(ConverterData(texto, QStringLiteral("Data")), data);
    }

    void converterDataEHora()
    {
        QCOMPARE(ConverterData(QStringLiteral("31/01/2024"), QStringLiteral("Data")), QDate(2024, 1, 31));
        // Days and months may have one digit, and two-digit years follow the same rule as above.
        QCOMPARE(ConverterData(QStringLiteral("1/2/24"), QStringLiteral("Data")), QDate(2024, 2, 1));
        QCOMPARE(ConverterData(QStringLiteral("29/02/2024"), QStringLiteral("Data")), QDate(2024, 2, 29));
        QCOMPARE(ConverterHora(QStringLiteral("14:05"), QStringLiteral("Hora")), QTime(14, 5));
        // Hours outside 0..23 are rejected with ErroVexo.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, ConverterHora(QStringLiteral("25:00"), QStringLiteral("Hora")));
    }

    void curingaSeVazio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazio") << "" << "%";
        QTest::newRow("brancos") << "   " << "%";
        QTest::newRow("aparado") << "  12 " << "12";
        QTest::newRow("texto") << "abc" << "abc";
    }

    // CuringaSeVazio changes its argument in place: it trims it, and replaces a blank result with
    // "%".
    void curingaSeVazio()
    {
        QFETCH(QString, texto);
        CuringaSeVazio(texto);
        QTEST(texto, "esperado");
    }

    void filtrosDeTexto()
    {
        QCOMPARE(SomenteNumeros(QStringLiteral(" 12-3a4\t")), QStringLiteral("1234"));
        // The 'ç' is dropped along with punctuation, so the result holds only ASCII letters and
        // digits.
        QCOMPARE(SomenteAlfanumericos(QStringLiteral("b.10-2ç")), QStringLiteral("b102"));
        QCOMPARE(RemoverEspacos(QStringLiteral(" 12 34 \t")), QStringLiteral("1234"));
        QVERIFY(ValidarTeclaNumerica(QLatin1Char('7')));
        // Besides digits, character code 8 is accepted as a numeric key.
        QVERIFY(ValidarTeclaNumerica(QChar(8)));
        QVERIFY(!ValidarTeclaNumerica(QLatin1Char('a')));
        QVERIFY(!ValidarTeclaNumerica(QLatin1Char('-')));
    }

    void tocarAlerta()
    {
        QTemporaryDir dir;
        DefinirDiretorioPrograma(dir.path());
        SomGravador som;
        // With no alerta.wav in the program directory, the error sound is requested.
        TocarAlerta(som);
        QFile wav(dir.filePath(QStringLiteral("alerta.wav")));
        // An empty file is enough, because the fake only records the path it is given.
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.close();
        TocarAlerta(som);
        QCOMPARE(som.tocados, (QStringList{QStringLiteral("<erro>"), wav.fileName()}));
        DefinirDiretorioPrograma(QString());
    }
};

// Runs the suite with a non-GUI application object; the moc include that follows is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstRotinas)
#include "tst_rotinas.moc"
