/*
 * Checks TPlanilhaXlsx, which collects titles, column widths and rows of cells and writes them as
 * an .xlsx worksheet. Where LibreOffice is installed, the written file is converted to CSV, HTML
 * or flat ODS and read back. lerCsv reads the text each cell shows, lerHtml the value, background
 * and bold of each cell, and largurasHtml the column widths. Other tests check how a sheet name is
 * made acceptable, and that a failed Gravar throws ErroVexo with the reason and leaves the folder
 * as it was. Files and the LibreOffice profile live in the object's temporary folder vlDir.
 */
#include "log/errovexo.h"
#include "util/planilhaxlsx.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The lines of a CSV file as LibreOffice writes it with "," and '"': a field with a separator, a
// quote or a line break is quoted, a quote inside doubled.
QList<QStringList> lerCsv(const QString &texto)
{
    QList<QStringList> linhas;
    QStringList linha;
    QString campo;
    bool entreAspas = false;
    // Walks the text one character at a time, with entreAspas telling whether a quoted field is
    // open. For example, the line "a,""b""",c followed by a newline gives the fields a,"b" and c.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (entreAspas) {
            // Inside quotes, a doubled quote stands for one quote character; the extra ++i skips
            // the second one.
            if (c == QLatin1Char('"') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('"')) {
                campo += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                entreAspas = false;
            } else {
                campo += c;
            }
        } else if (c == QLatin1Char('"')) {
            entreAspas = true;
        } else if (c == QLatin1Char(',')) {
            linha << campo;
            campo.clear();
        } else if (c == QLatin1Char('\n')) {
            linhas << (linha << campo);
            linha.clear();
            campo.clear();
        } else if (c != QLatin1Char('\r')) {
            campo += c;
        }
    }
    // A last line without a final newline is still kept. After a final newline, both the field and
    // the line are empty, so nothing more is added.
    if (!campo.isEmpty() || !linha.isEmpty())
        linhas << (linha << campo);
    return linhas;
}

// A cell of LibreOffice's web-page export: its background, whether it is bold, and the value
// it holds when it is a number or a date ("sdval", days since 30/12/1899 for a date).
struct CelulaHtml {
    QString fundo;
    bool negrito = false;
    QString valor;
};

QList<QList<CelulaHtml>> lerHtml(const QString &html)
{
    // The patterns are lazy and let '.' match line breaks, so each row and each cell is matched up
    // to its own closing tag, even across lines.
    static const QRegularExpression linhaTabela(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression celula(QStringLiteral("<td([^>]*)>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fundo(QStringLiteral("bgcolor=\"(#[0-9A-Fa-f]{6})\""));
    static const QRegularExpression valor(QStringLiteral("sdval=\"([^\"]*)\""));
    QList<QList<CelulaHtml>> linhas;
    for (const QRegularExpressionMatch &l : linhaTabela.globalMatch(html)) {
        QList<CelulaHtml> celulas;
        for (const QRegularExpressionMatch &c : celula.globalMatch(l.captured(1))) {
            const QString atributos = c.captured(1);
            // A missing bgcolor or sdval gives an empty string. Colours are upper-cased so they
            // compare as #EBEBEB, and a cell counts as bold when its content contains <b>.
            celulas.append({fundo.match(atributos).captured(1).toUpper(), c.captured(2).contains(QStringLiteral("<b>")),
                            valor.match(atributos).captured(1)});
        }
        linhas << celulas;
    }
    return linhas;
}

QList<int> largurasHtml(const QString &html)
{
    // Widths are taken in the order the colgroup tags appear, one per column.
    static const QRegularExpression coluna(QStringLiteral("<colgroup width=\"(\\d+)\""));
    QList<int> larguras;
    for (const QRegularExpressionMatch &c : coluna.globalMatch(html))
        larguras << c.captured(1).toInt();
    return larguras;
}

// Takes the cell by value, so a plain value passed in becomes a TCelulaXlsx, and returns it with
// its look set; this lets a styled cell be written inside a row's initializer list.
TCelulaXlsx comAparencia(TCelulaXlsx celula, const QColor &fundo, bool negrito)
{
    celula.Fundo = fundo;
    celula.Negrito = negrito;
    return celula;
}

TCelulaXlsx comFormato(TCelulaXlsx celula, const QString &formato)
{
    celula.Formato = formato;
    return celula;
}

QString lerTexto(const QString &caminho)
{
    QFile arquivo(caminho);
    // Returns an empty string when the file cannot be opened, which includes the empty path that a
    // failed converter returns.
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

} // namespace

// Worksheets written through libxlsxwriter and opened again by LibreOffice Calc.
class TestePlanilhaXlsx : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;

    // The file converted by LibreOffice (filter as --convert-to takes it); the converted file's
    // path, empty when it failed, with LibreOffice's output in the test's log.
    QString converter(const QString &arquivo, const QString &filtro, const QString &extensao) const
    {
        QProcess soffice;
        // Error output and normal output share one channel, so readAll below returns both.
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        // The cells shown as in the United States ("1234.50"), whatever this machine's language.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        soffice.setProcessEnvironment(ambiente);
        const QString saida = vlDir.filePath(QStringLiteral("convertido"));
        // A profile of its own: a LibreOffice running elsewhere at the same time takes no part.
        const QString perfil = QUrl::fromLocalFile(vlDir.filePath(QStringLiteral("perfil"))).toString();
        soffice.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                                  QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--convert-to"),
                                                  filtro, QStringLiteral("--outdir"), saida, arquivo});
        // After 120 seconds the process is killed and waited for before returning, so no
        // LibreOffice process is left running.
        if (!soffice.waitForFinished(120000)) {
            soffice.kill();
            soffice.waitForFinished();
            qWarning("LibreOffice não terminou em 120 s");
            return QString();
        }
        // The output is named after the input, so usuarios.xlsx converted to csv becomes
        // convertido/usuarios.csv.
        const QString convertido = saida + QLatin1Char('/') + QFileInfo(arquivo).completeBaseName() + QLatin1Char('.') + extensao;
        if (!QFile::exists(convertido)) {
            qWarning().noquote() << soffice.readAll();
            return QString();
        }
        return convertido;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every file below is written into vlDir, so a folder that could not be made stops the
        // whole test object here.
        QVERIFY(vlDir.isValid());
    }

    // Text with accents, quotes, the separator and a tab; integers; a decimal with and without a
    // format; a date; a date with time; empty cells; backgrounds and bold of the report's rules.
    void libreOfficeLeOQueFoiEscrito()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice não está instalado (pacote libreoffice-calc-nogui): a planilha não foi aberta.");
        const QColor cinza(0xEB, 0xEB, 0xEB);
        const QColor amarelo(0xFF, 0xFF, 0xA8);
        TPlanilhaXlsx planilha(QStringLiteral("Expedição - Análise por Usuário"));
        planilha.DefinirTitulos({QStringLiteral("Usuário"), QStringLiteral("Nome"), QStringLiteral("Volumes"),
                                 QStringLiteral("Peso (kg)"), QStringLiteral("Data"), QStringLiteral("Expedição"),
                                 QStringLiteral("Obs.")});
        // Column 1, Nome, is given a width of 40.
        planilha.DefinirLargura(1, 40);
        // The integer cells come as int and as qint64. The decimal with format "0.00" shows as
        // 1234.50, while 0.125, which has no format, shows as it is.
        planilha.AdicionarLinha({1542, QStringLiteral("D'Ávila, José \"Zé\""), qint64(12), comFormato(1234.5, QStringLiteral("0.00")),
                                 QDate(2024, 1, 31), QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9)), QVariant()});
        planilha.AdicionarLinha({comAparencia(87, cinza, false), QStringLiteral("Mercado São João"), -3, 0.125,
                                 comAparencia(QDate(2023, 12, 25), amarelo, true),
                                 QDateTime(QDate(2023, 12, 24), QTime(23, 59, 58)), QStringLiteral("ç; á\tfim")});
        // Null values, empty text and invalid QDate or QDateTime values give empty cells; the
        // first cell still keeps its grey background without a value.
        planilha.AdicionarLinha({comAparencia(QVariant(), cinza, false), QString(), QVariant(), QVariant(), QDate(),
                                 QDateTime(), comAparencia(QStringLiteral("Vencido"), QColor(), true)});
        const QString arquivo = vlDir.filePath(QStringLiteral("usuarios.xlsx"));
        planilha.Gravar(arquivo);

        // The CSV holds the text each cell shows, with dates written as dd/MM/yyyy.
        const QString csv = converter(arquivo, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("csv"));
        QVERIFY(!csv.isEmpty());
        const QList<QStringList> esperado{
            {"Usuário", "Nome", "Volumes", "Peso (kg)", "Data", "Expedição", "Obs."},
            {"1542", "D'Ávila, José \"Zé\"", "12", "1234.50", "31/01/2024", "31/01/2024 14:05:09", ""},
            {"87", "Mercado São João", "-3", "0.125", "25/12/2023", "24/12/2023 23:59:58", "ç; á\tfim"},
            {"", "", "", "", "", "", "Vencido"},
        };
        QCOMPARE(lerCsv(lerTexto(csv)), esperado);

        // What the cells are and how they look: the web-page export keeps both.
        const QString html = lerTexto(converter(arquivo, QStringLiteral("html"), QStringLiteral("html")));
        const QList<QList<CelulaHtml>> celulas = lerHtml(html);
        QCOMPARE(celulas.size(), 4);
        for (const CelulaHtml &titulo : celulas.at(0))
            QVERIFY(titulo.negrito && titulo.valor.isEmpty());
        // Numbers and dates carry sdval; text cells carry none, hence the empty entries. Dates are
        // day counts from 1899-12-30: 2024-01-31 is 45322, and 14:05:09 adds 50709 of 86400
        // seconds, .5869097222. In the same way, 23:59:58 on 24/12/2023 gives 45284.9999768519.
        const QStringList valores1{"1542", "", "12", "1234.5", "45322", "45322.5869097222", ""};
        const QStringList valores2{"87", "", "-3", "0.125", "45285", "45284.9999768519", ""};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(celulas.at(1).at(c).valor, valores1.at(c));
            QCOMPARE(celulas.at(2).at(c).valor, valores2.at(c));
            // The first data row was given no background and no bold in any cell.
            QVERIFY(!celulas.at(1).at(c).negrito);
            QCOMPARE(celulas.at(1).at(c).fundo, QString());
        }
        // In the second row the grey code cell stays regular, while the yellow date cell is bold.
        QCOMPARE(celulas.at(2).at(0).fundo, QStringLiteral("#EBEBEB"));
        QVERIFY(!celulas.at(2).at(0).negrito);
        QCOMPARE(celulas.at(2).at(4).fundo, QStringLiteral("#FFFFA8"));
        QVERIFY(celulas.at(2).at(4).negrito);
        QCOMPARE(celulas.at(3).at(0).fundo, QStringLiteral("#EBEBEB"));
        QVERIFY(celulas.at(3).at(6).negrito);
        // The column given 40 characters is the widest; the others fit their longest text.
        const QList<int> larguras = largurasHtml(html);
        QCOMPARE(larguras.size(), 7);
        QVERIFY2(larguras.at(1) > larguras.at(5) && larguras.at(5) > larguras.at(0), qPrintable(html.left(600)));
    }

    void nomeDaPlanilha_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("valido");
        QTest::newRow("aceito como está") << "Cargas - Status" << "Cargas - Status";
        QTest::newRow("barra e longo demais")
            << "Caixas - Situação por Rota/Cliente" << "Caixas - Situação por Rota-Clie";
        QTest::newRow("todos os proibidos") << "a[b]c:d*e?f/g\\h" << "a-b-c-d-e-f-g-h";
        // Apostrophes at either end are removed, and a name left empty becomes Planilha1.
        QTest::newRow("apóstrofos nas pontas") << "'Saídas'" << "Saídas";
        QTest::newRow("vazio") << "" << "Planilha1";
        QTest::newRow("só apóstrofos") << "''" << "Planilha1";
    }

    // The name a spreadsheet program takes: libxlsxwriter refuses any other.
    void nomeDaPlanilha()
    {
        QFETCH(QString, nome);
        QFETCH(QString, valido);
        TPlanilhaXlsx planilha(nome);
        QCOMPARE(planilha.NomePlanilha(), valido);
        planilha.DefinirTitulos({QStringLiteral("Carga")});
        // Gravar must accept the adjusted name and produce the file.
        planilha.Gravar(vlDir.filePath(QStringLiteral("nome.xlsx")));
        QVERIFY(QFile::exists(vlDir.filePath(QStringLiteral("nome.xlsx"))));
    }

    void libreOfficeMostraONome()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice não está instalado (pacote libreoffice-calc-nogui): a planilha não foi aberta.");
        TPlanilhaXlsx planilha(QStringLiteral("Caixas - Situação por Rota/Cliente"));
        planilha.AdicionarLinha({QStringLiteral("Rota 7")});
        const QString arquivo = vlDir.filePath(QStringLiteral("caixas.xlsx"));
        planilha.Gravar(arquivo);
        // The flat ODS export is XML text, so the adjusted name can be found as the table's name.
        const QString fods = lerTexto(converter(arquivo, QStringLiteral("fods"), QStringLiteral("fods")));
        QVERIFY(fods.contains(QStringLiteral("table:name=\"Caixas - Situação por Rota-Clie\"")));
    }

    void falhaTrazOMotivoEGuardaOArquivoAnterior_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("pasta que não existe") << "pasta" << "não existe";
        QTest::newRow("o destino é uma pasta") << "destino pasta" << "directory";
        // The third column holds text the error must contain, ignoring case. 32768 characters is
        // one more than a cell may hold.
        QTest::newRow("texto além do limite de uma célula") << "texto longo" << "32,767";
    }

    void falhaTrazOMotivoEGuardaOArquivoAnterior()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        QString arquivo = dir.filePath(QStringLiteral("relatorio.xlsx"));
        TPlanilhaXlsx planilha(QStringLiteral("Relatório"));
        planilha.DefinirTitulos({QStringLiteral("Obs.")});
        if (caso == QLatin1String("pasta")) {
            arquivo = dir.filePath(QStringLiteral("nao-existe/relatorio.xlsx"));
        } else if (caso == QLatin1String("destino pasta")) {
            // A folder with the target's name takes the file's place; the QDir::Files listing
            // below does not include it.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("relatorio.xlsx")));
        } else {
            // In the long-text case, a file already at the target holds known content that must
            // survive the failed write.
            planilha.AdicionarLinha({QString(32768, QLatin1Char('x'))});
            QFile anterior(arquivo);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("planilha anterior");
        }
        try {
            planilha.Gravar(arquivo);
            // Reached only when Gravar returned normally.
            QFAIL("a gravação terminou sem erro");
        } catch (const ErroVexo &erro) {
            QVERIFY2(erro.Texto().startsWith(QStringLiteral("Não foi possível gravar a planilha ")), qPrintable(erro.Texto()));
            QVERIFY2(erro.Texto().contains(motivo, Qt::CaseInsensitive), qPrintable(erro.Texto()));
        }
        // Nothing half-written is left behind, and a file that was there is untouched.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), caso == QLatin1String("texto longo") ? QStringList{"relatorio.xlsx"} : QStringList());
        if (caso == QLatin1String("texto longo"))
            QCOMPARE(lerTexto(arquivo), QStringLiteral("planilha anterior"));
    }
};

QTEST_GUILESS_MAIN(TestePlanilhaXlsx)
#include "tst_planilhaxlsx.moc"
