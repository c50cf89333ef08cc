#pragma once

#include <QtGlobal>

// The operating system's numeric identifier of the calling thread (each log line carries it).
qint64 IdThreadAtual();
