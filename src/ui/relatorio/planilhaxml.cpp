/*
 * Builds a SpreadsheetML workbook as a list of text lines and saves it. DocumentoPlanilha writes a
 * fixed block of styles, then for each sheet a bold row of column titles and one row per index in
 * the sheet's ordem. celula picks each cell's XML type from the type of its row-set column, numero
 * writes the numbers and xml escapes the texts. GravarPlanilha joins the lines and replaces the
 * file in one step.
 */
#include "ui/relatorio/planilhaxml.h"

#include "util/formatovalor.h"
#include "log/errovexo.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace {

// Character data: "&", "<" and ">" as entities, and every character beyond ASCII as a numeric
// reference ("ç" is "&#231;"). The reference is the same text to any XML reader, and spreadsheet
// programs that misread accented letters in UTF-16 files read it right.
QString xml(const QString &texto)
{
    QString saida;
    saida.reserve(texto.size());
    // Going by code point, a character beyond U+FFFF becomes one reference instead of two
    // surrogate halves: U+1F600 is written "&#128512;".
    for (const char32_t c : texto.toUcs4()) {
        // Only code points up to 0x7E reach the last branch, so narrowing them to one UTF-16 unit
        // keeps them whole.
        if (c == '&')
            saida += QStringLiteral("&amp;");
        else if (c == '<')
            saida += QStringLiteral("&lt;");
        else if (c == '>')
            saida += QStringLiteral("&gt;");
        else if (c > 0x7E)
            saida += QStringLiteral("&#%1;").arg(quint32(c));
        else
            saida += QChar(char16_t(c));
    }
    return saida;
}

QString numero(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same double, always with a dot and never with
        // group separators.
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        // Every other type goes through toLongLong, which fits the integer types celula sends
        // here.
        return QString::number(valor.toLongLong());
    }
}

QString celula(const QMetaType &tipo, const QString &formato, const QVariant &valor)
{
    static const QString fim = QStringLiteral("</ss:Data></ss:Cell>");
    static const QString abreNumero = QStringLiteral("<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">");
    static const QString abreData = QStringLiteral("<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">");
    static const QString abreTexto = QStringLiteral("<ss:Cell><ss:Data ss:Type=\"String\">");

    // The cell type follows the column's declared type, not the value's; any type not listed here
    // is written as text, shown through FormatarValor in the column's format.
    switch (tipo.id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::SChar:
    case QMetaType::Double:
    case QMetaType::Float:
        // An empty cell stays empty: "Number" with no digits would not open.
        if (valor.isNull())
            return abreTexto + fim;
        return abreNumero + numero(valor) + fim;
    case QMetaType::Bool:
        return QStringLiteral("<ss:Cell><ss:Data ss:Type=\"Boolean\">") + (valor.toBool() ? QStringLiteral("1") : QStringLiteral("0"))
               + fim;
    case QMetaType::QDate:
        return abreData + valor.toDate().toString(QStringLiteral("yyyy-MM-dd")) + fim;
    case QMetaType::QTime:
        // A time of day keeps its time, on the base date spreadsheets use for times.
        return abreData + QStringLiteral("1899-12-31T") + valor.toTime().toString(QStringLiteral("HH:mm:ss.zzz")) + fim;
    case QMetaType::QDateTime:
        return abreData + valor.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + fim;
    default:
        return abreTexto + xml(FormatarValor(valor, formato)) + fim;
    }
}

} // namespace

QStringList DocumentoPlanilha(const QList<TFolhaPlanilha> &folhas)
{
    QStringList doc{
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<ss:Workbook"),
        QStringLiteral(" xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
        QStringLiteral(" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"),
        QStringLiteral("<ss:Styles>"),
        QStringLiteral("<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>"),
        QStringLiteral("</ss:Styles>"),
    };
    for (const TFolhaPlanilha &folha : folhas) {
        doc << QStringLiteral("<ss:Worksheet ss:Name=\"") + xml(folha.nome) + QStringLiteral("\">")
            << QStringLiteral("<ss:Table>") << QStringLiteral("<ss:Row>");
        for (const TColunaPlanilha &coluna : folha.colunas) {
            doc << QStringLiteral("<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">") + xml(coluna.titulo)
                       + QStringLiteral("</ss:Data></ss:Cell>");
        }
        doc << QStringLiteral("</ss:Row>");
        // ordem lists row-set rows: a row left out is not written, and one listed twice is written
        // twice.
        for (const int linha : folha.ordem) {
            doc << QStringLiteral("<ss:Row>");
            for (const TColunaPlanilha &coluna : folha.colunas)
                doc << celula(folha.linhas.Coluna(coluna.coluna).tipo, coluna.formato, folha.linhas.Valor(linha, coluna.coluna));
            doc << QStringLiteral("</ss:Row>");
        }
        doc << QStringLiteral("</ss:Table>") << QStringLiteral("</ss:Worksheet>");
    }
    doc << QStringLiteral("</ss:Workbook>");
    return doc;
}

void GravarPlanilha(const QString &caminho, const QStringList &documento)
{
    // UTF-16 little-endian with the byte-order mark, so the file starts with the bytes FF FE.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Every line, the last one too, ends with CR LF.
    const QByteArray bytes = utf16.encode(documento.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QSaveFile arquivo(caminho);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so after any
    // failure, a short write included, a file already at the path stays as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
}

