/*
 * Writes the program's log through a lazily created singleton, which fixes the day's file path and
 * the threshold. Each RegistrarLog call filters by level, formats the line and encodes it to
 * Windows-1252. It then appends the line with a fresh open, write and close under a mutex.
 * LogDebug through LogErrorAndRaise are shortcuts over the instance. DefinirFonteNivel takes
 * effect only for an instance created after it.
 */
#include "log/loggersingleton.h"

#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/threadatual.h"
#include "log/windows1252.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

// Reset by Liberar and created again on the next ObterInstancia.
std::unique_ptr<TLoggerSingleton> TLoggerSingleton::vlInstancia;
// Empty until DefinirFonteNivel; read once by each construction.
std::function<QString()> TLoggerSingleton::vlFonteNivel;

void TLoggerSingleton::DefinirFonteNivel(std::function<QString()> fonte)
{
    vlFonteNivel = std::move(fonte);
}

QString NomeNivelLog(TLogLevel nivel)
{
    switch (nivel) {
    case llDebug: return QStringLiteral("DEBUG");
    case llInfo: return QStringLiteral("INFO");
    case llWarn: return QStringLiteral("WARN");
    case llError: return QStringLiteral("ERROR");
    }
    // Reached only for a value outside the enum, such as one cast from an int.
    return QStringLiteral("INFO");
}

TLogLevel NivelLogDeTexto(const QString &texto)
{
    const QString nome = texto.trimmed().toUpper();
    if (nome == QLatin1String("DEBUG"))
        return llDebug;
    if (nome == QLatin1String("WARN"))
        return llWarn;
    if (nome == QLatin1String("ERROR"))
        return llError;
    return llInfo;
}

TLoggerSingleton::TLoggerSingleton()
{
    // The threshold is read once here. A later change at the source reaches the log only through
    // SetLogLevel or a new instance.
    FLogLevel = vlFonteNivel ? NivelLogDeTexto(vlFonteNivel()) : llInfo;

    const QString dir = DiretorioPrograma();
    // mkpath also succeeds when the folder already exists. Its result is ignored, so a folder that
    // cannot be made shows up as the file creation failure below.
    QDir().mkpath(dir + QStringLiteral("Log"));
    QDir().mkpath(dir + QStringLiteral("Relatorio"));

    // The file is named from the date at construction, so an instance kept past midnight keeps
    // writing to the previous day's file.
    FLogFilePath = dir + QStringLiteral("Log/Log")
                   + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                   + QStringLiteral(".txt");
    QFile arquivo(FLogFilePath);
    // The file is opened only when absent, because opening an existing file WriteOnly would
    // truncate the day's log.
    if (!arquivo.exists() && !arquivo.open(QIODevice::WriteOnly))
        throw ErroVexo(QStringLiteral("Não foi possível criar o arquivo de log %1 (%2)")
                           .arg(FLogFilePath, arquivo.errorString()));
}

TLoggerSingleton &TLoggerSingleton::ObterInstancia()
{
    // If the constructor throws, vlInstancia stays empty and the next call tries again.
    if (!vlInstancia)
        vlInstancia.reset(new TLoggerSingleton());
    return *vlInstancia;
}

void TLoggerSingleton::Liberar()
{
    vlInstancia.reset();
}

void TLoggerSingleton::SetLogLevel(TLogLevel ALevel)
{
    FLogLevel = ALevel;
}

QString TLoggerSingleton::FormatarLinha(const QDateTime &momento, qint64 thread, TLogLevel nivel,
                                        const QString &texto)
{
    return QStringLiteral("[%1 - %2] [%3] ")
               .arg(momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")))
               .arg(thread)
               .arg(NomeNivelLog(nivel))
           + texto;
}

void TLoggerSingleton::RegistrarLog(const QString &psTexto, TLogLevel ALevel)
{
    // Filtering happens before the lock, so lines below the threshold cost no locking and no file
    // access.
    if (ALevel < FLogLevel)
        return;
    // The lock keeps this process's lines whole and in order. Other processes rely on O_APPEND
    // placing each write at the end.
    QMutexLocker trava(&vlTrava);
    const QString linha = FormatarLinha(QDateTime::currentDateTime(), IdThreadAtual(), ALevel, psTexto);
    // CR LF is added after encoding, so lines end Windows-style on every platform.
    acrescentar(CodificarWindows1252(linha) + QByteArrayLiteral("\r\n"));
}

// Appends to the existing file only: a file deleted while the program runs is not
// recreated, and the failure reaches the caller.
void TLoggerSingleton::acrescentar(const QByteArray &bytes)
{
    const QByteArray caminho = QFile::encodeName(FLogFilePath);
#ifdef Q_OS_WIN
    // There is no create flag, so a deleted file fails with ENOENT, which is reported separately
    // below. _O_BINARY keeps Windows from rewriting the line ending.
    const int fd = ::_open(caminho.constData(), _O_WRONLY | _O_APPEND | _O_BINARY);
#else
    const int fd = ::open(caminho.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
#endif
    if (fd < 0) {
        const int erro = errno;
        if (erro == ENOENT)
            throw ErroVexo(QStringLiteral("Arquivo de log não encontrado: %1").arg(FLogFilePath));
        throw ErroVexo(QStringLiteral("Não foi possível abrir o arquivo de log %1 (%2)")
                           .arg(FLogFilePath, QString::fromLocal8Bit(std::strerror(erro))));
    }
    qsizetype escritos = 0;
    int erro = 0;
    // write may store fewer bytes than asked, so the loop resumes from the count written. EINTR
    // retries the same chunk.
    while (escritos < bytes.size()) {
#ifdef Q_OS_WIN
        const auto n = ::_write(fd, bytes.constData() + escritos, unsigned(bytes.size() - escritos));
#else
        const auto n = ::write(fd, bytes.constData() + escritos, size_t(bytes.size() - escritos));
#endif
        if (n < 0) {
            if (errno == EINTR)
                continue;
            erro = errno;
            break;
        }
        escritos += n;
    }
#ifdef Q_OS_WIN
    // The descriptor is closed even after a write failure. A close failure is reported only when
    // no write failure came first.
    if (::_close(fd) != 0 && erro == 0)
#else
    if (::close(fd) != 0 && erro == 0)
#endif
        erro = errno;
    if (erro != 0)
        throw ErroVexo(QStringLiteral("Não foi possível gravar no arquivo de log %1 (%2)")
                           .arg(FLogFilePath, QString::fromLocal8Bit(std::strerror(erro))));
}

void LogDebug(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llDebug);
}

void LogInfo(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llInfo);
}

void LogWarn(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llWarn);
}

void LogError(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llError);
}

void LogErrorAndRaise(const QString &texto)
{
    LogError(texto);
    // The line is logged first, and the error is then raised already marked, so the error boundary
    // does not log it a second time.
    LancarRegistrado(ErroVexo(texto));
}
