#include "data/dialetosqlite.h"

#include "log/diretorioprograma.h"
#include "log/errovexo.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

QString DialetoSqlite::CaminhoArquivo(const QString &dataSource)
{
    const QString caminho = QDir::fromNativeSeparators(dataSource);
    if (QDir::isAbsolutePath(caminho))
        return caminho;
    return QDir::cleanPath(DiretorioPrograma() + caminho);
}

void DialetoSqlite::Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const
{
    const QString arquivo = CaminhoArquivo(p.servidor);
    // Opening a missing file would create an empty database: a wrong path is an error.
    if (p.servidor.isEmpty() || !QFileInfo::exists(arquivo))
        throw ErroVexo(QStringLiteral("Banco de dados não encontrado: %1").arg(arquivo));
    db.setDatabaseName(arquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(TempoEsperaOcupadoMs));
}

QStringList DialetoSqlite::ComandosAoConectar() const
{
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL"),
            QStringLiteral("PRAGMA foreign_keys=ON")};
}

QString DialetoSqlite::Agora() const
{
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')");
}

QString DialetoSqlite::DataComoTexto(const QString &expressao) const
{
    return QStringLiteral("substr(%1, 1, 10)").arg(expressao);
}

QString DialetoSqlite::InteiroComoTexto(const QString &expressao) const
{
    return QStringLiteral("CAST(%1 AS TEXT)").arg(expressao);
}

QSqlError DialetoSqlite::IniciarTransacao(QSqlDatabase &db) const
{
    QSqlQuery inicio(db);
    return inicio.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : inicio.lastError();
}

QString DialetoSqlite::ConsultaVersaoServidor() const
{
    return QStringLiteral("SELECT sqlite_version() AS Versao, '' AS Nivel, 'SQLite' AS Edicao");
}

// Dates are kept as local-time text that sorts and compares as it reads.
QVariant DialetoSqlite::ParaParametro(const QVariant &valor) const
{
    if (valor.isNull())
        return valor;
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return valor;
    }
}

bool DialetoSqlite::EhChaveDuplicada(const QSqlError &erro) const
{
    // SQLITE_CONSTRAINT_PRIMARYKEY (1555) and SQLITE_CONSTRAINT_UNIQUE (2067).
    const int codigo = erro.nativeErrorCode().toInt();
    return codigo == 1555 || codigo == 2067
           || ((codigo & 0xFF) == 19 && erro.databaseText().contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive));
}

bool DialetoSqlite::EhViolacaoDeReferencia(const QSqlError &erro) const
{
    // SQLITE_CONSTRAINT_FOREIGNKEY (787), or the plain constraint code with its message.
    const int codigo = erro.nativeErrorCode().toInt();
    return codigo == 787
           || ((codigo & 0xFF) == 19 && erro.databaseText().contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive));
}

// An order that does not exist becomes a NULL code, which the release table's trigger refuses
// with its message (a database made before the trigger refuses it as a NULL code).
QString DialetoSqlite::ChamadaIntegracaoERP() const
{
    return QStringLiteral("INSERT INTO tbSaidaIntegracaoERP (cdSaida, DataHora, Pendente) "
                          "VALUES ((SELECT cdSaida FROM tbSaida WHERE cdSaida = :pCdSaida), %1, 1)")
        .arg(Agora());
}

QString DialetoSqlite::TipoColuna(TipoLogico tipo) const
{
    switch (tipo) {
    case TipoLogico::Inteiro:
        return QStringLiteral("INTEGER");
    case TipoLogico::InteiroLongo:
        return QStringLiteral("BIGINT");
    case TipoLogico::Real:
        return QStringLiteral("REAL");
    case TipoLogico::DataHora:
        return QStringLiteral("TEXT");
    case TipoLogico::Identidade:
    case TipoLogico::IdentidadeLonga:
        // SQLite's integer key is 64 bits wide; AUTOINCREMENT never hands a deleted number out again.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    return {};
}

QString DialetoSqlite::TipoChaveInteira(TipoLogico tipo) const
{
    // Written INTEGER, the key is the table's own row number (64 bits wide): a row is found by
    // its key in one search of the table instead of one of a separate key index and one of the
    // table.
    if (tipo == TipoLogico::Inteiro || tipo == TipoLogico::InteiroLongo)
        return QStringLiteral("INTEGER");
    return TipoColuna(tipo);
}

QString DialetoSqlite::CausaDaFalha(const QSqlError &erro) const
{
    bool ok = false;
    const int codigo = erro.nativeErrorCode().toInt(&ok) & 0xFF;
    if (!ok)
        return {};
    switch (codigo) {
    case 13: return CausaDiscoCheio;     // SQLITE_FULL
    case 8: return CausaSomenteLeitura;  // SQLITE_READONLY
    case 10: return CausaFalhaDisco;     // SQLITE_IOERR
    default: return {};
    }
}

bool DialetoSqlite::TransacaoJaDesfeita(const QSqlError &erro) const
{
    return erro.text().contains(QLatin1String("no transaction is active"), Qt::CaseInsensitive);
}

bool DialetoSqlite::EhConflito(const QSqlError &erro) const
{
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), also in their extended forms.
    bool ok = false;
    const int codigo = erro.nativeErrorCode().toInt(&ok);
    return ok && ((codigo & 0xFF) == 5 || (codigo & 0xFF) == 6);
}
