/*
 * Writes and reads audit rows through TdmHistorico statements run on dmPrincipal. Salvar binds
 * every field, cutting the time to the minute and joining the authoriser to the observation. It
 * runs the insert inside a UnidadeTransacao. Pesquisar and ListarFuncoes only open queries.
 */
#include "access/historico.h"

#include "access/dmhistorico.h"
#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"

void THistorico::Salvar() const
{
    // Left null when DataHora is invalid, so the statement receives NULL for the time.
    QVariant momento;
    if (DataHora.isValid()) {
        const QTime hora = DataHora.time();
        // Seconds and milliseconds are dropped: 14:32:57.120 is stored as 14:32.
        momento = QDateTime(DataHora.date(), QTime(hora.hour(), hora.minute()));
    }
    TConsulta consulta = TdmHistorico::qrySalvar();
    consulta.Param(QStringLiteral("pCdUsuario"), CodigoUsuario)
        .Param(QStringLiteral("pCdFuncao"), CodigoFuncao)
        .Param(QStringLiteral("pCdRegistro"), CodigoRegistro)
        .Param(QStringLiteral("pDataHora"), momento)
        .Param(QStringLiteral("pObservacao"), ObservacaoGravada())
        .Param(QStringLiteral("pEstacao"), Estacao)
        .Param(QStringLiteral("pModulo"), Modulo)
        .Param(QStringLiteral("pVersao"), Versao);
    // The unit is opened before the execution; if Executar raises, Confirmar is never reached.
    UnidadeTransacao unidade;
    dmPrincipal->Executar(consulta);
    unidade.Confirmar();
}

QString THistorico::ObservacaoGravada() const
{
    if (Autorizacao.isEmpty())
        return Observacao.left(TamanhoObservacao);
    const QString autorizado = QStringLiteral("Autorizado por: ") + Autorizacao;
    // "Ajuste" with "7 - Supervisor" gives "Ajuste - Autorizado por: 7 - Supervisor"; the cut
    // comes after joining, so a long observation can push part or all of the authorisation past
    // 255 characters.
    return (Observacao.isEmpty() ? autorizado : Observacao + QStringLiteral(" - ") + autorizado).left(TamanhoObservacao);
}

RowSet THistorico::Pesquisar(int pCodigoFuncao, qint64 pCodigoRegistro)
{
    TConsulta consulta = TdmHistorico::qryPesquisar();
    consulta.Param(QStringLiteral("pCdFuncao"), pCodigoFuncao).Param(QStringLiteral("pCdRegistro"), pCodigoRegistro);
    return dmPrincipal->Abrir(consulta);
}

RowSet THistorico::ListarFuncoes()
{
    return dmPrincipal->Abrir(TdmHistorico::qryListarFuncoes());
}
