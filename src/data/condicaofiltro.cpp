/*
 * Keeps a row filter as an immutable tree of shared nodes and tests rows against it. The static
 * builders make leaves, while E, Ou and Nao make a new root over existing roots without copying
 * them. DeTexto reads the grids' filter text by recursive descent, and Texto writes a tree back in
 * that form. Preparar resolves column names to the row set's indexes once, producing a parallel
 * tree, and returns a predicate that walks it for each row. A comparison in which either side is
 * NULL counts as false.
 */
#include "data/condicaofiltro.h"

#include "data/rowset.h"
#include "log/errovexo.h"

#include <QStringList>

#include <algorithm>

// One node of the tree: a leaf comparison, or a junction whose children are held as shared const
// nodes, so many conditions can share a subtree.
struct CondicaoFiltro::No
{
    enum class Tipo { E, Ou, Nao, Valor, Colunas, Em } tipo;
    Operador operador = Operador::Igual;
    QString coluna;
    // Holds the right-hand column name only in Colunas nodes.
    QString outra;            // Colunas
    QList<QVariant> valores;  // Valor (one) and Em
    // Used by E, Ou and Nao; Nao uses only this side.
    std::shared_ptr<const No> esquerda;
    std::shared_ptr<const No> direita;
};

namespace {

using No = CondicaoFiltro::No;
using Operador = CondicaoFiltro::Operador;

// The grids' filter texts: comparisons in parentheses joined by "and" / "or", e.g.
// "(qtVolumes > qtExpedicao) and (cdRota = 12)" or "(Ativo = 1) and (cdSaidaStatus in (4, 5, 6))".
// Operands are column names, numbers or texts in single quotes; operators =, <>, <, >, <=, >= and
// in (list); "not" negates. Read straight into a condition.
class Leitor
{
    struct Operando
    {
        QString coluna; // empty for a constant
        QVariant valor;
    };

public:
    // Holds a reference to the text, so the text must outlive the reader; vlPos is the read
    // position and only moves forward.
    explicit Leitor(const QString &texto) : vlTexto(texto) {}

    CondicaoFiltro ler()
    {
        // The whole text must be used up: "(a = 1) b" parses "(a = 1)" and then fails on the
        // leftover "b".
        auto raiz = ou();
        pularBrancos();
        if (vlPos < vlTexto.size())
            falhar();
        return raiz;
    }

private:
    // "or" binds more loosely than "and", and both group to the left: "a = 1 or b = 2 and c = 3"
    // is a = 1 or (b = 2 and c = 3).
    CondicaoFiltro ou()
    {
        CondicaoFiltro esquerda = e();
        while (palavra(QStringLiteral("or")))
            esquerda = esquerda.Ou(e());
        return esquerda;
    }

    CondicaoFiltro e()
    {
        CondicaoFiltro esquerda = termo();
        while (palavra(QStringLiteral("and")))
            esquerda = esquerda.E(termo());
        return esquerda;
    }

    CondicaoFiltro termo()
    {
        // "not" negates a single term, so "not a = 1 and b = 2" is (not a = 1) and b = 2; "not
        // not" nests.
        if (palavra(QStringLiteral("not")))
            return termo().Nao();
        if (simbolo(QStringLiteral("("))) {
            CondicaoFiltro dentro = ou();
            if (!simbolo(QStringLiteral(")")))
                falhar();
            return dentro;
        }
        return comparacao();
    }

    // A comparison names a column on at least one side; a constant on the left is turned
    // around ("5 < qtVolumes" is "qtVolumes > 5"). A list of "in" with a column in it becomes
    // equalities joined by "or".
    CondicaoFiltro comparacao()
    {
        const Operando esquerda = operando();
        // After "in", the list needs at least one operand, because the do-while always reads one
        // before looking for a comma.
        if (palavra(QStringLiteral("in"))) {
            if (!simbolo(QStringLiteral("(")))
                falhar();
            QList<Operando> lista;
            do {
                lista.append(operando());
            } while (simbolo(QStringLiteral(",")));
            if (!simbolo(QStringLiteral(")")))
                falhar();
            const bool soConstantes = std::all_of(lista.cbegin(), lista.cend(),
                                                  [](const Operando &item) { return item.coluna.isEmpty(); });
            // "cdSaidaStatus in (4, 5, 6)" becomes one Em node; "5 in (a, b)" becomes (a = 5) or
            // (b = 5); "x in (1, y)" becomes (x = 1) or (x = y).
            if (!esquerda.coluna.isEmpty() && soConstantes) {
                QList<QVariant> valores;
                for (const Operando &item : std::as_const(lista))
                    valores.append(item.valor);
                return CondicaoFiltro::Em(esquerda.coluna, valores);
            }
            CondicaoFiltro alguma;
            for (const Operando &item : std::as_const(lista)) {
                const CondicaoFiltro igual = comparar(esquerda, Operador::Igual, item);
                alguma = alguma.Vazia() ? igual : alguma.Ou(igual);
            }
            return alguma;
        }
        // The two-character operators are tried first; otherwise "<=" would match "<" and leave
        // "=" to be read as an operand, which fails.
        static const QList<QPair<const char *, Operador>> operadores{
            {"<>", Operador::Diferente}, {"<=", Operador::MenorIgual}, {">=", Operador::MaiorIgual},
            {"=", Operador::Igual},      {"<", Operador::Menor},       {">", Operador::Maior}};
        for (const auto &[simboloOperador, operador] : operadores) {
            if (simbolo(QString::fromLatin1(simboloOperador)))
                return comparar(esquerda, operador, operando());
        }
        // Nothing after the left operand is "in" or a known operator.
        falhar();
    }

    CondicaoFiltro comparar(const Operando &esquerda, Operador operador, const Operando &direita) const
    {
        if (!esquerda.coluna.isEmpty()) {
            return direita.coluna.isEmpty() ? CondicaoFiltro::Valor(esquerda.coluna, operador, direita.valor)
                                            : CondicaoFiltro::Colunas(esquerda.coluna, operador, direita.coluna);
        }
        if (direita.coluna.isEmpty())
            falhar(); // two constants: no column to compare
        // The sides are swapped and the operator turned around: "5 < qtVolumes" is stored as
        // Valor(qtVolumes, Maior, 5).
        return CondicaoFiltro::Valor(direita.coluna, invertido(operador), esquerda.valor);
    }

    static Operador invertido(Operador operador)
    {
        switch (operador) {
        case Operador::Menor: return Operador::Maior;
        case Operador::Maior: return Operador::Menor;
        case Operador::MenorIgual: return Operador::MaiorIgual;
        case Operador::MaiorIgual: return Operador::MenorIgual;
        // Igual and Diferente read the same in either direction.
        default: return operador;
        }
    }

    Operando operando()
    {
        pularBrancos();
        if (vlPos >= vlTexto.size())
            falhar();
        const QChar c = vlTexto[vlPos];
        // A quoted text: a doubled quote stands for one, so 'O''Brien' reads as O'Brien, and a
        // missing closing quote fails.
        if (c == QLatin1Char('\'')) {
            QString texto;
            ++vlPos;
            while (true) {
                if (vlPos >= vlTexto.size())
                    falhar();
                if (vlTexto[vlPos] == QLatin1Char('\'')) {
                    if (vlPos + 1 < vlTexto.size() && vlTexto[vlPos + 1] == QLatin1Char('\'')) {
                        texto += QLatin1Char('\'');
                        vlPos += 2;
                        continue;
                    }
                    ++vlPos;
                    break;
                }
                texto += vlTexto[vlPos++];
            }
            return {QString(), texto};
        }
        const qsizetype inicio = vlPos;
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            ++vlPos;
            while (vlPos < vlTexto.size() && (vlTexto[vlPos].isDigit() || vlTexto[vlPos] == QLatin1Char('.')))
                ++vlPos;
            bool ok = false;
            const QString numero = vlTexto.mid(inicio, vlPos - inicio);
            const double valor = numero.toDouble(&ok);
            if (!ok)
                falhar();
            return {QString(), valor};
        }
        // Anything else is a name of letters, digits and "_"; a character that starts none of the
        // forms, such as "=", reads nothing and fails.
        while (vlPos < vlTexto.size() && (vlTexto[vlPos].isLetterOrNumber() || vlTexto[vlPos] == QLatin1Char('_')))
            ++vlPos;
        if (vlPos == inicio)
            falhar();
        return {vlTexto.mid(inicio, vlPos - inicio), QVariant()};
    }

    void pularBrancos()
    {
        while (vlPos < vlTexto.size() && vlTexto[vlPos].isSpace())
            ++vlPos;
    }

    bool simbolo(const QString &s)
    {
        pularBrancos();
        // Matches symbols exactly, with letter case significant.
        if (QStringView(vlTexto).mid(vlPos).startsWith(s)) {
            vlPos += s.size();
            return true;
        }
        return false;
    }

    // A keyword, not the start of a longer name.
    bool palavra(const QString &p)
    {
        pularBrancos();
        const qsizetype fim = vlPos + p.size();
        // The keyword must not run into a longer name, so "or" does not match the start of
        // "order". Letter case is ignored, so "AND" is accepted.
        if (QStringView(vlTexto).mid(vlPos).startsWith(p, Qt::CaseInsensitive)
            && (fim >= vlTexto.size() || !(vlTexto[fim].isLetterOrNumber() || vlTexto[fim] == QLatin1Char('_')))) {
            vlPos = fim;
            return true;
        }
        return false;
    }

    [[noreturn]] void falhar() const
    {
        throw ErroVexo(QStringLiteral("Filtro inválido: %1").arg(vlTexto));
    }

    const QString &vlTexto;
    qsizetype vlPos = 0;
};

} // namespace

namespace {

// Turns a three-way comparison result (negative, zero or positive) into the operator's answer: -1
// satisfies MenorIgual but not Igual.
bool atende(Operador operador, int ordem)
{
    switch (operador) {
    case Operador::Igual: return ordem == 0;
    case Operador::Diferente: return ordem != 0;
    case Operador::Menor: return ordem < 0;
    case Operador::Maior: return ordem > 0;
    case Operador::MenorIgual: return ordem <= 0;
    case Operador::MaiorIgual: return ordem >= 0;
    }
    return false;
}

// A node with its column names turned into the row set's column numbers.
struct Ligado
{
    No::Tipo tipo;
    Operador operador;
    // The index is -1 when the node has no such column.
    int coluna = -1;
    int outra = -1;
    QList<QVariant> valores;
    std::unique_ptr<Ligado> esquerda;
    std::unique_ptr<Ligado> direita;
};

// `filtro`: the whole condition's text, for the message on a column the rows lack.
std::shared_ptr<Ligado> ligar(const No &no, const RowSet &linhas, const QString &filtro)
{
    // Resolves every name once, here, rather than on each row; a name the rows lack fails at once
    // and the message quotes the whole filter.
    auto ligado = std::make_shared<Ligado>();
    ligado->tipo = no.tipo;
    ligado->operador = no.operador;
    ligado->valores = no.valores;
    auto coluna = [&](const QString &nome) {
        const int indice = linhas.IndiceColuna(nome);
        if (indice < 0)
            throw ErroVexo(QStringLiteral("Filtro inválido: o campo '%1' não existe nesta lista.\rFiltro: %2").arg(nome, filtro));
        return indice;
    };
    if (!no.coluna.isEmpty())
        ligado->coluna = coluna(no.coluna);
    if (!no.outra.isEmpty())
        ligado->outra = coluna(no.outra);
    if (no.esquerda)
        ligado->esquerda = std::make_unique<Ligado>(std::move(*ligar(*no.esquerda, linhas, filtro)));
    if (no.direita)
        ligado->direita = std::make_unique<Ligado>(std::move(*ligar(*no.direita, linhas, filtro)));
    return ligado;
}

// Junctions short-circuit. Because a comparison with NULL is false, "not (x = 1)" is true for a
// row whose x is NULL.
bool avaliar(const Ligado &no, const RowSet &linhas, int linha)
{
    switch (no.tipo) {
    case No::Tipo::E:
        return avaliar(*no.esquerda, linhas, linha) && avaliar(*no.direita, linhas, linha);
    case No::Tipo::Ou:
        return avaliar(*no.esquerda, linhas, linha) || avaliar(*no.direita, linhas, linha);
    case No::Tipo::Nao:
        return !avaliar(*no.esquerda, linhas, linha);
    case No::Tipo::Valor:
    case No::Tipo::Colunas: {
        const QVariant a = linhas.Valor(linha, no.coluna);
        // A Valor node always has exactly one value, at index 0.
        const QVariant b = no.tipo == No::Tipo::Valor ? no.valores.at(0) : linhas.Valor(linha, no.outra);
        if (a.isNull() || b.isNull())
            return false;
        return atende(no.operador, RowSet::CompararValores(a, b));
    }
    case No::Tipo::Em: {
        const QVariant a = linhas.Valor(linha, no.coluna);
        if (a.isNull())
            return false;
        for (const QVariant &item : no.valores) {
            // NULL items in the list never match.
            if (!item.isNull() && RowSet::CompararValores(a, item) == 0)
                return true;
        }
        return false;
    }
    }
    return false;
}

// Writes a value as a literal. Texts and dates are quoted, with any quotes inside doubled, NULL is
// the word null, and other values use their toString form.
QString operando(const QVariant &valor)
{
    if (valor.isNull())
        return QStringLiteral("null");
    switch (valor.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("'%1'").arg(valor.toString().replace(QLatin1Char('\''), QStringLiteral("''")));
    default:
        return valor.toString();
    }
}

QString texto(const No &no)
{
    // Indexed by int(operador), so this order must stay the same as the Operador enum's.
    static const char *const operadores[] = {"=", "<>", "<", ">", "<=", ">="};
    switch (no.tipo) {
    case No::Tipo::E:
    case No::Tipo::Ou: {
        const QString juncao = no.tipo == No::Tipo::E ? QStringLiteral(" and ") : QStringLiteral(" or ");
        // A side joined the other way goes in parentheses.
        auto lado = [&no](const No &filho) {
            // Only a child of the other junction kind needs parentheses: E over Ou writes "a and
            // (b or c)". A child of the same kind is left bare, since both junctions group to the
            // left and the grouping does not change the result.
            const bool outraJuncao = (filho.tipo == No::Tipo::E || filho.tipo == No::Tipo::Ou) && filho.tipo != no.tipo;
            return outraJuncao ? QStringLiteral("(%1)").arg(texto(filho)) : texto(filho);
        };
        return lado(*no.esquerda) + juncao + lado(*no.direita);
    }
    case No::Tipo::Nao: {
        const bool juncao = no.esquerda->tipo == No::Tipo::E || no.esquerda->tipo == No::Tipo::Ou;
        // Parentheses are needed around a junction because the reader applies "not" to a single
        // term only.
        return juncao ? QStringLiteral("not (%1)").arg(texto(*no.esquerda)) : QStringLiteral("not ") + texto(*no.esquerda);
    }
    case No::Tipo::Valor:
    case No::Tipo::Colunas:
        return QStringLiteral("(%1 %2 %3)")
            .arg(no.coluna, QLatin1String(operadores[int(no.operador)]),
                 no.tipo == No::Tipo::Valor ? operando(no.valores.at(0)) : no.outra);
    case No::Tipo::Em: {
        QStringList itens;
        for (const QVariant &valor : no.valores)
            itens.append(operando(valor));
        return QStringLiteral("(%1 in (%2))").arg(no.coluna, itens.join(QStringLiteral(", ")));
    }
    }
    return {};
}

} // namespace

// A null root is the empty condition, which every row meets.
CondicaoFiltro::CondicaoFiltro() = default;

QString CondicaoFiltro::Texto() const
{
    return vlRaiz ? texto(*vlRaiz) : QString();
}

CondicaoFiltro::CondicaoFiltro(std::shared_ptr<const No> raiz) : vlRaiz(std::move(raiz)) {}

CondicaoFiltro CondicaoFiltro::Valor(const QString &coluna, Operador operador, const QVariant &valor)
{
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Valor;
    no->operador = operador;
    no->coluna = coluna;
    no->valores = {valor};
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::Colunas(const QString &coluna, Operador operador, const QString &outra)
{
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Colunas;
    no->operador = operador;
    no->coluna = coluna;
    no->outra = outra;
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::Em(const QString &coluna, const QList<QVariant> &valores)
{
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Em;
    no->coluna = coluna;
    no->valores = valores;
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::DeTexto(const QString &texto)
{
    // Blank or all-whitespace text gives the empty condition rather than an error.
    return texto.trimmed().isEmpty() ? CondicaoFiltro() : Leitor(texto).ler();
}

CondicaoFiltro CondicaoFiltro::E(const CondicaoFiltro &outra) const
{
    // If both sides are empty, the result is empty too.
    if (Vazia() || outra.Vazia())
        return Vazia() ? outra : *this;
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::E;
    // The new node shares both roots; since nodes are const, the operands stay unchanged.
    no->esquerda = vlRaiz;
    no->direita = outra.vlRaiz;
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::Ou(const CondicaoFiltro &outra) const
{
    if (Vazia() || outra.Vazia())
        return Vazia() ? outra : *this;
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Ou;
    no->esquerda = vlRaiz;
    no->direita = outra.vlRaiz;
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::Nao() const
{
    if (Vazia())
        return *this;
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Nao;
    no->esquerda = vlRaiz;
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro::Predicado CondicaoFiltro::Preparar(const RowSet &linhas) const
{
    if (Vazia())
        return [](const RowSet &, int) { return true; };
    // The indexes come from `linhas`; any row set later given to the predicate must have the same
    // column order. Texto() is used only for the error message.
    std::shared_ptr<const Ligado> ligado = ligar(*vlRaiz, linhas, Texto());
    // The bound tree is held through shared_ptr because Ligado owns its children through
    // unique_ptr and cannot be copied, while std::function needs a copyable callable.
    return [ligado](const RowSet &rs, int linha) { return avaliar(*ligado, rs, linha); };
}
