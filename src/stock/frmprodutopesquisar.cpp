/*
 * Builds the product search window and runs its searches. The constructor sets two search modes
 * and four grid columns. Each search closes the previous result and calls TProduto::Pesquisar with
 * only the chosen mode's field filled. It then adds an Endereco column, filled from each row's
 * nmEndereco through the picking mask, before the rows go to the grid.
 */
#include "stock/frmprodutopesquisar.h"

#include "access/parametro.h"
#include "stock/produto.h"
#include "util/codigoendereco.h"
#include "util/textos.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The choices of "Pesquisar por", in their order.
enum Escolha { Nome, Endereco };

} // namespace

TfrmProdutoPesquisar::TfrmProdutoPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Produto"));
    resize(820, 440);
    // The item order must match the Escolha enum, because the search switches on the combo's
    // index.
    cbbPesquisar->addItems({QStringLiteral("Nome"), QStringLiteral("Endereço")});
    // Endereco is not a column of the query; PesquisarRegistros adds and fills it before the rows
    // reach the grid.
    DefinirColunas({{QStringLiteral("cdProduto"), QStringLiteral("Código")},
                    {QStringLiteral("nmProduto"), QStringLiteral("Produto")},
                    {QStringLiteral("Endereco"), QStringLiteral("Endereço")},
                    {QStringLiteral("nmFabricante"), QStringLiteral("Fabricante")}});
}

void TfrmProdutoPesquisar::PesquisarRegistros()
{
    FecharPesquisa();
    // Read at every search: a mask changed meanwhile shows in the next result.
    const QString mascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));
    RowSet linhas;
    switch (cbbPesquisar->currentIndex()) {
    case Nome:
        linhas = TProduto::Pesquisar(QString(), edtPesquisar->text(), QString());
        break;
    case Endereco:
        // "A-01.02" searches "A0102": the location's letters and digits only.
        linhas = TProduto::Pesquisar(QString(), QString(), SomenteAlfanumericos(edtPesquisar->text()));
        break;
    // Any other index, such as -1 when nothing is selected, returns with the previous result
    // already closed and nothing shown.
    default:
        return;
    }
    linhas.AdicionarColuna({QStringLiteral("Endereco"), QMetaType(QMetaType::QString)});
    const int endereco = linhas.IndiceObrigatorio(QStringLiteral("Endereco"));
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        linhas.DefinirValor(i, endereco,
                            FormatarCodigoMascara(linhas.Texto(i, QStringLiteral("nmEndereco")), mascara));
    AbrirPesquisa(std::move(linhas));
}
