/*
 * Turns a style rule's condition text into a test on one row, and applies a matched rule's style.
 * Comparacao reads the column, the operator and the right-hand side once, using lerOperando for
 * the right-hand side. It returns a lambda that captures these three by value. Each call orders
 * the row's value against the operand as below, equal or above, and then maps that order through
 * the operator.
 */
#include "ui/relatorio/regraestilo.h"

#include "data/rowset.h"
#include "log/errovexo.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The right-hand side of a comparison, read once.
struct Operando
{
    // Hoje uses the offset in `dias`, Coluna names another column of the same row, and Valor holds
    // a literal.
    enum class Tipo { Coluna, Valor, Hoje } tipo = Tipo::Valor;
    QString coluna;
    QVariant valor;
    int dias = 0;
};

Operando lerOperando(const QString &texto)
{
    // Matches hoje, hoje+N and hoje-N in any letter case, with optional spaces. Group 1 is the
    // sign and group 2 the days.
    static const QRegularExpression hoje(QStringLiteral("^hoje\\s*(?:([+-])\\s*(\\d+))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    Operando operando;
    // Checked first, so a quoted '12' or 'hoje' stays text. Doubled quotes collapse, so 'O''Brien'
    // gives O'Brien.
    if (texto.size() >= 2 && texto.startsWith(QLatin1Char('\'')) && texto.endsWith(QLatin1Char('\''))) {
        operando.valor = texto.mid(1, texto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        return operando;
    }
    if (const QRegularExpressionMatch m = hoje.match(texto); m.hasMatch()) {
        operando.tipo = Operando::Tipo::Hoje;
        // With no offset both captures are empty, which gives 0, so the day is today. "hoje-3"
        // gives -3.
        operando.dias = m.captured(2).toInt() * (m.captured(1) == QLatin1String("-") ? -1 : 1);
        return operando;
    }
    // Numbers are tried before names, so "10" is a value and "Peso" falls through to the column
    // check.
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    if (numero) {
        operando.valor = valor;
        return operando;
    }
    if (!nome.match(texto).hasMatch())
        throw ErroVexo(QStringLiteral("Condição inválida: \"%1\" não é coluna, número, 'texto' nem hoje.").arg(texto));
    operando.tipo = Operando::Tipo::Coluna;
    operando.coluna = texto;
    return operando;
}

// A date of the row against a day: the moment's date and time of day against midnight.
int compararComDia(const QVariant &valor, const QDate &dia)
{
    QDate data;
    QTime hora;
    // A value that is not a date orders before every day, so "<" holds for it.
    if (!RowSet::PartesDataHora(valor, data, hora))
        return -1;
    if (data != dia)
        return data < dia ? -1 : 1;
    // A moment after midnight counts as after that day: "Data > hoje" holds today at 10:00, and "=
    // hoje" holds only at midnight.
    return hora > QTime(0, 0) ? 1 : 0;
}

} // namespace

TRegraEstilo::Condicao TRegraEstilo::Comparacao(const QString &expressao)
{
    // Two-character operators come first in the alternation, so "<=" is not read as "<" followed
    // by "=5".
    static const QRegularExpression forma(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(<=|>=|<>|=|<|>)\\s*(.+?)\\s*$"));
    const QRegularExpressionMatch m = forma.match(expressao);
    if (!m.hasMatch())
        throw ErroVexo(QStringLiteral("Condição inválida: \"%1\" (use coluna, operador e valor).").arg(expressao));
    const QString coluna = m.captured(1);
    const QString operador = m.captured(2);
    const Operando direita = lerOperando(m.captured(3));

    return [coluna, operador, direita](const RowSet &linhas, int linha) {
        const QVariant esquerda = linhas.Valor(linha, coluna);
        int ordem = 0;
        switch (direita.tipo) {
        case Operando::Tipo::Hoje:
            // A null date fails every hoje comparison, "<>" included.
            if (esquerda.isNull())
                return false;
            // The current date is read on each evaluation, not when the rule is read.
            ordem = compararComDia(esquerda, QDate::currentDate().addDays(direita.dias));
            break;
        case Operando::Tipo::Coluna:
            ordem = RowSet::CompararValores(esquerda, linhas.Valor(linha, direita.coluna));
            break;
        case Operando::Tipo::Valor:
            // A number against a column read as text (SQLite) compares by value.
            ordem = RowSet::EhNumero(direita.valor) && !RowSet::EhNumero(esquerda)
                        ? RowSet::CompararValores(RowSet::ParaReal(esquerda), direita.valor)
                        : RowSet::CompararValores(esquerda, direita.valor);
            break;
        }
        // Any operator not matched above is ">=", the only one the pattern leaves.
        if (operador == QLatin1String("="))
            return ordem == 0;
        if (operador == QLatin1String("<>"))
            return ordem != 0;
        if (operador == QLatin1String("<"))
            return ordem < 0;
        if (operador == QLatin1String("<="))
            return ordem <= 0;
        if (operador == QLatin1String(">"))
            return ordem > 0;
        return ordem >= 0;
    };
}

bool TRegraEstilo::ValeParaColuna(const QString &coluna) const
{
    // A rule with no listed columns styles every field of the line.
    if (colunas.isEmpty())
        return true;
    for (const QString &nome : colunas) {
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TRegraEstilo::Aplicar(TEstiloTexto &estilo, const RowSet &linhas, int linha) const
{
    if (cor.isValid())
        estilo.cor = cor;
    if (fundo.isValid())
        estilo.fundo = fundo;
    if (fundoDaLinha) {
        // A valid computed background overrides the fixed `fundo`. Unset parts leave the style as
        // it was.
        if (const QColor calculado = fundoDaLinha(linhas, linha); calculado.isValid())
            estilo.fundo = calculado;
    }
    if (negrito)
        estilo.negrito = true;
}
