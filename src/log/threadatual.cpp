/*
 * Returns the calling thread's numeric id for log lines. On Windows it is the thread id and on
 * Linux the kernel tid from the gettid syscall. Elsewhere it is Qt's thread handle cast to an
 * integer.
 */
#include "log/threadatual.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/syscall.h>
#include <unistd.h>
#else
#include <QThread>
#endif

qint64 IdThreadAtual()
{
#if defined(Q_OS_WIN)
    return qint64(GetCurrentThreadId());
#elif defined(Q_OS_LINUX)
    return qint64(::syscall(SYS_gettid));
#else
    return qint64(reinterpret_cast<quintptr>(QThread::currentThreadId()));
#endif
}
