#pragma once

#include "data/arquivoudl.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The column types of the schema description (db/esquema) that each database writes its own way.
enum class TipoLogico {
    Inteiro,         // INTEGER
    InteiroLongo,    // BIGINT
    Real,            // FLOAT: double precision
    DataHora,        // DATETIME: date and time to the millisecond
    Identidade,      // IDENTITY: an INTEGER primary key the database numbers
    IdentidadeLonga, // BIGIDENTITY: the same as a BIGINT
};

// The few pieces of SQL and driver behaviour that differ between the databases the program
// runs on. Statements are written in the SQL all of them accept and ask the dialect only
// for what differs.
class Dialeto
{
public:
    // How long opening a connection may wait for the server: at start-up, and when a connection
    // lost during work is opened again (the operator waits, so it gives up sooner).
    static constexpr int TempoConexaoSegundos = 1500;
    static constexpr int TempoReconexaoSegundos = 15;
    // How long one statement may run.
    static constexpr int TempoComandoSegundos = 300;

    virtual ~Dialeto() = default;

    static std::unique_ptr<Dialeto> Para(TipoProvedor tipo);
    // The dialect of a PastaScripts() name; raises ErroVexo for another name.
    static std::unique_ptr<Dialeto> PelaPasta(const QString &pasta);

    virtual QString Nome() const = 0;          // "SQLite", "PostgreSQL", "SQL Server"
    virtual QString PastaScripts() const = 0;  // "sqlite", "postgresql", "sqlserver": its pieces in db/esquema/
    virtual QString DriverQt() const = 0;      // QSQLITE, QPSQL, QODBC

    // Points a connection at the database of a connection file (before it opens), waiting at
    // most the given seconds for the server.
    virtual void Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const = 0;
    // Statements run once on every connection right after it opens. Whatever they set holds for
    // every statement of the connection: the row counts the data layer returns stay on.
    virtual QStringList ComandosAoConectar() const { return {}; }

    // The current local date and time of the database server.
    virtual QString Agora() const = 0;
    // The date part of a date column as "yyyy-mm-dd" text.
    virtual QString DataComoTexto(const QString &expressao) const = 0;
    // A date-time without its seconds and milliseconds.
    virtual QString TruncarAoMinuto(const QString &expressao) const = 0;
    // An integer as text, for LIKE against integer columns.
    virtual QString InteiroComoTexto(const QString &expressao) const = 0;
    // A number rounded to some decimals, as a floating-point value.
    virtual QString Arredondar(const QString &expressao, int casas) const
    {
        return QStringLiteral("ROUND(%1, %2)").arg(expressao).arg(casas);
    }
    // A text without its leading zeros ("000789" is "789").
    virtual QString SemZerosAEsquerda(const QString &expressao) const
    {
        return QStringLiteral("ltrim(%1, '0')").arg(expressao);
    }
    // The LIKE that ignores letter case.
    virtual QString LikeSemCaixa() const { return QStringLiteral("LIKE"); }
    // Row locks for a read inside a writing transaction: the hint that follows a table name
    // (SQL Server) and the clause that ends the statement (PostgreSQL).
    virtual QString TravaTabela() const { return {}; }
    virtual QString TravaLinhas() const { return {}; }
    // The server's version, service level and edition: columns Versao, Nivel, Edicao.
    virtual QString ConsultaVersaoServidor() const = 0;
    // A value as it is bound to a statement: dates travel as typed values, except where the
    // database keeps them as text.
    virtual QVariant ParaParametro(const QVariant &valor) const { return valor; }
    // An INSERT of one row that inserts nothing when a row satisfying "condicao" exists,
    // also when another workstation inserts it at the same moment (the row count says which).
    virtual QString InserirSeAusente(const QString &tabela, const QString &colunas, const QString &valores,
                                     const QString &condicao) const;
    // The release of an outbound order to the ERP, with the order code in :pCdSaida: the
    // database's procedure where there is one, else the insert into the release table.
    virtual QString ChamadaIntegracaoERP() const = 0;
    // A refusal because a row is still referenced (a foreign key).
    virtual bool EhViolacaoDeReferencia(const QSqlError &erro) const = 0;
    // A key already taken (a new code computed at the same moment by another workstation).
    virtual bool EhChaveDuplicada(const QSqlError &erro) const = 0;
    // Whether a text column keeps the NUL character (PostgreSQL refuses it).
    virtual bool TextoAceitaNul() const { return true; }
    // Begins a transaction on the connection; the error when it could not.
    virtual QSqlError IniciarTransacao(QSqlDatabase &db) const
    {
        return db.transaction() ? QSqlError() : db.lastError();
    }
    // True for the errors after which the whole unit of work may run again: a deadlock
    // victim or a database busy with another writer.
    virtual bool EhConflito(const QSqlError &erro) const = 0;
    // The connection itself is gone (server stopped or restarted, network down): the statement
    // never reached the database, and the connection must be opened again.
    virtual bool EhConexaoPerdida(const QSqlError &erro) const { return erro.type() == QSqlError::ConnectionError; }
    // What went wrong, in the operator's words, for the refusals that are not about the data
    // (a full disk, a read-only database, a time limit); empty for the others, whose own text
    // says it (a refusal raised by a procedure, a constraint).
    virtual QString CausaDaFalha(const QSqlError &erro) const = 0;
    // A rollback refused because the database had already undone the transaction by itself.
    virtual bool TransacaoJaDesfeita(const QSqlError &erro) const { return false; }

    // The schema scripts, written from the description of db/esquema (TGeradorEsquema).
    // The column type of a logical type; for an identity, everything after the column name, the
    // primary key included.
    virtual QString TipoColuna(TipoLogico tipo) const = 0;
    // The type of a whole-number column that is by itself its table's primary key.
    virtual QString TipoChaveInteira(TipoLogico tipo) const { return TipoColuna(tipo); }
    // A table's name as the scripts write it.
    virtual QString NomeObjeto(const QString &nome) const { return nome; }
    // What a nullable column says after its type (empty: nothing).
    virtual QString ColunaAnulavel() const { return {}; }
    // The statement that creates a table (the column lines given) or an index when it is absent,
    // without its final ";".
    virtual QString CriarTabela(const QString &nome, const QString &colunas) const;
    // `filtro`, when given, makes a partial index: only the rows it selects (simple comparisons of
    // a column with constants, joined by AND, the form every database takes).
    virtual QString CriarIndice(const QString &nome, bool unico, const QString &tabela, const QString &colunas,
                                const QString &filtro) const;
    // The line after each statement of a script for the database's own tools (empty: none).
    virtual QString FimDeLote() const { return {}; }
    // A date and time literal of the demo rows, written 'yyyy-MM-dd HH:mm:ss.zzz'.
    virtual QString LiteralDataHora(const QString &literal) const { return literal; }

    // The causes CausaDaFalha names.
    static inline const QString CausaDiscoCheio = QStringLiteral("Não há espaço livre no disco do banco de dados.");
    static inline const QString CausaSomenteLeitura = QStringLiteral("O banco de dados está aberto somente para leitura.");
    static inline const QString CausaFalhaDisco =
        QStringLiteral("Falha de leitura ou gravação no disco do banco de dados.");
    static inline const QString CausaTempoEsgotado = QStringLiteral("O comando excedeu o tempo limite do banco de dados.");
};
