/*
 * Answers facts about the running process from Qt or the operating system, with separate Windows
 * and non-Windows branches where they differ.
 */
#include "util/plataforma.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

QString NomeComputador()
{
    return QSysInfo::machineHostName();
}

bool ProcessoEmDepuracao()
{
#if defined(Q_OS_WIN)
    return IsDebuggerPresent();
#else
    // Linux reports the tracer of a process in /proc/self/status ("TracerPid: 0" when none).
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray conteudo = status.readAll();
    const qsizetype inicio = conteudo.indexOf("TracerPid:");
    if (inicio < 0)
        return false;
    const qsizetype fim = conteudo.indexOf('\n', inicio);
    // Skips the 10 characters of "TracerPid:". If no newline follows, the negative length makes
    // mid take the rest. A value that is not a number reads as 0, meaning no tracer.
    return conteudo.mid(inicio + 10, fim - inicio - 10).trimmed().toLongLong() != 0;
#endif
}

void FixarFusoHorarioDoSistema()
{
#ifdef Q_OS_UNIX
    // Does nothing when TZ is already chosen or the file is missing; on Windows the whole function
    // does nothing.
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
#endif
}
