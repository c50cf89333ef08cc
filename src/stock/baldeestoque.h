#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// One kind of stock table (a "bucket"): the rule by which a lot's row changes. The five stock
// tables differ only in their key, what happens when a row reaches zero and whether a missing
// row may be created with a negative quantity; every change goes through AlterarBalde.
struct BaldeEstoque
{
    QString tabela;
    QStringList chaves;          // key columns, each bound as :p<Column>
    bool excluirAoZerar;         // a row whose quantity reaches 0 is deleted
    bool inserirSoPositivo;      // a missing row is created only for a positive change
    QString colunaEntrada;       // date column stamped when the row is created (may be empty)
    bool limparZerosDoLote;      // afterwards every row of the lot holding 0 is deleted

    static const BaldeEstoque &Espera();
    static const BaldeEstoque &CrossDocking();
    static const BaldeEstoque &Segregado();
    static const BaldeEstoque &Producao();
    static const BaldeEstoque &Expedicao();
};

// Changes the row of the bucket with the given key values (in the order of its key columns) by
// "variacao" units, inside the caller's transaction or one of its own. The row is read with a
// lock first, so two workstations changing the same lot apply both changes.
void AlterarBalde(const BaldeEstoque &balde, const QVariantList &chave, qint64 variacao);
// The quantity of the row (0 when there is none). For the segregated bucket with only the lot
// given, the sum over every reason.
qint64 QuantidadeNoBalde(const BaldeEstoque &balde, const QVariantList &chave);
