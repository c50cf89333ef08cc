#include "boxes/dmcaixa.h"

#include "data/dmprincipal.h"

namespace {
const Dialeto &dialeto()
{
    return dmPrincipal->dialeto();
}
} // namespace

TConsulta TdmCaixa::qryAtualizarCaixa()
{
    return TConsulta(QStringLiteral("qryAtualizarCaixa"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaTipo = :pCdCaixaTipo, cdCaixaStatus = 1, "
                                    "cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa AND cdCaixaStatus NOT IN (2, 5)"));
}

TConsulta TdmCaixa::qryInserirCaixa()
{
    return TConsulta(QStringLiteral("qryInserirCaixa"),
                     dialeto().InserirSeAusente(
                         QStringLiteral("tbCaixa"),
                         QStringLiteral("cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada"),
                         QStringLiteral("CAST(:pCdCaixa AS BIGINT), CAST(:pCdCaixaTipo AS INTEGER), 1, NULL"),
                         QStringLiteral("cdCaixa = :pCdCaixa")));
}

TConsulta TdmCaixa::qryExcluirCaixa()
{
    return TConsulta(QStringLiteral("qryExcluirCaixa"), QStringLiteral("DELETE FROM tbCaixa WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryRetirarCaixa()
{
    return TConsulta(QStringLiteral("qryRetirarCaixa"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 4, cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada "
                                    "WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryRegistrarRetorno()
{
    return TConsulta(QStringLiteral("qryRegistrarRetorno"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 1, cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa AND cdCaixaStatus <> 1"));
}

TConsulta TdmCaixa::qryRegistrarEmLoja()
{
    return TConsulta(QStringLiteral("qryRegistrarEmLoja"),
                     QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 3, cdCaixaMotivoRetirada = NULL "
                                    "WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT cxa.cdCaixa, cxa.cdCaixaStatus, sta.nmCaixaStatus, "
                                    "COALESCE(cxa.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                                    "COALESCE(mot.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada, cxa.cdCaixaTipo "
                                    "FROM tbCaixa cxa "
                                    "JOIN tbCaixaStatus sta ON sta.cdCaixaStatus = cxa.cdCaixaStatus "
                                    "LEFT JOIN tbCaixaMotivoRetirada mot ON mot.cdCaixaMotivoRetirada = cxa.cdCaixaMotivoRetirada "
                                    "WHERE cxa.cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixa::qryPesquisar()
{
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cxa.cdCaixa, cxa.cdCaixaTipo, tpo.nmCaixaTipo, cxa.cdCaixaStatus, sta.nmCaixaStatus, "
                                    "COALESCE(cxa.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                                    "COALESCE(mot.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada "
                                    "FROM tbCaixa cxa "
                                    "JOIN tbCaixaTipo tpo ON tpo.cdCaixaTipo = cxa.cdCaixaTipo "
                                    "JOIN tbCaixaStatus sta ON sta.cdCaixaStatus = cxa.cdCaixaStatus "
                                    "LEFT JOIN tbCaixaMotivoRetirada mot ON mot.cdCaixaMotivoRetirada = cxa.cdCaixaMotivoRetirada "
                                    "WHERE cxa.cdCaixa BETWEEN :pCdCaixaInicial AND :pCdCaixaFinal "
                                    "ORDER BY cxa.cdCaixa"));
}

TConsulta TdmCaixa::qryUsada()
{
    return TConsulta(QStringLiteral("qryUsada"),
                     QStringLiteral("SELECT COUNT(*) AS qtVolumes FROM tbSaidaVolume WHERE cdCaixa = :pCdCaixa"));
}

TConsulta TdmCaixaTipo::qryPegar()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.Altura, tpo.Largura, tpo.Comprimento, "
                                    "tpo.Volume, tpo.Aproveitamento, tpo.Peso, tpo.Capacidade, tpo.qtLacre, tpo.vlUnitario, "
                                    "tpo.Rastrear, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus "
                                    "FROM tbCaixaTipo tpo "
                                    "JOIN tbCaixaTipoStatus sta ON sta.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                                    "WHERE tpo.cdCaixaTipo = :pCdCaixaTipo"));
}

TConsulta TdmCaixaTipo::qryPesquisar()
{
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus, "
                                    "COUNT(cxa.cdCaixa) AS qtCaixas "
                                    "FROM tbCaixaTipo tpo "
                                    "JOIN tbCaixaTipoStatus sta ON sta.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                                    "LEFT JOIN tbCaixa cxa ON cxa.cdCaixaTipo = tpo.cdCaixaTipo "
                                    "AND cxa.cdCaixaMotivoRetirada IS NULL "
                                    "WHERE %1 LIKE :pCdCaixaTipo AND tpo.nmCaixaTipo %2 :pNmCaixaTipo "
                                    "AND %3 LIKE :pRastrear AND %4 LIKE :pCdCaixaTipoStatus "
                                    "GROUP BY tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.cdCaixaTipoStatus, sta.nmCaixaTipoStatus "
                                    "ORDER BY tpo.cdCaixaTipo")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("tpo.cdCaixaTipo")), dialeto().LikeSemCaixa(),
                              dialeto().InteiroComoTexto(QStringLiteral("tpo.Rastrear")),
                              dialeto().InteiroComoTexto(QStringLiteral("tpo.cdCaixaTipoStatus"))));
}

TConsulta TdmCaixaMotivoRetirada::qryPesquisar()
{
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT cdCaixaMotivoRetirada, nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada "
                                    "WHERE %1 LIKE :pCdCaixaMotivoRetirada AND nmCaixaMotivoRetirada %2 :pNmCaixaMotivoRetirada "
                                    "ORDER BY cdCaixaMotivoRetirada")
                         .arg(dialeto().InteiroComoTexto(QStringLiteral("cdCaixaMotivoRetirada")), dialeto().LikeSemCaixa()));
}
