#pragma once

#include "data/rowset.h"
#include "log/errovexo.h"

#include <QList>
#include <QString>
#include <functional>

// The codes of one column of a row set, in the order of its rows.
inline QList<int> codigosDe(const RowSet &linhas, const QString &coluna)
{
    QList<int> codigos;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        codigos << int(linhas.Inteiro(i, coluna));
    return codigos;
}

// The message of the ErroVexo an action raises; empty when it raises none.
inline QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroVexo &erro) {
        return erro.Mensagem();
    }
    return {};
}
