/*
 * Writes a TPlanilhaXlsx as an .xlsx workbook through libxlsxwriter. tipoDaCelula sorts each
 * cell's QVariant into a kind, and that kind picks the libxlsxwriter write call. With
 * formatoPadrao it also picks the number format used when the cell sets none. Escritor owns the
 * workbook and hands out one shared lxw_format per mix of bold, background and number format.
 * Gravar writes to a ".parcial" file beside the destination, measures each column as it goes, sets
 * the widths and closes the workbook. Only then does it rename the file over the destination; any
 * failure raises through GerarErro, and the partial file is removed.
 */
#include "util/planilhaxlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

namespace {

// The kind of a cell, which decides the libxlsxwriter call that writes it, its default number
// format and how its width is measured.
enum class TTipoCelula { Vazia, Texto, Inteiro, Decimal, Logico, Data, Momento, Hora };

TTipoCelula tipoDaCelula(const QVariant &valor)
{
    // Null and invalid values are empty before their type is looked at, so a null QVariant of type
    // Int becomes an empty cell, not zero.
    if (!valor.isValid() || valor.isNull())
        return TTipoCelula::Vazia;
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TTipoCelula::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float:
        return TTipoCelula::Decimal;
    case QMetaType::Bool:
        return TTipoCelula::Logico;
    case QMetaType::QDate:
        // A date, moment or time that holds no valid value becomes an empty cell, so the
        // spreadsheet never receives a broken date.
        return valor.toDate().isValid() ? TTipoCelula::Data : TTipoCelula::Vazia;
    case QMetaType::QDateTime:
        return valor.toDateTime().isValid() ? TTipoCelula::Momento : TTipoCelula::Vazia;
    case QMetaType::QTime:
        return valor.toTime().isValid() ? TTipoCelula::Hora : TTipoCelula::Vazia;
    default:
        // Every other type is written as its text; one whose text is empty becomes an empty cell.
        return valor.toString().isEmpty() ? TTipoCelula::Vazia : TTipoCelula::Texto;
    }
}

// The number format used when the cell sets none. Integers get no decimals and no separators;
// dates and times are day first. Decimals, booleans, texts and empty cells get an empty string,
// which Escritor::Formato reads as no number format.
QString formatoPadrao(TTipoCelula tipo)
{
    switch (tipo) {
    case TTipoCelula::Inteiro:
        return QStringLiteral("0");
    case TTipoCelula::Data:
        return QStringLiteral("dd/mm/yyyy");
    case TTipoCelula::Momento:
        return QStringLiteral("dd/mm/yyyy hh:mm:ss");
    case TTipoCelula::Hora:
        return QStringLiteral("hh:mm:ss");
    default:
        return QString();
    }
}

// What a cell shows, to size its column: the value's text, or the width of its format.
int larguraTexto(const TCelulaXlsx &celula, TTipoCelula tipo)
{
    switch (tipo) {
    case TTipoCelula::Vazia:
        return 0;
    case TTipoCelula::Data:
    case TTipoCelula::Momento:
    case TTipoCelula::Hora:
        // A date is as wide as its format, whatever the date: "dd/mm/yyyy" counts 10 characters.
        return int((celula.Formato.isEmpty() ? formatoPadrao(tipo) : celula.Formato).size());
    case TTipoCelula::Decimal:
        // A decimal is measured with two decimals whatever its format: 1234.5 counts as "1234.50",
        // 7 characters.
        return int(QString::number(celula.Valor.toDouble(), 'f', 2).size());
    default: {
        int maior = 0;
        // Text and the remaining kinds count their longest line, so "ab\ncdef" counts 4.
        for (const QString &linha : celula.Valor.toString().split(QLatin1Char('\n')))
            maior = std::max(maior, int(linha.size()));
        return maior;
    }
    }
}

// Fields that are not set stay zero from the value initialisation: a date alone has time 00:00:00,
// and a time alone has year, month and day 0.
lxw_datetime dataHora(const QDate &data, const QTime &hora)
{
    lxw_datetime dh{};
    if (data.isValid()) {
        dh.year = data.year();
        dh.month = data.month();
        dh.day = data.day();
    }
    if (hora.isValid()) {
        dh.hour = hora.hour();
        dh.min = hora.minute();
        // Milliseconds become the fraction of the second, e.g. 12:30:05.250 gives sec 5.25.
        dh.sec = hora.second() + hora.msec() / 1000.0;
    }
    return dh;
}

// The workbook being written and the formats it already has, one per look.
class Escritor
{
public:
    // workbook_new can return null, for example when the file cannot be created; Gravar checks
    // Livro() before using it.
    explicit Escritor(const QByteArray &caminho) : vlLivro(workbook_new(caminho.constData())) {}
    ~Escritor()
    {
        // A workbook that was not closed is closed here, which also frees it; its file is
        // discarded by the caller.
        if (vlLivro)
            workbook_close(vlLivro);
    }

    lxw_workbook *Livro() const { return vlLivro; }

    // Forgets the workbook before closing it, so the destructor does not close it a second time;
    // returns the library's error code from writing the file.
    lxw_error Fechar()
    {
        lxw_workbook *livro = vlLivro;
        vlLivro = nullptr;
        return workbook_close(livro);
    }

    // The format of a look; none for the plain one.
    lxw_format *Formato(bool negrito, const QColor &fundo, const QString &numero)
    {
        // A plain look gets no format, so its cells take the worksheet default and the workbook
        // holds fewer formats.
        if (!negrito && !fundo.isValid() && numero.isEmpty())
            return nullptr;
        // The key keeps only the RGB bits, and -1 for no background, so colours that differ only
        // in alpha share one format. For example, bold with no background and "0" gives the key
        // (true, -1, "0").
        const auto chave = std::make_tuple(negrito, fundo.isValid() ? qint64(fundo.rgb() & 0xFFFFFF) : -1, numero);
        auto achado = vlFormatos.find(chave);
        if (achado != vlFormatos.end())
            return achado->second;
        // The workbook owns the formats and frees them when it is closed; the map only points at
        // them.
        lxw_format *formato = workbook_add_format(vlLivro);
        if (negrito)
            format_set_bold(formato);
        if (fundo.isValid()) {
            format_set_pattern(formato, LXW_PATTERN_SOLID);
            format_set_bg_color(formato, lxw_color_t(fundo.rgb() & 0xFFFFFF));
        }
        if (!numero.isEmpty())
            format_set_num_format(formato, numero.toUtf8().constData());
        vlFormatos.emplace(chave, formato);
        return formato;
    }

private:
    lxw_workbook *vlLivro;
    std::map<std::tuple<bool, qint64, QString>, lxw_format *> vlFormatos;
};

} // namespace

// The name is made valid once, here, so NomePlanilha returns what the worksheet will really be
// called.
TPlanilhaXlsx::TPlanilhaXlsx(const QString &nomePlanilha) : vlNome(NomeValido(nomePlanilha)) {}

QString TPlanilhaXlsx::NomeValido(const QString &nome)
{
    QString valido = nome;
    // Control characters below 0x20 are replaced as well as the listed ones; e.g. "Vendas:
    // [Março]" becomes "Vendas- -Março-".
    for (QChar &c : valido) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    // Trimmed before the cut, so leading blanks do not use up the 31 characters.
    valido = valido.trimmed();
    // Counted as the spreadsheet counts: characters, a pair of surrogates being one.
    QList<uint> caracteres = valido.toUcs4();
    if (caracteres.size() > TamanhoMaximoNome) {
        caracteres.resize(TamanhoMaximoNome);
        valido = QString::fromUcs4(reinterpret_cast<const char32_t *>(caracteres.constData()), caracteres.size());
    }
    // Apostrophes are stripped after the cut, so a cut name can end up shorter than 31 characters.
    while (valido.startsWith(QLatin1Char('\'')))
        valido.remove(0, 1);
    while (valido.endsWith(QLatin1Char('\'')))
        valido.chop(1);
    // Trimmed again, because stripping apostrophes can expose blanks: "' Vendas '" becomes
    // "Vendas".
    valido = valido.trimmed();
    return valido.isEmpty() ? QStringLiteral("Planilha1") : valido;
}

void TPlanilhaXlsx::DefinirLargura(int coluna, double largura)
{
    if (coluna < 0)
        return;
    // The list grows with 0.0, which Gravar reads as "not set". Setting only column 5 leaves
    // columns 0 to 4 fitted to their text.
    if (vlLarguras.size() <= coluna)
        vlLarguras.resize(coluna + 1, 0.0);
    vlLarguras[coluna] = largura;
}

void TPlanilhaXlsx::Gravar(const QString &caminho) const
{
    const QString nomeArquivo = QDir::toNativeSeparators(caminho);
    // falhar raises through GerarErro, so nothing after a failed check runs; the message names the
    // file with the platform's separators.
    const auto falhar = [&nomeArquivo](const QString &motivo) {
        GerarErro(QStringLiteral("Não foi possível gravar a planilha %1: %2").arg(nomeArquivo, motivo));
    };
    // Turns any libxlsxwriter error code into that failure, using the library's own text for it.
    const auto conferir = [&falhar](lxw_error erro) {
        if (erro != LXW_NO_ERROR)
            falhar(QString::fromUtf8(lxw_strerror(erro)));
    };
    const QFileInfo destino(caminho);
    // Checked first, so a missing folder is reported as such rather than as a workbook that could
    // not be created.
    if (!destino.dir().exists())
        falhar(QStringLiteral("a pasta %1 não existe.").arg(QDir::toNativeSeparators(destino.absolutePath())));

    // Written beside the destination under another name, and put in its place only when whole.
    const QString parcial = caminho + QStringLiteral(".parcial");
    // Removes the partial file on every way out of Gravar, a raised failure included. After a
    // successful rename nothing is left at that path, and QFile::remove just returns false.
    struct Descartar {
        QString caminho;
        ~Descartar() { QFile::remove(caminho); }
    } descartar{parcial};

    {
        // Escritor lives in this inner block so that, on a failure inside it, its destructor
        // closes the workbook before descartar removes the file it wrote.
        Escritor escritor(QFile::encodeName(parcial));
        if (!escritor.Livro())
            falhar(QStringLiteral("não foi possível criar a pasta de trabalho."));
        // workbook_add_worksheet returns null for a name the library refuses, even after
        // NomeValido.
        lxw_worksheet *folha = workbook_add_worksheet(escritor.Livro(), vlNome.toUtf8().constData());
        if (!folha)
            falhar(QStringLiteral("nome de planilha inválido (%1).").arg(vlNome));

        // Starts with one entry per caption; medir grows the list when a row has more columns than
        // there are captions.
        QList<int> larguras(vlTitulos.size(), 0);
        const auto medir = [&larguras](qsizetype coluna, int largura) {
            if (larguras.size() <= coluna)
                larguras.resize(coluna + 1, 0);
            larguras[coluna] = std::max(larguras.at(coluna), largura);
        };

        // One bold format serves every caption; it is the same map entry a bold cell without
        // background or number format gets.
        lxw_format *negrito = escritor.Formato(true, QColor(), QString());
        for (qsizetype coluna = 0; coluna < vlTitulos.size(); ++coluna) {
            conferir(worksheet_write_string(folha, 0, lxw_col_t(coluna), vlTitulos.at(coluna).toUtf8().constData(), negrito));
            medir(coluna, int(vlTitulos.at(coluna).size()));
        }
        // Without captions the rows start at row 0 and nothing is frozen; with captions, row 0
        // stays in view.
        const lxw_row_t primeira = vlTitulos.isEmpty() ? 0 : 1;
        if (primeira > 0)
            worksheet_freeze_panes(folha, primeira, 0);

        for (qsizetype linha = 0; linha < vlLinhas.size(); ++linha) {
            const lxw_row_t l = primeira + lxw_row_t(linha);
            // Checked before each row is written, so a sheet with too many rows fails as a whole
            // and its partial file is discarded.
            if (linha + primeira >= LXW_ROW_MAX)
                falhar(QStringLiteral("mais de %1 linhas.").arg(LXW_ROW_MAX));
            const QList<TCelulaXlsx> &celulas = vlLinhas.at(linha);
            for (qsizetype coluna = 0; coluna < celulas.size(); ++coluna) {
                const TCelulaXlsx &celula = celulas.at(coluna);
                const lxw_col_t c = lxw_col_t(coluna);
                const TTipoCelula tipo = tipoDaCelula(celula.Valor);
                // The cell's own format wins over the default, e.g. an integer with Formato
                // "#,##0" is shown with separators.
                lxw_format *formato = escritor.Formato(
                    celula.Negrito, celula.Fundo, celula.Formato.isEmpty() ? formatoPadrao(tipo) : celula.Formato);
                const QVariant &v = celula.Valor;
                switch (tipo) {
                case TTipoCelula::Vazia:
                    // An empty cell is written only for its look (a background, a bold row).
                    if (formato)
                        conferir(worksheet_write_blank(folha, l, c, formato));
                    break;
                case TTipoCelula::Texto:
                    conferir(worksheet_write_string(folha, l, c, v.toString().toUtf8().constData(), formato));
                    break;
                case TTipoCelula::Inteiro:
                    conferir(worksheet_write_number(folha, l, c, double(v.toLongLong()), formato));
                    break;
                case TTipoCelula::Decimal:
                    conferir(worksheet_write_number(folha, l, c, v.toDouble(), formato));
                    break;
                case TTipoCelula::Logico:
                    conferir(worksheet_write_boolean(folha, l, c, v.toBool(), formato));
                    break;
                case TTipoCelula::Data: {
                    // A date alone is written at 00:00.
                    lxw_datetime dh = dataHora(v.toDate(), QTime());
                    conferir(worksheet_write_datetime(folha, l, c, &dh, formato));
                    break;
                }
                case TTipoCelula::Momento: {
                    const QDateTime momento = v.toDateTime();
                    lxw_datetime dh = dataHora(momento.date(), momento.time());
                    conferir(worksheet_write_datetime(folha, l, c, &dh, formato));
                    break;
                }
                case TTipoCelula::Hora: {
                    lxw_datetime dh = dataHora(QDate(), v.toTime());
                    conferir(worksheet_write_datetime(folha, l, c, &dh, formato));
                    break;
                }
                }
                // Every cell is measured, empty ones included, which count 0 and so never widen a
                // column.
                medir(coluna, larguraTexto(celula, tipo));
            }
        }

        // The columns set by the caller keep their width; the others fit their longest text,
        // between 8 and 60 characters.
        for (qsizetype coluna = 0; coluna < std::max(larguras.size(), vlLarguras.size()); ++coluna) {
            double largura = coluna < vlLarguras.size() ? vlLarguras.at(coluna) : 0.0;
            if (largura <= 0.0)
                largura = std::clamp(coluna < larguras.size() ? larguras.at(coluna) + 2 : 0, 8, 60);
            worksheet_set_column(folha, lxw_col_t(coluna), lxw_col_t(coluna), largura, nullptr);
        }
        // Closing writes the whole file; its error is checked like any single write.
        conferir(escritor.Fechar());
    }

    // One step that replaces the file that was there: it is either the old one or the new one.
    std::error_code erro;
    // The paths go as UTF-16, so names outside the local code page survive the rename.
    std::filesystem::rename(std::filesystem::path(parcial.toStdU16String()),
                            std::filesystem::path(caminho.toStdU16String()), erro);
    if (erro)
        falhar(QString::fromLocal8Bit(erro.message()));
    // The count is the rows added; the caption row is not included.
    RegistrarInfoFmt(QStringLiteral("Planilha %s gravada com %d linhas."), nomeArquivo, int(vlLinhas.size()));
}
