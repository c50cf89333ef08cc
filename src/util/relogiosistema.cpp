/*
 * Sets the workstation clock to a given moment, through SetSystemTime on Windows and through
 * clock_settime elsewhere.
 */
#include "util/relogiosistema.h"

#include <cstdlib>
#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <ctime>
#endif

bool TRelogioSistema::Definir(const QDateTime &momento)
{
    if (!momento.isValid())
        return false;
    // A moment less than 1000 ms away, in either direction, counts as done without any system
    // call, so no privilege is needed then.
    if (std::llabs(QDateTime::currentDateTime().msecsTo(momento)) < 1000)
        return true;
#if defined(Q_OS_WIN)
    // SetSystemTime takes UTC, hence the conversion.
    const QDateTime utc = momento.toUTC();
    SYSTEMTIME st{};
    st.wYear = WORD(utc.date().year());
    st.wMonth = WORD(utc.date().month());
    st.wDay = WORD(utc.date().day());
    st.wHour = WORD(utc.time().hour());
    st.wMinute = WORD(utc.time().minute());
    st.wSecond = WORD(utc.time().second());
    st.wMilliseconds = WORD(utc.time().msec());
    return SetSystemTime(&st) != 0;
#else
    const qint64 ms = momento.toMSecsSinceEpoch();
    timespec ts{};
    // e.g. 1500 ms gives tv_sec 1 and tv_nsec 500000000.
    ts.tv_sec = time_t(ms / 1000);
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    return ::clock_settime(CLOCK_REALTIME, &ts) == 0;
#endif
}
