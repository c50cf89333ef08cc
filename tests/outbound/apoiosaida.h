#pragma once

#include "access/historico.h"
#include "data/dmprincipal.h"

#include <QStringList>

// What the outbound tests share: an audit record as a window prepares it, quick reads, and a
// snapshot of every table a volume operation writes, to compare before and after.
namespace apoiosaida {

inline THistorico historico(int usuario = 3)
{
    THistorico h;
    h.CodigoUsuario = usuario;
    h.Estacao = QStringLiteral("EXP-TESTE");
    h.Modulo = QStringLiteral("Expedicao");
    h.Versao = QStringLiteral("1.0.0.1");
    return h;
}

inline qint64 escalar(const QString &sql, const QVariantList &valores = {})
{
    return dmPrincipal->ExecuteScalar(sql, -1, valores).toLongLong();
}

// A volume of the demo in the status, with at least the given number of lot lines.
inline qint64 volumeComStatus(int status, int lotes = 1)
{
    return escalar(QStringLiteral("SELECT MIN(v.cdVolume) FROM tbSaidaVolume v WHERE v.cdVolumeStatus = :pSt AND "
                                  "(SELECT COUNT(*) FROM tbSaidaVolumeLote l WHERE l.cdVolume = v.cdVolume) >= :pLotes"),
                   {status, lotes});
}

// The statuses of an order's volumes, in volume number order.
inline QList<int> statusDosVolumes(qint64 saida)
{
    QList<int> lista;
    const RowSet rs = dmPrincipal->GetDataSet(
        QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdSaida = :p ORDER BY nrVolume"), {saida});
    for (int i = 0; i < rs.QuantidadeLinhas(); ++i)
        lista << int(rs.Inteiro(i, QStringLiteral("cdVolumeStatus")));
    return lista;
}

inline QStringList instantaneo()
{
    static const char *consultas[] = {
        "SELECT cdLote, qtLote FROM tbEstoqueExpedicao ORDER BY cdLote",
        "SELECT cdLote, qtLote FROM tbEstoqueEspera ORDER BY cdLote",
        "SELECT cdLote, qtLote FROM tbEstoqueCrossDocking ORDER BY cdLote",
        "SELECT cdEndereco, cdLote, qtLote FROM tbEstoqueProducao ORDER BY cdEndereco, cdLote",
        "SELECT COUNT(*) FROM tbMovimentacao",
        "SELECT cdVolume, cdVolumeStatus, cdUsuario FROM tbSaidaVolumeHistorico ORDER BY cdVolume, cdVolumeStatus, cdUsuario",
        "SELECT cdRegistro, cdEstoqueTipo, cdLote, qtReservada FROM tbEstoqueReserva ORDER BY cdRegistro, cdLote, cdEstoqueTipo",
        "SELECT cdVolume, cdVolumeStatus FROM tbSaidaVolume ORDER BY cdVolume",
        "SELECT cdSaida, cdSaidaStatus FROM tbSaida ORDER BY cdSaida",
        "SELECT cdVolume, cdLote, qtAtendida FROM tbSaidaVolumeLote ORDER BY cdVolume, cdLote",
        "SELECT COUNT(*) FROM tbHistorico",
    };
    QStringList linhas;
    for (const char *sql : consultas) {
        const RowSet rs = dmPrincipal->GetDataSet(QString::fromLatin1(sql), {});
        for (int i = 0; i < rs.QuantidadeLinhas(); ++i) {
            QStringList valores;
            for (int c = 0; c < rs.QuantidadeColunas(); ++c)
                valores << rs.Valor(i, c).toString();
            linhas << QString::fromLatin1(sql).left(40) + QLatin1Char('|') + valores.join(QLatin1Char(','));
        }
    }
    return linhas;
}

// A ticked list as the load window hands it over: Ativo and the key column, one row per code,
// ticked (1) when among marcados.
inline RowSet lista(const char *coluna, const QList<qint64> &codigos, const QList<qint64> &marcados)
{
    RowSet rs;
    rs.AdicionarColuna({QStringLiteral("Ativo"), QMetaType(QMetaType::Int)});
    rs.AdicionarColuna({QString::fromLatin1(coluna), QMetaType(QMetaType::LongLong)});
    for (const qint64 codigo : codigos)
        rs.AdicionarLinha({marcados.contains(codigo) ? 1 : 0, codigo});
    return rs;
}

} // namespace apoiosaida
