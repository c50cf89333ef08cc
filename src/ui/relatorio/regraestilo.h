#pragma once

#include "ui/relatorio/estilotexto.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class RowSet;

// A style decided by the values of a row: when the condition holds, the fields of the columns
// listed (every field of the line when none is) take the colour, background and weight given.
// The rules of a section are tried in order and the first that holds decides.
struct TRegraEstilo
{
    using Condicao = std::function<bool(const RowSet &linhas, int linha)>;

    Condicao condicao;
    QStringList colunas;
    QColor cor;
    QColor fundo;
    // The background computed from the row (a list's colour rule), over `fundo`; none when it
    // gives an invalid colour.
    std::function<QColor(const RowSet &linhas, int linha)> fundoDaLinha;
    bool negrito = false;

    // A comparison written as text: a column, an operator (=, <>, <, <=, >, >=) and a column, a
    // number, a 'text', or hoje / hoje+N / hoje-N (today's date moved by N days). Columns are
    // named without regard to letter case. Raises ErroVexo when it cannot be read.
    static Condicao Comparacao(const QString &expressao);

    bool ValeParaColuna(const QString &coluna) const;
    void Aplicar(TEstiloTexto &estilo, const RowSet &linhas, int linha) const;
};
