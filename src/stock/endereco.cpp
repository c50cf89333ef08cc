#include "stock/endereco.h"

#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "util/textos.h"

namespace {

TConsulta qryPegarEndereco()
{
    return TConsulta(QStringLiteral("qryPegar"),
                     QStringLiteral("SELECT e.cdEndereco, e.nmEndereco, e.cdEnderecoRua, r.nmEnderecoRua, e.cdEnderecoSetor, "
                                    "s.nmEnderecoSetor, s.cdProdutoControle, c.nmProdutoControle, e.cdEnderecoTipo, "
                                    "t.nmEnderecoTipo, e.Status, e.Volume "
                                    "FROM tbEndereco e "
                                    "JOIN tbEnderecoRua r ON r.cdEnderecoRua = e.cdEnderecoRua "
                                    "JOIN tbEnderecoSetor s ON s.cdEnderecoSetor = e.cdEnderecoSetor "
                                    "JOIN tbProdutoControle c ON c.cdProdutoControle = s.cdProdutoControle "
                                    "JOIN tbEnderecoTipo t ON t.cdEnderecoTipo = e.cdEnderecoTipo "
                                    "WHERE e.cdEndereco = :pCdEndereco OR e.nmEndereco = :pNmEndereco"));
}

} // namespace

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo, QString pNome)
{
    // Location names are digits: quotes typed or scanned with them can never match, so they
    // are dropped, and the name is cut to the 20 characters the column holds.
    pNome.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    pNome.truncate(20);
    TConsulta consulta = qryPegarEndereco();
    consulta.Param(QStringLiteral("pCdEndereco"), pCodigo).Param(QStringLiteral("pNmEndereco"), pNome);
    const RowSet l = dmPrincipal->Abrir(consulta);
    if (l.Vazio()) {
        LogError(QStringLiteral("[TEndereco] Endereço não encontrado!"));
        throw ErroVexo(QStringLiteral("Endereço não encontrado!"));
    }
    auto endereco = std::make_unique<TEndereco>();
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
    TConsulta consulta(QStringLiteral("qryCodigoPorNome"),
                       QStringLiteral("SELECT cdEndereco FROM tbEndereco WHERE nmEndereco = :pNmEndereco"));
    consulta.Param(QStringLiteral("pNmEndereco"), pNome);
    const RowSet l = dmPrincipal->Abrir(consulta);
    return l.Vazio() ? 0 : int(l.Inteiro(0, QStringLiteral("cdEndereco")));
}

RowSet TEnderecoSetor::Pesquisar(QString pCodigo, QString pNome, QString pTipoEndereco)
{
    CuringaSeVazio(pCodigo);
    CuringaSeVazio(pNome);
    CuringaSeVazio(pTipoEndereco);
    const Dialeto &d = dmPrincipal->dialeto();
    TConsulta consulta(
        QStringLiteral("qryPesquisar"),
        QStringLiteral("SELECT DISTINCT s.cdEnderecoSetor, s.nmEnderecoSetor, s.cdProdutoControle, c.nmProdutoControle, "
                       "s.ExigirLote, s.SeparacaoConf, s.ControlSNGPC, s.BeepLoteSNGPC "
                       "FROM tbEnderecoSetor s "
                       "JOIN tbProdutoControle c ON c.cdProdutoControle = s.cdProdutoControle "
                       "LEFT JOIN tbEndereco e ON e.cdEnderecoSetor = s.cdEnderecoSetor "
                       "WHERE (:pCdEnderecoSetor = '%' OR %1 LIKE :pCdEnderecoSetor) "
                       "AND (:pNmEnderecoSetor = '%' OR s.nmEnderecoSetor %2 :pNmEnderecoSetor) "
                       "AND (:pCdEnderecoTipo = '%' OR %3 LIKE :pCdEnderecoTipo) "
                       "ORDER BY s.nmEnderecoSetor")
            .arg(d.InteiroComoTexto(QStringLiteral("s.cdEnderecoSetor")), d.LikeSemCaixa(),
                 d.InteiroComoTexto(QStringLiteral("e.cdEnderecoTipo"))));
    consulta.Param(QStringLiteral("pCdEnderecoSetor"), pCodigo)
        .Param(QStringLiteral("pNmEnderecoSetor"), pNome)
        .Param(QStringLiteral("pCdEnderecoTipo"), pTipoEndereco);
    return dmPrincipal->Abrir(consulta);
}
