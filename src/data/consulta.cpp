/*
 * Finds the named markers of an SQL text and keeps one value slot per distinct marker. The
 * constructor scans the text with Marcadores and records each name the first time it appears, in
 * order. Param fills a slot by name, ignoring letter case, and LimparParametros empties all slots
 * again. The scanner walks the text once and skips quoted text, comments and "::" casts, so none
 * of these yield markers.
 */
#include "data/consulta.h"

#include "log/errovexo.h"

#include <algorithm>

TConsulta::TConsulta(QString nome, QString sql, TConexao conexao)
    : vlNome(std::move(nome)), vlSql(std::move(sql)), vlConexao(conexao)
{
    for (const Marcador &marcador : Marcadores(vlSql)) {
        // A marker used twice, as in ":pA ... :pA", gets a single slot.
        const bool repetido = std::any_of(vlParametros.cbegin(), vlParametros.cend(),
                                          [&](const auto &p) { return p.first == marcador.nome; });
        if (!repetido)
            vlParametros.append({marcador.nome, QVariant()});
    }
}

// Returns the query itself so calls chain: q.Param("pA", 1).Param("pB", 2).
TConsulta &TConsulta::Param(const QString &nome, const QVariant &valor)
{
    for (auto &parametro : vlParametros) {
        if (parametro.first.compare(nome, Qt::CaseInsensitive) == 0) {
            parametro.second = valor;
            return *this;
        }
    }
    throw ErroVexo(QStringLiteral("Parâmetro %1 não existe em %2.").arg(nome, vlNome));
}

void TConsulta::LimparParametros()
{
    // Keeps the names and resets each value to an invalid QVariant.
    for (auto &parametro : vlParametros)
        parametro.second = QVariant();
}

QList<TConsulta::Marcador> TConsulta::Marcadores(const QString &sql)
{
    QList<Marcador> marcadores;
    const qsizetype n = sql.size();
    auto ehInicioNome = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto ehParteNome = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            for (++i; i < n; ++i) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The loop stops on the newline, and the outer ++i then steps past it.
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 1;
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
                // Both colons are skipped, so "x::text" does not yield a marker named text.
                ++i; // a cast, not a marker
            } else if (i + 1 < n && ehInicioNome(sql.at(i + 1))) {
                qsizetype fim = i + 1;
                while (fim < n && ehParteNome(sql.at(fim)))
                    ++fim;
                // Records the name without the colon, at the colon's index; setting i to fim - 1
                // makes the outer ++i resume just after the name.
                marcadores.append({sql.mid(i + 1, fim - i - 1), i});
                i = fim - 1;
            }
        }
    }
    return marcadores;
}
