#include "data/dialetosqlserver.h"

#include <QRegularExpression>

namespace {
// An ODBC attribute value in braces, so that ";" and "}" in a password stay inside it.
QString entreChaves(QString valor)
{
    valor.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + valor + QLatin1Char('}');
}
} // namespace

QString DialetoSqlServer::StringOdbc(const ParametrosConexao &p)
{
    QStringList itens;
    if (p.tipo == TipoProvedor::OdbcDsn) {
        const QString estendidas = p.Item(QStringLiteral("Extended Properties"));
        if (!estendidas.isEmpty())
            itens << estendidas;
        else
            itens << QStringLiteral("DSN=") + entreChaves(p.servidor);
    } else {
        itens << QStringLiteral("DRIVER=") + entreChaves(p.driverOdbc)
              << QStringLiteral("SERVER=") + entreChaves(p.servidor);
        if (!p.porta.isEmpty())
            itens << QStringLiteral("PORT=") + p.porta;
        itens << QStringLiteral("DATABASE=") + entreChaves(p.banco)
              << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8")
              // FreeTDS's time limit of each statement (other drivers ignore the item).
              << QStringLiteral("Timeout=%1").arg(TempoComandoSegundos);
    }
    if (!p.usuario.isEmpty())
        itens << QStringLiteral("UID=") + entreChaves(p.usuario);
    if (!p.senha.isEmpty())
        itens << QStringLiteral("PWD=") + entreChaves(p.senha);
    return itens.join(QLatin1Char(';'));
}

// Row counts stay on for the whole connection: the data layer returns them and the business
// objects decide on them (a conditional status change, an insert-if-absent), so the connection
// never runs with NOCOUNT on, whatever the server's default user options say.
QStringList DialetoSqlServer::ComandosAoConectar() const
{
    return {QStringLiteral("SET NOCOUNT OFF")};
}

void DialetoSqlServer::Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const
{
    db.setDatabaseName(StringOdbc(p));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(segundosConexao));
}

QString DialetoSqlServer::DataComoTexto(const QString &expressao) const
{
    return QStringLiteral("CONVERT(varchar(10), %1, 120)").arg(expressao);
}

QString DialetoSqlServer::InteiroComoTexto(const QString &expressao) const
{
    return QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(expressao);
}

QString DialetoSqlServer::ConsultaVersaoServidor() const
{
    return QStringLiteral("SELECT SERVERPROPERTY('productversion') Versao, SERVERPROPERTY ('productlevel') Nivel, "
                          "SERVERPROPERTY ('edition') Edicao");
}

// The key range stays locked until the transaction ends, so a second workstation waits and
// then finds the row.
QString DialetoSqlServer::InserirSeAusente(const QString &tabela, const QString &colunas, const QString &valores,
                                           const QString &condicao) const
{
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS "
                          "(SELECT 1 FROM %1 WITH (UPDLOCK, HOLDLOCK) WHERE %4)")
        .arg(tabela, colunas, valores, condicao);
}

namespace {
// The server's error numbers of a refusal: the ODBC driver may report several at once.
QStringList numerosDoErro(const QSqlError &erro)
{
    static const QRegularExpression separador(QStringLiteral("[^0-9]+"));
    return erro.nativeErrorCode().split(separador, Qt::SkipEmptyParts);
}
} // namespace

bool DialetoSqlServer::EhViolacaoDeReferencia(const QSqlError &erro) const
{
    // 547: the statement conflicted with a FOREIGN KEY (or CHECK) constraint.
    return numerosDoErro(erro).contains(QStringLiteral("547"));
}

bool DialetoSqlServer::EhChaveDuplicada(const QSqlError &erro) const
{
    // 2627: violation of a primary key or unique constraint; 2601: of a unique index.
    const QStringList numeros = numerosDoErro(erro);
    return numeros.contains(QStringLiteral("2627")) || numeros.contains(QStringLiteral("2601"));
}

bool DialetoSqlServer::EhConflito(const QSqlError &erro) const
{
    // 1205: chosen as deadlock victim.
    return numerosDoErro(erro).contains(QStringLiteral("1205"));
}

QString DialetoSqlServer::CausaDaFalha(const QSqlError &erro) const
{
    const QStringList numeros = numerosDoErro(erro);
    // 1105: a filegroup is full; 9002: the transaction log is full.
    if (numeros.contains(QStringLiteral("1105")) || numeros.contains(QStringLiteral("9002")))
        return CausaDiscoCheio;
    // 3906: the database is read-only.
    if (numeros.contains(QStringLiteral("3906")))
        return CausaSomenteLeitura;
    // HYT00: the driver's time limit of the statement expired.
    if (erro.text().contains(QLatin1String("HYT00")) || erro.text().contains(QLatin1String("timeout expired"), Qt::CaseInsensitive))
        return CausaTempoEsgotado;
    return {};
}

QString DialetoSqlServer::TipoColuna(TipoLogico tipo) const
{
    switch (tipo) {
    case TipoLogico::Inteiro:
        return QStringLiteral("INT");
    case TipoLogico::InteiroLongo:
        return QStringLiteral("BIGINT");
    case TipoLogico::Real:
        return QStringLiteral("FLOAT");
    case TipoLogico::DataHora:
        return QStringLiteral("DATETIME");
    case TipoLogico::Identidade:
        return QStringLiteral("INT IDENTITY(1,1) PRIMARY KEY");
    case TipoLogico::IdentidadeLonga:
        return QStringLiteral("BIGINT IDENTITY(1,1) PRIMARY KEY");
    }
    return {};
}

QString DialetoSqlServer::CriarTabela(const QString &nome, const QString &colunas) const
{
    return QStringLiteral("IF OBJECT_ID('%1', 'U') IS NULL\nCREATE TABLE %1 (\n%2\n)").arg(NomeObjeto(nome), colunas);
}

QString DialetoSqlServer::CriarIndice(const QString &nome, bool unico, const QString &tabela,
                                      const QString &colunas, const QString &filtro) const
{
    return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = '%1')\nCREATE %2INDEX %1 ON %3 (%4)%5")
        .arg(nome, unico ? QStringLiteral("UNIQUE ") : QString(), NomeObjeto(tabela), colunas,
             filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro);
}

QString DialetoSqlServer::LiteralDataHora(const QString &literal) const
{
    return QString(literal).replace(QLatin1Char(' '), QLatin1Char('T'));
}
