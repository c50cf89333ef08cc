#pragma once

// What the benchmarks share: their command-line arguments, the median and 95th percentile of a
// series of times, and the PostgreSQL warehouse they build on the server VEXO_BENCH_PG names.

#include <QList>
#include <QString>
#include <QStringList>

struct Medida
{
    double mediana = 0;
    double p95 = 0;
};

Medida medir(const QList<double> &tempos);
QString argumento(const QStringList &args, const QString &nome, const QString &padrao);
// A PostgreSQL installation in `pasta` (its cntPrincipal.udl) with the demo and a large warehouse
// of `volumes` more volumes, in a database of its own; made once and reused when present.
QString prepararPostgres(const QString &pasta, qint64 volumes);
