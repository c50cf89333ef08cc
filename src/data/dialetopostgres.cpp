/*
 * Sets up PostgreSQL connections for the QPSQL driver and classifies its errors. Configurar copies
 * the connection parameters into the QSqlDatabase, and ComandosAoConectar lists the SET statements
 * to run right after opening. The remaining methods either wrap an expression in PostgreSQL SQL or
 * test the SQLSTATE a QSqlError carries in nativeErrorCode. EhConexaoPerdida also matches libpq
 * message text, and when neither the state nor the text matches it falls back to the base
 * dialect's test.
 */
#include "data/dialetopostgres.h"

#include <QTimeZone>

void DialetoPostgres::Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const
{
    db.setHostName(p.servidor);
    if (!p.porta.isEmpty())
        db.setPort(p.porta.toInt());
    db.setDatabaseName(p.banco);
    db.setUserName(p.usuario);
    db.setPassword(p.senha);
    // libpq's connect_timeout is counted in seconds, so segundosConexao passes through unchanged.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(segundosConexao));
}

QStringList DialetoPostgres::ComandosAoConectar() const
{
    // The command time-out of the program's statements, and the workstation's time zone: dates
    // are local times, and the driver sends them as UTC instants.
    QStringList comandos{QStringLiteral("SET statement_timeout = %1").arg(TempoComandoSegundos * 1000)};
    const QByteArray zona = QTimeZone::systemTimeZoneId();
    // An empty zone id skips the SET, and the session keeps the server's zone.
    if (!zona.isEmpty())
        comandos << QStringLiteral("SET TIME ZONE '%1'").arg(QString::fromLatin1(zona).remove(QLatin1Char('\'')));
    return comandos;
}

QString DialetoPostgres::ConsultaVersaoServidor() const
{
    // The empty Nivel keeps the same three column names that the other dialects' version queries
    // return.
    return QStringLiteral("SELECT current_setting('server_version') AS Versao, '' AS Nivel, 'PostgreSQL' AS Edicao");
}

QString DialetoPostgres::DataComoTexto(const QString &expressao) const
{
    return QStringLiteral("to_char(%1, 'YYYY-MM-DD')").arg(expressao);
}

QString DialetoPostgres::InteiroComoTexto(const QString &expressao) const
{
    return QStringLiteral("CAST(%1 AS VARCHAR)").arg(expressao);
}

bool DialetoPostgres::EhConexaoPerdida(const QSqlError &erro) const
{
    // Class 08 (connection exception) and the administrator's shutdowns (57P01-57P03); a broken
    // socket reaches the driver without a state, only with libpq's text.
    const QString estado = erro.nativeErrorCode();
    if (estado.startsWith(QLatin1String("08")) || estado.startsWith(QLatin1String("57P0")))
        return true;
    const QString texto = erro.text();
    for (const char *marca : {"server closed the connection", "no connection to the server", "connection pointer is NULL",
                              "terminating connection", "could not connect", "could not send data"}) {
        if (texto.contains(QLatin1String(marca), Qt::CaseInsensitive))
            return true;
    }
    return Dialeto::EhConexaoPerdida(erro);
}

QString DialetoPostgres::CausaDaFalha(const QSqlError &erro) const
{
    const QString estado = erro.nativeErrorCode();
    // Only these four states map to a cause; any other state, or an empty code, returns an empty
    // text.
    if (estado == QLatin1String("53100"))
        return CausaDiscoCheio;
    if (estado == QLatin1String("25006"))
        return CausaSomenteLeitura;
    if (estado == QLatin1String("58030"))
        return CausaFalhaDisco;
    if (estado == QLatin1String("57014"))
        return CausaTempoEsgotado;
    return {};
}

bool DialetoPostgres::EhConflito(const QSqlError &erro) const
{
    // deadlock_detected and serialization_failure
    const QString estado = erro.nativeErrorCode();
    return estado == QLatin1String("40P01") || estado == QLatin1String("40001");
}
