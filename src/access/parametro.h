#pragma once

#include "log/padrao.h"

#include <QString>
#include <QStringList>

// A system parameter of the warehouse suite: a name/value row of tbParametro, read anew at
// every call.
class TParametro : public TPadrao<TParametro>
{
public:
    int Codigo = 0;
    QString Nome;
    QString Valor;

    // The value of a parameter (an empty text for NULL). A missing parameter is logged as
    // "[TParametro] Parâmetro "<nome>" não encontrado!" and raises that message without the prefix.
    static QString PegarParametro(const QString &pNome);
    // Raises the same error for the first of the names that has no row. Statements that join
    // parameters call it first, so that a missing parameter is reported instead of silently
    // emptying their result.
    static void ExigirParametros(const QStringList &nomes);

private:
    [[noreturn]] static void naoEncontrado(const QString &nome);
};
