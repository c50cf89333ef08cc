/*
 * Builds the named statements of the audit history: inserting one row, reading one record's
 * history together with the user's name, and listing the functions marked for history.
 */
#include "access/dmhistorico.h"

#include "data/dmprincipal.h"

TConsulta TdmHistorico::qrySalvar()
{
    // The current-time expression comes from dmPrincipal's dialect, so dmPrincipal must be set
    // before this call. COALESCE falls back to that expression only when pDataHora is bound as
    // NULL.
    return TConsulta(QStringLiteral("qrySalvar"),
                     QStringLiteral("INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, "
                                    "Estacao, Modulo, Versao) "
                                    "VALUES (:pCdUsuario, :pCdFuncao, :pCdRegistro, COALESCE(:pDataHora, %1), "
                                    ":pObservacao, :pEstacao, :pModulo, :pVersao)")
                         .arg(dmPrincipal->dialeto().Agora()));
}

TConsulta TdmHistorico::qryPesquisar()
{
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT h.DataHora, u.nmUsuario, h.Observacao, h.Estacao, h.Modulo, h.Versao "
                                    "FROM tbHistorico h "
                                    "JOIN tbUsuario u ON u.cdUsuario = h.cdUsuario "
                                    "WHERE h.cdFuncao = :pCdFuncao AND h.cdRegistro = :pCdRegistro "
                                    "ORDER BY h.DataHora DESC"));
}

TConsulta TdmHistorico::qryListarFuncoes()
{
    return TConsulta(QStringLiteral("qryListarFuncoes"),
                     QStringLiteral("SELECT cdFuncao, nmFuncao FROM tbFuncao WHERE Historico = 1 ORDER BY nmFuncao"));
}
