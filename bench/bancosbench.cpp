/*
 * Helpers shared by the benchmark programs. medir reduces a series of times to its median and 95th
 * percentile, and argumento reads an option's value from the argument list. prepararBanco builds
 * an installation for a database once and reuses it afterwards; for PostgreSQL it hands off to
 * prepararPostgres, which recreates a database on the server named by VEXO_BENCH_PG and then
 * writes a cntPrincipal.udl that points at it. cronometrar times repeated runs of one operation.
 * compararTamanhos runs a whole read benchmark: for each database it connects a data module,
 * exposed through the global dmPrincipal, to the small and then the large installation, calls the
 * caller's measuring function on each, and judges every operation by its two medians.
 */
#include "bancosbench.h"

#include "app/criadordemo.h"
#include "app/geradorarmazem.h"
#include "data/arquivoudl.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "data/rowset.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "util/plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

Medida medir(const QList<double> &tempos)
{
    // The sort works on a copy, so the caller's series keeps its order. An empty series gives a
    // Medida of zeros.
    QList<double> t = tempos;
    std::sort(t.begin(), t.end());
    if (t.isEmpty())
        return {};
    // The median is the element at size/2, which is the upper middle for an even count: 10 times
    // give index 5. The p95 index is size*0.95, truncated and capped at size-1: 10 times give
    // index 9, and 100 give index 95.
    return {t.at(t.size() / 2), t.at(qMin<qsizetype>(t.size() - 1, qsizetype(t.size() * 0.95)))};
}

QString argumento(const QStringList &args, const QString &nome, const QString &padrao)
{
    const qsizetype i = args.indexOf(nome);
    // The value is the argument right after the first occurrence of nome. The default is used when
    // the name is absent or is the last argument. The next argument is taken as it is, even when
    // it begins with --.
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
}

QString prepararPostgres(const QString &pasta, qint64 volumes)
{
    QDir().mkpath(pasta);
    // An existing cntPrincipal.udl counts as a finished build, so the folder is reused without
    // touching the server.
    if (QFileInfo::exists(pasta + QStringLiteral("/cntPrincipal.udl")))
        return pasta;
    QHash<QString, QString> pg;
    // VEXO_BENCH_PG is read as space-separated key=value pairs, and a value is everything after
    // the first '='. For example, "host=db port=5433" gives host db, port 5433 and user postgres.
    for (const QString &item : qEnvironmentVariable("VEXO_BENCH_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pg.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    // There is one database per size, such as vexo_bench_10000, so the small and large warehouses
    // can sit on the same server.
    const QString banco = QStringLiteral("vexo_bench_%1").arg(volumes);
    // Each connection gets its own name so that removeDatabase can drop it afterwards. A failed
    // open raises ErroBanco with the driver's error.
    auto abrir = [&](const QString &nome, const QString &base) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(pg.value(QStringLiteral("host")));
        db.setPort(pg.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
        db.setUserName(pg.value(QStringLiteral("user"), QStringLiteral("postgres")));
        db.setDatabaseName(base);
        if (!db.open())
            throw ErroBanco(db.lastError(), false);
        return db;
    };
    {
        // The administrative connection goes to the postgres maintenance database, because
        // PostgreSQL cannot drop the database a session is connected to. A CREATE that fails shows
        // up when the open of banco below fails.
        QSqlDatabase admin = abrir(QStringLiteral("benchAdmin"), QStringLiteral("postgres"));
        QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1").arg(banco));
    }
    // removeDatabase is called after the block has destroyed its QSqlDatabase, because Qt warns
    // when a connection is removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("benchAdmin"));
    {
        QSqlDatabase db = abrir(QStringLiteral("benchCriar"), banco);
        // The demo schema and data go in first, then the generated warehouse when volumes is
        // positive, so volumes 0 leaves only the demo. ANALYZE refreshes the planner statistics
        // after the bulk load.
        TCriadorDemo::AplicarScripts(db, QStringLiteral("postgresql"), true);
        if (volumes > 0)
            TGeradorArmazem::Gerar(db, volumes);
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCriar"));
    // The .udl is written last, once the database is complete, so an interrupted build leaves no
    // file and the next run rebuilds. Port and user use the same defaults as the connection.
    TArquivoUdl::Gravar(pasta + QStringLiteral("/cntPrincipal.udl"),
                        QStringLiteral("PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
                            .arg(pg.value(QStringLiteral("host")), pg.value(QStringLiteral("port"), QStringLiteral("5432")),
                                 banco, pg.value(QStringLiteral("user"), QStringLiteral("postgres"))));
    return pasta;
}

QStringList bancosDoBench()
{
    QStringList bancos{QStringLiteral("SQLite")};
    // PostgreSQL is added only when the variable is set and not empty.
    if (!qEnvironmentVariableIsEmpty("VEXO_BENCH_PG"))
        bancos << QStringLiteral("PostgreSQL");
    return bancos;
}

void prepararBanco(const QString &banco, const QString &pasta, qint64 volumes)
{
    // For SQLite, the demo creator makes the whole installation, udl included, in the folder. It
    // is skipped when the udl exists, which is the same reuse rule prepararPostgres follows.
    if (banco == QLatin1String("PostgreSQL"))
        prepararPostgres(pasta, volumes);
    else if (!QFileInfo::exists(pasta + QStringLiteral("/cntPrincipal.udl")))
        TCriadorDemo::Criar(pasta, volumes);
}

void executar(QSqlQuery &q, const QString &sql, const QVariantList &valores)
{
    // The statement is prepared again on every call, so one QSqlQuery serves different statements.
    // Values bind by position to the ? placeholders, in order.
    q.prepare(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        throw ErroBanco(q.lastError(), false);
}

void iniciarTransacaoNua(QSqlDatabase &db)
{
    // SQLite takes the writer's lock at the start, as the program's transactions do.
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery q(db);
        executar(q, QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!db.transaction()) {
        throw ErroBanco(db.lastError(), false);
    }
}

RowSet cronometrar(QList<MedidaNomeada> &medidas, const QString &nome, int amostras, const std::function<RowSet()> &operacao)
{
    RowSet linhas = operacao();
    QList<double> tempos;
    for (int i = 0; i < amostras; ++i) {
        QElapsedTimer t;
        t.start();
        linhas = operacao();
        // Each sample times only the call, converted from nanoseconds to milliseconds: 1,500,000
        // ns is 1.5 ms.
        tempos << t.nsecsElapsed() / 1e6;
    }
    // The row count is that of the last run. With amostras 0, only the warm-up runs and the Medida
    // is zero.
    medidas.append({nome, medir(tempos), linhas.QuantidadeLinhas()});
    return linhas;
}

int compararTamanhos(const QStringList &args, double limiteMs, const std::function<QList<MedidaNomeada>(int amostras)> &medirBanco)
{
    constexpr double RazaoMaxima = 1.5; // large median over small median
    constexpr double PequenoMs = 10;    // below this a median is mostly noise...
    constexpr double FolgaMs = 3;       // ...and may pass the ratio by this much
    QTextStream saida(stdout);
    const qint64 grande = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const qint64 pequeno = argumento(args, QStringLiteral("--pequeno"), QStringLiteral("10000")).toLongLong();
    const int amostras = argumento(args, QStringLiteral("--amostras"), QStringLiteral("10")).toInt();
    QTemporaryDir temporaria;
    // Without --pasta, the installations live in a QTemporaryDir that is deleted when this
    // function returns. With --pasta, they persist.
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    int falhas = 0;
    for (const QString &nome : bancosDoBench()) {
        QList<MedidaNomeada> r[2];
        const qint64 tamanhos[2] = {pequeno, grande};
        for (int i = 0; i < 2; ++i) {
            // The folder is named per database and size, such as sqlite-10000 or
            // postgresql-1000000, so each is prepared once.
            const QString dir = pasta + QStringLiteral("/%1-%2").arg(nome.toLower()).arg(tamanhos[i]);
            prepararBanco(nome, dir, tamanhos[i]);
            saida << nome << ", " << tamanhos[i] << " volumes:" << Qt::endl;
            // The program directory is set and the logger singleton released before a fresh data
            // module connects. dmPrincipal points at that module only while medirBanco runs, and
            // it is cleared before dm is destroyed at the end of the iteration.
            DefinirDiretorioPrograma(dir);
            TLoggerSingleton::Liberar();
            TdmPrincipal dm;
            dmPrincipal = &dm;
            dm.Conectar();
            r[i] = medirBanco(amostras);
            dmPrincipal = nullptr;
            for (const MedidaNomeada &m : std::as_const(r[i]))
                saida << QStringLiteral("    %1: mediana %2 ms, p95 %3 ms (%4 linhas)")
                             .arg(m.nome, -66).arg(m.medida.mediana, 8, 'f', 2).arg(m.medida.p95, 8, 'f', 2).arg(m.linhas)
                      << Qt::endl;
        }
        saida << nome
              << QStringLiteral(": %1/%2 volumes; PASS quando a mediana grande fica abaixo de %3 ms e até %4 vezes a pequena "
                                "(abaixo de %5 ms, até %6 ms acima disso, pelo ruído)")
                     .arg(grande).arg(pequeno).arg(limiteMs).arg(RazaoMaxima).arg(PequenoMs).arg(FolgaMs)
              << Qt::endl;
        for (const MedidaNomeada &g : std::as_const(r[1])) {
            // Operations are matched by name. One that appears only in the large run is skipped
            // and not counted.
            const auto p = std::find_if(r[0].cbegin(), r[0].cend(), [&](const MedidaNomeada &n) { return n.nome == g.nome; });
            if (p == r[0].cend())
                continue;
            const double m0 = p->medida.mediana, m1 = g.medida.mediana;
            // Worked example: with a small median of 4 ms and a large one of 8 ms, 8 is under
            // PequenoMs, so limite = 1.5*4 + 3 = 9 and the operation passes. With a large median
            // of 12 ms, limite is 6 and it fails.
            const double limite = RazaoMaxima * m0 + (m1 < PequenoMs ? FolgaMs : 0);
            const bool passou = m1 < limiteMs && m1 <= limite;
            falhas += passou ? 0 : 1;
            // The ratio prints as 0 when the small median is 0, instead of dividing by zero.
            saida << QStringLiteral("    %1: %2 ms (p95 %3) -> %4 ms (p95 %5), razão %6  %7")
                         .arg(g.nome, -66).arg(m0, 7, 'f', 2).arg(p->medida.p95, 7, 'f', 2).arg(m1, 7, 'f', 2)
                         .arg(g.medida.p95, 7, 'f', 2).arg(m0 > 0 ? m1 / m0 : 0, 5, 'f', 2)
                         .arg(passou ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                  << Qt::endl;
        }
    }
    // Failures are summed over every database and size pair, so a single FAIL makes the result
    // non-zero.
    return falhas;
}

int executarComparacao(int argc, char **argv, double limiteMs, const std::function<QList<MedidaNomeada>(int amostras)> &medirBanco)
{
    FixarFusoHorarioDoSistema();
    QCoreApplication app(argc, argv);
    try {
        // A zero failure count gives exit code 0 and any other count gives 2. Any std::exception
        // from preparing or measuring is printed to stderr and gives 1.
        return compararTamanhos(app.arguments(), limiteMs, medirBanco) == 0 ? 0 : 2;
    } catch (const std::exception &erro) {
        QTextStream(stderr) << erro.what() << Qt::endl;
        return 1;
    }
}
