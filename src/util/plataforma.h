#pragma once

#include <QString>

// Facts of the running process that the platform answers.

// The workstation's name, as the network knows it.
QString NomeComputador();
// True when a debugger (or another tracer) is attached to this process: a development run.
bool ProcessoEmDepuracao();
