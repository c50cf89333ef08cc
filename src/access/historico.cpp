#include "access/historico.h"

#include "access/dmhistorico.h"
#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"

void THistorico::Salvar() const
{
    QVariant momento;
    if (DataHora.isValid()) {
        const QTime hora = DataHora.time();
        momento = QDateTime(DataHora.date(), QTime(hora.hour(), hora.minute()));
    }
    TConsulta consulta = TdmHistorico::qrySalvar();
    consulta.Param(QStringLiteral("pCdUsuario"), CodigoUsuario)
        .Param(QStringLiteral("pCdFuncao"), CodigoFuncao)
        .Param(QStringLiteral("pCdRegistro"), CodigoRegistro)
        .Param(QStringLiteral("pDataHora"), momento)
        .Param(QStringLiteral("pObservacao"), Observacao)
        .Param(QStringLiteral("pEstacao"), Estacao)
        .Param(QStringLiteral("pModulo"), Modulo)
        .Param(QStringLiteral("pVersao"), Versao);
    UnidadeTransacao unidade;
    dmPrincipal->Executar(consulta);
    unidade.Confirmar();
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
