#pragma once

#include <QtGlobal>

// Facts of the running process that the platform answers.

// The operating system's numeric identifier of the calling thread.
qint64 IdThreadAtual();
// True when a debugger (or another tracer) is attached to this process: a development run.
bool ProcessoEmDepuracao();
