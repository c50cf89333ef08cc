/*
 * Turns the schema description in resources under :/db/esquema, and the demo inserts under
 * :/db/demo, into SQL scripts for one Dialeto. TraduzirTabelas accepts only a narrow line format:
 * CREATE TABLE blocks with one column per line, one-line CREATE INDEX statements, comments and
 * blanks. It rebuilds each statement through the dialect and refuses anything else with an
 * ErroVexo naming the file and line. TraduzirDados renames the table of each INSERT and rewrites
 * datetime literals. Esquema and Demo join files in ArquivosEmOrdem order, and Gravar writes them
 * to a directory.
 */
#include "data/geradoresquema.h"

#include "data/dialeto.h"
#include "data/scriptsql.h"
#include "log/errovexo.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString pastaEsquema = QStringLiteral(":/db/esquema");
const QString pastaDemo = QStringLiteral(":/db/demo");

// Callers pass line numbers counted from 1 (i + 1).
[[noreturn]] void recusar(const QString &origem, qsizetype linha, const QString &motivo, const QString &texto)
{
    throw ErroVexo(
        QStringLiteral("Descrição do esquema %1, linha %2: %3: %4").arg(origem).arg(linha).arg(motivo, texto));
}

// "REFERENCES tabela" with the table named the way the database's scripts name it.
QString comReferencias(const QString &texto, const Dialeto &dialeto)
{
    // Only the captured table name is replaced; the rest is copied. "REFERENCES TbRota(cdRota)"
    // becomes the dialect's name for TbRota followed by "(cdRota)", and text without a match comes
    // back unchanged.
    static const QRegularExpression referencia(QStringLiteral("\\bREFERENCES (\\w+)"));
    QString resultado;
    qsizetype inicio = 0;
    for (auto it = referencia.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultado += texto.mid(inicio, m.capturedStart(1) - inicio) + dialeto.NomeObjeto(m.captured(1));
        inicio = m.capturedEnd(1);
    }
    return resultado + texto.mid(inicio);
}

// One line of a CREATE TABLE, without its comma: "nome TIPO[(argumentos)] restrições", or a
// constraint of the table ("PRIMARY KEY (a, b)").
QString traduzirColuna(const Dialeto &dialeto, const QString &linha, const QString &origem, qsizetype numero)
{
    // Table constraints keep their text, apart from the names they reference.
    for (const char *restricao : {"PRIMARY KEY ", "UNIQUE ", "FOREIGN KEY ", "CHECK ", "CONSTRAINT "}) {
        if (linha.startsWith(QLatin1String(restricao)))
            return comReferencias(linha, dialeto);
    }
    // In "vlPeso NUMERIC(10, 3) NOT NULL", nome is vlPeso, tipo is NUMERIC, argumentos is "(10,
    // 3)" and restricoes is " NOT NULL". A lowercase type does not match and is refused as
    // unreadable.
    static const QRegularExpression coluna(QStringLiteral("^(\\w+) ([A-Z]+)(\\([0-9, ]+\\))?( .*)?$"));
    static const QHash<QString, TipoLogico> tipos{
        {QStringLiteral("INTEGER"), TipoLogico::Inteiro},
        {QStringLiteral("BIGINT"), TipoLogico::InteiroLongo},
        {QStringLiteral("FLOAT"), TipoLogico::Real},
        {QStringLiteral("DATETIME"), TipoLogico::DataHora},
        {QStringLiteral("IDENTITY"), TipoLogico::Identidade},
        {QStringLiteral("BIGIDENTITY"), TipoLogico::IdentidadeLonga},
    };
    const QRegularExpressionMatch m = coluna.match(linha);
    if (!m.hasMatch())
        recusar(origem, numero, QStringLiteral("coluna ilegível"), linha);
    const QString nome = m.captured(1);
    const QString tipo = m.captured(2);
    const QString argumentos = m.captured(3);
    const QString restricoes = m.captured(4);
    QString tipoBanco;
    // VARCHAR and NUMERIC pass through with their sizes, which they require.
    if (tipo == QLatin1String("VARCHAR") || tipo == QLatin1String("NUMERIC")) {
        if (argumentos.isEmpty())
            recusar(origem, numero, QStringLiteral("%1 sem tamanho").arg(tipo), linha);
        tipoBanco = tipo + argumentos;
    } else if (tipos.contains(tipo) && argumentos.isEmpty()) {
        const TipoLogico logico = tipos.value(tipo);
        if (logico == TipoLogico::Identidade || logico == TipoLogico::IdentidadeLonga) {
            // SQLite numbers a key only in the form INTEGER PRIMARY KEY AUTOINCREMENT, with nothing else.
            if (restricoes != QLatin1String(" PRIMARY KEY"))
                recusar(origem, numero, QStringLiteral("uma identidade se escreve \"coluna %1 PRIMARY KEY\"").arg(tipo),
                        linha);
            // An identity column returns only its name and the dialect's type, with no nullability
            // suffix or REFERENCES.
            return nome + QLatin1Char(' ') + dialeto.TipoColuna(logico);
        }
        // Any integer column whose constraints contain PRIMARY KEY gets the dialect's key type
        // instead of the plain column type.
        tipoBanco = restricoes.contains(QLatin1String("PRIMARY KEY")) ? dialeto.TipoChaveInteira(logico)
                                                                    : dialeto.TipoColuna(logico);
    } else {
        recusar(origem, numero, QStringLiteral("tipo de coluna desconhecido"), linha);
    }
    const QString anulavel = dialeto.ColunaAnulavel();
    // Where the dialect spells out nullability, columns with neither NOT NULL nor PRIMARY KEY get
    // it before their constraints.
    if (!anulavel.isEmpty() && !restricoes.contains(QLatin1String("NOT NULL")) &&
        !restricoes.contains(QLatin1String("PRIMARY KEY")))
        tipoBanco += QLatin1Char(' ') + anulavel;
    return nome + QLatin1Char(' ') + tipoBanco + comReferencias(restricoes, dialeto);
}

void gravarArquivo(const QString &caminho, const QString &texto)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any earlier file in place.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 || !arquivo.commit())
        throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(caminho, arquivo.errorString()));
}

} // namespace

TGeradorEsquema::TGeradorEsquema(const Dialeto &dialeto) : vlDialeto(dialeto)
{
}

QString TGeradorEsquema::TraduzirTabelas(const QString &descricao, const QString &origem) const
{
    // Both patterns match trimmed lines. A table header must stand alone as "CREATE TABLE name (",
    // and an index must fit on one line ending in ";".
    static const QRegularExpression inicioTabela(QStringLiteral("^CREATE TABLE (\\w+) \\($"));
    static const QRegularExpression indice(QStringLiteral("^CREATE (UNIQUE )?INDEX (\\w+) ON (\\w+) \\(([^()]+)\\)(?: WHERE (.+))?;$"));
    const QStringList linhas = descricao.split(QLatin1Char('\n'));
    const QString fimDeLote = vlDialeto.FimDeLote();
    QStringList saida;
    // Where batches end with a line of their own, a blank line parts one from what follows.
    const auto separar = [&] {
        if (!fimDeLote.isEmpty() && !saida.isEmpty() && saida.last() == fimDeLote)
            saida.append(QString());
    };
    const auto acrescentar = [&](const QString &comando) {
        separar();
        saida.append(comando + QLatin1Char(';'));
        if (!fimDeLote.isEmpty())
            saida.append(fimDeLote);
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas.at(i).trimmed();
        // Runs of blank lines collapse to one, and blank lines before any output are dropped.
        if (linha.isEmpty()) {
            if (!saida.isEmpty() && !saida.last().isEmpty())
                saida.append(QString());
        } else if (linha.startsWith(QLatin1String("--"))) {
            separar();
            saida.append(linha);
        } else if (const QRegularExpressionMatch tabela = inicioTabela.match(linha); tabela.hasMatch()) {
            const qsizetype inicio = i;
            QStringList colunas;
            // Column lines run up to a line that is exactly ");" after trimming.
            for (++i; i < linhas.size() && linhas.at(i).trimmed() != QLatin1String(");"); ++i) {
                QString coluna = linhas.at(i).trimmed();
                const bool comVirgula = coluna.endsWith(QLatin1Char(','));
                const bool ultima = i + 1 < linhas.size() && linhas.at(i + 1).trimmed() == QLatin1String(");");
                // Every column but the last needs a trailing comma, and the last must have none.
                // Equal flags mean one rule is broken: "a INTEGER," just before ");" has both
                // true.
                if (comVirgula == ultima)
                    recusar(origem, i + 1,
                            ultima ? QStringLiteral("vírgula antes do \");\"") : QStringLiteral("falta a vírgula"),
                            coluna);
                if (comVirgula)
                    coluna.chop(1);
                colunas.append(QStringLiteral("    ") + traduzirColuna(vlDialeto, coluna, origem, i + 1));
            }
            // Reaching the end without ");" is reported at the table header's line.
            if (i == linhas.size())
                recusar(origem, inicio + 1, QStringLiteral("tabela sem o \");\" que a fecha"), linha);
            acrescentar(vlDialeto.CriarTabela(tabela.captured(1), colunas.join(QStringLiteral(",\n"))));
        } else if (const QRegularExpressionMatch m = indice.match(linha); m.hasMatch()) {
            acrescentar(vlDialeto.CriarIndice(m.captured(2), !m.captured(1).isEmpty(), m.captured(3), m.captured(4),
                                              m.captured(5)));
        } else {
            recusar(origem, i + 1, QStringLiteral("nem tabela, nem índice, nem comentário"), linha);
        }
    }
    // Trailing blank lines are removed, so the script ends with exactly one newline.
    while (!saida.isEmpty() && saida.last().isEmpty())
        saida.removeLast();
    return saida.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TGeradorEsquema::TraduzirDados(const QString &script) const
{
    // Only the table name right after INSERT INTO is renamed, matched without regard to case.
    static const QRegularExpression insercao(QStringLiteral("^INSERT INTO (\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Matches quoted datetime literals in the form 'YYYY-MM-DD hh:mm:ss.zzz', milliseconds
    // included; others are left as they are.
    static const QRegularExpression dataHora(QStringLiteral("'\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}'"));
    const QString fimDeLote = vlDialeto.FimDeLote();
    QString saida;
    for (const QString &comando : TScriptSql::Dividir(script)) {
        QString traduzido;
        qsizetype inicio = 0;
        if (const QRegularExpressionMatch m = insercao.match(comando); m.hasMatch()) {
            traduzido = comando.left(m.capturedStart(1)) + vlDialeto.NomeObjeto(m.captured(1));
            inicio = m.capturedEnd(1);
        }
        // The search starts after the renamed table. Without an INSERT match, traduzido starts
        // empty and inicio is 0, so the text before the first literal is still copied.
        for (auto it = dataHora.globalMatch(comando, inicio); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            traduzido += comando.mid(inicio, m.capturedStart() - inicio) + vlDialeto.LiteralDataHora(m.captured());
            inicio = m.capturedEnd();
        }
        // Each statement is closed with ";" and, where the dialect has one, followed by the
        // batch-end line.
        saida += traduzido + comando.mid(inicio) + QStringLiteral(";\n");
        if (!fimDeLote.isEmpty())
            saida += fimDeLote + QLatin1Char('\n');
    }
    return saida;
}

QString TGeradorEsquema::Esquema() const
{
    const QString banco = vlDialeto.PastaScripts();
    const QStringList areas = ArquivosEmOrdem(pastaEsquema, QStringLiteral("schema"));
    const QDir proprios(pastaEsquema + QLatin1Char('/') + banco);
    // Each file in the dialect's own folder must share its name with a schema area; an orphan
    // throws before anything is written.
    for (const QString &arquivo : proprios.entryList(QDir::Files)) {
        if (!areas.contains(arquivo))
            throw ErroVexo(QStringLiteral("db/esquema/%1/%2 não tem área em db/esquema.").arg(banco, arquivo));
    }
    QString script =
        QStringLiteral("-- Tables of the warehouse database that the shipping module uses, for %1. Written by\n"
                       "-- \"vexo-expedicao --gerar-esquema %2 DIR\" from the description in db/esquema:\n"
                       "-- change the description, then write this file again. Tables and indexes already\n"
                       "-- present are left as they are.\n")
            .arg(vlDialeto.Nome(), banco);
    // Each area's translated tables come first, then the dialect's own file of the same name, if
    // there is one.
    for (const QString &area : areas) {
        script +=
            QLatin1Char('\n') + TraduzirTabelas(TScriptSql::LerRecurso(pastaEsquema + QLatin1Char('/') + area), area);
        if (proprios.exists(area))
            script += QLatin1Char('\n') + TScriptSql::LerRecurso(proprios.filePath(area));
    }
    return script;
}

QString TGeradorEsquema::Demo() const
{
    QString script;
    for (const QString &arquivo : ArquivosEmOrdem(pastaDemo, QStringLiteral("demo")))
        script += TraduzirDados(TScriptSql::LerRecurso(pastaDemo + QLatin1Char('/') + arquivo));
    return script;
}

void TGeradorEsquema::Gravar(const QString &diretorio, bool comDemo) const
{
    const QDir dir(diretorio);
    // mkpath(".") creates the directory and its parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        throw ErroVexo(QStringLiteral("Não foi possível criar a pasta %1").arg(diretorio));
    // schema.sql is always written; demo.sql only on request, and after schema.sql.
    gravarArquivo(dir.filePath(QStringLiteral("schema.sql")), Esquema());
    if (comDemo)
        gravarArquivo(dir.filePath(QStringLiteral("demo.sql")), Demo());
}

QStringList TGeradorEsquema::ArquivosEmOrdem(const QString &pasta, const QString &prefixo)
{
    // Files are sorted by name and the bare prefix file is moved first: "schema-rotas.sql" would
    // sort before "schema.sql" but ends up after it.
    QStringList arquivos = QDir(pasta, prefixo + QStringLiteral("*.sql"), QDir::Name, QDir::Files).entryList();
    const QString base = prefixo + QStringLiteral(".sql");
    if (arquivos.removeOne(base))
        arquivos.prepend(base);
    return arquivos;
}
