#pragma once

#include "log/formatotexto.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

// Levels of the log, lowest first. A line is written when its level is at or above the
// threshold read from VexoWMS.ini ([Log] Level).
enum TLogLevel { llDebug = 0, llInfo = 1, llWarn = 2, llError = 3 };

// "DEBUG", "INFO", "WARN" or "ERROR".
QString NomeNivelLog(TLogLevel nivel);
// The threshold named by a configuration value: trimmed, compared without regard to case;
// any unknown value means llInfo.
TLogLevel NivelLogDeTexto(const QString &texto);

// The process-wide writer of the daily log file Log/Log<yyyymmdd>.txt in the program
// directory. The file name is fixed when the instance is created; each line opens the file
// for appending, writes one Windows-1252 line ended by CR LF and closes it, so other
// processes can read or append between lines. A failed write raises ErroVexo to the caller.
class TLoggerSingleton
{
public:
    static TLoggerSingleton &ObterInstancia();
    // Drops the instance; the next ObterInstancia creates it anew (new day file name, new
    // threshold). Used when the program directory changes, as in tests.
    static void Liberar();
    // Where each new instance reads its threshold ("DEBUG", "INFO", "WARN", "ERROR"): the
    // configuration file, which lives above the log (TConfiguracao::LigarAoLog). INFO while
    // none is given.
    static void DefinirFonteNivel(std::function<QString()> fonte);

    void RegistrarLog(const QString &psTexto, TLogLevel ALevel);
    void SetLogLevel(TLogLevel ALevel);
    TLogLevel LogLevel() const { return FLogLevel; }
    QString LogFilePath() const { return FLogFilePath; }

    // The prefix "[dd/mm/yyyy hh:nn:ss.zzz - <thread>] [<LEVEL>] " followed by the text.
    static QString FormatarLinha(const QDateTime &momento, qint64 thread, TLogLevel nivel,
                                 const QString &texto);

private:
    TLoggerSingleton();
    void acrescentar(const QByteArray &bytes);

    TLogLevel FLogLevel = llInfo;
    QString FLogFilePath;
    QMutex vlTrava;

    static std::unique_ptr<TLoggerSingleton> vlInstancia;
    static std::function<QString()> vlFonteNivel;
};

void LogDebug(const QString &texto);
void LogInfo(const QString &texto);
void LogWarn(const QString &texto);
void LogError(const QString &texto);
[[noreturn]] void LogErrorAndRaise(const QString &texto);

template <typename... Args>
void LogInfoFmt(const QString &formato, const Args &...args)
{
    LogInfo(Formatar(formato, {QVariant(args)...}));
}
