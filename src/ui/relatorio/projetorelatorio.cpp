/*
 * Reads the report project file: a line "[Nome]" starts a report, "[Nome/Parte]" a section of it,
 * and "chave=valor" lines fill the report or the section opened last; blank lines and lines
 * starting with ";" or "#" are skipped. Values are cut into words by palavras, and the small
 * parsers below turn the words into fields, lines, sums, groups, style rules, paper and margins,
 * raising ErroVexo with a short reason. Ler catches each such error and passes it to
 * padrao::GerarErro with the file and line number. Abrir first reads the file as strict UTF-8;
 * Nomes and Relatorio look the reports up by name in any case.
 */
#include "ui/relatorio/projetorelatorio.h"

#include "log/errovexo.h"
#include "log/padrao.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString classe = QStringLiteral("TProjetoRelatorio");

// A word of a line: its text without quotes, whether it was written between quotes, or the "|"
// between fields.
struct Palavra
{
    QString texto;
    // True only when the word starts with a quote; a quoted part after "name=" leaves it false.
    bool citada = false;
    // Set on the word that stands for a "|"; its text is empty.
    bool separador = false;
};

// The words of a value: blanks separate them, quotes keep blanks and "|" inside a word ("" is a
// quote), and a quoted part may follow "name=".
QList<Palavra> palavras(const QString &valor)
{
    // Example: Nome 30 titulo="Valor total" | "Texto" 20 gives Nome, 30, the unquoted word
    // titulo=Valor total, a separator, the quoted word Texto, and 20. An empty pair of quotes
    // still makes a word, quoted and empty.
    QList<Palavra> lista;
    Palavra atual;
    bool temPalavra = false;
    auto fechar = [&] {
        if (temPalavra)
            lista.append(atual);
        atual = Palavra();
        temPalavra = false;
    };
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (c == QLatin1Char('"')) {
            if (!temPalavra)
                atual.citada = true;
            temPalavra = true;
            for (++i; i < valor.size(); ++i) {
                if (valor.at(i) == QLatin1Char('"')) {
                    // Inside quotes a doubled quote stands for one quote and the scan goes on; a
                    // single quote ends the quoted part, and letters right after it join the same
                    // word.
                    if (i + 1 < valor.size() && valor.at(i + 1) == QLatin1Char('"')) {
                        atual.texto += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    break;
                }
                atual.texto += valor.at(i);
            }
            // The inner loop only runs to the end of the value when no closing quote was found.
            if (i >= valor.size())
                throw ErroVexo(QStringLiteral("aspas sem fechamento"));
        } else if (c == QLatin1Char('|')) {
            // The "|" closes the word before it, so "a|b" gives a, the separator and b.
            fechar();
            lista.append({QString(), false, true});
        } else if (c.isSpace()) {
            fechar();
        } else {
            atual.texto += c;
            temPalavra = true;
        }
    }
    fechar();
    return lista;
}

// The words split at each "|".
QList<QList<Palavra>> partes(const QString &valor)
{
    // Starts with one empty part, so a value without "|" is one part, and a trailing "|" leaves an
    // empty last part, which campo rejects.
    QList<QList<Palavra>> lista{{}};
    for (const Palavra &p : palavras(valor)) {
        if (p.separador)
            lista.append(QList<Palavra>());
        else
            lista.last().append(p);
    }
    return lista;
}

// A number of millimetres or points; `recusa` tells what is wrong when it is none.
double numero(const QString &texto, const QString &recusa)
{
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok || valor < 0)
        throw ErroVexo(recusa);
    return valor;
}

QColor cor(const QString &texto)
{
    // QColor takes the "#RRGGBB" form the message asks for, and also the other names and forms
    // QColor itself accepts.
    const QColor c(texto);
    if (!c.isValid())
        throw ErroVexo(QStringLiteral("cor inválida: \"%1\" (use #RRGGBB)").arg(texto));
    return c;
}

bool simNao(const QString &texto)
{
    if (texto.compare(QLatin1String("Sim"), Qt::CaseInsensitive) == 0)
        return true;
    // Both spellings, with and without the tilde, in any case.
    if (texto.compare(QLatin1String("Nao"), Qt::CaseInsensitive) == 0 || texto.compare(QStringLiteral("Não"), Qt::CaseInsensitive) == 0)
        return false;
    throw ErroVexo(QStringLiteral("use Sim ou Não, não \"%1\"").arg(texto));
}

// "nome=valor" of an option; false when the word is no such option.
bool opcao(const Palavra &p, const char *nome, QString &valor)
{
    const QString prefixo = QString::fromLatin1(nome) + QLatin1Char('=');
    // A quoted word is never an option. The name is matched in any case and the value keeps its
    // own: "Formato=0.00" gives "0.00" for formato.
    if (p.citada || !p.texto.startsWith(prefixo, Qt::CaseInsensitive))
        return false;
    valor = p.texto.mid(prefixo.size());
    return true;
}

QStringList lista(const QString &texto)
{
    // Names are separated by ";", with empty pieces dropped and blanks trimmed: "Valor; Custo;;"
    // gives Valor and Custo.
    QStringList nomes = texto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &nome : nomes)
        nome = nome.trimmed();
    return nomes;
}

TCampoRelatorio campo(const QList<Palavra> &p)
{
    if (p.isEmpty())
        throw ErroVexo(QStringLiteral("campo vazio entre \"|\""));
    TCampoRelatorio c;
    // The first word picks what the field shows: a quoted word is fixed text, the bare word caixa
    // a bordered box with no column, any other word the name of a column. The width in millimetres
    // must be the second word, unquoted.
    if (p.first().citada)
        c.texto = p.first().texto;
    else if (p.first().texto.compare(QLatin1String("caixa"), Qt::CaseInsensitive) == 0)
        c.borda = true;
    else
        c.coluna = p.first().texto;
    const QString semLargura = QStringLiteral("falta a largura (mm) do campo \"%1\"").arg(p.first().texto);
    if (p.size() < 2 || p.at(1).citada)
        throw ErroVexo(semLargura);
    c.largura = numero(p.at(1).texto, semLargura);
    // Options follow in any order and a later one wins over an earlier one of the same kind, as in
    // Valor 25 direita esquerda, which aligns left.
    for (const Palavra &palavra : p.mid(2)) {
        const QString &t = palavra.texto;
        QString valor;
        if (!palavra.citada && t.compare(QLatin1String("esquerda"), Qt::CaseInsensitive) == 0)
            c.alinhamento = Qt::AlignLeft;
        else if (!palavra.citada && t.compare(QLatin1String("centro"), Qt::CaseInsensitive) == 0)
            c.alinhamento = Qt::AlignHCenter;
        else if (!palavra.citada && t.compare(QLatin1String("direita"), Qt::CaseInsensitive) == 0)
            c.alinhamento = Qt::AlignRight;
        else if (!palavra.citada && t.compare(QLatin1String("negrito"), Qt::CaseInsensitive) == 0)
            c.estilo.negrito = true;
        else if (!palavra.citada && t.compare(QLatin1String("borda"), Qt::CaseInsensitive) == 0)
            c.borda = true;
        else if (opcao(palavra, "tamanho", valor))
            c.estilo.tamanho = numero(valor, QStringLiteral("tamanho inválido: \"%1\"").arg(valor));
        else if (opcao(palavra, "formato", valor))
            c.formato = valor;
        else if (opcao(palavra, "cor", valor))
            c.estilo.cor = cor(valor);
        else if (opcao(palavra, "fundo", valor))
            c.estilo.fundo = cor(valor);
        else if (opcao(palavra, "titulo", valor))
            c.titulo = valor;
        else
            throw ErroVexo(QStringLiteral("opção desconhecida \"%1\"").arg(t));
    }
    return c;
}

TLinhaRelatorio linha(const QString &valor)
{
    TLinhaRelatorio l;
    // One field per part between "|"; an empty value still gives one empty part and so the "campo
    // vazio" error.
    for (const QList<Palavra> &p : partes(valor))
        l.campos.append(campo(p));
    return l;
}

TLinhaSomas somas(const QString &valor)
{
    TLinhaSomas s;
    for (const Palavra &p : palavras(valor)) {
        QString nomes;
        // The first quoted word is the label and somas= gives the columns, a later somas=
        // replacing them. Example: "Total [Cliente]" somas=Valor;Quantidade.
        if (p.citada && s.rotulo.isEmpty())
            s.rotulo = p.texto;
        else if (opcao(p, "somas", nomes))
            s.colunas = lista(nomes);
        else
            throw ErroVexo(QStringLiteral("esperado \"rótulo\" somas=coluna;coluna, não \"%1\"").arg(p.texto));
    }
    return s;
}

TGrupoRelatorio grupo(const QString &valor)
{
    const QList<Palavra> p = palavras(valor);
    // The key column must come first and unquoted; dobravel, novapagina, reiniciapaginas and
    // fundo= may follow in any order.
    if (p.isEmpty() || p.first().citada)
        throw ErroVexo(QStringLiteral("falta a coluna chave do grupo"));
    TGrupoRelatorio g;
    g.chave = p.first().texto;
    for (const Palavra &palavra : p.mid(1)) {
        QString fundo;
        auto chave = [&palavra](const char *nome) {
            return !palavra.citada && palavra.texto.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
        };
        if (chave("dobravel"))
            g.dobravel = true;
        else if (chave("novapagina"))
            g.novaPagina = true;
        else if (chave("reiniciapaginas"))
            g.reiniciarPaginas = true;
        else if (opcao(palavra, "fundo", fundo))
            g.fundo = cor(fundo);
        else
            throw ErroVexo(QStringLiteral("opção desconhecida \"%1\"").arg(palavra.texto));
    }
    return g;
}

TRegraEstilo regra(const QString &valor)
{
    // Split at the first "|" before words are taken, so the condition text goes to Comparacao
    // whole, quotes and blanks included, and only the style after it is cut into words.
    const qsizetype barra = valor.indexOf(QLatin1Char('|'));
    if (barra < 0)
        throw ErroVexo(QStringLiteral("esperado condição | estilo"));
    TRegraEstilo r;
    r.condicao = TRegraEstilo::Comparacao(valor.left(barra));
    for (const Palavra &p : palavras(valor.mid(barra + 1))) {
        QString v;
        if (!p.citada && p.texto.compare(QLatin1String("negrito"), Qt::CaseInsensitive) == 0)
            r.negrito = true;
        else if (opcao(p, "cor", v))
            r.cor = cor(v);
        else if (opcao(p, "fundo", v))
            r.fundo = cor(v);
        else if (opcao(p, "colunas", v))
            r.colunas = lista(v);
        else
            throw ErroVexo(QStringLiteral("opção desconhecida \"%1\"").arg(p.texto));
    }
    return r;
}

void pagina(TFormatoPagina &formato, const QString &valor)
{
    for (const Palavra &p : palavras(valor)) {
        // Words are lowered before comparing, so "A4 Paisagem" sets both size and orientation; a
        // later word of the same kind wins.
        const QString t = p.texto.toLower();
        if (t == QLatin1String("a4"))
            formato.tamanho = QPageSize::A4;
        else if (t == QLatin1String("a3"))
            formato.tamanho = QPageSize::A3;
        else if (t == QLatin1String("carta"))
            formato.tamanho = QPageSize::Letter;
        else if (t == QLatin1String("oficio") || t == QStringLiteral("ofício"))
            formato.tamanho = QPageSize::Legal;
        else if (t == QLatin1String("retrato"))
            formato.orientacao = QPageLayout::Portrait;
        else if (t == QLatin1String("paisagem"))
            formato.orientacao = QPageLayout::Landscape;
        else
            throw ErroVexo(QStringLiteral("página desconhecida \"%1\"").arg(p.texto));
    }
}

QMarginsF margens(const QString &valor)
{
    QList<double> mm;
    for (const Palavra &p : palavras(valor))
        mm.append(numero(p.texto, QStringLiteral("margem inválida: \"%1\"").arg(p.texto)));
    // One number sets all four sides: "10" is 10 mm each. Four go left, top, right, bottom: "15 10
    // 15 10". None, two or three numbers are refused.
    if (mm.size() == 1)
        return QMarginsF(mm[0], mm[0], mm[0], mm[0]);
    if (mm.size() == 4)
        return QMarginsF(mm[0], mm[1], mm[2], mm[3]);
    throw ErroVexo(QStringLiteral("use uma margem para todos os lados ou quatro (esquerda, topo, direita, base)"));
}

bool chave(const QString &nome, const char *esperada)
{
    return nome.compare(QLatin1String(esperada), Qt::CaseInsensitive) == 0;
}

} // namespace

TProjetoRelatorio TProjetoRelatorio::Abrir(const QString &caminho)
{
    // With an empty path the message names the default NomeArquivo instead.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        padrao::GerarErro(classe, QStringLiteral("Não foi possível encontrar o arquivo de relatórios %1")
                                      .arg(caminho.isEmpty() ? QString::fromLatin1(NomeArquivo) : caminho));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        padrao::GerarErro(classe, QStringLiteral("Não foi possível ler o arquivo de relatórios %1 (%2)").arg(caminho, arquivo.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(arquivo.readAll());
    // Bytes that are not valid UTF-8 are refused instead of being read as replacement characters.
    if (utf8.hasError())
        padrao::GerarErro(classe, QStringLiteral("Não foi possível ler o arquivo de relatórios %1: o texto não está em UTF-8.").arg(caminho));
    return Ler(texto, caminho);
}

TProjetoRelatorio TProjetoRelatorio::Ler(const QString &texto, const QString &origem)
{
    // Matches "[Nome]" and "[Nome/Parte]", with blanks around either name trimmed: "[ Vendas /
    // Itens ]" gives Vendas and Itens. The report name cannot hold "/" or "]".
    static const QRegularExpression secaoForma(QStringLiteral("^\\[\\s*([^/\\]]+?)\\s*(?:/\\s*([^\\]]+?)\\s*)?\\]$"));
    TProjetoRelatorio projeto;
    projeto.vlOrigem = origem;
    // Each pointer aims at the last element of its list and is set again or cleared whenever that
    // list grows or its owner changes, since appending to a QList may move its elements.
    TDescricaoRelatorio *relatorio = nullptr;
    TSecaoRelatorio *secao = nullptr;
    TGrupoRelatorio *grupoAtual = nullptr;

    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int n = 0; n < linhas.size(); ++n) {
        // Trimming also removes the CR of lines ended by CR LF. A ";" or "#" only starts a comment
        // at the beginning of a line.
        const QString l = linhas.at(n).trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')) || l.startsWith(QLatin1Char('#')))
            continue;
        try {
            if (l.startsWith(QLatin1Char('['))) {
                const QRegularExpressionMatch m = secaoForma.match(l);
                if (!m.hasMatch())
                    throw ErroVexo(QStringLiteral("seção inválida \"%1\"").arg(l));
                const QString nome = m.captured(1);
                grupoAtual = nullptr;
                // No "/Parte": a new report, refused when the file already has a report of the
                // same name in any case. Opening it closes any section.
                if (m.captured(2).isEmpty()) {
                    for (const TDescricaoRelatorio &outro : std::as_const(projeto.vlRelatorios)) {
                        if (outro.nome.compare(nome, Qt::CaseInsensitive) == 0)
                            throw ErroVexo(QStringLiteral("o relatório %1 já foi descrito").arg(nome));
                    }
                    projeto.vlRelatorios.append(TDescricaoRelatorio());
                    relatorio = &projeto.vlRelatorios.last();
                    relatorio->nome = nome;
                    secao = nullptr;
                } else {
                    // A part must name the report opened last; its data set starts as the part's
                    // name, and Dados= may change it.
                    if (!relatorio || relatorio->nome.compare(nome, Qt::CaseInsensitive) != 0)
                        throw ErroVexo(QStringLiteral("a parte [%1/%2] deve vir depois de [%1]").arg(nome, m.captured(2)));
                    relatorio->secoes.append(TSecaoRelatorio());
                    secao = &relatorio->secoes.last();
                    secao->dados = m.captured(2);
                }
                continue;
            }
            const qsizetype igual = l.indexOf(QLatin1Char('='));
            // The key ends at the first "=", so a value may hold more "=" signs; a line with no
            // "=" or starting with it is refused.
            if (igual <= 0)
                throw ErroVexo(QStringLiteral("esperado chave=valor"));
            if (!relatorio)
                throw ErroVexo(QStringLiteral("chave fora de um relatório; comece com [NomeDoRelatorio]"));
            const QString k = l.left(igual).trimmed();
            const QString v = l.mid(igual + 1).trimmed();
            // Before the first part the keys belong to the report, after it to the section opened
            // last; so Cabecalho is a report header line there and a group header below.
            if (!secao) {
                if (chave(k, "Titulo"))
                    relatorio->titulo = v;
                else if (chave(k, "Produto"))
                    relatorio->linhaProduto = v;
                else if (chave(k, "Endereco"))
                    relatorio->enderecoWeb = v;
                else if (chave(k, "Pagina"))
                    pagina(relatorio->pagina, v);
                else if (chave(k, "Margens"))
                    relatorio->pagina.margens = margens(v);
                else if (chave(k, "DadosCabecalho"))
                    relatorio->dadosCabecalho = v;
                else if (chave(k, "Cabecalho"))
                    relatorio->cabecalho.append(linha(v));
                else if (chave(k, "Resumo"))
                    relatorio->resumo.append(linha(v));
                else
                    throw ErroVexo(QStringLiteral("chave desconhecida \"%1\" no relatório").arg(k));
                continue;
            }
            if (chave(k, "Dados"))
                secao->dados = v;
            else if (chave(k, "Titulo"))
                secao->titulo = v;
            else if (chave(k, "Ordem"))
                secao->ordem = v;
            else if (chave(k, "Zebrado"))
                secao->zebrado = simNao(v);
            else if (chave(k, "Coluna"))
                secao->colunas.append(campo(palavras(v)));
            else if (chave(k, "Grupo")) {
                secao->grupos.append(grupo(v));
                grupoAtual = &secao->grupos.last();
            } else if (chave(k, "Regra"))
                secao->regras.append(regra(v));
            else if (chave(k, "Total"))
                secao->total = somas(v);
            else if (chave(k, "AposTotal"))
                secao->aposTotal.append(linha(v));
            else if (chave(k, "Cabecalho") || chave(k, "Rodape") || chave(k, "AposRodape")) {
                // Group lines attach to the last Grupo= of the current section; grupoAtual is
                // cleared at each "[...]" line, so they cannot reach a group of an earlier
                // section.
                if (!grupoAtual)
                    throw ErroVexo(QStringLiteral("%1 de grupo antes de Grupo=").arg(k));
                if (chave(k, "Cabecalho"))
                    grupoAtual->cabecalho.append(linha(v));
                else if (chave(k, "Rodape"))
                    grupoAtual->rodape = somas(v);
                else
                    grupoAtual->aposRodape.append(linha(v));
            } else
                throw ErroVexo(QStringLiteral("chave desconhecida \"%1\" na parte %2").arg(k, secao->dados));
        } catch (const ErroVexo &erro) {
            // Every error of a line, from any parser above, is reported with the file's origin and
            // the line number counted from 1.
            padrao::GerarErro(classe, QStringLiteral("Arquivo de relatórios %1, linha %2: %3").arg(origem).arg(n + 1).arg(erro.Texto()));
        }
    }
    return projeto;
}

QStringList TProjetoRelatorio::Nomes() const
{
    QStringList nomes;
    for (const TDescricaoRelatorio &relatorio : vlRelatorios)
        nomes.append(relatorio.nome);
    return nomes;
}

TDescricaoRelatorio TProjetoRelatorio::Relatorio(const QString &nome) const
{
    // Returns a copy of the first report whose name matches in any case.
    for (const TDescricaoRelatorio &relatorio : vlRelatorios) {
        if (relatorio.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return relatorio;
    }
    // The message names the file without its folder, or the whole origin when that has no file
    // name part.
    padrao::GerarErro(classe, QStringLiteral("O relatório \"%1\" não existe no arquivo de relatórios %2.")
                                  .arg(nome, QFileInfo(vlOrigem).fileName().isEmpty() ? vlOrigem : QFileInfo(vlOrigem).fileName()));
}
