#pragma once

#include <QString>

// Facts of the running process that the platform answers.

// The workstation's name, as the network knows it.
QString NomeComputador();
// True when a debugger (or another tracer) is attached to this process: a development run.
bool ProcessoEmDepuracao();
// Names the system's own time zone file in TZ when TZ is not set: the same zone, but the C
// library then reads it once instead of looking the file up again on every local-time
// conversion (thousands of them when a list of dates is read). Call first thing in main.
void FixarFusoHorarioDoSistema();
