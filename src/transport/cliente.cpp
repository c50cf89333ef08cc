/*
 * Reads customers through the TdmCliente statements run on dmPrincipal, building a TCliente from
 * the first row and fetching its route only when it is asked for. Lookups by code or by exact name
 * log and raise through recusar when nothing matches, while GetNome returns an empty text instead.
 */
#include "transport/cliente.h"

#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "transport/dadoscliente.h"
#include "transport/curinga.h"
#include "transport/dmcliente.h"
#include "util/textos.h"

namespace {

// Logs the text with the class prefix and raises it without.
[[noreturn]] void recusar(const QString &mensagem)
{
    TCliente::RegistrarErro(mensagem);
    LancarRegistrado(ErroVexo(mensagem));
}

} // namespace

const TRota *TCliente::Rota() const
{
    // The route is read once and kept in the mutable vlRota, so later calls, even on a const
    // customer, return the same object; a negative route code skips the lookup and gives null.
    if (!vlRota && vlCodigoRota >= 0)
        vlRota = TRota::PegarRota(vlCodigoRota);
    return vlRota.get();
}

void TCliente::DefinirRota(std::unique_ptr<TRota> rota)
{
    // Code and object change together, so passing null sets the code to 0 and the next Rota() call
    // looks up route 0.
    vlCodigoRota = rota ? rota->Codigo : 0;
    vlRota = std::move(rota);
}

std::unique_ptr<TCliente> TCliente::deLinha(const RowSet &linhas)
{
    auto cliente = std::make_unique<TCliente>();
    cliente->Codigo = int(linhas.Inteiro(0, QStringLiteral("cdCliente")));
    cliente->Nome = linhas.Texto(0, QStringLiteral("nmCliente"));
    cliente->vlCodigoRota = int(linhas.Inteiro(0, QStringLiteral("cdRota")));
    return cliente;
}

std::unique_ptr<TCliente> TCliente::PegarCliente(int pCodigo)
{
    TConsulta consulta = TdmCliente::qryPegar();
    // The code is widened before qAbs so even the smallest int has an absolute value: -57 queries
    // customer 57.
    consulta.Param(QStringLiteral("pCdCliente"), qAbs(qint64(pCodigo)));
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    if (linhas.Vazio())
        recusar(QStringLiteral("Código do Cliente não encontrado!"));
    auto cliente = deLinha(linhas);
    if (pCodigo < 0) {
        // The customer's identity must not be shown; the route still serves the load windows.
        cliente->Codigo = 0;
        cliente->Nome = NomeClienteOculto();
    }
    return cliente;
}

RowSet TCliente::Pesquisar(QString pCodigo, QString pNome)
{
    CuringaSeVazio(pCodigo);
    TConsulta consulta = TdmCliente::qryPesquisar();
    consulta.Param(QStringLiteral("pCdCliente"), pCodigo).Param(QStringLiteral("pNmCliente"), CuringaContem(pNome));
    return dmPrincipal->Abrir(consulta);
}

QString TCliente::GetNome(int pCodigo)
{
    TConsulta consulta = TdmCliente::qryPegar();
    // The code goes to the statement as given, with no absolute value taken as in PegarCliente.
    consulta.Param(QStringLiteral("pCdCliente"), pCodigo);
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    return linhas.Vazio() ? QString() : linhas.Texto(0, QStringLiteral("nmCliente"));
}

std::unique_ptr<TCliente> TCliente::PegarNomeCliente(const QString &pNome)
{
    if (pNome.isEmpty())
        recusar(QStringLiteral("Nome inválido para pesquisa no Banco de Dados!"));
    TConsulta consulta = TdmCliente::QryPegarNome();
    consulta.Param(QStringLiteral("pNmCliente"), pNome);
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    if (linhas.Vazio())
        recusar(QStringLiteral("Nome do Cliente não encontrado!"));
    // If several customers share the name, the first row returned is the one used.
    return deLinha(linhas);
}
