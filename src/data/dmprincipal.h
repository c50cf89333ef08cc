#pragma once

#include "data/arquivoudl.h"
#include "data/consulta.h"
#include "data/dialeto.h"
#include "data/rowset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <memory>

class IRelogioSistema;

// What the user reads when the database cannot be reached during work.
inline const QString MensagemSemConexao = QStringLiteral(
    "Sem conexão com o Banco de Dados.\r\nVerifique a rede e o servidor e tente novamente.");

// The main data module: the program's two connections to the warehouse database and the one
// place where statements run. Every statement of the main connection is written to the log
// at debug level (its text, never its values) before it runs, and a refusal of the database
// becomes an ErroBanco with the driver's message.
//
// The main connection carries the transactions of the business objects (UnidadeTransacao);
// the second connection runs its statements outside them.
class TdmPrincipal
{
public:
    // The connection names get the suffix, so that two data modules (two workstations in a
    // test) can live in one process. The first one created becomes dmPrincipal.
    explicit TdmPrincipal(const QString &sufixoConexoes = QString());
    ~TdmPrincipal();

    TdmPrincipal(const TdmPrincipal &) = delete;
    TdmPrincipal &operator=(const TdmPrincipal &) = delete;

    // Opens both connections from cntPrincipal.udl of the program directory. Raises ErroVexo
    // (or ErroBanco) when either cannot be opened.
    void Conectar();
    // Sets the workstation clock to the server's; a refusal of the system is ignored.
    void SyncServerDateTime(IRelogioSistema &relogio);
    // The server's current local date and time (qryData).
    QDateTime DataServidor();
    // QryAutorizhedNewVersion: writes the version text into the module's TbModulo row and
    // returns what the row holds afterwards.
    QString RegistrarVersao(int cdModulo, const QString &versao);

    QString vlPath; // the program directory
    const Dialeto &dialeto() const { return *vlDialeto; }
    QSqlDatabase cntPrincipal() const;
    QSqlDatabase FDConnection1() const;
    bool Conectado() const;
    // The server and database names shown in the status bar, and where the database is.
    QString NomeServidor() const;
    QString NomeBanco() const;
    QString DescricaoBanco() const;
    // Whether a path names one of the files of an embedded database (the database, its write-ahead
    // log, shared memory or rollback journal). SQLite's locks belong to the process and are all
    // dropped when any descriptor of those files is closed: nothing but SQLite may open them.
    bool EhArquivoDoBanco(const QString &caminho) const;

    // --- the execution point
    // A statement that returns rows: all of them, in a row set.
    RowSet Abrir(const TConsulta &consulta);
    // A statement that changes rows: how many it changed.
    int Executar(const TConsulta &consulta);
    // A statement without parameters on the main connection.
    void ExecutarTexto(const QString &sql);

    // --- statements built in code; the n-th value goes to the n-th marker of the text
    void ExecuteSql(const QString &Sql, const QVariantList &Parameters = {});
    QVariant ExecuteScalar(const QString &Sql, const QVariant &DefaultIfNull, const QVariantList &Params);
    RowSet GetDataSet(const QString &Sql, const QVariantList &Parameters);
    // One debug line: the text, then " | [" + name=value, ... + "]" when it has parameters.
    void LogADOQuery(const TConsulta &pQry);
    static QString TextoLog(const TConsulta &consulta);

    // A connection lost during work is opened again at the next statement outside a
    // transaction, from the connection file as it is then, both connections, waiting at most
    // this long for the server. Told before (true) and after (false) the attempt, so that the
    // windows show the wait indicator meanwhile.
    static inline int SegundosReconexao = Dialeto::TempoReconexaoSegundos;
    std::function<void(bool)> AvisoReconexao;

    // --- transactions of the main connection (through UnidadeTransacao)
    bool EmTransacao() const { return vlEmTransacao; }
    void IniciarTransacao();
    void ConfirmarTransacao();
    void DesfazerTransacao();

private:
    QSqlDatabase abrirConexao(const QString &nome, const ParametrosConexao &p, int segundosConexao);
    void cntPrincipalAfterConnect();
    bool ConnectSecondary();
    QSqlQuery &executar(const TConsulta &consulta);
    TConsulta consultaPosicional(const QString &sql, const QVariantList &valores, const QString &nome) const;
    // Logs the refusal with the statement's name and raises it (lost connection, conflict, or
    // the database's refusal with its cause in Portuguese).
    [[noreturn]] void falhar(const QString &comando, const QSqlError &erro, bool principal = true);
    // After a lost main connection, the next statement outside a transaction opens it again.
    void reconectarSePreciso();

    static constexpr int LimitePreparadas = 1000;

    QString vlNomePrincipal;
    QString vlNomeSecundaria;
    ParametrosConexao vlParametros;
    std::unique_ptr<Dialeto> vlDialeto;
    QHash<QString, QSqlQuery> vlPreparadas[2]; // by text, per connection
    QSqlQuery vlAvulsa;                        // the last statement run without parameters or
                                               // prepared for one run
    bool vlEmTransacao = false;
    bool vlReconectar = false;
};

// The main data module of this thread (the first TdmPrincipal created in it): the program
// runs on one thread; concurrency tests give each simulated workstation a thread of its own.
extern thread_local TdmPrincipal *dmPrincipal;
