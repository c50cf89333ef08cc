/*
 * Applies a signed quantity change to one row of a stock table described by a BaldeEstoque, and
 * reads a row's quantity. Every statement is built from the bucket's table name and key columns:
 * condicao turns the key columns into a WHERE clause with parameters named :p<Column>, and
 * comChave binds the key values to those names by position. AlterarBalde reads the current row
 * with the dialect's locks inside one transaction unit. It then deletes, adds to or inserts the
 * row as the bucket's flags decide, and may finally remove the lot's zero rows. The five bucket
 * descriptions are function-local statics, built once on first use.
 */
#include "stock/baldeestoque.h"

#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"

namespace {

// Each key column becomes "column = :pcolumn", joined with AND. For example, {cdLote,
// cdSegregadoMotivo} gives "cdLote = :pcdLote AND cdSegregadoMotivo = :pcdSegregadoMotivo".
QString condicao(const QStringList &chaves)
{
    QStringList partes;
    for (const QString &coluna : chaves)
        partes << coluna + QStringLiteral(" = :p") + coluna;
    return partes.join(QStringLiteral(" AND "));
}

// Binds values to the key columns' parameters by position, stopping at the shorter list, so extra
// values or extra columns stay unbound; QuantidadeNoBalde relies on this to filter by a leading
// part of the key.
TConsulta comChave(const QString &nome, const QString &sql, const QStringList &chaves, const QVariantList &valores)
{
    TConsulta consulta(nome, sql);
    for (int i = 0; i < chaves.size() && i < valores.size(); ++i)
        consulta.Param(QStringLiteral("p") + chaves.at(i), valores.at(i));
    return consulta;
}

// The addition happens in the database rather than writing a total computed here, so the change
// lands on whatever the row holds when the statement runs. Used for an existing row and when an
// insert found the row already there.
void somar(const BaldeEstoque &balde, const QVariantList &chave, qint64 variacao)
{
    TConsulta somar = comChave(QStringLiteral("qryAlterarEstoque"),
                               QStringLiteral("UPDATE %1 SET qtLote = qtLote + :pQtLote WHERE %2")
                                   .arg(balde.tabela, condicao(balde.chaves)),
                               balde.chaves, chave);
    somar.Param(QStringLiteral("pQtLote"), variacao);
    dmPrincipal->Executar(somar);
}

} // namespace

// Fields in order: table, key columns, delete at zero, insert only positive, entry-date column,
// clear the lot's zeros. The waiting area is keyed by lot, deletes rows reaching 0, creates rows
// only for positive changes and stamps dtEntrada.
const BaldeEstoque &BaldeEstoque::Espera()
{
    static const BaldeEstoque b{QStringLiteral("tbEstoqueEspera"), {QStringLiteral("cdLote")}, true, true,
                                QStringLiteral("dtEntrada"), false};
    return b;
}

// Neither deleted at zero nor limited to positive inserts, so a cross-docking row may be created
// negative; zero rows are removed by the lot sweep instead.
const BaldeEstoque &BaldeEstoque::CrossDocking()
{
    static const BaldeEstoque b{QStringLiteral("tbEstoqueCrossDocking"), {QStringLiteral("cdLote")}, false, false,
                                QString(), true};
    return b;
}

// Keyed by lot and reason; zero rows of the lot under any reason go in the final sweep.
const BaldeEstoque &BaldeEstoque::Segregado()
{
    static const BaldeEstoque b{QStringLiteral("tbEstoqueSegregado"),
                                {QStringLiteral("cdLote"), QStringLiteral("cdSegregadoMotivo")}, false, false, QString(),
                                true};
    return b;
}

// Keyed by location then lot, so callers pass the location first.
const BaldeEstoque &BaldeEstoque::Producao()
{
    static const BaldeEstoque b{QStringLiteral("tbEstoqueProducao"),
                                {QStringLiteral("cdEndereco"), QStringLiteral("cdLote")}, true, false,
                                QStringLiteral("DtEntrada"), false};
    return b;
}

const BaldeEstoque &BaldeEstoque::Expedicao()
{
    static const BaldeEstoque b{QStringLiteral("tbEstoqueExpedicao"), {QStringLiteral("cdLote")}, true, true, QString(),
                                false};
    return b;
}

// Example for Expedicao: a row of 10 changed by -10 gives 10 + -10 = 0, so the row is deleted;
// with no row, a change of -3 does nothing, while +3 inserts a row of 3.
void AlterarBalde(const BaldeEstoque &balde, const QVariantList &chave, qint64 variacao)
{
    const Dialeto &dialeto = dmPrincipal->dialeto();
    const QString onde = condicao(balde.chaves);
    // Opened before the read, so the lock the SELECT takes lasts through every later statement
    // until Confirmar.
    UnidadeTransacao unidade;

    // The dialect supplies the locking text placed after the table name and at the end of the
    // statement.
    const RowSet atual = dmPrincipal->Abrir(
        comChave(QStringLiteral("qryLerEstoque"),
                 QStringLiteral("SELECT qtLote FROM %1%2 WHERE %3%4")
                     .arg(balde.tabela, dialeto.TravaTabela(), onde, dialeto.TravaLinhas()),
                 balde.chaves, chave));
    if (!atual.Vazio()) {
        // Only the first row's quantity is read; the zero test applies only to buckets with
        // excluirAoZerar, others keep a row at 0.
        if (balde.excluirAoZerar && atual.Inteiro(0, QStringLiteral("qtLote")) + variacao == 0)
            dmPrincipal->Executar(comChave(QStringLiteral("qryExcluirEstoque"),
                                           QStringLiteral("DELETE FROM %1 WHERE %2").arg(balde.tabela, onde), balde.chaves,
                                           chave));
        else
            somar(balde, chave, variacao);
    } else if (!balde.inserirSoPositivo || variacao > 0) {
        // The inserted columns are the key columns, qtLote and, if the bucket has one, its
        // entry-date column stamped with the dialect's current time; each bound value is cast to
        // an explicit type.
        QStringList colunas = balde.chaves;
        QStringList valores;
        for (const QString &coluna : balde.chaves)
            valores << QStringLiteral("CAST(:p%1 AS BIGINT)").arg(coluna);
        colunas << QStringLiteral("qtLote");
        valores << QStringLiteral("CAST(:pQtLote AS INTEGER)");
        if (!balde.colunaEntrada.isEmpty()) {
            colunas << balde.colunaEntrada;
            valores << dialeto.Agora();
        }
        TConsulta inserir = comChave(QStringLiteral("qryInserirEstoque"),
                                     dialeto.InserirSeAusente(balde.tabela, colunas.join(QStringLiteral(", ")),
                                                              valores.join(QStringLiteral(", ")), onde),
                                     balde.chaves, chave);
        inserir.Param(QStringLiteral("pQtLote"), variacao);
        // Another workstation created the row a moment ago: change it instead.
        if (dmPrincipal->Executar(inserir) == 0)
            somar(balde, chave, variacao);
    }

    // Runs after every path, so in CrossDocking, which never deletes at zero, a row brought to 0
    // is removed here.
    if (balde.limparZerosDoLote) {
        TConsulta limpar(QStringLiteral("qryLimparEstoque"),
                         QStringLiteral("DELETE FROM %1 WHERE cdLote = :pCdLote AND qtLote = 0").arg(balde.tabela));
        // Both buckets that set this flag have cdLote as their first key column, so this binds the
        // first key value.
        limpar.Param(QStringLiteral("pCdLote"), chave.value(balde.chaves.indexOf(QStringLiteral("cdLote"))));
        dmPrincipal->Executar(limpar);
    }
    unidade.Confirmar();
}

// Only as many key columns as values given are used, so Segregado with just a lot sums over every
// reason; an empty result gives 0.
qint64 QuantidadeNoBalde(const BaldeEstoque &balde, const QVariantList &chave)
{
    const QStringList chaves = balde.chaves.mid(0, chave.size());
    const RowSet linhas = dmPrincipal->Abrir(comChave(
        QStringLiteral("qryQuantidadeEstoque"),
        QStringLiteral("SELECT SUM(qtLote) AS qtLote FROM %1 WHERE %2").arg(balde.tabela, condicao(chaves)), chaves, chave));
    return linhas.Vazio() ? 0 : linhas.Inteiro(0, QStringLiteral("qtLote"));
}
