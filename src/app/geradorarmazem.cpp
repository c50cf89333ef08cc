#include "app/geradorarmazem.h"

#include "data/errobanco.h"
#include "outbound/dmsaida.h"
#include "outbound/saidastatus.h"
#include "outbound/saidavolumestatus.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// How the rows of a batch travel in one statement.
enum class Envio {
    Linhas,  // INSERT ... VALUES (...), (...): a parameter per value
    Vetores, // PostgreSQL: INSERT ... SELECT ... FROM unnest(...): one array parameter per column
};

// An array literal of PostgreSQL ("{1,NULL,\"text\"}") with the values of one column.
QString vetor(const QList<QVariantList> &linhas, qsizetype inicio, qsizetype fim, int coluna)
{
    QString texto = QStringLiteral("{");
    for (qsizetype i = inicio; i < fim; ++i) {
        if (i > inicio)
            texto += QLatin1Char(',');
        const QVariant &valor = linhas.at(i).at(coluna);
        if (valor.isNull()) {
            texto += QStringLiteral("NULL");
        } else if (valor.typeId() == QMetaType::QDateTime) {
            // The local time as the program keeps it, whatever the time zone of this session.
            texto += QLatin1Char('"') + valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
                     QLatin1Char('"');
        } else if (valor.typeId() == QMetaType::QString) {
            QString t = valor.toString();
            t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            texto += QLatin1Char('"') + t + QLatin1Char('"');
        } else {
            texto += valor.toString();
        }
    }
    return texto + QLatin1Char('}');
}

// The rows of one table, kept until written a batch at a time, so that a server sees a round trip
// per batch and not per row. As a VALUES list, the rows go in statements of a power-of-two number
// of rows, the largest first (a table needs a handful of prepared statements whatever the count);
// as arrays, in one statement. Errors become ErroBanco.
class Insercao
{
public:
    // tabela names the table and its columns, linha is a row of the VALUES list whose ? markers
    // take the values given, tipos are their SQL types; a statement holds at most
    // maximoParametros markers.
    Insercao(QSqlDatabase &db, const QString &tabela, const QString &linha, const QStringList &tipos, Envio envio,
             int maximoParametros, qint64 &contador)
        : vlDb(db), vlTabela(tabela), vlLinha(linha), vlTipos(tipos), vlEnvio(envio), vlContador(contador)
    {
        Q_ASSERT(linha.count(QLatin1Char('?')) == tipos.size());
        while (vlMaximoLinhas * 2 * tipos.size() <= maximoParametros && vlMaximoLinhas < 1024)
            vlMaximoLinhas *= 2;
    }

    void operator()(QVariantList valores)
    {
        vlPendentes.append(std::move(valores));
        ++vlContador;
    }

    qsizetype Pendentes() const { return vlPendentes.size(); }

    void Gravar()
    {
        qsizetype inicio = 0;
        while (inicio < vlPendentes.size()) {
            qsizetype linhas = vlPendentes.size() - inicio;
            QSqlQuery *q = nullptr;
            if (vlEnvio == Envio::Vetores) {
                q = &comando(0);
                for (int c = 0; c < vlTipos.size(); ++c)
                    q->bindValue(c, vetor(vlPendentes, inicio, inicio + linhas, c));
            } else {
                int n = vlMaximoLinhas;
                while (n > linhas)
                    n /= 2;
                linhas = n;
                q = &comando(n);
                int posicao = 0;
                for (qsizetype i = inicio; i < inicio + linhas; ++i) {
                    for (const QVariant &valor : std::as_const(vlPendentes.at(i)))
                        q->bindValue(posicao++, valor);
                }
            }
            if (!q->exec())
                throw ErroBanco(q->lastError(), false);
            inicio += linhas;
        }
        vlPendentes.clear();
    }

private:
    // The statement for that many rows of a VALUES list, or (0) the one that takes arrays.
    QSqlQuery &comando(int linhas)
    {
        std::unique_ptr<QSqlQuery> &q = vlComandos[linhas];
        if (!q) {
            q = std::make_unique<QSqlQuery>(vlDb);
            QString sql = QStringLiteral("INSERT INTO %1 ").arg(vlTabela);
            if (linhas == 0) {
                // (?, 1, ?) becomes
                // SELECT u.c1, 1, u.c2 FROM unnest(CAST(? AS T1[]), CAST(? AS T2[])) AS u (c1, c2).
                QString selecao = vlLinha.mid(1, vlLinha.size() - 2);
                QStringList vetores, nomes;
                for (int c = 0; c < vlTipos.size(); ++c) {
                    nomes << QStringLiteral("c%1").arg(c + 1);
                    selecao.replace(selecao.indexOf(QLatin1Char('?')), 1, QStringLiteral("u.c%1").arg(c + 1));
                    vetores << QStringLiteral("CAST(? AS %1[])").arg(vlTipos.at(c));
                }
                sql += QStringLiteral("SELECT %1 FROM unnest(%2) AS u (%3)")
                           .arg(selecao, vetores.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", ")));
            } else {
                sql += QStringLiteral("VALUES ");
                for (int i = 0; i < linhas; ++i)
                    sql += (i == 0 ? QString() : QStringLiteral(", ")) + vlLinha;
            }
            if (!q->prepare(sql))
                throw ErroBanco(q->lastError(), false);
        }
        return *q;
    }

    QSqlDatabase vlDb;
    QString vlTabela;
    QString vlLinha;
    QStringList vlTipos;
    Envio vlEnvio;
    int vlMaximoLinhas = 1;
    std::map<int, std::unique_ptr<QSqlQuery>> vlComandos;
    QList<QVariantList> vlPendentes;
    qint64 &vlContador;
};

qint64 maximo(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw ErroBanco(q.lastError(), false);
    return q.next() ? q.value(0).toLongLong() : 0;
}

struct LoteDisponivel
{
    int lote;
    qint64 produto;
    int endereco;
};

} // namespace

TGeradorArmazem::Resultado TGeradorArmazem::Gerar(QSqlDatabase &db, qint64 volumes, quint32 semente,
                                                  const std::function<void(qint64)> &progresso)
{
    Resultado r;
    QRandomGenerator aleatorio(semente);
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    auto data = [sqlite](const QDateTime &momento) -> QVariant {
        return sqlite ? QVariant(momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))) : QVariant(momento);
    };

    // What the demo holds: lots with their product and picking location, customers, boxes types.
    QList<LoteDisponivel> lotes;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT l.cdLote, l.cdProduto, COALESCE(p.cdEndereco, 0) FROM tbLote l "
                                   "JOIN tbProduto p ON p.cdProduto = l.cdProduto WHERE p.ControlSNGPC = 0")))
            throw ErroBanco(q.lastError(), false);
        while (q.next())
            lotes.append({q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toInt()});
    }
    if (lotes.isEmpty())
        throw ErroVexo(QStringLiteral("O banco não tem lotes: crie-o com os dados de demonstração antes."));
    // Customers on a route with a driver and a truck: orders without one could never join a load.
    QList<int> clientes;
    QHash<int, int> rotaDoCliente;
    QHash<int, QPair<int, int>> transporteDaRota; // route -> driver, truck
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT c.cdCliente, c.cdRota, r.cdMotorista, r.cdCaminhao FROM tbCliente c "
                                   "JOIN tbRota r ON r.cdRota = c.cdRota "
                                   "WHERE r.cdMotorista IS NOT NULL AND r.cdCaminhao IS NOT NULL ORDER BY c.cdCliente")))
            throw ErroBanco(q.lastError(), false);
        while (q.next()) {
            clientes.append(q.value(0).toInt());
            rotaDoCliente.insert(q.value(0).toInt(), q.value(1).toInt());
            transporteDaRota.insert(q.value(1).toInt(), {q.value(2).toInt(), q.value(3).toInt()});
        }
    }
    if (clientes.isEmpty())
        throw ErroVexo(QStringLiteral("O banco não tem clientes com rota: crie-o com os dados de demonstração antes."));

    // PostgreSQL's driver sends parameter values inside the text of its EXECUTE, where the server
    // parses each one: a column of a batch goes as one array. SQLite binds values in the
    // statement and takes a VALUES list of at most 999 of them in any version; other servers
    // take a couple of thousand.
    const Envio envio = db.driverName() == QLatin1String("QPSQL") ? Envio::Vetores : Envio::Linhas;
    const int maximoParametros = sqlite ? 999 : 2000;
    const QList<QDate> dias = Dias(volumes, QDate::currentDate());

    if (!db.transaction())
        throw ErroBanco(db.lastError(), false);
    try {
        auto tabela = [&](const char *nome, const char *linha, const char *tipos) {
            return std::make_unique<Insercao>(db, QString::fromLatin1(nome), QString::fromLatin1(linha),
                                              QString::fromLatin1(tipos).split(QLatin1Char(' ')), envio,
                                              maximoParametros, r.linhas);
        };
        const auto saida = tabela("tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, "
                                  "cdCarga, DataHoraProcessamento)",
                                  "(?, ?, ?, ?, ?, ?, ?, ?)",
                                  "BIGINT TIMESTAMP VARCHAR INTEGER INTEGER INTEGER INTEGER TIMESTAMP");
        const auto saidaProduto = tabela("tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem)",
                                         "(?, ?, ?, 1)", "BIGINT BIGINT INTEGER");
        const auto volume = tabela("tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)",
                                   "(?, ?, ?, ?, ?, NULL)", "BIGINT BIGINT INTEGER INTEGER INTEGER");
        const auto volumeProduto = tabela("tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                          "qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora)",
                                          "(?, ?, ?, ?, 1, ?, 0, 3, ?)",
                                          "BIGINT BIGINT INTEGER INTEGER INTEGER TIMESTAMP");
        const auto volumeLote = tabela("tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                       "qtSolicitada, qtAtendida)",
                                       "(?, ?, ?, ?, ?, ?)", "BIGINT INTEGER INTEGER INTEGER INTEGER INTEGER");
        const auto reserva = tabela("tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                                    "cdReservaMotivo, cdRegistro, qtReservada)",
                                    "(NULL, ?, ?, ?, 1, ?, ?)", "INTEGER INTEGER INTEGER BIGINT INTEGER");
        const auto historico = tabela("tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora)",
                                      "(?, 7, ?, ?)", "BIGINT INTEGER TIMESTAMP");
        const auto conferencia = tabela("tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                        "qtSolicitada, qtConferida)",
                                        "(?, ?, ?, ?, ?, ?)", "BIGINT INTEGER INTEGER INTEGER INTEGER INTEGER");
        const auto cargaConferencia = tabela("tbCargaConferencia (cdCarga, cdVolume)", "(?, ?)", "INTEGER BIGINT");
        // Parents before their lines: the foreign keys are checked row by row.
        auto gravar = [&] {
            for (Insercao *t : {saida.get(), saidaProduto.get(), volume.get(), volumeProduto.get(), volumeLote.get(),
                                reserva.get(), historico.get(), conferencia.get(), cargaConferencia.get()})
                t->Gravar();
        };

        // Loads by day, route and stage: one truck a day per route and stage.
        struct Carga
        {
            int codigo, status, rota;
            QDate dia;
        };
        QHash<QString, Carga> cargas;
        int proximaCarga = int(maximo(db, QStringLiteral("SELECT MAX(cdCarga) FROM tbCarga"))) + 1;
        const QDate ultimoDia = dias.isEmpty() ? QDate() : dias.last();
        qint64 cdSaida = maximo(db, QStringLiteral("SELECT MAX(cdSaida) FROM tbSaida")) + 1;
        qint64 cdVolume = maximo(db, QStringLiteral("SELECT MAX(cdVolume) FROM tbSaidaVolume")) + 1;
        QHash<int, qint64> expedicao; // lot -> units registered in expedition

        while (r.volumes < volumes) {
            const int quantos = int(qMin<qint64>(1 + aleatorio.bounded(8), volumes - r.volumes));
            const int tipo = aleatorio.bounded(10) == 0 ? TSaidaStatus::TipoCrossDocking : TSaidaStatus::TipoPedido;
            // The day by the volumes already shipped (the same number each day), any time of the shift.
            const qsizetype indiceDoDia = qsizetype(r.volumes * dias.size() / volumes);
            const QDate dia = dias.at(indiceDoDia);
            const bool emAberto = dias.size() - indiceDoDia <= DiasEmAberto;
            const QDateTime quando = QDateTime(dia, QTime(7, 0)).addSecs(aleatorio.bounded(12 * 3600));
            // The state of the order: most orders are delivered.
            const int sorteio = aleatorio.bounded(100);
            QList<int> status;
            for (int n = 0; n < quantos; ++n) {
                int s;
                if (sorteio < 62)
                    s = 10;
                else if (sorteio < 68)
                    s = sorteio < 65 ? 8 : 9; // one stage for the whole order: it goes with one load
                else if (sorteio < 80)
                    s = 7;
                else if (sorteio < 90)
                    s = 6;
                else if (sorteio < 94)
                    s = aleatorio.bounded(2) ? 6 : 7;
                else if (sorteio < 97)
                    s = aleatorio.bounded(3) ? 11 : 7;
                else
                    s = aleatorio.bounded(2) ? 101 : 6;
                // Older orders went their way: what was left checked, in expedition, loaded or
                // in re-checking was delivered since.
                if (!emAberto && (s == 6 || s == 7 || s == 8 || s == 101))
                    s = 10;
                // On the last day one checked order in two is still being checked.
                else if (s == 6 && sorteio >= 80 && sorteio < 90 && dia == ultimoDia && cdSaida % 2 == 0)
                    s = TSaidaVolumeStatus::EmConferencia;
                status << s;
            }
            const int statusSaida = TSaidaStatus::StatusPelosVolumes(tipo, status, TSaidaStatus::EmSeparacao);
            const int cliente = clientes.at(aleatorio.bounded(int(clientes.size())));
            // The load the order went with: delivered, in transit or loaded by the stage of its
            // volumes; of the orders in expedition on the last day, one in two already in a load
            // being registered, checked or loaded.
            int menor = 11, maior = 0;
            for (const int s : std::as_const(status)) {
                if (s != 11) {
                    menor = qMin(menor, s);
                    maior = qMax(maior, s);
                }
            }
            int statusCarga = 0;
            if (menor == maior && menor >= 8 && menor <= 10)
                statusCarga = menor - 3;
            else if (menor == 7 && maior == 7 && dia == ultimoDia && (statusSaida == 4 || statusSaida == 5) && aleatorio.bounded(2) == 0)
                statusCarga = 1 + int(cdSaida % 4);
            QVariant cdCarga;
            if (statusCarga > 0) {
                const int rota = rotaDoCliente.value(cliente);
                const QString chave = QStringLiteral("%1/%2/%3").arg(dia.toJulianDay()).arg(rota).arg(statusCarga);
                auto carga = cargas.find(chave);
                if (carga == cargas.end())
                    carga = cargas.insert(chave, Carga{proximaCarga++, statusCarga, rota, dia});
                cdCarga = carga->codigo;
            }
            (*saida)({cdSaida, data(quando), QStringLiteral("NF-%1").arg(cdSaida), tipo, statusSaida, cliente, cdCarga,
                      data(quando)});

            QHash<qint64, int> produtosDaSaida;
            for (int n = 0; n < quantos; ++n) {
                const int s = status.at(n);
                (*volume)({cdVolume, cdSaida, n + 1, aleatorio.bounded(2), s});
                const int itens = 1 + aleatorio.bounded(5); // one to five lots
                QList<qint64> produtosDoVolume;
                for (int i = 0; i < itens; ++i) {
                    const LoteDisponivel &lote = lotes.at(aleatorio.bounded(int(lotes.size())));
                    if (produtosDoVolume.contains(lote.produto))
                        continue;
                    produtosDoVolume << lote.produto;
                    const int qt = 1 + aleatorio.bounded(12);
                    const int atendida = s == 11 ? 0 : qt;
                    const int estoque = lote.endereco > 0 ? 4 : 1;
                    const QVariant endereco = lote.endereco > 0 ? QVariant(lote.endereco) : QVariant();
                    (*volumeProduto)({cdVolume, lote.produto, qt, atendida, atendida, data(quando.addSecs(3600))});
                    (*volumeLote)({cdVolume, lote.lote, estoque, endereco, qt, atendida});
                    produtosDaSaida[lote.produto] += qt;
                    if (s == 7) {
                        expedicao[lote.lote] += atendida;
                        (*reserva)({5, QVariant(), lote.lote, cdVolume, atendida});
                    } else if (s == TSaidaVolumeStatus::EmConferencia || s == 6 || s == 101) {
                        (*reserva)({estoque, endereco, lote.lote, cdVolume, atendida});
                    }
                    // A volume being checked has every other lot line checked so far.
                    if (s == TSaidaVolumeStatus::EmConferencia && produtosDoVolume.size() % 2 == 1)
                        (*conferencia)({cdVolume, lote.lote, estoque, endereco, qt, qt});
                }
                // The scanner has read two volumes in three of the loads being checked or loaded.
                if ((statusCarga == 2 || statusCarga == 4) && s != 11 && cdVolume % 3 != 0)
                    (*cargaConferencia)({cdCarga, cdVolume});
                if (s >= 7 && s <= 10)
                    (*historico)({cdVolume, 3 + aleatorio.bounded(4), data(quando.addSecs(7200))});
                ++cdVolume;
                ++r.volumes;
                if (progresso && r.volumes % 100000 == 0)
                    progresso(r.volumes);
            }
            for (auto it = produtosDaSaida.cbegin(); it != produtosDaSaida.cend(); ++it)
                (*saidaProduto)({cdSaida, it.key(), it.value()});
            ++cdSaida;
            ++r.saidas;
            if (volume->Pendentes() >= 4096)
                gravar();
        }
        gravar();

        // The loads, the measures of those loaded (frozen as the loading finish does) and their
        // departure at the end of their day.
        const auto carga = tabela("tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, "
                                  "dtExpedicao)",
                                  "(?, ?, ?, ?, ?, ?, ?, ?)",
                                  "INTEGER INTEGER INTEGER INTEGER INTEGER TIMESTAMP TIMESTAMP TIMESTAMP");
        QList<Carga> ordenadas = cargas.values();
        std::sort(ordenadas.begin(), ordenadas.end(), [](const Carga &a, const Carga &b) { return a.codigo < b.codigo; });
        for (const Carga &c : std::as_const(ordenadas)) {
            const QPair<int, int> transporte = transporteDaRota.value(c.rota);
            const QDateTime inicio = c.dia.startOfDay();
            (*carga)({c.codigo, c.status, c.rota, transporte.first, transporte.second, data(inicio), data(inicio),
                      c.status >= 6 ? data(QDateTime(c.dia, QTime(19, 30))) : QVariant()});
            ++r.cargas;
        }
        carga->Gravar();
        // Measured in one pass over the new loads' volumes into a work table, then written load
        // by load through its key: a correlated measure per load would walk the volumes again for
        // each of thousands of loads.
        const int primeiraCarga = ordenadas.isEmpty() ? 0 : ordenadas.first().codigo;
        QSqlQuery medidas(db);
        for (const QString &comando :
             {QStringLiteral("CREATE TEMP TABLE tmpMedidaCarga (cdCarga INTEGER NOT NULL PRIMARY KEY, Volume BIGINT, Peso BIGINT)"),
              QStringLiteral("INSERT INTO tmpMedidaCarga (cdCarga, Volume, Peso) SELECT s.cdCarga, SUM(med.Volume), SUM(med.Peso)"
                             " FROM (%1) med JOIN tbSaida s ON s.cdSaida = med.cdSaida GROUP BY s.cdCarga")
                  .arg(TdmSaida::MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s WHERE s.cdCarga >= %1)")
                                                     .arg(primeiraCarga))),
              QStringLiteral("UPDATE tbCarga SET"
                             " VolumeCaminhao = (SELECT cmn.Volume * cmn.Aproveitamento / 100 FROM tbTransportadoraCaminhao cmn"
                             " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                             " CapacidadeCaminhao = (SELECT cmn.Capacidade FROM tbTransportadoraCaminhao cmn"
                             " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                             " VolumeCarga = COALESCE((SELECT t.Volume FROM tmpMedidaCarga t WHERE t.cdCarga = tbCarga.cdCarga), 0),"
                             " PesoCarga = COALESCE((SELECT t.Peso FROM tmpMedidaCarga t WHERE t.cdCarga = tbCarga.cdCarga), 0)"
                             " WHERE cdCargaStatus >= 5 AND cdCarga >= %1")
                  .arg(primeiraCarga),
              QStringLiteral("DROP TABLE tmpMedidaCarga")}) {
            if (!medidas.exec(comando))
                throw ErroBanco(medidas.lastError(), false);
        }

        // The expedition stock holds what the registered volumes hold.
        QSqlQuery estoque(db);
        for (auto it = expedicao.cbegin(); it != expedicao.cend(); ++it) {
            if (it.value() <= 0)
                continue;
            estoque.prepare(QStringLiteral("UPDATE tbEstoqueExpedicao SET qtLote = qtLote + ? WHERE cdLote = ?"));
            estoque.bindValue(0, it.value());
            estoque.bindValue(1, it.key());
            if (!estoque.exec())
                throw ErroBanco(estoque.lastError(), false);
            if (estoque.numRowsAffected() == 0) {
                estoque.prepare(QStringLiteral("INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (?, ?)"));
                estoque.bindValue(0, it.key());
                estoque.bindValue(1, it.value());
                if (!estoque.exec())
                    throw ErroBanco(estoque.lastError(), false);
            }
            ++r.linhas;
        }
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw ErroBanco(db.lastError(), false);
    return r;
}

QList<QDate> TGeradorArmazem::Dias(qint64 volumes, const QDate &hoje)
{
    const qint64 quantos = qMax<qint64>(1, (volumes + VolumesPorDia - 1) / VolumesPorDia);
    QList<QDate> dias;
    for (QDate dia = hoje.addDays(-1); dias.size() < quantos; dia = dia.addDays(-1)) {
        if (dia.dayOfWeek() <= 5)
            dias.append(dia);
    }
    std::reverse(dias.begin(), dias.end());
    return dias;
}
