/*
 * Builds a demonstration installation in a given directory. A new SQLite file receives the schema
 * and the demo rows. Every demo user gets a random six-digit password, scrambled with a freshly
 * drawn key, and an optional bulk warehouse can be generated. The connection is closed and removed
 * before the connection file, the settings file and the report project are written next to it. A
 * failure while the database is filled deletes the file, so the next attempt is not refused by the
 * existence check.
 */
#include "app/criadordemo.h"

#include "app/geradorarmazem.h"
#include "app/inicializacao.h"
#include "data/arquivoudl.h"
#include "data/dialeto.h"
#include "data/errobanco.h"
#include "data/geradoresquema.h"
#include "data/scriptsql.h"
#include "util/arquivoini.h"
#include "util/configuracao.h"
#include "util/criptografia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

// The dialect picked by folder name drives the generated SQL. The schema script runs before the
// demo script because the demo rows go into its tables.
void TCriadorDemo::AplicarScripts(QSqlDatabase &db, const QString &pasta, bool comDemo)
{
    const std::unique_ptr<Dialeto> dialeto = Dialeto::PelaPasta(pasta);
    const TGeradorEsquema gerador(*dialeto);
    TScriptSql::Executar(db, gerador.Esquema());
    if (comDemo)
        TScriptSql::Executar(db, gerador.Demo());
}

QString TCriadorDemo::NovaChave()
{
    // 26 letters and 10 digits make 36 symbols, so bounded(36) yields indexes 0 to 35 and never
    // reaches the terminating null at index 36.
    static const char simbolos[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString chave;
    for (int i = 0; i < 15; ++i)
        chave += QLatin1Char(simbolos[QRandomGenerator::system()->bounded(36)]);
    return chave;
}

namespace {

// Every demo user gets a password of its own; the list is returned for the terminal.
QString definirSenhas(QSqlDatabase &db, const QString &chave)
{
    QSqlQuery usuarios(db);
    if (!usuarios.exec(QStringLiteral("SELECT u.cdUsuario, u.nmUsuario, p.nmPerfil, s.nmUsuarioStatus FROM tbUsuario u "
                                      "JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
                                      "JOIN tbUsuarioStatus s ON s.cdUsuarioStatus = u.cdUsuarioStatus ORDER BY u.cdUsuario")))
        throw ErroBanco(usuarios.lastError(), false);
    QString lista = QStringLiteral("Usuários da demonstração (código, senha, nome, perfil, situação)\n");
    QList<QPair<int, QString>> senhas;
    // Codes and passwords are gathered first and written only after the SELECT has been read to
    // the end, so no update runs while its result set is open.
    while (usuarios.next()) {
        const int codigo = usuarios.value(0).toInt();
        // bounded(100000, 1000000) yields 100000 to 999999, so every password has exactly six
        // digits and never a leading zero.
        const QString senha = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
        senhas.append({codigo, senha});
        lista += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                     .arg(codigo)
                     .arg(senha, usuarios.value(1).toString(), usuarios.value(2).toString(), usuarios.value(3).toString());
    }
    QSqlQuery atualizar(db);
    atualizar.prepare(QStringLiteral("UPDATE tbUsuario SET Senha = :pNovaSenha WHERE cdUsuario = :pCdUsuario"));
    for (const auto &[codigo, senha] : senhas) {
        // Only the scrambled form reaches the table; Criar stores the same key in the settings
        // file.
        atualizar.bindValue(QStringLiteral(":pNovaSenha"), Criptografar(senha, chave));
        atualizar.bindValue(QStringLiteral(":pCdUsuario"), codigo);
        if (!atualizar.exec())
            throw ErroBanco(atualizar.lastError(), false);
    }
    return lista;
}

} // namespace

QString TCriadorDemo::Criar(const QString &diretorio, qint64 volumesExtras)
{
    QDir dir(diretorio);
    if (!dir.mkpath(QStringLiteral(".")))
        throw ErroVexo(QStringLiteral("Não foi possível criar a pasta %1").arg(diretorio));
    const QString arquivoBanco = dir.filePath(QString::fromLatin1(CaminhoBanco));
    // An existing database is refused rather than overwritten.
    if (QFileInfo::exists(arquivoBanco))
        throw ErroVexo(QStringLiteral("O banco de demonstração já existe: %1").arg(arquivoBanco));
    // CaminhoBanco includes a subfolder, which must exist before SQLite can create the file in it.
    if (!QDir().mkpath(QFileInfo(arquivoBanco).absolutePath()))
        throw ErroVexo(QStringLiteral("Não foi possível criar a pasta %1").arg(QFileInfo(arquivoBanco).absolutePath()));

    const QString chave = NovaChave();
    QString credenciais;
    const QString conexao = QStringLiteral("criadorDemo");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
        db.setDatabaseName(arquivoBanco);
        try {
            if (!db.open())
                throw ErroBanco(db.lastError(), false);
            // WAL mode is recorded in the database file, so later connections open it in that mode
            // too.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            AplicarScripts(db, QStringLiteral("sqlite"), true);
            credenciais = definirSenhas(db, chave);
            if (volumesExtras > 0) {
                // A new file: a crash while it is built loses nothing worth the waits of a full sync.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=OFF"));
                TGeradorArmazem::Gerar(db, volumesExtras);
            }
            // Statistics for the planner: without them it may scan order lines instead of using
            // the date index.
            QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
        } catch (...) {
            db.close();
            // The handle is emptied before removeDatabase because Qt treats a connection as in use
            // while any QSqlDatabase copy of it lives.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(conexao);
            // The half-filled file is removed so that a new attempt does not stop at the existence
            // check above.
            QFile::remove(arquivoBanco);
            throw;
        }
        db.close();
    }
    // Reached only after the block's db has gone out of scope, for the same reason as the reset in
    // the catch.
    QSqlDatabase::removeDatabase(conexao);

    TArquivoUdl::Gravar(dir.filePath(QString::fromLatin1(TArquivoUdl::NomeArquivo)),
                        QStringLiteral("SQLite;Data Source=%1").arg(QString::fromLatin1(CaminhoBanco)));

    const QString arquivoIni = dir.filePath(QString::fromLatin1(TConfiguracao::NomeArquivo));
    // Defaults are written only for a new settings file; settings already there are kept.
    if (!QFileInfo::exists(arquivoIni)) {
        const TArquivoIni ini(arquivoIni);
        ini.GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 0);
        ini.GravarTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), QStringLiteral("LPT1"));
        ini.GravarTexto(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("INFO"));
    }
    // Always rewritten, even in an existing file, because the passwords stored above were
    // scrambled with this key and can only be read with it.
    TArquivoIni(arquivoIni).GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("ChaveSenha"), chave);
    // The installation's default password (three digits, the one new users receive) and the
    // password a development run types into the login (ten lower-case letters), drawn anew.
    QString senhaPadrao;
    QString senhaDesenvolvimento;
    // Each step adds 0 to 9 to '0', giving e.g. "407". The letters below work the same way from
    // 'a' with 0 to 25.
    for (int i = 0; i < 3; ++i)
        senhaPadrao += QLatin1Char(char('0' + QRandomGenerator::system()->bounded(10)));
    for (int i = 0; i < 10; ++i)
        senhaDesenvolvimento += QLatin1Char(char('a' + QRandomGenerator::system()->bounded(26)));
    TArquivoIni(arquivoIni).GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("SenhaPadrao"), senhaPadrao);
    TArquivoIni(arquivoIni).GravarTexto(QStringLiteral("SEGURANCA"), QStringLiteral("SenhaDesenvolvimento"),
                                        senhaDesenvolvimento);
    // The report project start-up looks for: the one the program ships (the load manifest and
    // the checking sheet). One already there is kept.
    const QString projeto = dir.filePath(QString::fromLatin1(TInicializacao::NomeProjetoRelatorio));
    if (!QFileInfo::exists(projeto)) {
        QFile modelo(QStringLiteral(":/VexoWMS.rav"));
        QFile arquivo(projeto);
        if (!modelo.open(QIODevice::ReadOnly))
            throw ErroVexo(QStringLiteral("Projeto de relatórios ausente do programa (%1)").arg(modelo.errorString()));
        const QByteArray conteudo = modelo.readAll();
        // A short write counts as a failure, just like a failed open.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
            throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(projeto, arquivo.errorString()));
    }
    return credenciais;
}
