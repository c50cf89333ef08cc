#pragma once

#include <QHash>
#include <QString>

// The database family named by the provider of a connection file.
enum class TipoProvedor {
    SqlServer, // SQLOLEDB, SQLNCLI, MSOLEDBSQL: SQL Server through an ODBC driver
    OdbcDsn,   // MSDASQL: an ODBC data source name
    Sqlite,    // this program's own: Data Source is a file, relative to the program directory
    Postgres,  // this program's own: Data Source is the host or the socket directory
};

// What a connection file says about the database to open.
struct ParametrosConexao
{
    QString provedor;  // as written, e.g. "SQLOLEDB.1"
    TipoProvedor tipo = TipoProvedor::SqlServer;
    QString servidor;  // Data Source; "(local)" becomes "Localhost"
    QString porta;     // Port, or the port after "," in a SQL Server Data Source
    QString banco;     // Initial Catalog
    QString usuario;   // User ID
    QString senha;     // Password
    QString driverOdbc; // Driver: the ODBC driver of the SQL Server family ("FreeTDS")
    QHash<QString, QString> itens; // every item, by lower-case key

    QString Item(const QString &chave) const { return itens.value(chave.toLower()); }
};

// The OLE DB data link file cntPrincipal.udl: UTF-16LE text with a byte-order mark whose
// [oledb] section holds one line "Provider=" followed by the initialisation string, a list
// of "key=value" items separated by ";" (a value may be quoted with " or ').
class TArquivoUdl
{
public:
    static constexpr const char *NomeArquivo = "cntPrincipal.udl";

    // The initialisation string: the text after "Provider=" of the [oledb] section.
    // Raises ErroVexo when the file is missing or holds no such line.
    static QString LerStringInicializacao(const QString &caminho);
    // Raises ErroVexo for a provider this program cannot reach.
    static ParametrosConexao Interpretar(const QString &stringInicializacao);
    static ParametrosConexao Ler(const QString &caminho);

    // Writes a data link file the way the standard editor does.
    static void Gravar(const QString &caminho, const QString &stringInicializacao);
};
