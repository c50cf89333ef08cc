/*
 * Tests the export of a list window's grid to spreadsheet XML. DocumentoPlanilha turns what a
 * TProxyRowSet shows into a list of lines, GravarPlanilha writes such lines to a path, and
 * ExportarPlanilha asks an IServicoArquivo for a path, writes the file and reports through the
 * message service. Each test builds a RowSet, puts it behind a RowSetModel and proxy with grade,
 * and checks the lines, the file's bytes or the messages. Brazilian Portuguese is set as the
 * default locale first, so the checks also show that the document's numbers do not follow it. When
 * LibreOffice is installed, the last test converts a written file to CSV and reads the cells back.
 */
#include "data/rowset.h"
#include "log/errovexo.h"
#include "servicomensagemgravador.h"
#include "ui/exportarplanilha.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"
#include "util/servicoarquivo.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Answers every save dialog with resposta and keeps each request as title|filter|default extension
// in pedidos. While resposta is empty, as it starts, ExportarPlanilha writes no file and shows no
// message; exportarPeloDialogo checks this as the cancelled case.
class ArquivoRespondido : public IServicoArquivo
{
public:
    QString SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensaoPadrao) override
    {
        pedidos << titulo + QLatin1Char('|') + filtro + QLatin1Char('|') + extensaoPadrao;
        return resposta;
    }
    QString resposta;
    QStringList pedidos;
};

// The label falls back to the name when none is given, and it is read as UTF-8 so accented labels
// such as "Código" reach the title cells intact.
ColunaRowSet coluna(const char *nome, QMetaType::Type tipo, const char *rotulo = nullptr)
{
    return {QString::fromLatin1(nome), QMetaType(tipo), QString::fromUtf8(rotulo ? rotulo : nome)};
}

// A customer list as the windows hold it: a tick column, a name with "&", a date-time, a
// number with decimals, a boolean, a time of day, and a hidden column.
RowSet clientes()
{
    RowSet rs;
    rs.AdicionarColuna(coluna("Ativo", QMetaType::Int));
    rs.AdicionarColuna(coluna("cdCliente", QMetaType::Int, "Código"));
    rs.AdicionarColuna(coluna("nmCliente", QMetaType::QString, "Cliente <nome>"));
    rs.AdicionarColuna(coluna("dtSaida", QMetaType::QDateTime, "Data"));
    rs.AdicionarColuna(coluna("Peso", QMetaType::Double));
    rs.AdicionarColuna(coluna("Urgente", QMetaType::Bool));
    rs.AdicionarColuna(coluna("hrEntrega", QMetaType::QTime, "Hora"));
    ColunaRowSet oculta = coluna("cdInterno", QMetaType::Int);
    oculta.visivel = false;
    rs.AdicionarColuna(oculta);
    // The milliseconds of this date-time must reach the file (the expected cell ends in ".123"),
    // and 1234.5 must come out with a point despite the locale's decimal comma.
    rs.AdicionarLinha({1, 1542, QStringLiteral("Silva & Filhos Ltda"), QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 123)),
                       1234.5, true, QTime(8, 30), 99});
    rs.AdicionarLinha({0, 87, QStringLiteral("Mercado São João"), QDateTime(QDate(2024, 2, 1), QTime(7, 0)), 12.25, false,
                       QTime(17, 45, 10), 98});
    return rs;
}

// The grid of a list window over the rows: the model and what the grid shows of it.
struct Grade
{
    RowSetModel modelo;
    TProxyRowSet proxy{&modelo};
};
std::unique_ptr<Grade> grade(const RowSet &linhas)
{
    // Heap-allocated so the model's address held by the proxy stays put. Callers write
    // grade(...)->proxy inside one full expression; the temporary lives until that expression
    // ends, so DocumentoPlanilha finishes before the grid is freed.
    auto nova = std::make_unique<Grade>();
    nova->modelo.DefinirRowSet(linhas);
    return nova;
}

// Decodes a file as UTF-16 little-endian text and splits it at CR LF. A file that cannot be opened
// gives an empty list, and one without the FF FE byte order mark gives a single marker line, so
// either case fails the comparison visibly.
QStringList linhasDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("\xFF\xFE"))
        return {QStringLiteral("<sem BOM>")};
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    return QString(utf16(bytes.mid(2))).split(QStringLiteral("\r\n"));
}
} // namespace

class TstExportarPlanilha : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void documentoLinhaALinha()
    {
        // The title row and the first data row. Ativo and the hidden cdInterno give no cells, "&"
        // and "<" become entities, non-ASCII letters become numeric references, the boolean is
        // written as 1, and a bare time becomes a DateTime on 1899-12-31.
        const QStringList doc = DocumentoPlanilha(grade(clientes())->proxy);
        const QStringList esperado{
            "<?xml version=\"1.0\"?>",
            "<ss:Workbook",
            " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"",
            " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">",
            "<ss:Styles>",
            "<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>",
            "<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>",
            "<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>",
            "<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>",
            "</ss:Styles>",
            "<ss:Worksheet ss:Name=\"Vexo WMS - Expedi&#231;&#227;o\">",
            "<ss:Table>",
            "<ss:Row>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">C&#243;digo</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">Cliente &lt;nome&gt;</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">Data</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">Peso</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">Urgente</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">Hora</ss:Data></ss:Cell>",
            "</ss:Row>",
            "<ss:Row>",
            "<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">1542</ss:Data></ss:Cell>",
            "<ss:Cell><ss:Data ss:Type=\"String\">Silva &amp; Filhos Ltda</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">2024-01-31T14:05:09.123</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">1234.5</ss:Data></ss:Cell>",
            "<ss:Cell><ss:Data ss:Type=\"Boolean\">1</ss:Data></ss:Cell>",
            "<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">1899-12-31T08:30:00.000</ss:Data></ss:Cell>",
            "</ss:Row>",
        };
        // Only the prefix is compared. The end is checked by position: the table closes three
        // lines before the end and the workbook closes on the last line.
        QCOMPARE(doc.mid(0, esperado.size()), esperado);
        QCOMPARE(doc.last(), QStringLiteral("</ss:Workbook>"));
        QCOMPARE(doc.at(doc.size() - 3), QStringLiteral("</ss:Table>"));
    }

    // The rows the grid shows, in its order: a row its filter hides stays out of the file.
    void exportaOQueAGradeMostra()
    {
        RowSet linhas = clientes();
        // This third row weighs 5.0, so the filter Peso > 10 keeps it out. Sorting by name then
        // puts the Mercado São João row (87) before the 1542 row.
        linhas.AdicionarLinha({1, 300, QStringLiteral("Atacado Zeta"), QDateTime(QDate(2024, 2, 2), QTime(9, 0)), 5.0,
                               false, QTime(9, 0), 97});
        auto mostrada = grade(linhas);
        mostrada->proxy.DefinirOrdem({QStringLiteral("nmCliente")});
        mostrada->proxy.DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("Peso"), CondicaoFiltro::Operador::Maior, 10));

        const QStringList doc = DocumentoPlanilha(mostrada->proxy);

        // The first cell of each row after the titles: the customer code.
        QStringList codigos;
        // The first closing row tag ends the title row, so the scan below sees only data rows.
        const qsizetype titulos = doc.indexOf(QStringLiteral("</ss:Row>"));
        for (qsizetype i = titulos + 1; i + 1 < doc.size(); ++i) {
            if (doc.at(i) == QLatin1String("<ss:Row>"))
                codigos << doc.at(i + 1).section(QLatin1Char('>'), 2, 2).section(QLatin1Char('<'), 0, 0);
        }
        QCOMPARE(codigos, (QStringList{QStringLiteral("87"), QStringLiteral("1542")}));
    }

    void soColunasExcluidasDaoLinhasSemCelulas()
    {
        RowSet rs;
        rs.AdicionarColuna(coluna("Ativo", QMetaType::Int));
        rs.AdicionarColuna(coluna("Remover", QMetaType::Int));
        rs.AdicionarLinha({1, 0});
        const QStringList doc = DocumentoPlanilha(grade(rs)->proxy);
        const int inicio = int(doc.indexOf(QStringLiteral("<ss:Table>")));
        QCOMPARE(doc.mid(inicio, 6), (QStringList{"<ss:Table>", "<ss:Row>", "</ss:Row>", "<ss:Row>", "</ss:Row>", "</ss:Table>"}));
    }

    void rowSetFechadoDaSoOsEstilos()
    {
        // An empty RowSet gives the ten lines through </ss:Styles> and then </ss:Workbook>, with
        // no worksheet or table at all.
        const QStringList doc = DocumentoPlanilha(grade(RowSet())->proxy);
        QCOMPARE(doc.size(), 11);
        QCOMPARE(doc.at(9), QStringLiteral("</ss:Styles>"));
        QCOMPARE(doc.at(10), QStringLiteral("</ss:Workbook>"));
    }

    void exportarPeloDialogo()
    {
        QTemporaryDir dir;
        ArquivoRespondido arquivos;
        ServicoMensagemGravador mensagens;

        // resposta is still empty, so the dialog was asked once and nothing was written or said.
        ExportarPlanilha(grade(clientes())->proxy, arquivos, mensagens); // cancelled
        QCOMPARE(arquivos.pedidos, QStringList{QStringLiteral("Exportar Consulta|Planilha Excel|*.xls|xls")});
        QVERIFY(mensagens.mensagens.isEmpty());

        arquivos.resposta = dir.filePath(QStringLiteral("clientes.xls"));
        // Now the service answers with a path in the temporary folder. The export writes there and
        // records one success message titled Sucesso.
        ExportarPlanilha(grade(clientes())->proxy, arquivos, mensagens);
        QCOMPARE(mensagens.Textos(), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        QCOMPARE(mensagens.mensagens.first().titulo, QStringLiteral("Sucesso"));
        // The expected lines are rebuilt from a fresh grid over the same rows, so the file must
        // match DocumentoPlanilha line for line.
        QStringList esperado = DocumentoPlanilha(grade(clientes())->proxy);
        esperado << QString(); // every line ends with CR LF
        QCOMPARE(linhasDoArquivo(arquivos.resposta), esperado);
    }

    void falhaAoGravarChegaAoChamadorSemSucesso()
    {
        QTemporaryDir dir;
        ArquivoRespondido arquivos;
        arquivos.resposta = dir.filePath(QStringLiteral("pasta-que-nao-existe/clientes.xls"));
        ServicoMensagemGravador mensagens;
        // The ErroVexo reaches the caller, and no success message is recorded before it.
        QVERIFY_THROWS_EXCEPTION(ErroVexo, ExportarPlanilha(grade(clientes())->proxy, arquivos, mensagens));
        QVERIFY(mensagens.mensagens.isEmpty());
    }

    void abreNumProgramaDePlanilhas()
    {
        const QString libreoffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (libreoffice.isEmpty())
            QSKIP("LibreOffice não está instalado: a planilha não foi aberta por um programa de planilhas.");
        QTemporaryDir dir;
        const QString xls = dir.filePath(QStringLiteral("clientes.xls"));
        GravarPlanilha(xls, DocumentoPlanilha(grade(clientes())->proxy));

        QProcess soffice;
        soffice.setWorkingDirectory(dir.path());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("HOME"), dir.path()); // a profile of its own
        soffice.setProcessEnvironment(ambiente);
        // The converted file is named after the input, so it lands as clientes.csv in the
        // temporary folder read below.
        soffice.start(libreoffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                    QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("perfil")),
                                    QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,true,false,false"),
                                    QStringLiteral("--outdir"), dir.path(), xls});
        QVERIFY(soffice.waitForFinished(180000));
        QFile csv(dir.filePath(QStringLiteral("clientes.csv")));
        QVERIFY2(csv.open(QIODevice::ReadOnly), soffice.readAllStandardError().constData());
        // Empty lines, such as the one after the final newline, are dropped. This leaves the title
        // line and the two data rows.
        const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 3);
        const QStringList titulo = linhas.at(0).trimmed().split(QLatin1Char(';'));
        // The spreadsheet program sees the same titles: no Ativo, no hidden column, and the angle
        // brackets restored from their entities.
        QCOMPARE(titulo, (QStringList{QStringLiteral("Código"), "Cliente <nome>", "Data", "Peso", "Urgente", "Hora"}));

        const QStringList primeira = linhas.at(1).trimmed().split(QLatin1Char(';'));
        QVERIFY2(primeira.size() == 6, qPrintable(linhas.at(1)));
        QCOMPARE(primeira.at(0), QStringLiteral("1542"));
        QCOMPARE(primeira.at(1), QStringLiteral("Silva & Filhos Ltda"));
        // The spreadsheet shows the date in its own (en-US) format, to the minute.
        QCOMPARE(momentoDaCelula(primeira.at(2)).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 QStringLiteral("2024-01-31 14:05"));
        QCOMPARE(primeira.at(3).toDouble(), 1234.5);
        // The Hora column holds a time on 1899-12-31, so only its time of day is compared.
        QCOMPARE(momentoDaCelula(primeira.at(5)).time(), QTime(8, 30));
        // QEXPECT_FAIL with Continue marks the next comparison as expected to fail and lets the
        // test go on to the second row.
        QEXPECT_FAIL("", "LibreOffice 7.4 não importa células ss:Type=\"Boolean\" do XML de planilha (o Excel importa)",
                     Continue);
        QCOMPARE(primeira.at(4), QStringLiteral("1"));

        const QStringList segunda = linhas.at(2).trimmed().split(QLatin1Char(';'));
        QCOMPARE(segunda.at(1), QStringLiteral("Mercado São João"));
        QCOMPARE(segunda.at(3).toDouble(), 12.25);
    }

private:
    // A date cell as the spreadsheet writes it: shown ("01/31/2024 14:05:09") or as its serial
    // number (days since 30/12/1899).
    static QDateTime momentoDaCelula(const QString &texto)
    {
        for (const char *formato : {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm"}) {
            const QDateTime mostrado = QDateTime::fromString(texto, QString::fromLatin1(formato));
            if (mostrado.isValid())
                return mostrado;
        }
        bool ok = false;
        const double serial = texto.toDouble(&ok);
        if (!ok)
            return {};
        // Any other text is read as a day count. For example, 45322.5 is 45322 days after
        // 1899-12-30 plus half of 86400 seconds, which is 2024-01-31 12:00, and qRound64 rounds to
        // the nearest second. Text that is neither gives an invalid QDateTime, which fails the
        // caller's comparison.
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(qRound64(serial * 86400.0));
    }
};

QTEST_GUILESS_MAIN(TstExportarPlanilha)
#include "tst_exportarplanilha.moc"
