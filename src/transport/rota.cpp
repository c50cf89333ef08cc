/*
 * Reads routes and loads their related objects lazily. PegarRota stores only the box type, driver
 * and truck codes, and the matching accessor fetches each object on first use. The Definir methods
 * replace an object and its code together, so the two stay in step. Searches and the customer list
 * each bind parameters onto a TDmRota query and open it on the main data module.
 */
#include "transport/rota.h"

#include "data/dmprincipal.h"
#include "transport/curinga.h"
#include "transport/dmrota.h"
#include "util/textos.h"

const TCaixaTipo *TRota::TipoCaixa() const
{
    // A read happens only while nothing is cached, so if the fetch raised, the cache stays empty
    // and the next call reads again.
    if (!vlTipoCaixa && vlCodigoTipoCaixa >= 0)
        vlTipoCaixa = TCaixaTipo::PegarTipoCaixa(vlCodigoTipoCaixa);
    return vlTipoCaixa.get();
}

const TMotorista *TRota::Motorista() const
{
    if (!vlMotorista && vlCodigoMotorista > 0)
        vlMotorista = TMotorista::PegarMotorista(vlCodigoMotorista);
    return vlMotorista.get();
}

const TCaminhao *TRota::Caminhao() const
{
    if (!vlCaminhao && vlCodigoCaminhao > 0)
        vlCaminhao = TCaminhao::PegarCaminhao(vlCodigoCaminhao);
    return vlCaminhao.get();
}

void TRota::DefinirTipoCaixa(std::unique_ptr<TCaixaTipo> tipoCaixa)
{
    // A null argument sets the code to -1, so TipoCaixa will not read again and returns nothing.
    vlCodigoTipoCaixa = tipoCaixa ? tipoCaixa->Codigo : -1;
    vlTipoCaixa = std::move(tipoCaixa);
}

void TRota::DefinirMotorista(std::unique_ptr<TMotorista> motorista)
{
    // A null driver gives code 0, which Motorista() treats as no driver to read.
    vlCodigoMotorista = motorista ? motorista->Codigo : 0;
    vlMotorista = std::move(motorista);
}

void TRota::DefinirCaminhao(std::unique_ptr<TCaminhao> caminhao)
{
    vlCodigoCaminhao = caminhao ? caminhao->Codigo : 0;
    vlCaminhao = std::move(caminhao);
}

std::unique_ptr<TRota> TRota::PegarRota(int pCodigo)
{
    TConsulta consulta = TDmRota::qryPegar();
    consulta.Param(QStringLiteral("pCdRota"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // Only row 0 is read below; an empty result ends here with the not-found error.
    if (l.Vazio())
        GerarErro(QStringLiteral("Código da Rota não encontrado!"));
    auto rota = std::make_unique<TRota>();
    rota->Codigo = int(l.Inteiro(0, QStringLiteral("cdRota")));
    // Keeping the code as read lets callers tell a stored route from one made in memory: route 12
    // read here reports 12, while a new object reports 0.
    rota->vlCodigoAnterior = rota->Codigo;
    rota->Nome = l.Texto(0, QStringLiteral("nmRota"));
    rota->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdRotaStatus")));
    rota->Status.Nome = l.Texto(0, QStringLiteral("nmRotaStatus"));
    // Only the codes are stored here; TipoCaixa, Motorista and Caminhao fetch the objects when
    // first asked.
    rota->vlCodigoTipoCaixa = int(l.Inteiro(0, QStringLiteral("cdCaixaTipo")));
    rota->vlCodigoMotorista = int(l.Inteiro(0, QStringLiteral("cdMotorista")));
    rota->vlCodigoCaminhao = int(l.Inteiro(0, QStringLiteral("cdCaminhao")));
    return rota;
}

RowSet TRota::Pesquisar(QString pCodigo, QString pNome, QString pStatus)
{
    // A blank code or status becomes the match-all value, and the name goes through CuringaContem
    // for a contains match.
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pStatus);
    TConsulta consulta = TDmRota::qryPesquisar();
    consulta.Param(QStringLiteral("pCdRota"), pCodigo)
        .Param(QStringLiteral("pNmRota"), CuringaContem(pNome))
        .Param(QStringLiteral("pCdRotaStatus"), pStatus);
    return dmPrincipal->Abrir(consulta);
}

QString TRota::GetNome(int pCodigo)
{
    TConsulta consulta = TDmRota::qryPegar();
    consulta.Param(QStringLiteral("pCdRota"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // Unlike PegarRota, a missing route is no error here; the caller gets an empty name.
    return l.Vazio() ? QString() : l.Texto(0, QStringLiteral("nmRota"));
}

RowSet TRota::ListarClientes() const
{
    TConsulta consulta = TDmRota::qryListarClientes();
    // The current Codigo is bound, not CodigoAnterior, so changing Codigo changes which route's
    // customers are listed.
    consulta.Param(QStringLiteral("pCdRota"), Codigo);
    return dmPrincipal->Abrir(consulta);
}
