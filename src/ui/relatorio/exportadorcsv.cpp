/*
 * Writes the report's tables as semicolon-separated text. Each table is a title line followed by
 * its rows, in each table's row order, with values formatted as the report shows them; a blank
 * line separates tables. The text is converted to Windows-1252 bytes and saved through QSaveFile.
 */
#include "ui/relatorio/exportadorcsv.h"

#include "log/errovexo.h"
#include "log/windows1252.h"
#include "ui/relatorio/tabelasrelatorio.h"
#include "util/formatovalor.h"

#include <QSaveFile>

namespace {

QString campo(const QString &valor)
{
    // A value containing no separator, quote, CR or LF goes out unchanged.
    if (!valor.contains(QLatin1Char(';')) && !valor.contains(QLatin1Char('"')) && !valor.contains(QLatin1Char('\n'))
        && !valor.contains(QLatin1Char('\r')))
        return valor;
    QString entre = valor;
    // Quotes are doubled and the whole value is wrapped in quotes. For example, a"b;c becomes
    // "a""b;c".
    entre.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + entre + QLatin1Char('"');
}

} // namespace

QByteArray TExportadorCsv::Documento(const QList<TFolhaPlanilha> &tabelas)
{
    QString texto;
    for (int t = 0; t < tabelas.size(); ++t) {
        const TFolhaPlanilha &tabela = tabelas.at(t);
        // The previous table already ended with CR LF, so one more CR LF leaves a blank line
        // between tables.
        if (t > 0)
            texto += QStringLiteral("\r\n");
        QStringList valores;
        for (const TColunaPlanilha &coluna : tabela.colunas)
            valores.append(campo(coluna.titulo));
        texto += valores.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        // Rows follow tabela.ordem, which can differ from the row set's own order.
        for (const int linha : tabela.ordem) {
            valores.clear();
            for (const TColunaPlanilha &coluna : tabela.colunas)
                valores.append(campo(FormatarValor(tabela.linhas.Valor(linha, coluna.coluna), coluna.formato)));
            texto += valores.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
    }
    // The house's own code page table (the log and the configuration file use it), the same on
    // every platform whether or not Qt was built with ICU.
    return CodificarWindows1252(texto);
}

bool TExportadorCsv::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &)
{
    const QByteArray bytes = Documento(TabelasRelatorio(relatorio));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile arquivo(caminho);
    // A short write counts as a failure too, not just a failed open or commit.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
    return true;
}
