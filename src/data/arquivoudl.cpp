/*
 * Reads and writes the database connection files. Each is an INI-style text whose [oledb] section
 * holds one Provider= line carrying an OLE DB initialization string. Ler chains two steps:
 * LerStringInicializacao fetches the text after "Provider=", then Interpretar puts the prefix
 * back, splits the string into key/value items and derives the provider type, server, port,
 * database, user, password and ODBC driver. Gravar writes the reverse: the section, a comment line
 * and the Provider line, in UTF-16LE with a byte order mark. A failure in any step is raised as
 * ErroVexo.
 */
#include "data/arquivoudl.h"

#include "log/errovexo.h"
#include "util/arquivoini.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace {

// Splits "a=1;b="x;y";c" into items, honouring quotes; a doubled quote inside quotes stands
// for the quote itself.
QList<QPair<QString, QString>> dividirItens(const QString &texto)
{
    QList<QPair<QString, QString>> itens;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    // Each pass consumes one item and leaves i just past its ";". An item with no "=" before the
    // next ";" keeps an empty value, and items whose key is empty are dropped.
    while (i < n) {
        const qsizetype igual = texto.indexOf(QLatin1Char('='), i);
        const qsizetype pontoVirgula = texto.indexOf(QLatin1Char(';'), i);
        if (igual < 0 || (pontoVirgula >= 0 && pontoVirgula < igual)) {
            // An item without a value.
            const qsizetype fim = pontoVirgula < 0 ? n : pontoVirgula;
            const QString chave = texto.mid(i, fim - i).trimmed();
            if (!chave.isEmpty())
                itens.append({chave, QString()});
            i = fim + 1;
            continue;
        }
        const QString chave = texto.mid(i, igual - i).trimmed();
        qsizetype j = igual + 1;
        while (j < n && texto.at(j) == QLatin1Char(' '))
            ++j;
        QString valor;
        // A quoted value may hold ";" and spaces. With Password="a;b""c" the loop collects a;b,
        // turns the doubled quote into one quote, adds c and stops at the closing quote, giving
        // a;b"c.
        if (j < n && (texto.at(j) == QLatin1Char('"') || texto.at(j) == QLatin1Char('\''))) {
            const QChar aspa = texto.at(j++);
            while (j < n) {
                if (texto.at(j) == aspa) {
                    if (j + 1 < n && texto.at(j + 1) == aspa) {
                        valor += aspa;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                valor += texto.at(j++);
            }
            // Anything between the closing quote and the next ";" is skipped.
            while (j < n && texto.at(j) != QLatin1Char(';'))
                ++j;
        } else {
            const qsizetype fim = texto.indexOf(QLatin1Char(';'), j);
            valor = texto.mid(j, (fim < 0 ? n : fim) - j).trimmed();
            j = fim < 0 ? n : fim;
        }
        if (!chave.isEmpty())
            itens.append({chave, valor});
        i = j + 1;
    }
    return itens;
}

TipoProvedor tipoDoProvedor(const QString &provedor)
{
    // Only the part before the first "." counts, in capitals, so "SQLNCLI11.1" gives SQLNCLI11,
    // which matches the SQLNCLI prefix. Any other family is refused.
    const QString familia = provedor.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (familia.startsWith(QLatin1String("SQLOLEDB")) || familia.startsWith(QLatin1String("SQLNCLI"))
        || familia.startsWith(QLatin1String("MSOLEDBSQL")))
        return TipoProvedor::SqlServer;
    if (familia == QLatin1String("MSDASQL"))
        return TipoProvedor::OdbcDsn;
    if (familia == QLatin1String("SQLITE"))
        return TipoProvedor::Sqlite;
    if (familia == QLatin1String("POSTGRESQL"))
        return TipoProvedor::Postgres;
    throw ErroVexo(QStringLiteral("Provedor de banco de dados não suportado: %1").arg(provedor));
}

} // namespace

QString TArquivoUdl::LerStringInicializacao(const QString &caminho)
{
    if (!QFileInfo::exists(caminho))
        throw ErroVexo(QStringLiteral("Arquivo de conexão não encontrado: %1").arg(caminho));
    const QString provedor = TArquivoIni(caminho).LerTexto(QStringLiteral("oledb"),
                                                           QStringLiteral("Provider"), QString());
    if (provedor.isEmpty())
        throw ErroVexo(QStringLiteral("O arquivo de conexão %1 não tem a linha Provider=.").arg(caminho));
    return provedor;
}

ParametrosConexao TArquivoUdl::Interpretar(const QString &stringInicializacao)
{
    ParametrosConexao p;
    // The text read had its Provider= prefix removed, so the prefix is put back to make the
    // provider an item like the others. Keys are stored in lower case.
    for (const auto &[chave, valor] : dividirItens(QStringLiteral("Provider=") + stringInicializacao))
        p.itens.insert(chave.toLower(), valor);

    p.provedor = p.Item(QStringLiteral("Provider"));
    p.tipo = tipoDoProvedor(p.provedor);
    p.servidor = p.Item(QStringLiteral("Data Source"));
    if (p.servidor.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0)
        p.servidor = QStringLiteral("Localhost");
    p.porta = p.Item(QStringLiteral("Port"));
    // SQL Server writes the port after a comma in Data Source: "srv,1433" becomes server srv and
    // port 1433, replacing any Port item.
    if (p.tipo == TipoProvedor::SqlServer && p.servidor.contains(QLatin1Char(','))) {
        p.porta = p.servidor.section(QLatin1Char(','), 1).trimmed();
        p.servidor = p.servidor.section(QLatin1Char(','), 0, 0).trimmed();
    }
    p.banco = p.Item(QStringLiteral("Initial Catalog"));
    p.usuario = p.Item(QStringLiteral("User ID"));
    p.senha = p.Item(QStringLiteral("Password"));
    p.driverOdbc = p.Item(QStringLiteral("Driver"));
    if (p.driverOdbc.isEmpty())
        p.driverOdbc = QStringLiteral("FreeTDS");
    return p;
}

ParametrosConexao TArquivoUdl::Ler(const QString &caminho)
{
    return Interpretar(LerStringInicializacao(caminho));
}

void TArquivoUdl::Gravar(const QString &caminho, const QString &stringInicializacao)
{
    const QString texto = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                         "Provider=")
                          + stringInicializacao + QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous file in place.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo de conexão %1 (%2)")
                           .arg(caminho, arquivo.errorString()));
    const QByteArray bytes = utf16.encode(texto);
    arquivo.write(bytes);
    if (!arquivo.commit())
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo de conexão %1 (%2)")
                           .arg(caminho, arquivo.errorString()));
}
