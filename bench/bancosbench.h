#pragma once

// What the benchmarks share: their command-line arguments, the median and 95th percentile of a
// series of times, and the PostgreSQL warehouse they build on the server VEXO_BENCH_PG names.

#include <QList>
#include <functional>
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

class RowSet;

// The time of one named operation of a benchmark on one database and size, with the rows it gave.
struct MedidaNomeada
{
    QString nome;
    Medida medida;
    int linhas = 0;
};
// Times an operation: one run unmeasured (the statement is prepared), then `amostras` runs,
// appended to `medidas` under its name. Returns the rows of the last run.
RowSet cronometrar(QList<MedidaNomeada> &medidas, const QString &nome, int amostras, const std::function<RowSet()> &operacao);
// The comparison of the benchmarks that read: for each database (bancosDoBench) the small and
// the large warehouse (--pequeno, default 10000; --volumes, default 1000000; --pasta, reused),
// each connected as the program connects and measured by `medirBanco` (--amostras, default 10),
// printed, then each operation's verdict: PASS when the large median is under `limiteMs` and at
// most 1.5 times the small one (a median under 10 ms may pass that by 3 ms of noise). Returns the
// number of FAILs; raises on a database that cannot be prepared.
int compararTamanhos(const QStringList &args, double limiteMs,
                     const std::function<QList<MedidaNomeada>(int amostras)> &medirBanco);
// main() of such a benchmark: the comparison over the program's arguments; 0 when every
// operation passed, 2 when one failed, 1 on an error (printed).
int executarComparacao(int argc, char **argv, double limiteMs, const std::function<QList<MedidaNomeada>(int amostras)> &medirBanco);
