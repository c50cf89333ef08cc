/*
 * Reads products from the product queries into TProduto objects. PegarProduto takes a text that
 * may be a code or a barcode and copies the first result row into a new object. Pesquisar turns
 * blank filters into the "%" wildcard and returns the rows unchanged. Endereco reads the picking
 * location lazily, from the code stored at load time.
 */
#include "stock/produto.h"

#include "data/dmprincipal.h"
#include "stock/dmproduto.h"
#include "log/errovexo.h"
#include "util/codigoendereco.h"
#include "util/textos.h"


// Loads on the first call and keeps the object, so later calls return the same one, as read at
// that first call.
const TEndereco &TProduto::Endereco() const
{
    if (!vlEndereco)
        vlEndereco = TEndereco::PegarEndereco(vlCodigoEndereco, QString());
    return *vlEndereco;
}

std::unique_ptr<TProduto> TProduto::PegarProduto(const QString &pCodigo)
{
    const QString texto = RemoverEspacos(pCodigo);
    bool ok = false;
    // For example, "00123" gives code 123 and barcode "123". "7891234567890" overflows int, so the
    // code parameter is 0 and the barcode carries the search.
    const qint64 codigo = texto.toInt(&ok); // a 32-bit code; anything else is a barcode only
    TConsulta consulta = TdmProduto::qryPegar();
    QString semZeros = texto;
    // Strips every leading zero from the barcode parameter only; the code has already been parsed.
    while (semZeros.startsWith(QLatin1Char('0')))
        semZeros.remove(0, 1);
    consulta.Param(QStringLiteral("pCdProduto"), ok ? codigo : 0).Param(QStringLiteral("pNmEAN"), semZeros);
    const RowSet l = dmPrincipal->Abrir(consulta);
    // Only the first row is read below; with no row, the error is raised before any field is read.
    if (l.Vazio()) {
        LogError(QStringLiteral("[TProduto] Produto não encontrado!"));
        LancarRegistrado(ErroVexo(QStringLiteral("Produto não encontrado!")));
    }
    auto p = std::make_unique<TProduto>();
    p->Codigo = l.Inteiro(0, QStringLiteral("cdProduto"));
    p->Nome = l.Texto(0, QStringLiteral("nmProduto"));
    p->Embalagem = int(l.Inteiro(0, QStringLiteral("Embalagem")));
    p->Altura = int(l.Inteiro(0, QStringLiteral("Altura")));
    p->Largura = int(l.Inteiro(0, QStringLiteral("Largura")));
    p->Comprimento = int(l.Inteiro(0, QStringLiteral("Comprimento")));
    p->Volume = l.Inteiro(0, QStringLiteral("Volume"));
    p->Peso = l.Inteiro(0, QStringLiteral("Peso"));
    // Liquido and SNGPC are true only when their column holds exactly 1; any other number gives
    // false.
    p->Liquido = l.Inteiro(0, QStringLiteral("Liquido")) == 1;
    p->EstoqueMinimo = int(l.Inteiro(0, QStringLiteral("EstoqueMinimo")));
    p->EstoqueMaximo = int(l.Inteiro(0, QStringLiteral("EstoqueMaximo")));
    p->ValidadeMinimaEntrada = int(l.Inteiro(0, QStringLiteral("ValidadeMinimaEntrada")));
    p->DataValidadeMinimaEntrada = l.DataHora(0, QStringLiteral("dtValidadeMinimaEntrada"));
    p->ValidadeMinimaSaida = int(l.Inteiro(0, QStringLiteral("ValidadeMinimaSaida")));
    p->DataValidadeMinimaSaida = l.DataHora(0, QStringLiteral("dtValidadeMinimaSaida"));
    p->Fabricante.Codigo = int(l.Inteiro(0, QStringLiteral("cdFabricante")));
    p->Fabricante.Nome = l.Texto(0, QStringLiteral("nmFabricante"));
    p->Controle.Codigo = int(l.Inteiro(0, QStringLiteral("cdProdutoControle")));
    p->Controle.Nome = l.Texto(0, QStringLiteral("nmProdutoControle"));
    // Only the code is kept here; Endereco reads the location from it on first use.
    p->vlCodigoEndereco = int(l.Inteiro(0, QStringLiteral("cdEndereco")));
    p->QtdEAN = int(l.Inteiro(0, QStringLiteral("qtEAN")));
    p->SNGPC = l.Inteiro(0, QStringLiteral("ControlSNGPC")) == 1;
    return p;
}

RowSet TProduto::Pesquisar(QString pCodigo, QString pNome, QString pEndereco)
{
    const QString codigo = RemoverEspacos(pCodigo);
    bool ok = false;
    const qint64 cdProduto = codigo.toLongLong(&ok);
    // A blank code becomes "%" as the barcode pattern and 0 as the code. Text that is not a number
    // still goes in as the barcode, with code 0.
    const QString ean = codigo.isEmpty() ? QStringLiteral("%") : codigo;
    pNome = pNome.trimmed();
    // For example, " dipirona " becomes "%dipirona%", a contains match; a blank name becomes "%".
    pNome = pNome.isEmpty() ? QStringLiteral("%") : QLatin1Char('%') + pNome + QLatin1Char('%');
    // A location typed as it is shown ("A.10.20.300") becomes the stored digits ("011020300").
    pEndereco = pEndereco.trimmed().isEmpty() ? QStringLiteral("%") : SomenteNumeros(CodigoParaNumero(pEndereco));

    TConsulta consulta = TdmProduto::qryPesquisar();
    consulta.Param(QStringLiteral("pNmEAN"), ean)
        .Param(QStringLiteral("pCdProduto"), ok ? cdProduto : 0)
        .Param(QStringLiteral("pNmProduto"), pNome)
        .Param(QStringLiteral("pNmEndereco"), pEndereco);
    return dmPrincipal->Abrir(consulta);
}
