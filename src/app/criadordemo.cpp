#include "app/criadordemo.h"

#include "app/arquivoini.h"
#include "app/configuracao.h"
#include "data/arquivoudl.h"
#include "data/errobanco.h"
#include "data/scriptsql.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

void TCriadorDemo::AplicarScripts(QSqlDatabase &db, const QString &pasta, bool comDemo)
{
    TScriptSql::Executar(db, TScriptSql::LerRecurso(QStringLiteral(":/db/%1/schema.sql").arg(pasta)));
    if (comDemo)
        TScriptSql::Executar(db, TScriptSql::LerRecurso(QStringLiteral(":/db/%1/demo.sql").arg(pasta)));
}

void TCriadorDemo::Criar(const QString &diretorio)
{
    QDir dir(diretorio);
    if (!dir.mkpath(QStringLiteral(".")))
        throw ErroVexo(QStringLiteral("Não foi possível criar a pasta %1").arg(diretorio));
    const QString arquivoBanco = dir.filePath(QString::fromLatin1(NomeBanco));
    if (QFileInfo::exists(arquivoBanco))
        throw ErroVexo(QStringLiteral("O banco de demonstração já existe: %1").arg(arquivoBanco));

    const QString conexao = QStringLiteral("criadorDemo");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
        db.setDatabaseName(arquivoBanco);
        try {
            if (!db.open())
                throw ErroBanco(db.lastError(), false);
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            AplicarScripts(db, QStringLiteral("sqlite"), true);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(conexao);
            QFile::remove(arquivoBanco);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conexao);

    TArquivoUdl::Gravar(dir.filePath(QString::fromLatin1(TArquivoUdl::NomeArquivo)),
                        QStringLiteral("SQLite;Data Source=%1").arg(QString::fromLatin1(NomeBanco)));

    const QString arquivoIni = dir.filePath(QString::fromLatin1(TConfiguracao::NomeArquivo));
    if (!QFileInfo::exists(arquivoIni)) {
        const TArquivoIni ini(arquivoIni);
        ini.GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 0);
        ini.GravarTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), QStringLiteral("LPT1"));
        ini.GravarTexto(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("INFO"));
    }
}
