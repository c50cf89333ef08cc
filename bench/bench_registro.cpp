// Registration of volumes in expedition and the order search, timed on a small and a large
// warehouse, on SQLite and (when VEXO_BENCH_PG names a server) on PostgreSQL:
//
//   vexo-bench-registro [--volumes 1000000] [--pequeno 10000] [--amostras 300] [--pasta DIR]
//
// For each database and size it prints the median and 95th percentile of a registration, the
// ratio of a registration to a bare transaction that makes the same row writes without the
// program, and the ratio of the large to the small median; then the same for the order search
// by code and by route and day (with the orders it finds: a working day holds as many at any
// size). The databases stay in DIR and are reused when present.

#include "util/plataforma.h"
#include "access/historico.h"
#include "app/criadordemo.h"
#include "app/geradorarmazem.h"
#include "bancosbench.h"
#include "data/arquivoudl.h"
#include "data/dmprincipal.h"
#include "data/errobanco.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "outbound/saida.h"
#include "outbound/saidavolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

QTextStream saida(stdout);

// The row writes of one registration, made directly: the stock unit, the release, the audit row.
void registroNu(QSqlDatabase &db, qint64 volume, qint64 saidaCodigo, bool sqlite)
{
    QSqlQuery q(db);
    const QString agora = sqlite ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')")
                                 : QStringLiteral("LOCALTIMESTAMP");
    iniciarTransacaoNua(db);
    executar(q, QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdVolume = ? AND cdVolumeStatus IN (6, 102)"),
             {volume});
    executar(q, QStringLiteral("SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtAtendida FROM tbSaidaVolumeLote "
                               "WHERE cdVolume = ?"),
             {volume});
    QList<QVariantList> lotes;
    while (q.next())
        lotes << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)};
    for (const QVariantList &l : lotes) {
        if (l.at(1).toInt() == 4)
            executar(q, QStringLiteral("UPDATE tbEstoqueProducao SET qtLote = qtLote - ? WHERE cdEndereco = ? AND cdLote = ?"),
                     {l.at(3), l.at(2), l.at(0)});
        else
            executar(q, QStringLiteral("UPDATE tbEstoqueEspera SET qtLote = qtLote - ? WHERE cdLote = ?"), {l.at(3), l.at(0)});
        executar(q, QStringLiteral("UPDATE tbEstoqueExpedicao SET qtLote = qtLote + ? WHERE cdLote = ?"), {l.at(3), l.at(0)});
        if (q.numRowsAffected() == 0)
            executar(q, QStringLiteral("INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (?, ?)"), {l.at(0), l.at(3)});
        executar(q, QStringLiteral("INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, DataHora, Origem, Destino, "
                                   "qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) "
                                   "VALUES (3, ?, NULL, %1, 'x', 'Expedição', ?, 0, 0, 2, 0)")
                         .arg(agora),
                 {l.at(0), l.at(3)});
    }
    executar(q, QStringLiteral("UPDATE tbEstoqueReserva SET cdEndereco = NULL, cdEstoqueTipo = 5 WHERE cdRegistro = ?"), {volume});
    executar(q, QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                               "VALUES (?, 7, 3, %1)")
                    .arg(agora),
             {volume});
    executar(q, QStringLiteral("UPDATE tbSaida SET cdSaidaStatus = 4 WHERE cdSaida = ?"), {saidaCodigo});
    db.commit();
    executar(q, QStringLiteral("INSERT INTO tbSaidaIntegracaoERP (cdSaida, DataHora, Pendente) VALUES (?, %1, 1)").arg(agora),
             {saidaCodigo});
    executar(q, QStringLiteral("INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, "
                               "Versao) VALUES (3, 30, ?, %1, 'Expedição', 'BENCH', 'Expedicao', '1')")
                    .arg(agora),
             {volume});
}

struct Resultado
{
    Medida registro, nu, porCodigo, porRotaData;
    double saidasPorRotaData = 0; // orders a search by route and day finds, on average
};

Resultado medirBanco(const QString &pasta, int amostras)
{
    DefinirDiretorioPrograma(pasta);
    TLoggerSingleton::Liberar();
    TdmPrincipal dm;
    dm.Conectar();
    const bool sqlite = dm.dialeto().Nome() == QLatin1String("SQLite");
    // Checked volumes, alternately for the program and for the bare writes.
    const RowSet volumes = dm.GetDataSet(QStringLiteral("SELECT cdVolume, cdSaida FROM tbSaidaVolume WHERE cdVolumeStatus = 6 "
                                                        "ORDER BY cdVolume DESC"),
                                         {});
    Resultado r;
    QList<double> programa, nu, codigo, rotaData;
    THistorico h;
    h.CodigoUsuario = 3;
    h.Estacao = QStringLiteral("BENCH");
    h.Modulo = QStringLiteral("Expedicao");
    h.Versao = QStringLiteral("1");
    QSqlDatabase db = dm.cntPrincipal();
    for (int i = 0; i + 1 < volumes.QuantidadeLinhas() && programa.size() < amostras; i += 2) {
        QElapsedTimer t;
        t.start();
        TSaidaVolume::PegarVolume(QString::number(volumes.Inteiro(i, QStringLiteral("cdVolume"))))->RegistrarEmExpedicao(h);
        programa << t.nsecsElapsed() / 1e6;
        t.restart();
        registroNu(db, volumes.Inteiro(i + 1, QStringLiteral("cdVolume")), volumes.Inteiro(i + 1, QStringLiteral("cdSaida")), sqlite);
        nu << t.nsecsElapsed() / 1e6;
    }
    // The last five working days of the warehouse, from its newest orders: each day holds the
    // same number of orders at any size, so a route and day is the same work.
    const RowSet recentes = dm.GetDataSet(QStringLiteral("SELECT dtSaida FROM tbSaida WHERE cdSaida > "
                                                         "(SELECT MAX(cdSaida) - 3000 FROM tbSaida) ORDER BY cdSaida DESC"),
                                          {});
    QList<QDate> dias;
    for (int i = 0; i < recentes.QuantidadeLinhas() && dias.size() < 5; ++i) {
        const QDate dia = recentes.DataHora(i, QStringLiteral("dtSaida")).date();
        if (!dias.contains(dia))
            dias << dia;
    }
    qint64 linhas = 0;
    for (int i = 0; i < 40 && i < volumes.QuantidadeLinhas(); ++i) {
        TSaida::Filtro f;
        f.codigo = volumes.Texto(i, QStringLiteral("cdSaida"));
        QElapsedTimer t;
        t.start();
        TSaida::Pesquisar(f);
        codigo << t.nsecsElapsed() / 1e6;
        TSaida::Filtro g;
        g.rotaInicial = QString::number(1 + i % 5);
        if (!dias.isEmpty())
            g.dataInicial = dias.at((i / 5) % dias.size()).toString(QStringLiteral("dd/MM/yyyy"));
        t.restart();
        linhas += TSaida::Pesquisar(g).QuantidadeLinhas();
        rotaData << t.nsecsElapsed() / 1e6;
    }
    r.saidasPorRotaData = rotaData.isEmpty() ? 0 : double(linhas) / rotaData.size();
    r.registro = medir(programa);
    r.nu = medir(nu);
    r.porCodigo = medir(codigo);
    r.porRotaData = medir(rotaData);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 grande = argumento(args, QStringLiteral("--volumes"), QStringLiteral("1000000")).toLongLong();
    const qint64 pequeno = argumento(args, QStringLiteral("--pequeno"), QStringLiteral("10000")).toLongLong();
    const int amostras = argumento(args, QStringLiteral("--amostras"), QStringLiteral("300")).toInt();
    QTemporaryDir temporaria;
    const QString pasta = argumento(args, QStringLiteral("--pasta"), temporaria.path());
    TSaidaVolume::EsperaNovaTentativaMs = 1000;

    try {
        for (const QString &nome : bancosDoBench()) {
            Resultado r[2];
            const qint64 tamanhos[2] = {pequeno, grande};
            for (int i = 0; i < 2; ++i) {
                const QString dir = pasta + QStringLiteral("/%1-%2").arg(nome.toLower()).arg(tamanhos[i]);
                QElapsedTimer criacao;
                criacao.start();
                prepararBanco(nome, dir, tamanhos[i]);
                saida << nome << ", " << tamanhos[i] << " volumes: banco pronto em " << criacao.elapsed() / 1000.0 << " s"
                      << Qt::endl;
                r[i] = medirBanco(dir, amostras);
                saida << QStringLiteral("  registro: mediana %1 ms, p95 %2 ms; escrita nua: mediana %3 ms; razão %4")
                             .arg(r[i].registro.mediana, 0, 'f', 2)
                             .arg(r[i].registro.p95, 0, 'f', 2)
                             .arg(r[i].nu.mediana, 0, 'f', 2)
                             .arg(r[i].registro.mediana / r[i].nu.mediana, 0, 'f', 2)
                      << Qt::endl;
                saida << QStringLiteral("  pesquisa por código: mediana %1 ms, p95 %2 ms; por rota e data: mediana %3 ms, "
                                        "p95 %4 ms, %5 saídas por pesquisa")
                             .arg(r[i].porCodigo.mediana, 0, 'f', 2)
                             .arg(r[i].porCodigo.p95, 0, 'f', 2)
                             .arg(r[i].porRotaData.mediana, 0, 'f', 2)
                             .arg(r[i].porRotaData.p95, 0, 'f', 2)
                             .arg(r[i].saidasPorRotaData, 0, 'f', 1)
                      << Qt::endl;
            }
            saida << nome
                  << QStringLiteral(": razão %1/%2 volumes: registro %3, pesquisa por código %4, por rota e data %5")
                         .arg(grande)
                         .arg(pequeno)
                         .arg(r[1].registro.mediana / r[0].registro.mediana, 0, 'f', 2)
                         .arg(r[1].porCodigo.mediana / r[0].porCodigo.mediana, 0, 'f', 2)
                         .arg(r[1].porRotaData.mediana / r[0].porRotaData.mediana, 0, 'f', 2)
                  << Qt::endl;
        }
    } catch (const std::exception &erro) {
        QTextStream(stderr) << erro.what() << Qt::endl;
        return 1;
    }
    return 0;
}
