#include "app/geradorarmazem.h"

#include "data/errobanco.h"
#include "outbound/saidastatus.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A prepared INSERT run row by row; errors become ErroBanco.
class Insercao
{
public:
    Insercao(QSqlDatabase &db, const QString &sql, qint64 &contador) : vlConsulta(db), vlContador(contador)
    {
        if (!vlConsulta.prepare(sql))
            throw ErroBanco(vlConsulta.lastError(), false);
    }

    void operator()(const QVariantList &valores)
    {
        for (int i = 0; i < valores.size(); ++i)
            vlConsulta.bindValue(i, valores.at(i));
        if (!vlConsulta.exec())
            throw ErroBanco(vlConsulta.lastError(), false);
        ++vlContador;
    }

private:
    QSqlQuery vlConsulta;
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
    // Customers on a route: orders without one could never join a load.
    QList<int> clientes;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT cdCliente FROM tbCliente WHERE cdRota > 0")))
            throw ErroBanco(q.lastError(), false);
        while (q.next())
            clientes.append(q.value(0).toInt());
    }
    if (clientes.isEmpty())
        throw ErroVexo(QStringLiteral("O banco não tem clientes com rota: crie-o com os dados de demonstração antes."));

    if (!db.transaction())
        throw ErroBanco(db.lastError(), false);
    try {
        Insercao saida(db, QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, "
                                          "cdCliente, cdCarga, DataHoraProcessamento) VALUES (?, ?, ?, ?, ?, ?, NULL, ?)"),
                       r.linhas);
        Insercao saidaProduto(db, QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                                 "VALUES (?, ?, ?, 1)"),
                              r.linhas);
        Insercao volume(db, QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                           "cdVolumeStatus, cdCaixa) VALUES (?, ?, ?, ?, ?, NULL)"),
                        r.linhas);
        Insercao volumeProduto(db, QStringLiteral("INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                                  "qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) "
                                                  "VALUES (?, ?, ?, ?, 1, ?, 0, 3, ?)"),
                               r.linhas);
        Insercao volumeLote(db, QStringLiteral("INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                               "qtSolicitada, qtAtendida) VALUES (?, ?, ?, ?, ?, ?)"),
                            r.linhas);
        Insercao reserva(db, QStringLiteral("INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                                            "cdReservaMotivo, cdRegistro, qtReservada) VALUES (NULL, ?, ?, ?, 1, ?, ?)"),
                         r.linhas);
        Insercao historico(db, QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                                              "VALUES (?, 7, ?, ?)"),
                           r.linhas);

        qint64 cdSaida = maximo(db, QStringLiteral("SELECT MAX(cdSaida) FROM tbSaida")) + 1;
        qint64 cdVolume = maximo(db, QStringLiteral("SELECT MAX(cdVolume) FROM tbSaidaVolume")) + 1;
        QHash<int, qint64> expedicao; // lot -> units registered in expedition
        const QDateTime agora = QDateTime::currentDateTime();

        while (r.volumes < volumes) {
            const int quantos = int(qMin<qint64>(1 + aleatorio.bounded(8), volumes - r.volumes));
            const int tipo = aleatorio.bounded(10) == 0 ? TSaidaStatus::TipoCrossDocking : TSaidaStatus::TipoPedido;
            const QDateTime quando = agora.addSecs(-qint64(aleatorio.bounded(365 * 24 * 3600)));
            // The state of the order: most orders of a year are delivered.
            const int sorteio = aleatorio.bounded(100);
            QList<int> status;
            for (int n = 0; n < quantos; ++n) {
                int s;
                if (sorteio < 62)
                    s = 10;
                else if (sorteio < 68)
                    s = 8 + aleatorio.bounded(2);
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
                status << s;
            }
            const int statusSaida = TSaidaStatus::StatusPelosVolumes(tipo, status, TSaidaStatus::EmSeparacao);
            saida({cdSaida, data(quando), QStringLiteral("NF-%1").arg(cdSaida), tipo, statusSaida,
                   clientes.at(aleatorio.bounded(int(clientes.size()))), data(quando)});

            QHash<qint64, int> produtosDaSaida;
            for (int n = 0; n < quantos; ++n) {
                const int s = status.at(n);
                volume({cdVolume, cdSaida, n + 1, aleatorio.bounded(2), s});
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
                    volumeProduto({cdVolume, lote.produto, qt, atendida, atendida, data(quando.addSecs(3600))});
                    volumeLote({cdVolume, lote.lote, estoque, endereco, qt, atendida});
                    produtosDaSaida[lote.produto] += qt;
                    if (s == 7) {
                        expedicao[lote.lote] += atendida;
                        reserva({5, QVariant(), lote.lote, cdVolume, atendida});
                    } else if (s == 6 || s == 101) {
                        reserva({estoque, endereco, lote.lote, cdVolume, atendida});
                    }
                }
                if (s >= 7 && s <= 10)
                    historico({cdVolume, 3 + aleatorio.bounded(4), data(quando.addSecs(7200))});
                ++cdVolume;
                ++r.volumes;
                if (progresso && r.volumes % 100000 == 0)
                    progresso(r.volumes);
            }
            for (auto it = produtosDaSaida.cbegin(); it != produtosDaSaida.cend(); ++it)
                saidaProduto({cdSaida, it.key(), it.value()});
            ++cdSaida;
            ++r.saidas;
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
