#pragma once

// What the benchmarks share: their command-line arguments, the median and 95th percentile of a
// series of times, and the PostgreSQL warehouse they build on the server VEXO_BENCH_PG names.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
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
// The databases a benchmark runs on: SQLite, and PostgreSQL when VEXO_BENCH_PG names a server.
QStringList bancosDoBench();
// The installation of that database ("SQLite" or "PostgreSQL") in `pasta`, with the demo and a
// large warehouse of `volumes` more volumes; made when absent.
void prepararBanco(const QString &banco, const QString &pasta, qint64 volumes);
// The bare writes the benchmarks compare the program with: a statement with its values bound in
// order (a refusal raises ErroBanco), in a transaction begun as the program begins one.
void executar(QSqlQuery &q, const QString &sql, const QVariantList &valores = {});
void iniciarTransacaoNua(QSqlDatabase &db);
