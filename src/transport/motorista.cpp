/*
 * Reads and searches drivers through the TdmMotorista statements run on dmPrincipal.
 * PegarMotorista fills a TMotorista from the first row, status included, but keeps only the
 * carrier's code. The carrier itself is read on the first call of Transportadora and kept, and a
 * code with no driver is logged and raised.
 */
#include "transport/motorista.h"

#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "transport/curinga.h"
#include "transport/dmmotorista.h"
#include "util/textos.h"

const TTransportadora *TMotorista::Transportadora() const
{
    // Only a positive code is looked up: a driver with carrier 0 gets null without any query.
    if (!vlTransportadora && vlCodigoTransportadora > 0)
        vlTransportadora = TTransportadora::PegarTransportadora(vlCodigoTransportadora);
    return vlTransportadora.get();
}

void TMotorista::DefinirTransportadora(std::unique_ptr<TTransportadora> transportadora)
{
    // Passing null sets the code to 0, after which Transportadora returns null.
    vlCodigoTransportadora = transportadora ? transportadora->Codigo : 0;
    vlTransportadora = std::move(transportadora);
}

RowSet TMotorista::Pesquisar(QString pCodigo, QString pNome, QString pCPF, QString pStatus, QString pCodigoTransportadora)
{
    // Blank code, CPF, status and carrier filters become the wildcard, while the name is wrapped
    // by CuringaContem, so "SIL" matches any name that contains it.
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pCPF);
    CuringaSeVazio(pStatus);
    CuringaSeVazio(pCodigoTransportadora);
    TConsulta consulta = TdmMotorista::qryPesquisar();
    consulta.Param(QStringLiteral("pCdMotorista"), pCodigo)
        .Param(QStringLiteral("pNmMotorista"), CuringaContem(pNome))
        .Param(QStringLiteral("pCPF"), pCPF)
        .Param(QStringLiteral("pCdMotoristaStatus"), pStatus)
        .Param(QStringLiteral("pCdTransportadora"), pCodigoTransportadora);
    return dmPrincipal->Abrir(consulta);
}

std::unique_ptr<TMotorista> TMotorista::PegarMotorista(int pCodigo)
{
    TConsulta consulta = TdmMotorista::qryPegar();
    consulta.Param(QStringLiteral("pCdMotorista"), pCodigo);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio()) {
        const QString mensagem = QStringLiteral("Código do Motorista não encontrado!");
        RegistrarErro(mensagem); // logged with the class prefix, shown without it
        LancarRegistrado(ErroVexo(mensagem));
    }
    auto motorista = std::make_unique<TMotorista>();
    motorista->Codigo = int(l.Inteiro(0, QStringLiteral("cdMotorista")));
    motorista->Nome = l.Texto(0, QStringLiteral("nmMotorista"));
    motorista->CPF = l.Texto(0, QStringLiteral("CPF"));
    motorista->Status.Codigo = int(l.Inteiro(0, QStringLiteral("cdMotoristaStatus")));
    motorista->Status.Nome = l.Texto(0, QStringLiteral("nmMotoristaStatus"));
    motorista->vlCodigoTransportadora = int(l.Inteiro(0, QStringLiteral("cdTransportadora")));
    return motorista;
}
