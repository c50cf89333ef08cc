/*
 * Reads a grid filter text into a tree and tests rows of a RowSet against it. Parsing is recursive
 * descent: "or" binds loosest, then "and", then "not" and parentheses. Before any row is tested,
 * the column names in the tree are resolved to column indices of the given row set. Aplicar and
 * Aceita resolve the names on every call, while Preparar resolves them once for many rows. Values
 * are compared with RowSet::CompararValores, and a NULL operand makes a comparison or an "in" test
 * false.
 */
#include "data/filtrorowset.h"

#include "data/rowset.h"
#include "data/rowsetmodel.h"
#include "log/errovexo.h"

#include <QChar>

// The filter is read once into a tree; applying it resolves the column names of the tree
// against the row set and evaluates each row.
struct FiltroRowSet::No
{
    // E and Ou use esquerda and direita; Nao uses only esquerda. Comparacao uses two operands and
    // operador; Em uses the tested operand followed by the list items.
    enum class Tipo { E, Ou, Nao, Comparacao, Em } tipo;
    QString operador;                     // of a comparison
    std::unique_ptr<No> esquerda, direita; // and / or / not
    // Operands of a comparison (the first) and of "in" (the first, then the list).
    struct Operando
    {
        QString coluna; // empty for a constant
        QVariant valor;
    };
    QList<Operando> operandos;
};

namespace {

using No = FiltroRowSet::No;

// Keeps a reference to the text, so the text must outlive the reader; FiltroRowSet passes its own
// vlTexto. Every failure throws with the whole filter text.
class Leitor
{
public:
    explicit Leitor(const QString &texto) : vlTexto(texto) {}

    std::unique_ptr<No> ler()
    {
        auto raiz = ou();
        // After the expression only blanks may remain: "(a = 1) b" fails at "b".
        pularBrancos();
        if (vlPos < vlTexto.size())
            falhar();
        return raiz;
    }

private:
    // Left-associative: "a=1 or b=2 or c=3" becomes Ou(Ou(a=1, b=2), c=3).
    std::unique_ptr<No> ou()
    {
        // "and" is read inside each "or" operand, so "a=1 or b=2 and c=3" means a=1 or (b=2 and
        // c=3).
        auto esquerda = e();
        while (palavra(QStringLiteral("or"))) {
            auto no = std::make_unique<No>();
            no->tipo = No::Tipo::Ou;
            no->esquerda = std::move(esquerda);
            no->direita = e();
            esquerda = std::move(no);
        }
        return esquerda;
    }

    std::unique_ptr<No> e()
    {
        auto esquerda = termo();
        while (palavra(QStringLiteral("and"))) {
            auto no = std::make_unique<No>();
            no->tipo = No::Tipo::E;
            no->esquerda = std::move(esquerda);
            no->direita = termo();
            esquerda = std::move(no);
        }
        return esquerda;
    }

    std::unique_ptr<No> termo()
    {
        // "not" takes only the next term: "not a=1 and b=2" negates only a=1.
        if (palavra(QStringLiteral("not"))) {
            auto no = std::make_unique<No>();
            no->tipo = No::Tipo::Nao;
            no->esquerda = termo();
            return no;
        }
        // A parenthesis is tried before a comparison, so "(" never begins an operand.
        if (simbolo(QStringLiteral("("))) {
            auto dentro = ou();
            if (!simbolo(QStringLiteral(")")))
                falhar();
            return dentro;
        }
        return comparacao();
    }

    std::unique_ptr<No> comparacao()
    {
        auto no = std::make_unique<No>();
        no->operandos.append(operando());
        if (palavra(QStringLiteral("in"))) {
            no->tipo = No::Tipo::Em;
            if (!simbolo(QStringLiteral("(")))
                falhar();
            do {
                no->operandos.append(operando());
            } while (simbolo(QStringLiteral(",")));
            if (!simbolo(QStringLiteral(")")))
                falhar();
            return no;
        }
        no->tipo = No::Tipo::Comparacao;
        // Two-character operators are tried first; otherwise "a <= 1" would match "<" and then
        // fail on "=" as an operand.
        for (const char *op : {"<>", "<=", ">=", "=", "<", ">"}) {
            if (simbolo(QString::fromLatin1(op))) {
                no->operador = QString::fromLatin1(op);
                no->operandos.append(operando());
                return no;
            }
        }
        // A first operand with no operator or "in" after it is invalid; falhar never returns.
        falhar();
    }

    No::Operando operando()
    {
        pularBrancos();
        if (vlPos >= vlTexto.size())
            falhar();
        const QChar c = vlTexto[vlPos];
        // Inside quotes, two quotes in a row give one quote, so 'd''agua' reads as d'agua. A
        // missing closing quote throws.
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
        // A leading '-' or '.' starts a number, followed only by digits and dots. The result must
        // convert to double, so "1.2.3" or a lone "- 5" throws.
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
        // A name is letters, digits and underscores. Any other character (e.g. '@') leaves vlPos
        // at inicio and throws.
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
        // Symbols match case-sensitively and need no boundary after them.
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
        // Matching ignores case, so "AND" is a keyword, but "order" does not match "or" because a
        // letter follows.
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

// Ties one row set to the column indices of the names the tree uses, filled by resolverColunas
// before any evaluation.
struct Contexto
{
    const RowSet &linhas;
    QHash<QString, int> colunas;
};

QVariant valorDe(const No::Operando &operando, const Contexto &contexto, int linha)
{
    // A constant gives its own value; a name reads the row's cell through the index resolved
    // earlier.
    if (operando.coluna.isEmpty())
        return operando.valor;
    return contexto.linhas.Valor(linha, contexto.colunas.value(operando.coluna));
}

bool avaliar(const No &no, const Contexto &contexto, int linha)
{
    switch (no.tipo) {
    case No::Tipo::E:
        return avaliar(*no.esquerda, contexto, linha) && avaliar(*no.direita, contexto, linha);
    case No::Tipo::Ou:
        return avaliar(*no.esquerda, contexto, linha) || avaliar(*no.direita, contexto, linha);
    case No::Tipo::Nao:
        return !avaliar(*no.esquerda, contexto, linha);
    case No::Tipo::Em: {
        const QVariant valor = valorDe(no.operandos[0], contexto, linha);
        // A NULL tested value is in no list. NULL list items are skipped, so they never match.
        if (valor.isNull())
            return false;
        for (qsizetype i = 1; i < no.operandos.size(); ++i) {
            const QVariant item = valorDe(no.operandos[i], contexto, linha);
            if (!item.isNull() && RowSet::CompararValores(valor, item) == 0)
                return true;
        }
        return false;
    }
    case No::Tipo::Comparacao: {
        const QVariant a = valorDe(no.operandos[0], contexto, linha);
        const QVariant b = valorDe(no.operandos[1], contexto, linha);
        // With NULL on either side, every operator gives false, even "<>"; so "not (x = 1)" is
        // true when x is NULL.
        if (a.isNull() || b.isNull())
            return false;
        const int c = RowSet::CompararValores(a, b);
        if (no.operador == QLatin1String("="))
            return c == 0;
        if (no.operador == QLatin1String("<>"))
            return c != 0;
        if (no.operador == QLatin1String("<"))
            return c < 0;
        if (no.operador == QLatin1String(">"))
            return c > 0;
        if (no.operador == QLatin1String("<="))
            return c <= 0;
        // Only ">=" is left, since the reader sets no other operator.
        return c >= 0;
    }
    }
    // Reached only for a tipo outside the enum.
    return false;
}

// Walks the whole tree and caches each name once. The first unknown name throws with the filter
// text.
void resolverColunas(const No &no, Contexto &contexto, const QString &texto)
{
    for (const No::Operando &operando : no.operandos) {
        if (operando.coluna.isEmpty() || contexto.colunas.contains(operando.coluna))
            continue;
        const int indice = contexto.linhas.IndiceColuna(operando.coluna);
        if (indice < 0)
            throw ErroVexo(QStringLiteral("Filtro inválido: o campo '%1' não existe nesta lista.\rFiltro: %2")
                               .arg(operando.coluna, texto));
        contexto.colunas.insert(operando.coluna, indice);
    }
    if (no.esquerda)
        resolverColunas(*no.esquerda, contexto, texto);
    if (no.direita)
        resolverColunas(*no.direita, contexto, texto);
}

} // namespace

FiltroRowSet::FiltroRowSet(const QString &texto) : vlTexto(texto)
{
    // Blank or all-space text leaves vlRaiz null: every row passes.
    if (!texto.trimmed().isEmpty())
        vlRaiz = Leitor(vlTexto).ler();
}

FiltroRowSet::~FiltroRowSet() = default;
FiltroRowSet::FiltroRowSet(FiltroRowSet &&) noexcept = default;
FiltroRowSet &FiltroRowSet::operator=(FiltroRowSet &&) noexcept = default;

QList<int> FiltroRowSet::Aplicar(const RowSet &linhas) const
{
    QList<int> aceitas;
    // Reserves for the case where every row passes.
    aceitas.reserve(linhas.QuantidadeLinhas());
    if (!vlRaiz) {
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
            aceitas.append(i);
        return aceitas;
    }
    Contexto contexto{linhas, {}};
    // Names are resolved before any row is read, so an unknown column throws even on an empty row
    // set.
    resolverColunas(*vlRaiz, contexto, vlTexto);
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        if (avaliar(*vlRaiz, contexto, i))
            aceitas.append(i);
    }
    return aceitas;
}

std::function<bool(const RowSet &, int)> FiltroRowSet::Preparar(const RowSet &linhas) const
{
    if (!vlRaiz)
        return [](const RowSet &, int) { return true; };
    // The shared context is kept by every copy of the returned function. It holds a reference to
    // linhas, which must outlive the function; the function ignores its own RowSet argument.
    auto contexto = std::make_shared<Contexto>(Contexto{linhas, {}});
    resolverColunas(*vlRaiz, *contexto, vlTexto);
    // The tree stays with this filter, which the caller keeps while it uses the test.
    const No *raiz = vlRaiz.get();
    return [contexto, raiz](const RowSet &, int linha) { return avaliar(*raiz, *contexto, linha); };
}

bool FiltroRowSet::Aceita(const RowSet &linhas, int linha) const
{
    if (!vlRaiz)
        return true;
    // Resolves names again on every call; Preparar avoids that cost when testing many rows.
    Contexto contexto{linhas, {}};
    resolverColunas(*vlRaiz, contexto, vlTexto);
    return avaliar(*vlRaiz, contexto, linha);
}
