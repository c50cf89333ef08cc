/*
 * Reads one box type into a TCaixaTipo, searches types together with their count of boxes, and
 * computes a volume from three measures. Both reads run a TdmCaixaTipo statement through
 * dmPrincipal and take each column by name from the returned RowSet. The single read uses row 0
 * only.
 */
#include "boxes/caixatipo.h"

#include "boxes/dmcaixa.h"
#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "util/textos.h"

std::unique_ptr<TCaixaTipo> TCaixaTipo::PegarTipoCaixa(int pCodigo)
{
    TConsulta consulta = TdmCaixaTipo::qryPegar();
    consulta.Param(QStringLiteral("pCdCaixaTipo"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // An unknown code is logged with the class tag, then handed to LancarRegistrado with the
    // untagged message.
    if (l.Vazio()) {
        LogError(QStringLiteral("[TCaixaTipo] Código do Tipo de Caixa não encontrado!"));
        LancarRegistrado(ErroVexo(QStringLiteral("Código do Tipo de Caixa não encontrado!")));
    }
    auto tipo = std::make_unique<TCaixaTipo>();
    tipo->Codigo = int(l.Inteiro(0, QStringLiteral("cdCaixaTipo")));
    tipo->Nome = l.Texto(0, QStringLiteral("nmCaixaTipo"));
    tipo->Altura = int(l.Inteiro(0, QStringLiteral("Altura")));
    tipo->Largura = int(l.Inteiro(0, QStringLiteral("Largura")));
    tipo->Comprimento = int(l.Inteiro(0, QStringLiteral("Comprimento")));
    tipo->Volume = l.Inteiro(0, QStringLiteral("Volume"));
    tipo->Aproveitamento = int(l.Inteiro(0, QStringLiteral("Aproveitamento")));
    tipo->Peso = int(l.Inteiro(0, QStringLiteral("Peso")));
    tipo->Capacidade = int(l.Inteiro(0, QStringLiteral("Capacidade")));
    tipo->QtdLacre = int(l.Inteiro(0, QStringLiteral("qtLacre")));
    // The price is read as a real, scaled to ten-thousandths and rounded: 38.5 gives 385000, and
    // 1.23456 gives 12346.
    tipo->ValorUnitario = qRound64(l.Real(0, QStringLiteral("vlUnitario")) * 10000.0);
    // Only a stored 1 counts as tracked; any other value is false.
    tipo->Rastrear = l.Inteiro(0, QStringLiteral("Rastrear")) == 1;
    tipo->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdCaixaTipoStatus")));
    tipo->Status.Nome = l.Texto(0, QStringLiteral("nmCaixaTipoStatus"));
    return tipo;
}

RowSet TCaixaTipo::Pesquisar(QString pCodigo, QString pNome, QString pRastrear, QString pStatus)
{
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pNome);
    CuringaSeVazio(pRastrear);
    CuringaSeVazio(pStatus);
    // Any name other than the lone wildcard becomes a contains-match: "azul" is sent as "%azul%".
    if (pNome != QLatin1String("%"))
        pNome = QLatin1Char('%') + pNome + QLatin1Char('%');
    TConsulta consulta = TdmCaixaTipo::qryPesquisar();
    consulta.Param(QStringLiteral("pCdCaixaTipo"), pCodigo)
        .Param(QStringLiteral("pNmCaixaTipo"), pNome)
        .Param(QStringLiteral("pRastrear"), pRastrear)
        .Param(QStringLiteral("pCdCaixaTipoStatus"), pStatus);
    return dmPrincipal->Abrir(consulta);
}

qint64 TCaixaTipo::CalcularVolume(qint64 pAltura, qint64 pLargura, qint64 pComprimento)
{
    return pAltura * pLargura * pComprimento;
}
