/*
 * Reads and rewrites an INI file held as a list of lines. lerLinhas decodes and splits the whole
 * file on each call, and LerTexto walks those lines, noting whether the current section matches.
 * GravarTexto edits the list in place and writes all of it back through QSaveFile.
 */
#include "util/arquivoini.h"

#include "log/errovexo.h"
#include "log/windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A trimmed line starting with "[" and holding a "]" is a header. The name is the text between
// them, trimmed, and any text after "]" is ignored, so "[Geral] x" names Geral.
bool ehSecao(const QString &linha, QString *nome = nullptr)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype fim = t.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return false;
    if (nome)
        *nome = t.mid(1, fim - 1).trimmed();
    return true;
}

// The key of a "Key=Value" line; false for comments, blanks and lines without "=".
bool ehChave(const QString &linha, QString *chave, QString *valor = nullptr)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    const qsizetype igual = t.indexOf(QLatin1Char('='));
    // A line starting with "=" would have an empty key, so it is skipped, as is a line with no
    // "=".
    if (igual <= 0)
        return false;
    *chave = t.left(igual).trimmed();
    if (valor)
        *valor = t.mid(igual + 1).trimmed();
    return true;
}

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString decodificar(const QByteArray &bytes)
{
    // A UTF-8 or UTF-16 LE byte-order mark picks the decoding. Without one, text that is not valid
    // UTF-8 is read as Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? DecodificarWindows1252(bytes) : texto;
}

} // namespace

TArquivoIni::TArquivoIni(QString caminho) : vlCaminho(std::move(caminho)) {}

QStringList TArquivoIni::lerLinhas() const
{
    QFile arquivo(vlCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QString texto = decodificar(arquivo.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // A final line break leaves an empty last element; dropping it keeps every rewrite from adding
    // one more blank line.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString TArquivoIni::LerTexto(const QString &secao, const QString &chave, const QString &padrao) const
{
    bool naSecao = false;
    // Takes the first matching key under any header with that name, so a repeated section is
    // searched too; a missing file gives the default.
    for (const QString &linha : lerLinhas()) {
        QString nome, valor;
        if (ehSecao(linha, &nome))
            naSecao = mesmoNome(nome, secao);
        else if (naSecao && ehChave(linha, &nome, &valor) && mesmoNome(nome, chave))
            return valor;
    }
    return padrao;
}

int TArquivoIni::LerInteiro(const QString &secao, const QString &chave, int padrao) const
{
    const QString texto = LerTexto(secao, chave, QString());
    bool ok = false;
    int valor = 0;
    // A "$" or "0x" prefix reads the rest as hexadecimal. Empty or unparsable text, or a number
    // too large for int, leaves ok false and returns the default.
    if (texto.startsWith(QLatin1Char('$')))
        valor = texto.mid(1).toInt(&ok, 16);
    else if (texto.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        valor = texto.mid(2).toInt(&ok, 16);
    else
        valor = texto.toInt(&ok, 10);
    return ok ? valor : padrao;
}

void TArquivoIni::GravarTexto(const QString &secao, const QString &chave, const QString &valor) const
{
    QStringList linhas = lerLinhas();
    qsizetype inicioSecao = -1;
    qsizetype fimSecao = linhas.size(); // one past the last line that belongs to the section
    qsizetype linhaChave = -1;
    // Only the first header with the section's name is used, and the scan stops at the next
    // header. If the key appears more than once in the section, the last occurrence is the one
    // rewritten.
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString nome;
        if (ehSecao(linhas.at(i), &nome)) {
            if (inicioSecao >= 0) {
                fimSecao = i;
                break;
            }
            if (mesmoNome(nome, secao))
                inicioSecao = i;
        } else if (inicioSecao >= 0 && ehChave(linhas.at(i), &nome) && mesmoNome(nome, chave)) {
            linhaChave = i;
        }
    }

    if (linhaChave >= 0) {
        QString nome;
        ehChave(linhas.at(linhaChave), &nome);
        linhas[linhaChave] = nome + QLatin1Char('=') + valor;
    } else if (inicioSecao >= 0) {
        qsizetype depois = fimSecao;
        // The section's trailing blank lines stay after the new key. For example, a header at 0, a
        // key at 1, a blank at 2 and the next header at 3 put the insert at 2.
        while (depois > inicioSecao + 1 && linhas.at(depois - 1).trimmed().isEmpty())
            --depois;
        linhas.insert(depois, chave + QLatin1Char('=') + valor);
    } else {
        if (!linhas.isEmpty() && !linhas.last().trimmed().isEmpty())
            linhas.append(QString());
        linhas.append(QLatin1Char('[') + secao + QLatin1Char(']'));
        linhas.append(chave + QLatin1Char('=') + valor);
    }

    QSaveFile arquivo(vlCaminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo de configuração %1 (%2)")
                           .arg(vlCaminho, arquivo.errorString()));
    }
    // QSaveFile replaces the original only on commit, so a failed write leaves the old file as it
    // was.
    arquivo.write(CodificarWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    if (!arquivo.commit()) {
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo de configuração %1 (%2)")
                           .arg(vlCaminho, arquivo.errorString()));
    }
}

void TArquivoIni::GravarInteiro(const QString &secao, const QString &chave, int valor) const
{
    GravarTexto(secao, chave, QString::number(valor));
}
