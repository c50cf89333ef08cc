/*
 * Builds the printed stock template in its constructor: the report's names, one zebra section of
 * eight lot columns, and two style rules on the expiry column. Both rules compare each row's
 * dtVencimento with one moment, fixed when the constructor runs. So every later layout of the same
 * template colours the same lots.
 */
#include "stock/frmqprestoque.h"

#include "data/rowset.h"
#include "ui/fabricajanelas.h"

// Light yellow (the colour value $00A8FFFF of the original layout, blue-green-red) and red.
const QColor TFrmQprEstoque::CorPreVencido(255, 255, 168);
const QColor TFrmQprEstoque::CorVencido(Qt::red);

TFrmQprEstoque::TFrmQprEstoque(const TContextoJanela &contexto, QWidget *parent) : TFrmRelBase(contexto, parent)
{
    setWindowTitle(QStringLiteral("Relatório - Estoque Área de Espera"));
    Relatorio.nome = QStringLiteral("Estoque");
    Relatorio.linhaProduto = QStringLiteral("WMS - Grupo Vexo");
    Relatorio.titulo = QStringLiteral("Estoque Área de Espera");

    const QString vencimento = QStringLiteral("dtVencimento");
    // Only this column is bold; the style rules below add their colours to this column alone.
    TCampoRelatorio campoVencimento = Valor("dtVencimento", 19, "Vencto", Qt::AlignCenter, "dd/mm/yyyy");
    campoVencimento.estilo.negrito = true;

    TSecaoRelatorio lotes;
    // The product's code under "Produto", its name beside it.
    lotes.colunas = {Valor("cdProduto", 16, "Produto", Qt::AlignRight),
                     Valor("nmProduto", 63),
                     Valor("nmLote", 26, "Lote"),
                     Valor("qtLote", 13, "Estoq", Qt::AlignRight, "#,##0"),
                     Valor("qtReservada", 15, "Reserva", Qt::AlignRight, "#,##0"),
                     Valor("dtFabricacao", 19, "Fabric.", Qt::AlignCenter, "dd/mm/yyyy"),
                     campoVencimento,
                     Valor("dtEntrada", 19, "Entrada", Qt::AlignCenter, "dd/mm/yyyy")};
    lotes.zebrado = true;

    const QDateTime agora = Fabrica().Agora();
    // With DiasPreVencido at 180, a template made on 1 March sets the limit at 28 August. A lot
    // expiring on 20 August is then pre-expired, and one expiring on 1 September is not.
    const QDateTime limite = agora.addDays(DiasPreVencido);
    const auto vencimentoDe = [vencimento](const RowSet &linhas, int linha) {
        return RowSet::ParaDataHora(linhas.Valor(linha, vencimento));
    };
    TRegraEstilo vencido;
    vencido.colunas = {vencimento};
    vencido.cor = CorVencido;
    // This rule sets the text colour (cor), not the background. A date equal to the moment of
    // printing already counts as expired. A null or unreadable date fails isValid, matches neither
    // rule and stays black.
    vencido.condicao = [vencimentoDe, agora](const RowSet &linhas, int linha) {
        const QDateTime data = vencimentoDe(linhas, linha);
        return data.isValid() && data <= agora;
    };
    TRegraEstilo preVencido;
    preVencido.colunas = {vencimento};
    preVencido.fundo = CorPreVencido;
    // This rule sets the background (fundo). Its condition alone also holds for expired lots, so
    // it depends on the rule order below.
    preVencido.condicao = [vencimentoDe, limite](const RowSet &linhas, int linha) {
        const QDateTime data = vencimentoDe(linhas, linha);
        return data.isValid() && data <= limite;
    };
    // The first rule that holds decides: an expired lot is red, not yellow.
    lotes.regras = {vencido, preVencido};
    Relatorio.secoes = {lotes};
}
