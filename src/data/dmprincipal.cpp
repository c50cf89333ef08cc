/*
 * Keeps the program's two named database connections and runs every statement through them.
 * Conectar reads the connection file, picks the dialect, and opens the principal connection and
 * then the secondary one. executar logs the statement, reconnects when a lost connection was
 * flagged, prepares and caches statements per connection, binds values through the dialect and
 * sends each failure to falhar, which logs it and raises ErroBanco. Transactions exist only on the
 * principal connection and are tracked in vlEmTransacao, which also holds off reconnection while a
 * transaction is open. The positional helpers rename repeated markers so that values bind in
 * order.
 */
#include "data/dmprincipal.h"

#include "data/errobanco.h"
#include "data/unidadetransacao.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "util/relogiosistema.h"

#include <QFileInfo>
#include <QSqlError>

// The first instance built on a thread becomes that thread's global, and the destructor clears the
// global only if it still points at that instance.
thread_local TdmPrincipal *dmPrincipal = nullptr;

namespace {

QString semFinalEmBranco(const QString &texto)
{
    // Only trailing whitespace is trimmed; indentation and inner line breaks stay.
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1).isSpace())
        --fim;
    return texto.left(fim);
}

bool ehSecreto(const QString &nomeParametro)
{
    // The name is matched without regard to case, so pSenhaUsuario and ConfirmPassword are both
    // masked in TextoLog.
    return nomeParametro.contains(QLatin1String("senha"), Qt::CaseInsensitive)
           || nomeParametro.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

} // namespace

// QSqlDatabase registers connections by name across the whole process, so the suffix keeps
// instances apart: "_2" gives cntPrincipal_2 and FDConnection1_2.
TdmPrincipal::TdmPrincipal(const QString &sufixoConexoes)
    : vlNomePrincipal(QStringLiteral("cntPrincipal") + sufixoConexoes),
      vlNomeSecundaria(QStringLiteral("FDConnection1") + sufixoConexoes)
{
    if (!dmPrincipal)
        dmPrincipal = this;
}

TdmPrincipal::~TdmPrincipal()
{
    // Every query is released before removeDatabase, because Qt warns and keeps the connection
    // alive while QSqlQuery objects still use it.
    for (auto &preparadas : vlPreparadas)
        preparadas.clear();
    vlAvulsa = QSqlQuery();
    for (const QString &nome : {vlNomeSecundaria, vlNomePrincipal}) {
        if (QSqlDatabase::contains(nome)) {
            QSqlDatabase::database(nome, false).close();
            QSqlDatabase::removeDatabase(nome);
        }
    }
    if (dmPrincipal == this)
        dmPrincipal = nullptr;
}

QSqlDatabase TdmPrincipal::cntPrincipal() const
{
    // Passing false returns the registered connection without trying to open it, so a closed
    // connection stays closed.
    return QSqlDatabase::database(vlNomePrincipal, false);
}

QSqlDatabase TdmPrincipal::FDConnection1() const
{
    return QSqlDatabase::database(vlNomeSecundaria, false);
}

bool TdmPrincipal::Conectado() const
{
    return cntPrincipal().isOpen();
}

QSqlDatabase TdmPrincipal::abrirConexao(const QString &nome, const ParametrosConexao &p, int segundosConexao)
{
    // Any earlier connection under the same name is closed and dropped first, so each open starts
    // from a fresh driver object.
    if (QSqlDatabase::contains(nome)) {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(vlDialeto->DriverQt(), nome);
    vlDialeto->Configurar(db, p, segundosConexao);
    if (!db.open())
        throw ErroBanco(db.lastError(), false);
    QSqlQuery ajuste(db);
    // Every session command must succeed; the first failure raises an error and leaves the
    // connection registered under nome.
    for (const QString &comando : vlDialeto->ComandosAoConectar()) {
        if (!ajuste.exec(comando))
            throw ErroBanco(ajuste.lastError(), false);
    }
    return db;
}

void TdmPrincipal::Conectar()
{
    vlPath = DiretorioPrograma();
    // Cached statements belong to the previous connections, so they are dropped before reopening.
    for (auto &preparadas : vlPreparadas)
        preparadas.clear();
    vlEmTransacao = false;
    vlParametros = TArquivoUdl::Ler(ArquivoDoPrograma(QString::fromLatin1(TArquivoUdl::NomeArquivo)));
    // The dialect follows the provider type read from the file, and every later SQL fragment and
    // error test goes through it.
    vlDialeto = Dialeto::Para(vlParametros.tipo);
    abrirConexao(vlNomePrincipal, vlParametros, Dialeto::TempoConexaoSegundos);
    cntPrincipalAfterConnect();
}

void TdmPrincipal::cntPrincipalAfterConnect()
{
    // A failed secondary connection makes the whole connect fail, even though the principal is
    // already open.
    if (!ConnectSecondary())
        throw ErroVexo(QStringLiteral("Não foi possível conectar o Banco de Dados"));
}

// The second connection uses the server, database and credentials of the same file.
bool TdmPrincipal::ConnectSecondary()
{
    try {
        // During a reconnection SegundosReconexao replaces the usual connect time-out.
        abrirConexao(vlNomeSecundaria, vlParametros,
                     vlReconectar ? SegundosReconexao : Dialeto::TempoConexaoSegundos);
    } catch (const ErroVexo &erro) {
        // The error is logged and turned into false, so the caller chooses which error to raise.
        LogError(QStringLiteral("Conexão secundária: %1").arg(erro.Mensagem()));
        return false;
    }
    return FDConnection1().isOpen();
}

QString TdmPrincipal::NomeServidor() const
{
    // SQLite has no server host, so the dialect's name is returned instead, or an empty text
    // before any dialect is set.
    if (vlParametros.tipo == TipoProvedor::Sqlite)
        return vlDialeto ? vlDialeto->Nome() : QString();
    return vlParametros.servidor;
}

QString TdmPrincipal::NomeBanco() const
{
    // For SQLite the servidor field holds the file path, so the database name is that file's name.
    if (vlParametros.tipo == TipoProvedor::Sqlite)
        return QFileInfo(vlParametros.servidor).fileName();
    return vlParametros.banco;
}

QString TdmPrincipal::DescricaoBanco() const
{
    if (!vlDialeto)
        return {};
    if (vlParametros.tipo == TipoProvedor::Sqlite)
        return QStringLiteral("SQLite, arquivo %1").arg(cntPrincipal().databaseName());
    return QStringLiteral("%1, servidor %2, banco %3").arg(vlDialeto->Nome(), NomeServidor(), NomeBanco());
}

bool TdmPrincipal::EhArquivoDoBanco(const QString &caminho) const
{
    // Only a SQLite database has files to match; other providers, a missing dialect or an empty
    // path return false.
    if (!vlDialeto || vlParametros.tipo != TipoProvedor::Sqlite || caminho.isEmpty())
        return false;
    // Compared by folder and name, without opening anything: the folders as the file system
    // resolves them, the names as the database's files are called.
    const QFileInfo banco(cntPrincipal().databaseName());
    const QFileInfo escolhido(caminho);
    if (QFileInfo(escolhido.absolutePath()).canonicalFilePath() != QFileInfo(banco.absolutePath()).canonicalFilePath())
        return false;
    // The empty suffix matches the database file itself, and the others match its companion files,
    // so dados.db-wal matches dados.db.
    for (const char *sufixo : {"", "-wal", "-shm", "-journal"}) {
        if (escolhido.fileName().compare(banco.fileName() + QLatin1String(sufixo), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TdmPrincipal::falhar(const QString &comando, const QSqlError &erro, bool principal)
{
    // Failures on the secondary connection are never treated as a lost connection; only the
    // principal can set vlReconectar.
    const QSqlDatabase db = principal ? cntPrincipal() : FDConnection1();
    const bool conflito = vlDialeto && vlDialeto->EhConflito(erro);
    // A conflict is never taken as a lost connection, so deadlocks reach the caller with the
    // conflict flag set and do not start a reconnection.
    if (principal && vlDialeto && !conflito && (!db.isOpen() || vlDialeto->EhConexaoPerdida(erro))) {
        // The driver's words mean little to an operator: the log keeps them, the user reads ours.
        LogError(QStringLiteral("Conexão perdida com o Banco de Dados (%1): %2").arg(comando, ErroBanco::MensagemDe(erro)));
        // The next principal statement outside a transaction reopens both connections in
        // reconectarSePreciso.
        vlReconectar = true;
        // The driver text and native code are kept, while the message becomes MensagemSemConexao
        // and the type ConnectionError.
        LancarRegistrado(ErroBanco(QSqlError(erro.driverText(), MensagemSemConexao, QSqlError::ConnectionError,
                                             erro.nativeErrorCode()),
                                   false));
    }
    const QString registro = QStringLiteral("Falha no comando %1 [%2]: %3")
                                 .arg(comando, erro.nativeErrorCode(), ErroBanco::MensagemDe(erro));
    // Conflicts are logged as warnings and other failures as errors; CausaDaFalha adds the
    // dialect's cause, which is empty when none matches.
    if (conflito)
        LogWarn(registro);
    else
        LogError(registro);
    LancarRegistrado(ErroBanco(erro, conflito, vlDialeto ? vlDialeto->CausaDaFalha(erro) : QString()));
}

void TdmPrincipal::reconectarSePreciso()
{
    // Inside a transaction the flag waits, because reopening the principal would drop the open
    // transaction with it.
    if (!vlReconectar || vlEmTransacao)
        return;
    // The statements prepared on the old connections die with them.
    for (auto &preparadas : vlPreparadas)
        preparadas.clear();
    vlAvulsa = QSqlQuery();
    if (AvisoReconexao)
        AvisoReconexao(true);
    // The guard calls AvisoReconexao(false) when the scope ends, by return or by exception, to
    // pair with the true sent just above.
    struct AoTerminar
    {
        const std::function<void(bool)> &aviso;
        ~AoTerminar()
        {
            if (aviso)
                aviso(false);
        }
    } aoTerminar{AvisoReconexao};
    try {
        // The connection file is read again: it may point at the server's new place.
        ParametrosConexao parametros = TArquivoUdl::Ler(ArquivoDoPrograma(QString::fromLatin1(TArquivoUdl::NomeArquivo)));
        // A file that now names a different provider is ignored, so the dialect chosen in Conectar
        // stays valid.
        if (parametros.tipo == vlParametros.tipo)
            vlParametros = parametros;
        abrirConexao(vlNomePrincipal, vlParametros, SegundosReconexao);
        if (!ConnectSecondary())
            throw ErroVexo(QStringLiteral("Não foi possível conectar o Banco de Dados"));
    } catch (const ErroVexo &erro) {
        QSqlDatabase principal = cntPrincipal();
        // Closing the principal makes Conectado report false after a failed reconnection.
        principal.close();
        LogError(QStringLiteral("Reconexão com o Banco de Dados: %1").arg(erro.Mensagem()));
        // The driver text and native code are kept when the failure came from the database;
        // otherwise the error's own message is used.
        const auto *banco = dynamic_cast<const ErroBanco *>(&erro);
        LancarRegistrado(ErroBanco(QSqlError(banco ? banco->Erro().driverText() : erro.Mensagem(), MensagemSemConexao,
                                             QSqlError::ConnectionError, banco ? banco->CodigoNativo() : QString()),
                                   false));
    }
    // The flag is cleared only after both connections are open again.
    vlReconectar = false;
    LogInfo(QStringLiteral("Conexão com o Banco de Dados restabelecida."));
}

QString TdmPrincipal::TextoLog(const TConsulta &consulta)
{
    // For example, "select * from T where A = :pA " with pA=5 logs as "select * from T where A =
    // :pA | [pA=5]", and a pSenha value logs as ****.
    QString linha = semFinalEmBranco(consulta.Sql());
    if (consulta.Parametros().isEmpty())
        return linha;
    QStringList itens;
    for (const auto &[nome, valor] : consulta.Parametros()) {
        QString texto;
        if (valor.isNull())
            texto = QStringLiteral("NULL");
        else if (ehSecreto(nome))
            texto = QStringLiteral("****");
        else
            texto = valor.toString();
        itens.append(nome + QLatin1Char('=') + texto);
    }
    return linha + QStringLiteral(" | [") + itens.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void TdmPrincipal::LogADOQuery(const TConsulta &pQry)
{
    LogDebug(TextoLog(pQry));
}

QSqlQuery &TdmPrincipal::executar(const TConsulta &consulta)
{
    // Only the principal connection reconnects and logs its text here; the secondary runs as it
    // is.
    const bool principal = consulta.Conexao() == TConexao::Principal;
    if (principal) {
        reconectarSePreciso();
        // The text only: values carry customer and driver data and scrambled passwords.
        LogDebug(semFinalEmBranco(consulta.Sql()));
    }

    // A statement without parameters runs as it is: nothing to bind, and PostgreSQL prepares
    // neither DDL nor CALL.
    if (consulta.Parametros().isEmpty()) {
        // vlAvulsa is a single shared slot, so the returned reference stays valid only until the
        // next call to executar replaces it.
        vlAvulsa = QSqlQuery(principal ? cntPrincipal() : FDConnection1());
        vlAvulsa.setForwardOnly(true);
        if (!vlAvulsa.exec(consulta.Sql()))
            falhar(consulta.Nome(), vlAvulsa.lastError(), principal);
        return vlAvulsa;
    }
    auto preparar = [&] {
        QSqlQuery nova(principal ? cntPrincipal() : FDConnection1());
        nova.setForwardOnly(true);
        if (!nova.prepare(consulta.Sql()))
            falhar(consulta.Nome(), nova.lastError(), principal);
        return nova;
    };
    QSqlQuery *preparada = nullptr;
    // These statements are prepared again on every run and never go into the cache.
    if (consulta.TemPlanoACadaExecucao()) {
        // Replacing the previous one releases its server statement.
        vlAvulsa = preparar();
        preparada = &vlAvulsa;
    } else {
        // Slot 0 caches the principal connection's statements and slot 1 the secondary's, both
        // keyed by SQL text.
        auto &preparadas = vlPreparadas[principal ? 0 : 1];
        auto it = preparadas.find(consulta.Sql());
        if (it == preparadas.end()) {
            // The statements of the data modules are a few hundred; texts built in code may vary
            // without end, so the cache starts over when it grows past that.
            if (preparadas.size() >= LimitePreparadas)
                preparadas.clear();
            it = preparadas.insert(consulta.Sql(), preparar());
        }
        // The pointer refers into the hash and stays valid until the next insert or clear of that
        // cache.
        preparada = &it.value();
    }
    QSqlQuery &q = *preparada;
    for (const auto &[nome, valor] : consulta.Parametros())
        q.bindValue(QLatin1Char(':') + nome, vlDialeto->ParaParametro(valor));
    if (!q.exec()) {
        const QSqlError erro = q.lastError();
        // The failed statement's result is released so the cached query can run again later.
        q.finish();
        falhar(consulta.Nome(), erro, principal);
    }
    return q;
}

RowSet TdmPrincipal::Abrir(const TConsulta &consulta)
{
    QSqlQuery &q = executar(consulta);
    // The rows are copied out before finish frees the result set for the next run of the cached
    // query.
    RowSet linhas = RowSet::DeConsulta(q);
    q.finish();
    return linhas;
}

int TdmPrincipal::Executar(const TConsulta &consulta)
{
    QSqlQuery &q = executar(consulta);
    // numRowsAffected is read before finish releases the result.
    const int afetadas = q.numRowsAffected();
    q.finish();
    return afetadas;
}

void TdmPrincipal::ExecutarTexto(const QString &sql)
{
    LogDebug(semFinalEmBranco(sql));
    // The statement runs on the principal as plain text, with no reconnection check and no
    // preparing.
    QSqlQuery q(cntPrincipal());
    if (!q.exec(sql))
        falhar(QStringLiteral("ExecutarTexto"), q.lastError());
}

// Each marker of the text becomes a parameter of its own (a repeated name gets "_2", "_3"),
// so that the n-th value goes to the n-th marker, as the routines promise.
TConsulta TdmPrincipal::consultaPosicional(const QString &sql, const QVariantList &valores,
                                          const QString &nome) const
{
    const QList<TConsulta::Marcador> marcadores = TConsulta::Marcadores(sql);
    // Fewer values than markers is allowed, and the extra markers stay unbound; more values than
    // markers is refused.
    if (valores.size() > marcadores.size())
        throw ErroVexo(QStringLiteral("Índice de parâmetro fora dos limites (%1 valores para %2 marcadores).")
                           .arg(valores.size())
                           .arg(marcadores.size()));
    QString texto;
    QStringList nomes;
    QHash<QString, int> ocorrencias;
    qsizetype copiado = 0;
    for (const auto &marcador : marcadores) {
        // Names are counted without regard to case, so markers :pA and :PA become pA and PA_2.
        const int vez = ++ocorrencias[marcador.nome.toLower()];
        const QString unico = vez == 1 ? marcador.nome : marcador.nome + QStringLiteral("_%1").arg(vez);
        texto += sql.mid(copiado, marcador.posicao - copiado) + QLatin1Char(':') + unico;
        // Copying resumes after the ':' and the name, so a marker named pA at position 20 resumes
        // at 23.
        copiado = marcador.posicao + 1 + marcador.nome.size();
        nomes.append(unico);
    }
    texto += sql.mid(copiado);
    TConsulta consulta(nome, texto);
    for (int i = 0; i < valores.size(); ++i)
        consulta.Param(nomes.at(i), valores.at(i));
    return consulta;
}

void TdmPrincipal::ExecuteSql(const QString &Sql, const QVariantList &Parameters)
{
    const TConsulta consulta = consultaPosicional(Sql, Parameters, QStringLiteral("ExecuteSql"));
    // Only the text is logged here, never the values.
    LogDebug(semFinalEmBranco(Sql));
    Executar(consulta);
}

QVariant TdmPrincipal::ExecuteScalar(const QString &Sql, const QVariant &DefaultIfNull, const QVariantList &Params)
{
    const TConsulta consulta = consultaPosicional(Sql, Params, QStringLiteral("ExecuteScalar"));
    // The SQL is logged together with its values, with secret ones masked.
    LogADOQuery(consulta);
    const RowSet linhas = Abrir(consulta);
    // No row, no column or a NULL first cell all return DefaultIfNull.
    if (linhas.Vazio() || linhas.QuantidadeColunas() == 0 || linhas.Valor(0, 0).isNull())
        return DefaultIfNull;
    return linhas.Valor(0, 0);
}

RowSet TdmPrincipal::GetDataSet(const QString &Sql, const QVariantList &Parameters)
{
    const TConsulta consulta = consultaPosicional(Sql, Parameters, QStringLiteral("GetDataSet"));
    LogADOQuery(consulta);
    return Abrir(consulta);
}

void TdmPrincipal::IniciarTransacao()
{
    // A call made while a transaction is already open does nothing, so transactions do not nest.
    if (vlEmTransacao)
        return;
    // Reconnection happens here, the last point at which no transaction is open.
    reconectarSePreciso();
    LogDebug(QStringLiteral("BEGIN TRANSACTION"));
    QSqlDatabase db = cntPrincipal();
    const QSqlError erro = vlDialeto->IniciarTransacao(db);
    if (erro.isValid())
        falhar(QStringLiteral("BEGIN TRANSACTION"), erro);
    vlEmTransacao = true;
}

void TdmPrincipal::ConfirmarTransacao()
{
    if (!vlEmTransacao)
        return;
    LogDebug(QStringLiteral("COMMIT"));
    QSqlDatabase db = cntPrincipal();
    if (!db.commit())
        falhar(QStringLiteral("COMMIT"), db.lastError());
    vlEmTransacao = false;
}

// The rollback runs before its log line: a log that cannot be written must not leave the
// transaction open.
void TdmPrincipal::DesfazerTransacao()
{
    if (!vlEmTransacao)
        return;
    // The flag is cleared first, so even a failed rollback leaves the object outside a transaction
    // and able to reconnect.
    vlEmTransacao = false;
    QSqlDatabase db = cntPrincipal();
    const bool desfeita = db.rollback();
    const QSqlError erro = db.lastError();
    LogDebug(QStringLiteral("ROLLBACK"));
    // SQLite undoes the whole transaction by itself after some failures (a full disk): nothing
    // was left to undo, and that is not a failure.
    if (!desfeita && !vlDialeto->TransacaoJaDesfeita(erro))
        falhar(QStringLiteral("ROLLBACK"), erro);
}

QDateTime TdmPrincipal::DataServidor()
{
    const TConsulta qryData(QStringLiteral("qryData"),
                            QStringLiteral("select %1 as Data").arg(vlDialeto->Agora()));
    const RowSet linhas = Abrir(qryData);
    // An empty result gives an invalid QDateTime.
    return linhas.Vazio() ? QDateTime() : linhas.DataHora(0, QStringLiteral("Data"));
}

void TdmPrincipal::SyncServerDateTime(IRelogioSistema &relogio)
{
    const QDateTime servidor = DataServidor();
    // A refused clock change is only logged and does not raise an error.
    if (!relogio.Definir(servidor))
        LogDebug(QStringLiteral("O sistema recusou o ajuste do relógio da estação."));
}

QString TdmPrincipal::RegistrarVersao(int cdModulo, const QString &versao)
{
    TConsulta atualizar(QStringLiteral("QryAutorizhedNewVersion"),
                        QStringLiteral("Update TbModulo Set Versao = :pVersao Where CdModulo = :pCdModulo"));
    TConsulta ler(QStringLiteral("QryAutorizhedNewVersion"),
                  QStringLiteral("select Versao From TbModulo Where CdModulo = :pCdModulo"));
    atualizar.Param(QStringLiteral("pVersao"), versao).Param(QStringLiteral("pCdModulo"), cdModulo);
    ler.Param(QStringLiteral("pCdModulo"), cdModulo);

    // The update and the read run in the unit's transaction, which is confirmed after both, so the
    // version returned is the one just written.
    UnidadeTransacao unidade(*this);
    Executar(atualizar);
    const RowSet linhas = Abrir(ler);
    unidade.Confirmar();
    // The result is empty when no module row has that code.
    return linhas.Vazio() ? QString() : linhas.Texto(0, QStringLiteral("Versao"));
}
