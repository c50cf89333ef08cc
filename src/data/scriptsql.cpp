/*
 * Splits a script into single statements and runs them in one transaction. Dividir splits at GO
 * lines when the script has any line holding only GO. Otherwise it scans character by character
 * and splits at ';', keeping quoted strings and dollar-quoted bodies whole and dropping comments.
 * acrescentar drops the pieces that are empty or hold only comments. Executar runs the pieces in
 * order on one query and rolls back at the first failure.
 */
#include "data/scriptsql.h"

#include "data/errobanco.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

bool soComentarios(const QString &comando)
{
    // Also true for an empty piece, which acrescentar then drops.
    for (const QString &linha : comando.split(QLatin1Char('\n'))) {
        const QString t = linha.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1String("--")))
            return false;
    }
    return true;
}

void acrescentar(QStringList &comandos, const QString &comando)
{
    const QString t = comando.trimmed();
    if (!t.isEmpty() && !soComentarios(t))
        comandos.append(t);
}

QStringList dividirEmGo(const QString &script)
{
    // Matches GO alone on its line, in any case, with surrounding blanks. "GO;" and "GO -- x" do
    // not match.
    static const QRegularExpression go(QStringLiteral("^\\s*GO\\s*$"),
                                       QRegularExpression::MultilineOption
                                           | QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    for (const QString &parte : script.split(go))
        acrescentar(comandos, parte);
    return comandos;
}

} // namespace

QStringList TScriptSql::Dividir(const QString &script)
{
    static const QRegularExpression linhaGo(QStringLiteral("^\\s*GO\\s*$"),
                                            QRegularExpression::MultilineOption
                                                | QRegularExpression::CaseInsensitiveOption);
    // A single GO line anywhere switches the whole script to GO splitting.
    if (linhaGo.match(script).hasMatch())
        return dividirEmGo(script);

    static const QRegularExpression inicioGatilho(
        QStringLiteral("^\\s*CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fimGatilho(QStringLiteral("\\bEND\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression marcaDolar(QStringLiteral("^\\$[A-Za-z_]*\\$"));

    QStringList comandos;
    QString atual;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        // Copies up to the matching quote, so 'it''s' stays one literal and a ';' inside it does
        // not split. An unclosed quote takes the rest of the script.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype inicio = i;
            for (++i; i < n; ++i) {
                if (script.at(i) == c) {
                    if (i + 1 < n && script.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
            atual += script.mid(inicio, i - inicio + 1);
        } else if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            const qsizetype fim = script.indexOf(QLatin1Char('\n'), i);
            i = fim < 0 ? n : fim;
            atual += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 1;
        } else if (c == QLatin1Char('$')) {
            // A tag is '$', optional letters or underscores, then '$', as in $$ or $body$.
            // Everything up to the same tag is copied whole. A '$' without a tag, as in $1, is
            // kept as a plain character.
            const QRegularExpressionMatch marca = marcaDolar.match(script.mid(i, 64));
            if (!marca.hasMatch()) {
                atual += c;
                continue;
            }
            const QString etiqueta = marca.captured(0);
            const qsizetype fim = script.indexOf(etiqueta, i + etiqueta.size());
            const qsizetype ate = fim < 0 ? n : fim + etiqueta.size();
            atual += script.mid(i, ate - i);
            i = ate - 1;
        } else if (c == QLatin1Char(';')) {
            // Inside CREATE TRIGGER, each ';' is kept until the text so far ends with END. "...
            // BEGIN UPDATE t SET x=1;" goes on, and the ';' after "END" closes the statement.
            if (inicioGatilho.match(atual).hasMatch() && !fimGatilho.match(atual).hasMatch()) {
                atual += c;
                continue;
            }
            acrescentar(comandos, atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    acrescentar(comandos, atual);
    return comandos;
}

void TScriptSql::Executar(QSqlDatabase &db, const QString &script)
{
    // When the transaction cannot start, ErroBanco is raised before any statement runs.
    if (!db.transaction())
        throw ErroBanco(db.lastError(), false);
    QSqlQuery consulta(db);
    for (const QString &comando : Dividir(script)) {
        if (!consulta.exec(comando)) {
            QSqlError erro = consulta.lastError();
            db.rollback();
            // Rolls back before raising, so no statement of the script stays. The message carries
            // the first 300 characters of the failing statement.
            throw ErroBanco(QSqlError(erro.driverText(),
                                      ErroBanco::MensagemDe(erro) + QStringLiteral("\n") + comando.left(300),
                                      erro.type(), erro.nativeErrorCode()),
                            false);
        }
    }
    // A failed commit is also rolled back and raised.
    if (!db.commit()) {
        const QSqlError erro = db.lastError();
        db.rollback();
        throw ErroBanco(erro, false);
    }
}

QString TScriptSql::LerRecurso(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroVexo(QStringLiteral("Script não encontrado: %1").arg(caminho));
    // The whole file is read as UTF-8. A file that cannot be opened raises ErroVexo.
    return QString::fromUtf8(arquivo.readAll());
}
