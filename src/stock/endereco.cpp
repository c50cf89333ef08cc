/*
 * Fills a location with its aisle, sector, control and type from one query row, finds a location's
 * code by name, and searches sectors. Each method binds its parameters to a statement from
 * TdmEndereco or TdmEnderecoSetor and runs it through dmPrincipal. Blank sector filters become the
 * "%" wildcard, which the statement treats as no filter.
 */
#include "stock/endereco.h"

#include "data/dmprincipal.h"
#include "stock/dmendereco.h"
#include "log/errovexo.h"
#include "util/textos.h"

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo, QString pNome)
{
    // Location names are digits: quotes typed or scanned with them can never match, so they
    // are dropped, and the name is cut to the 20 characters the column holds.
    pNome.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    // The cut follows the quote removal, so quotes do not count toward the 20 characters.
    pNome.truncate(20);
    TConsulta consulta = TdmEndereco::qryPegar();
    consulta.Param(QStringLiteral("pCdEndereco"), pCodigo).Param(QStringLiteral("pNmEndereco"), pNome);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // With no row, the error is logged first and then passed to LancarRegistrado.
    if (l.Vazio()) {
        LogError(QStringLiteral("[TEndereco] Endereço não encontrado!"));
        LancarRegistrado(ErroVexo(QStringLiteral("Endereço não encontrado!")));
    }
    auto endereco = std::make_unique<TEndereco>();
    // Only the first row is read; any nonzero Status counts as true.
    endereco->Codigo = int(l.Inteiro(0, QStringLiteral("cdEndereco")));
    endereco->Endereco = l.Texto(0, QStringLiteral("nmEndereco"));
    endereco->Rua.Codigo = int(l.Inteiro(0, QStringLiteral("cdEnderecoRua")));
    endereco->Rua.Nome = l.Texto(0, QStringLiteral("nmEnderecoRua"));
    endereco->Setor.Codigo = int(l.Inteiro(0, QStringLiteral("cdEnderecoSetor")));
    endereco->Setor.Nome = l.Texto(0, QStringLiteral("nmEnderecoSetor"));
    endereco->Setor.Controle.Codigo = int(l.Inteiro(0, QStringLiteral("cdProdutoControle")));
    endereco->Setor.Controle.Nome = l.Texto(0, QStringLiteral("nmProdutoControle"));
    endereco->Tipo.Codigo = int(l.Inteiro(0, QStringLiteral("cdEnderecoTipo")));
    endereco->Tipo.Nome = l.Texto(0, QStringLiteral("nmEnderecoTipo"));
    endereco->Status = l.Inteiro(0, QStringLiteral("Status")) != 0;
    endereco->Volume = l.Inteiro(0, QStringLiteral("Volume"));
    return endereco;
}

int TEndereco::CodigoPorNome(const QString &pNome)
{
    TConsulta consulta = TdmEndereco::qryCodigoPorNome();
    consulta.Param(QStringLiteral("pNmEndereco"), pNome);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // 0 is returned both when no row matches and as the default code.
    return l.Vazio() ? 0 : int(l.Inteiro(0, QStringLiteral("cdEndereco")));
}

RowSet TEnderecoSetor::Pesquisar(QString pCodigo, QString pNome, QString pTipoEndereco)
{
    // A blank filter becomes "%", which the statement reads as "filter off".
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pNome);
    CuringaSeVazio(pTipoEndereco);
    TConsulta consulta = TdmEnderecoSetor::qryPesquisar();
    consulta.Param(QStringLiteral("pCdEnderecoSetor"), pCodigo)
        .Param(QStringLiteral("pNmEnderecoSetor"), pNome)
        .Param(QStringLiteral("pCdEnderecoTipo"), pTipoEndereco);
    return dmPrincipal->Abrir(consulta);
}
