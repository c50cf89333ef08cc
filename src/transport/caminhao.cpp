/*
 * Loads and searches trucks and converts their measures. PegarCaminhao reads one row and divides
 * centimetres by 100, cubic centimetres by 1,000,000 and grams by 1000 with integer division. It
 * keeps only the carrier's code; Transportadora loads the carrier on demand, and
 * DefinirTransportadora replaces object and code together. Pesquisar makes blank filters match
 * all, the exact fields through CuringaSeVazio and the name and plate through CuringaContem.
 */
#include "transport/caminhao.h"

#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "transport/curinga.h"
#include "transport/dmcaminhao.h"
#include "util/textos.h"

namespace {
constexpr double centimetrosPorMetro = 100.0;
constexpr double centimetrosCubicosPorMetroCubico = 1000000.0;
constexpr qint64 gramasPorQuilo = 1000;
} // namespace

const TTransportadora *TCaminhao::Transportadora() const
{
    // A code of 0 or less never triggers a lookup, so the result is null. Once loaded, the same
    // object is returned until DefinirTransportadora replaces it.
    if (!vlTransportadora && vlCodigoTransportadora > 0)
        vlTransportadora = TTransportadora::PegarTransportadora(vlCodigoTransportadora);
    return vlTransportadora.get();
}

void TCaminhao::DefinirTransportadora(std::unique_ptr<TTransportadora> transportadora)
{
    // Code and object are set together so CodigoTransportadora and Transportadora agree; passing
    // null clears both.
    vlCodigoTransportadora = transportadora ? transportadora->Codigo : 0;
    vlTransportadora = std::move(transportadora);
}

RowSet TCaminhao::Pesquisar(QString pCodigo, QString pNome, QString pPlaca, QString pStatus, QString pCodigoTransportadora)
{
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pStatus);
    CuringaSeVazio(pCodigoTransportadora);
    TConsulta consulta = TdmCaminhao::qryPesquisar();
    consulta.Param(QStringLiteral("pCdCaminhao"), pCodigo)
        .Param(QStringLiteral("pNmCaminhao"), CuringaContem(pNome))
        .Param(QStringLiteral("pPlaca"), CuringaContem(pPlaca))
        .Param(QStringLiteral("pCdCaminhaoStatus"), pStatus)
        .Param(QStringLiteral("pCdTransportadora"), pCodigoTransportadora);
    return dmPrincipal->Abrir(consulta);
}

std::unique_ptr<TCaminhao> TCaminhao::PegarCaminhao(int pCodigo)
{
    TConsulta consulta = TdmCaminhao::qryPegar();
    consulta.Param(QStringLiteral("pCdCaminhao"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio()) {
        const QString mensagem = QStringLiteral("Código do Caminhão não encontrado!");
        RegistrarErro(mensagem); // logged with the class prefix, shown without it
        LancarRegistrado(ErroVexo(mensagem));
    }
    auto caminhao = std::make_unique<TCaminhao>();
    caminhao->Codigo = int(l.Inteiro(0, QStringLiteral("cdCaminhao")));
    caminhao->Nome = l.Texto(0, QStringLiteral("nmCaminhao"));
    caminhao->Placa = l.Texto(0, QStringLiteral("Placa"));
    // For example, 250 cm of height becomes 2.5 m. The division runs in double before narrowing to
    // float.
    caminhao->Altura = float(l.Real(0, QStringLiteral("Altura")) / centimetrosPorMetro);
    caminhao->Largura = float(l.Real(0, QStringLiteral("Largura")) / centimetrosPorMetro);
    caminhao->Comprimento = float(l.Real(0, QStringLiteral("Comprimento")) / centimetrosPorMetro);
    // For example, 30,000,000 cubic centimetres become 30 cubic metres.
    caminhao->Volume = float(double(l.Inteiro(0, QStringLiteral("Volume"))) / centimetrosCubicosPorMetroCubico);
    caminhao->Aproveitamento = int(l.Inteiro(0, QStringLiteral("Aproveitamento")));
    // Integer division drops the remainder: 12,500 grams give 12 kilograms.
    caminhao->Capacidade = l.Inteiro(0, QStringLiteral("Capacidade")) / gramasPorQuilo;
    caminhao->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdCaminhaoStatus")));
    caminhao->Status.Nome = l.Texto(0, QStringLiteral("nmCaminhaoStatus"));
    caminhao->vlCodigoTransportadora = int(l.Inteiro(0, QStringLiteral("cdTransportadora")));
    return caminhao;
}

float TCaminhao::CalcularVolume(float pAltura, float pLargura, float pComprimento)
{
    // No unit conversion is done: 2.5 × 2.4 × 10 metres give 60 cubic metres.
    return pAltura * pLargura * pComprimento;
}
