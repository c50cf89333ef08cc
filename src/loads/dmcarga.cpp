#include "loads/dmcarga.h"

#include "data/dmprincipal.h"
#include "outbound/dmsaida.h"

namespace {

const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}

// The measured volumes of the load's orders, one row per volume.
QString medidaDaCarga()
{
    return TdmSaida::MedidaPorVolume(QStringLiteral("v.cdSaida IN (SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga)"));
}

} // namespace

TConsulta TdmCarga::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdCargaStatus,"
                                    " sta.nmCargaStatus, crg.cdRota, crg.cdMotorista, crg.cdCaminhao,"
                                    " COALESCE(crg.VolumeCaminhao, 0) AS VolumeCaminhao,"
                                    " COALESCE(crg.CapacidadeCaminhao, 0) AS CapacidadeCaminhao,"
                                    " COALESCE(crg.VolumeCarga, 0) AS VolumeCarga, COALESCE(crg.PesoCarga, 0) AS PesoCarga"
                                    " FROM tbCarga crg JOIN tbCargaStatus sta ON sta.cdCargaStatus = crg.cdCargaStatus"
                                    " WHERE crg.cdCarga = :pCdCarga"));
}

TConsulta TdmCarga::qryAtualizarStatus()
{
    return TConsulta(QStringLiteral("qryAtualizarStatus"),
                     QStringLiteral("SELECT crg.cdCargaStatus,"
                                    " (SELECT sta.nmCargaStatus FROM tbCargaStatus sta"
                                    " WHERE sta.cdCargaStatus = crg.cdCargaStatus) AS nmCargaStatus"
                                    " FROM tbCarga crg%1 WHERE crg.cdCarga = :pCdCarga%2")
                         .arg(dialeto().TravaTabela(), dialeto().TravaLinhas()));
}

TConsulta TdmCarga::qryListarSaidas()
{
    const Dialeto &d = dialeto();
    return TConsulta(QStringLiteral("qryListarSaidas"),
                     QStringLiteral("WITH med AS (%1),"
                                    " tot AS (SELECT cdSaida, SUM(Volume) AS Volume, SUM(Peso) AS Peso FROM med GROUP BY cdSaida)"
                                    " SELECT 1 AS Ativo, sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdCliente,"
                                    " CASE WHEN :pExibirCliente = 0 THEN 'DADOS DO CLIENTE OCULTOS' ELSE cli.nmCliente END AS nmCliente,"
                                    " cli.cdRota,"
                                    " (SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = sai.cdSaida AND v.cdVolumeStatus <> 11)"
                                    " AS QtVolumes,"
                                    " %2 AS Volume, %3 AS Peso"
                                    " FROM tbSaida sai"
                                    " JOIN tot ON tot.cdSaida = sai.cdSaida"
                                    " JOIN tbCliente cli ON cli.cdCliente = sai.cdCliente"
                                    " WHERE sai.cdCarga = :pCdCarga"
                                    " ORDER BY sai.cdSaida")
                         .arg(medidaDaCarga(), d.Arredondar(QStringLiteral("CAST(tot.Volume AS FLOAT) / 1000000"), 6),
                              d.Arredondar(QStringLiteral("CAST(tot.Peso AS FLOAT) / 1000"), 3)));
}

TConsulta TdmCarga::qrySaidasDaCarga()
{
    return TConsulta(QStringLiteral("qrySaidasDaCarga"),
                     QStringLiteral("SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga ORDER BY cdSaida"));
}

TConsulta TdmCarga::qryProximoCodigo()
{
    return TConsulta(QStringLiteral("qryProximoCodigo"),
                     QStringLiteral("SELECT COALESCE(MAX(cdCarga), 0) + 1 AS cdCarga FROM tbCarga"));
}

TConsulta TdmCarga::qryInserir()
{
    // 1 = Status Cadastrada
    return TConsulta(QStringLiteral("qryInserir"),
                     QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal)"
                                    " VALUES (:pCdCarga, 1, :pCdRota, :pCdMotorista, :pCdCaminhao, :pDtInicial, :pDtFinal)"));
}

TConsulta TdmCarga::qryAlterar()
{
    return TConsulta(QStringLiteral("qryAlterar"),
                     QStringLiteral("UPDATE tbCarga SET cdRota = :pCdRota, cdMotorista = :pCdMotorista, cdCaminhao = :pCdCaminhao,"
                                    " dtInicial = :pDtInicial, dtFinal = :pDtFinal WHERE cdCarga = :pCdCarga"));
}

TConsulta TdmCarga::qryLimparSelecao(const QString &tabela)
{
    return TConsulta(QStringLiteral("qryLimpar_") + tabela,
                     QStringLiteral("DELETE FROM %1 WHERE cdCarga = :pCdCarga").arg(tabela));
}

TConsulta TdmCarga::qryInserirSelecao(const QString &tabela, const QString &coluna)
{
    return TConsulta(QStringLiteral("qryInserir_") + tabela,
                     QStringLiteral("INSERT INTO %1 (cdCarga, %2) VALUES (:pCdCarga, :pCodigo)").arg(tabela, coluna));
}

TConsulta TdmCarga::qryLimparSaidas()
{
    return TConsulta(QStringLiteral("qryLimparSaidas"),
                     QStringLiteral("UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = :pCdCarga"));
}

TConsulta TdmCarga::qryInserirSaida()
{
    return TConsulta(QStringLiteral("qryInserirSaida"),
                     QStringLiteral("UPDATE tbSaida SET cdCarga = :pCdCarga WHERE cdSaida = :pCdSaida"
                                    " AND (cdCarga IS NULL OR cdCarga = :pCdCarga) AND cdSaidaStatus IN (4, 5)"));
}

TConsulta TdmCarga::qryExcluir()
{
    return TConsulta(QStringLiteral("qryExcluir"), QStringLiteral("DELETE FROM tbCarga WHERE cdCarga = :pCdCarga"));
}

TConsulta TdmCarga::qryAlterarStatus(bool comSaida)
{
    // 6 = Em Trânsito: the departure moment comes with it.
    return TConsulta(comSaida ? QStringLiteral("qryAlterarStatusSaida") : QStringLiteral("qryAlterarStatus"),
                     QStringLiteral("UPDATE tbCarga SET cdCargaStatus = :pCdCargaStatus%1 WHERE cdCarga = :pCdCarga")
                         .arg(comSaida ? QStringLiteral(", dtExpedicao = ") + dialeto().Agora() : QString()));
}

TConsulta TdmCarga::qryRegistrarVolumePeso()
{
    // Integer arithmetic as the other programs that read these columns do it: the usable volume
    // drops the fraction of a cubic centimetre.
    return TConsulta(QStringLiteral("qryRegistrarVolumePeso"),
                     QStringLiteral("UPDATE tbCarga SET"
                                    " VolumeCaminhao = (SELECT cmn.Volume * cmn.Aproveitamento / 100 FROM tbTransportadoraCaminhao cmn"
                                    " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                                    " CapacidadeCaminhao = (SELECT cmn.Capacidade FROM tbTransportadoraCaminhao cmn"
                                    " WHERE cmn.cdCaminhao = tbCarga.cdCaminhao),"
                                    " VolumeCarga = (SELECT COALESCE(SUM(med.Volume), 0) FROM (%1) med),"
                                    " PesoCarga = (SELECT COALESCE(SUM(med.Peso), 0) FROM (%1) med)"
                                    " WHERE cdCarga = :pCdCarga")
                         .arg(medidaDaCarga()));
}

TConsulta TdmCarga::qryLimparConferencia()
{
    return TConsulta(QStringLiteral("qryLimparConferencia"),
                     QStringLiteral("DELETE FROM tbCargaConferencia WHERE cdCarga = :pCdCarga"));
}
