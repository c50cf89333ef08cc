#include "data/condicaofiltro.h"

#include "data/filtrorowset.h"
#include "data/rowset.h"
#include "data/rowsetmodel.h"

#include <QStringList>

struct CondicaoFiltro::No
{
    enum class Tipo { E, Ou, Nao, Valor, Colunas, Em, Texto } tipo;
    Operador operador = Operador::Igual;
    QString coluna;
    QString outra;            // Colunas
    QList<QVariant> valores;  // Valor (one) and Em
    std::shared_ptr<const No> esquerda;
    std::shared_ptr<const No> direita;
    std::shared_ptr<const FiltroRowSet> texto; // Texto
};

namespace {

using No = CondicaoFiltro::No;
using Operador = CondicaoFiltro::Operador;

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
    int coluna = -1;
    int outra = -1;
    QList<QVariant> valores;
    std::unique_ptr<Ligado> esquerda;
    std::unique_ptr<Ligado> direita;
    std::shared_ptr<const FiltroRowSet> filtro; // Texto, kept for its test
    std::function<bool(const RowSet &, int)> teste;
};

std::shared_ptr<Ligado> ligar(const No &no, const RowSet &linhas)
{
    auto ligado = std::make_shared<Ligado>();
    ligado->tipo = no.tipo;
    ligado->operador = no.operador;
    ligado->valores = no.valores;
    if (!no.coluna.isEmpty())
        ligado->coluna = linhas.IndiceObrigatorio(no.coluna);
    if (!no.outra.isEmpty())
        ligado->outra = linhas.IndiceObrigatorio(no.outra);
    if (no.texto) {
        ligado->filtro = no.texto;
        ligado->teste = no.texto->Preparar(linhas);
    }
    if (no.esquerda)
        ligado->esquerda = std::make_unique<Ligado>(std::move(*ligar(*no.esquerda, linhas)));
    if (no.direita)
        ligado->direita = std::make_unique<Ligado>(std::move(*ligar(*no.direita, linhas)));
    return ligado;
}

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
        const QVariant b = no.tipo == No::Tipo::Valor ? no.valores.at(0) : linhas.Valor(linha, no.outra);
        if (a.isNull() || b.isNull())
            return false;
        return atende(no.operador, RowSet::CompararValores(a, b));
    }
    case No::Tipo::Texto:
        return no.teste(linhas, linha);
    case No::Tipo::Em: {
        const QVariant a = linhas.Valor(linha, no.coluna);
        if (a.isNull())
            return false;
        for (const QVariant &item : no.valores) {
            if (!item.isNull() && RowSet::CompararValores(a, item) == 0)
                return true;
        }
        return false;
    }
    }
    return false;
}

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
    static const char *const operadores[] = {"=", "<>", "<", ">", "<=", ">="};
    switch (no.tipo) {
    case No::Tipo::E:
    case No::Tipo::Ou: {
        const QString juncao = no.tipo == No::Tipo::E ? QStringLiteral(" and ") : QStringLiteral(" or ");
        // A side joined the other way goes in parentheses.
        auto lado = [&no](const No &filho) {
            const bool outraJuncao = ((filho.tipo == No::Tipo::E || filho.tipo == No::Tipo::Ou) && filho.tipo != no.tipo)
                                     || filho.tipo == No::Tipo::Texto;
            return outraJuncao ? QStringLiteral("(%1)").arg(texto(filho)) : texto(filho);
        };
        return lado(*no.esquerda) + juncao + lado(*no.direita);
    }
    case No::Tipo::Nao: {
        const bool juncao = no.esquerda->tipo == No::Tipo::E || no.esquerda->tipo == No::Tipo::Ou
                            || no.esquerda->tipo == No::Tipo::Texto;
        return juncao ? QStringLiteral("not (%1)").arg(texto(*no.esquerda)) : QStringLiteral("not ") + texto(*no.esquerda);
    }
    case No::Tipo::Valor:
    case No::Tipo::Colunas:
        return QStringLiteral("(%1 %2 %3)")
            .arg(no.coluna, QLatin1String(operadores[int(no.operador)]),
                 no.tipo == No::Tipo::Valor ? operando(no.valores.at(0)) : no.outra);
    case No::Tipo::Texto:
        return no.texto->Texto();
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
    auto filtro = std::make_shared<const FiltroRowSet>(texto);
    if (filtro->Vazio())
        return CondicaoFiltro();
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::Texto;
    no->texto = std::move(filtro);
    return CondicaoFiltro(std::move(no));
}

CondicaoFiltro CondicaoFiltro::E(const CondicaoFiltro &outra) const
{
    if (Vazia() || outra.Vazia())
        return Vazia() ? outra : *this;
    auto no = std::make_shared<No>();
    no->tipo = No::Tipo::E;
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
    std::shared_ptr<const Ligado> ligado = ligar(*vlRaiz, linhas);
    return [ligado](const RowSet &rs, int linha) { return avaliar(*ligado, rs, linha); };
}
