/*
 * Turns a report description and its row sets into pages of positioned items, in millimetres. The
 * TLayoutRelatorio constructor checks that every dataset and column the description names exists,
 * sorts each section's rows and builds its bands, with one fold state per group header. Paginas()
 * runs Paginador on the first call and again after DefinirDobrado changes a fold. Paginador walks
 * the report header, each section's bands and the summary in order, filling one page until a band
 * no longer fits. On each new page it closes the previous one with its footer and draws the page
 * header, plus the column header while inside a section.
 */
#include "ui/relatorio/layoutrelatorio.h"

#include "log/padrao.h"
#include "ui/imagensvexo.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/fonterelatorio.h"
#include "util/formatovalor.h"

#include <QPainter>

#include <algorithm>

namespace {

// The common frame of every page, in millimetres.
constexpr double alturaCabecalhoPagina = 15;
// The header's 15 mm hold the 12 mm logo, a 5 mm product line, and an 8 mm title starting 5 mm
// down, with its rule at 14.5. The footer's 9 mm hold a rule and two 4 mm text rows, at 0.5 and
// 4.5 below it.
constexpr double alturaRodapePagina = 9;
// Gap between the page frame and the content: content runs from top + 16.5 to bottom − 10.5.
constexpr double folga = 1.5;
// Space between a field's box and its text.
constexpr double margemTexto = 1.0;
// Indent of every line of a foldable group's header; its "+" or "−" sign is centred in this space.
constexpr double recuoMarcador = 5;
// Background of every second detail line of a group in a zebra-striped section.
const QColor cinzaZebra(0xEB, 0xEB, 0xEB);

// GerarErro must not return, since callers such as conjunto go on to use what they checked.
[[noreturn]] void recusar(const QString &texto)
{
    padrao::GerarErro(QStringLiteral("TLayoutRelatorio"), texto);
}

// The logo of the page header: the suite's mark on its slate square.
QImage imagemLogo()
{
    // Drawn once, on the first call, and the same image is returned after that.
    static const QImage logo = [] {
        QImage imagem(160, 160, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3B, 0x34, 0x5A));
        p.drawRoundedRect(QRectF(0, 0, 160, 160), 24, 24);
        // 10 + 140 + 10 = 160, so the emblem sits centred in the square.
        p.drawPixmap(10, 10, ImagemEmblema(140));
        return imagem;
    }();
    return logo;
}

// Lays the pages out, top to bottom, one band after another.
class Paginador
{
public:
    // topo and base bound the content; y moves between them.
    explicit Paginador(const TLayoutRelatorio &relatorio)
        : r(relatorio), d(relatorio.Descricao()), area(d.pagina.AreaUtil()),
          topo(area.top() + alturaCabecalhoPagina + folga), base(area.bottom() - alturaRodapePagina - folga)
    {
    }

    // Order of the pages: report header lines, then each section, then the summary lines. The
    // header and summary lines both read the header row set at row 0.
    QList<TPaginaRelatorio> Executar()
    {
        novaPagina();
        if (!d.cabecalho.isEmpty()) {
            const RowSet *linhas = r.LinhasCabecalho();
            for (const TLinhaRelatorio &linha : d.cabecalho)
                colocarLinha(linha, -1, linhas, 0, -1, 0);
            y += 2;
        }
        for (int secao = 0; secao < r.QuantidadeSecoes(); ++secao)
            colocarSecao(secao);
        for (const TLinhaRelatorio &linha : d.resumo)
            colocarLinha(linha, -1, r.LinhasCabecalho(), 0, -1, 0);
        // Only the last page is closed here; novaPagina closes every earlier one when it opens the
        // next.
        fecharPagina();
        return paginas;
    }

private:
    // --- pages ---------------------------------------------------------------------------------

    void novaPagina()
    {
        // The first call has no page to close.
        if (!paginas.isEmpty())
            fecharPagina();
        // The number continues from numeroPagina, which a group that restarts numbering may have
        // set to 1.
        paginas.append(TPaginaRelatorio{++numeroPagina, {}});
        // Taken again after each append, so it always points at the page being filled.
        pagina = &paginas.last();
        pagina->itens.reserve(512);
        cabecalhoPagina();
        y = topo;
        // Pages that begin inside a section repeat its column header, but only once colocarSecao
        // has turned repetition on.
        if (secaoAtual >= 0 && repetirCabecalhoColunas)
            cabecalhoColunas(secaoAtual);
        // Anything above this mark is frame or column header. garantir will not leave a page
        // holding only that.
        inicioConteudo = y;
        bandasNaPagina = false;
    }

    void cabecalhoPagina()
    {
        TItemPagina logo;
        logo.tipo = TItemPagina::Tipo::Imagem;
        logo.retangulo = QRectF(area.left(), area.top(), 12, 12);
        logo.imagem = imagemLogo();
        pagina->itens.append(logo);
        texto(QRectF(area.left(), area.top(), area.width(), 5), d.linhaProduto, {true, 9}, Qt::AlignHCenter);
        texto(QRectF(area.left(), area.top() + 5, area.width(), 8), d.titulo, {true, 13}, Qt::AlignHCenter);
        linhaHorizontal(area.top() + alturaCabecalhoPagina - 0.5, area.left(), area.right(), 0.3);
    }

    void fecharPagina()
    {
        // The footer hangs from the bottom of the usable area, whatever y has reached.
        const double y0 = area.bottom() - alturaRodapePagina;
        linhaHorizontal(y0, area.left(), area.right(), 0.3);
        const TEstiloTexto estilo{false, 7};
        const QRectF primeira(area.left(), y0 + 0.5, area.width(), 4);
        const QRectF segunda(area.left(), y0 + 4.5, area.width(), 4);
        texto(primeira, QStringLiteral("Data: ") + r.Momento().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), estilo,
              Qt::AlignLeft);
        // Read from the page itself, so a number reset after the page opened is still shown.
        texto(primeira, QStringLiteral("Pág: %1").arg(pagina->numero), estilo, Qt::AlignHCenter);
        texto(primeira, d.enderecoWeb, estilo, Qt::AlignRight);
        texto(segunda, QStringLiteral("Módulo: ") + d.Variavel(QStringLiteral("vModulo")), estilo, Qt::AlignLeft);
        texto(segunda, QStringLiteral("Versão: ") + d.Variavel(QStringLiteral("vVersao")), estilo, Qt::AlignHCenter);
        texto(segunda, QStringLiteral("Usuário: ") + d.Variavel(QStringLiteral("vUsuario")), estilo, Qt::AlignRight);
    }

    // Room for `altura` more millimetres on this page, or the next page. A page with nothing
    // of its own yet takes the band whatever its height.
    void garantir(double altura)
    {
        // Breaks only when the band would cross base and the page already has content. A band
        // taller than a whole page is placed on a fresh page and runs past base. The 1e-6 absorbs
        // rounding in the sums of heights.
        if (y + altura > base + 1e-6 && y > inicioConteudo + 1e-6)
            novaPagina();
    }

    // --- items ---------------------------------------------------------------------------------

    // A text in a box of one line whose height is fixed: smaller when it does not fit.
    void texto(const QRectF &caixa, const QString &conteudo, const TEstiloTexto &estilo, Qt::Alignment alinhamento,
               int grupo = -1)
    {
        // An empty text with no background adds no item.
        if (conteudo.isEmpty() && !estilo.fundo.isValid())
            return;
        const double largura = caixa.width() - 2 * margemTexto;
        // With a step of 0, any lines would all start at the box's top; the text is fitted to one
        // line, at a smaller size if needed.
        textoAjustado(caixa, AjustarTextoEmUmaLinha(conteudo, estilo.negrito, estilo.tamanho, largura), 0, estilo,
                      alinhamento, grupo);
    }

    // The lines of a text, `passo` apart from the top of the box down; each line's own box is
    // as high as the box less the room of the lines after it.
    void textoAjustado(const QRectF &caixa, const TTextoAjustado &ajustado, double passo, const TEstiloTexto &estilo,
                       Qt::Alignment alinhamento, int grupo)
    {
        if (estilo.fundo.isValid()) {
            // The background fills the whole box, not only the text's part of it.
            caixaFundo(caixa, estilo.fundo, 0, grupo);
        }
        // Example: a 10 mm box, 3 lines, step 2 gives line boxes 6 mm high at 0, 2 and 4 mm, the
        // last ending at the box's bottom.
        const double alturaLinha = caixa.height() - passo * double(ajustado.linhas.size() - 1);
        for (qsizetype i = 0; i < ajustado.linhas.size(); ++i) {
            // An empty line adds no item but keeps its slot, so the lines after it stay in place.
            if (ajustado.linhas.at(i).isEmpty())
                continue;
            TItemPagina item;
            item.retangulo = QRectF(caixa.left() + margemTexto, caixa.top() + passo * double(i),
                                    caixa.width() - 2 * margemTexto, alturaLinha);
            item.texto = ajustado.linhas.at(i);
            item.estilo = estilo;
            // The fitted size, which can be smaller than the style's.
            item.estilo.tamanho = ajustado.pontos;
            // The background was drawn once for the whole box above; it is cleared here so it is
            // not drawn again per line.
            item.estilo.fundo = QColor();
            item.alinhamento = alinhamento;
            item.grupo = grupo;
            pagina->itens.append(item);
        }
    }

    // An espessura of 0 gives a box with a fill and no border.
    void caixaFundo(const QRectF &caixa, const QColor &fundo, double espessura, int grupo = -1)
    {
        TItemPagina item;
        item.tipo = TItemPagina::Tipo::Caixa;
        item.retangulo = caixa;
        item.estilo.fundo = fundo;
        item.espessura = espessura;
        item.grupo = grupo;
        pagina->itens.append(item);
    }

    void linhaHorizontal(double altura, double x0, double x1, double espessura)
    {
        TItemPagina item;
        item.tipo = TItemPagina::Tipo::Linha;
        // A zero-height rectangle: the line runs from its top-left to its bottom-right corner.
        item.retangulo = QRectF(QPointF(x0, altura), QPointF(x1, altura));
        item.espessura = espessura;
        pagina->itens.append(item);
    }

    // --- bands ---------------------------------------------------------------------------------

    // A line of fields is measured before it is placed: a field whose text does not fit takes
    // more lines, and the line grows to hold them.

    // A field of a line, measured: its box's width, its text in lines and its style.
    struct CampoMedido
    {
        double largura = 0;
        TTextoAjustado texto;
        TEstiloTexto estilo;
        Qt::Alignment alinhamento;
        bool borda = false;
    };
    // A line of fields as it will be placed: as high as its font asks, and higher when a field's
    // text takes more lines.
    struct LinhaMedida
    {
        QList<CampoMedido> campos;
        double alturaLinha = 0;
        double altura = 0;
        QColor fundo;
    };

    // The space between the lines of a text broken into several, at its size.
    static double passoLinhas(double pontos) { return pontos * 25.4 / 72 * 1.2; }

    static void medirCampo(LinhaMedida &medida, double largura, const QString &conteudo, const TEstiloTexto &estilo,
                           Qt::Alignment alinhamento, bool borda)
    {
        // The text is wrapped to the box's width less the margins on both sides.
        CampoMedido campo{largura, AjustarTexto(conteudo, estilo.negrito, estilo.tamanho, largura - 2 * margemTexto),
                          estilo, alinhamento, borda};
        const double linhasAMais = double(campo.texto.linhas.size() - 1);
        // Example: a 5 mm line with a 9 pt field wrapped into 3 lines: the step is 9 × 25.4 / 72 ×
        // 1.2 = 3.81 mm, so the line grows to 5 + 2 × 3.81 = 12.62 mm.
        medida.altura = qMax(medida.altura, medida.alturaLinha + linhasAMais * passoLinhas(campo.texto.pontos));
        medida.campos.append(std::move(campo));
    }

    LinhaMedida medirLinha(const TLinhaRelatorio &linha, int secao, const RowSet *linhas, int indice) const
    {
        LinhaMedida medida;
        // Both heights start at the font's height; medirCampo only grows altura.
        medida.alturaLinha = medida.altura = linha.Altura();
        medida.fundo = linha.fundo;
        medida.campos.reserve(linha.campos.size());
        for (const TCampoRelatorio &campo : linha.campos)
            medirCampo(medida, campo.largura, r.TextoCampo(campo, linhas, indice), r.EstiloCampo(secao, campo, linhas, indice),
                       campo.alinhamento, campo.borda);
        return medida;
    }

    // A measured line at the current height, from the left margin plus `recuo`; the sign of a
    // foldable group in the space before them. The caller has made room for it (garantir).
    void colocarMedida(const LinhaMedida &medida, int grupo, double recuo, const QString &marcador = QString())
    {
        // A foldable header line always gets a full-width item tagged with its group, even without
        // a background colour.
        if (medida.fundo.isValid() || grupo >= 0)
            caixaFundo(QRectF(area.left(), y, area.width(), medida.altura), medida.fundo, 0, grupo);
        if (!marcador.isEmpty())
            texto(QRectF(area.left(), y, recuo, medida.alturaLinha), marcador, {true, 9}, Qt::AlignHCenter, grupo);
        double x = area.left() + recuo;
        for (const CampoMedido &campo : medida.campos) {
            const QRectF caixa(x, y, campo.largura, medida.altura);
            // A box to be filled in by hand stays white on a banded line.
            if (campo.borda)
                caixaFundo(caixa.adjusted(0.3, 0.4, -0.3, -0.4), Qt::white, 0.25);
            TEstiloTexto estilo = campo.estilo;
            if (estilo.fundo.isValid()) {
                // A field's own background fills its cell to the full height of the grown line.
                caixaFundo(caixa, estilo.fundo, 0, grupo);
                estilo.fundo = QColor();
            }
            // Each line of the text as high as the line of fields: a text of one line stays at
            // the top of a line that another field made taller.
            const double passo = passoLinhas(campo.texto.pontos);
            // With passo and alturaLinha, textoAjustado makes each text line exactly alturaLinha
            // high.
            const QRectF caixaTexto(x, y, campo.largura, medida.alturaLinha + passo * double(campo.texto.linhas.size() - 1));
            textoAjustado(caixaTexto, campo.texto, passo, estilo, campo.alinhamento, grupo);
            x += campo.largura;
        }
        y += medida.altura;
    }

    void colocarLinha(const TLinhaRelatorio &linha, int secao, const RowSet *linhas, int indice, int grupo, double recuo,
                      const QString &marcador = QString())
    {
        // Measured first, so garantir is asked for the height after any field has wrapped.
        const LinhaMedida medida = medirLinha(linha, secao, linhas, indice);
        garantir(medida.altura);
        colocarMedida(medida, grupo, recuo, marcador);
    }

    void cabecalhoColunas(int secao)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        // With no section and no rows, only fixed texts show; column fields come out empty and no
        // style rules apply. The caller has already made room for these lines.
        for (const TLinhaRelatorio &linha : s.acimaColunas)
            colocarMedida(medirLinha(linha, -1, nullptr, -1), -1, 0);
        LinhaMedida medida;
        for (const TCampoRelatorio &campo : s.colunas)
            medida.alturaLinha = qMax(medida.alturaLinha, TLinhaRelatorio{{campo}}.Altura());
        medida.altura = medida.alturaLinha;
        for (const TCampoRelatorio &campo : s.colunas)
            medirCampo(medida, campo.largura, campo.titulo, {true, campo.estilo.tamanho}, campo.alinhamento, false);
        colocarMedida(medida, -1, 0);
        linhaHorizontal(y, area.left(), area.right(), 0.2);
        // Half a millimetre of space under the rule.
        y += 0.5;
    }

    // The height of one detail line: a line made of the section's columns.
    double alturaDetalhe(int secao) const { return TLinhaRelatorio{d.secoes.at(secao).colunas}.Altura(); }

    // A section whose columns have no titles, and nothing above them, has no column header: its
    // groups' lines name what they print.
    static bool temCabecalhoColunas(const TSecaoRelatorio &s)
    {
        // Example: columns all without titles and nothing in acimaColunas: false, so the section
        // draws no column header and alturaCabecalhoColunas gives 0.
        return !s.acimaColunas.isEmpty()
               || std::any_of(s.colunas.cbegin(), s.colunas.cend(), [](const TCampoRelatorio &c) { return !c.titulo.isEmpty(); });
    }

    double alturaCabecalhoColunas(int secao) const
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        if (!temCabecalhoColunas(s))
            return 0;
        // The title row is counted at the detail line's height, plus the 0.5 mm under its rule.
        double altura = alturaDetalhe(secao) + 0.5;
        for (const TLinhaRelatorio &linha : s.acimaColunas)
            altura += medirLinha(linha, -1, nullptr, -1).altura;
        return altura;
    }

    void colocarSecao(int secao)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        const QList<TBandaSecao> &bandas = r.Bandas(secao);
        // A section with no bands prints nothing, not even its title.
        if (bandas.isEmpty())
            return;
        const double alturaTitulo = s.titulo.isEmpty() ? 0 : 7;
        // 3 mm between sections, unless this is the first content on the page.
        if (y > inicioConteudo + 1e-6)
            y += 3;
        secaoAtual = secao;
        // Kept off during this garantir. If it opened a page while on, novaPagina would draw the
        // column header above the section title, and the header would then be drawn again below
        // it.
        repetirCabecalhoColunas = false;
        // The title, the column header and one detail line go on the same page.
        garantir(alturaTitulo + alturaCabecalhoColunas(secao) + alturaDetalhe(secao));
        if (!s.titulo.isEmpty()) {
            texto(QRectF(area.left(), y, area.width(), alturaTitulo), d.Expandir(s.titulo), {true, 10}, Qt::AlignLeft);
            y += alturaTitulo;
        }
        repetirCabecalhoColunas = temCabecalhoColunas(s);
        if (repetirCabecalhoColunas)
            cabecalhoColunas(secao);
        // The column header is not group content, so a group with novaPagina right under it stays
        // on this page.
        bandasNaPagina = false;

        const RowSet &linhas = r.Linhas(secao);
        // Counts the detail lines since the last group header, so striping restarts in each group.
        int linhaNoGrupo = 0;
        for (int b = 0; b < bandas.size(); ++b) {
            const TBandaSecao &banda = bandas.at(b);
            switch (banda.tipo) {
            case TBandaSecao::Tipo::CabecalhoGrupo: {
                const TGrupoRelatorio &g = s.grupos.at(banda.nivel);
                colocarCabecalhoGrupo(secao, g, banda, linhas);
                linhaNoGrupo = 0;
                if (r.Dobrado(banda.grupo))
                    b = fimDoGrupo(bandas, b);
                break;
            }
            case TBandaSecao::Tipo::Detalhe:
                // Counted from 1, so the first line of each group is never striped.
                colocarDetalhe(secao, linhas, banda.linha, ++linhaNoGrupo);
                bandasNaPagina = true;
                break;
            case TBandaSecao::Tipo::RodapeGrupo: {
                const TGrupoRelatorio &g = s.grupos.at(banda.nivel);
                if (!g.rodape.Vazia())
                    colocarSomas(secao, g.rodape, banda.linha, banda.ultimaLinha);
                for (const TLinhaRelatorio &linha : g.aposRodape)
                    colocarLinha(linha, secao, &linhas, banda.linha, -1, 0);
                // Footer content counts as group content on the page; an empty footer does not.
                bandasNaPagina = bandasNaPagina || !g.rodape.Vazia() || !g.aposRodape.isEmpty();
                break;
            }
            }
        }
        if (!s.total.Vazia())
            colocarSomas(secao, s.total, 0, linhas.QuantidadeLinhas() - 1);
        for (const TLinhaRelatorio &linha : s.aposTotal)
            colocarLinha(linha, secao, &linhas, linhas.QuantidadeLinhas() - 1, -1, 0);
        repetirCabecalhoColunas = false;
        // Back to no section, so the summary pages do not repeat this section's column header.
        secaoAtual = -1;
    }

    // The footer band of the group whose header is at `inicio`.
    static int fimDoGrupo(const QList<TBandaSecao> &bandas, int inicio)
    {
        const int grupo = bandas.at(inicio).grupo;
        for (int b = inicio + 1; b < bandas.size(); ++b) {
            if (bandas.at(b).tipo == TBandaSecao::Tipo::RodapeGrupo && bandas.at(b).grupo == grupo)
                return b;
        }
        // With no matching footer, everything to the end of the section is skipped.
        return int(bandas.size()) - 1;
    }

    void colocarCabecalhoGrupo(int secao, const TGrupoRelatorio &g, const TBandaSecao &banda, const RowSet &linhas)
    {
        // Under the header of the group that holds it, or of its section, a group stays on the
        // page: a new page begins after what another group printed.
        if (g.novaPagina || g.reiniciarPaginas) {
            // Only what another group printed forces the new page; right under a section or an
            // enclosing header, the group starts where it is.
            if (bandasNaPagina)
                novaPagina();
            if (g.reiniciarPaginas)
                pagina->numero = numeroPagina = 1;
        }
        // Only a foldable group tags its items with its instance, so only those items carry a
        // group.
        const int id = g.dobravel ? banda.grupo : -1;
        // The sign of what a click does: "+" opens the group, "−" closes it.
        QString marcador;
        if (g.dobravel)
            marcador = r.Dobrado(banda.grupo) ? QStringLiteral("+") : QStringLiteral("\u2212");
        QList<LinhaMedida> medidas;
        double altura = 0;
        for (TLinhaRelatorio linha : g.cabecalho) {
            // A line without its own background takes the group's.
            if (!linha.fundo.isValid())
                linha.fundo = g.fundo;
            medidas.append(medirLinha(linha, secao, &linhas, banda.linha));
            altura += medidas.last().altura;
        }
        // Never a group header alone at the foot of a page.
        garantir(altura + (r.Dobrado(banda.grupo) ? 0 : alturaDetalhe(secao)));
        for (const LinhaMedida &medida : std::as_const(medidas)) {
            // Each line is checked again, for a header taller than what is left after a page
            // break.
            garantir(medida.altura);
            colocarMedida(medida, id, g.dobravel ? recuoMarcador : 0, marcador);
            // The sign goes on the first header line only.
            marcador.clear();
        }
    }

    void colocarDetalhe(int secao, const RowSet &linhas, int linha, int linhaNoGrupo)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        TLinhaRelatorio detalhe{s.colunas};
        if (s.zebrado && linhaNoGrupo % 2 == 0)
            detalhe.fundo = cinzaZebra;
        colocarLinha(detalhe, secao, &linhas, linha, -1, 0);
    }

    // The label, then each sum under its detail column.
    void colocarSomas(int secao, const TLinhaSomas &somas, int primeira, int ultima)
    {
        const TSecaoRelatorio &s = d.secoes.at(secao);
        const RowSet &linhas = r.Linhas(secao);
        const double altura = alturaDetalhe(secao);
        // The extra 0.5 mm is the space for the rule above the sums.
        garantir(altura + 0.5);
        double x = area.left();
        double inicioSomas = -1;
        QList<QPair<QRectF, const TCampoRelatorio *>> caixas;
        for (const TCampoRelatorio &campo : s.colunas) {
            // Columns are matched by name, ignoring case.
            if (somas.colunas.contains(campo.coluna, Qt::CaseInsensitive)) {
                if (inicioSomas < 0)
                    inicioSomas = x;
                caixas.append({QRectF(x, y + 0.5, campo.largura, altura), &campo});
            }
            x += campo.largura;
        }
        if (inicioSomas >= 0)
            linhaHorizontal(y + 0.25, inicioSomas, x, 0.15);
        // The label fills the space left of the first sum, or the full width when no column is
        // summed.
        const double fimRotulo = inicioSomas >= 0 ? inicioSomas : area.right();
        texto(QRectF(area.left(), y + 0.5, fimRotulo - area.left(), altura), d.Expandir(somas.rotulo, &linhas, primeira),
              {true, s.colunas.isEmpty() ? 8 : s.colunas.first().estilo.tamanho}, Qt::AlignLeft);
        for (const auto &[caixa, campo] : caixas) {
            TEstiloTexto estilo = campo->estilo;
            estilo.negrito = true;
            TCampoRelatorio soma = *campo;
            // The footer's own format, when given, replaces the column's.
            if (!somas.formato.isEmpty())
                soma.formato = somas.formato;
            texto(caixa, r.SomaCampo(secao, soma, primeira, ultima), estilo, campo->alinhamento);
        }
        y += altura + 0.5;
    }

    const TLayoutRelatorio &r;
    const TDescricaoRelatorio &d;
    const QRectF area;
    const double topo;
    const double base;
    // Every laid-out page, in order; Executar returns the list.
    QList<TPaginaRelatorio> paginas;
    TPaginaRelatorio *pagina = nullptr;
    // The number of the page being laid out; a group that restarts the numbering sets it to 1.
    int numeroPagina = 0;
    double y = 0;
    // Where this page's own content starts, below the frame and any repeated column header.
    double inicioConteudo = 0;
    // Whether this page holds a detail line or a group's footer of the current section.
    bool bandasNaPagina = false;
    // The section being laid out, or -1 outside one.
    int secaoAtual = -1;
    // Whether novaPagina should repeat secaoAtual's column header.
    bool repetirCabecalhoColunas = false;
};

void exigirColuna(const TDescricaoRelatorio &d, const RowSet &linhas, const QString &dados, const QString &coluna)
{
    // An empty column name means a fixed text and passes; any other name must exist in the row
    // set, or the report is refused.
    if (!coluna.isEmpty() && linhas.IndiceColuna(coluna) < 0)
        recusar(QStringLiteral("O relatório %1 lê a coluna %2, que o conjunto de dados %3 não tem.").arg(d.nome, coluna, dados));
}

void exigirColunas(const TDescricaoRelatorio &d, const RowSet &linhas, const QString &dados,
                   const QList<TLinhaRelatorio> &linhasRelatorio)
{
    for (const TLinhaRelatorio &linha : linhasRelatorio) {
        for (const TCampoRelatorio &campo : linha.campos)
            exigirColuna(d, linhas, dados, campo.coluna);
    }
}

const RowSet &conjunto(const TDescricaoRelatorio &d, const TDadosRelatorio &dados, const QString &nome)
{
    // Looked up by name among the data the caller passed; a missing set refuses the report.
    const RowSet *linhas = dados.Procurar(nome);
    if (!linhas)
        recusar(QStringLiteral("O relatório %1 lê o conjunto de dados %2, que não foi informado.").arg(d.nome, nome));
    return *linhas;
}

} // namespace

TLayoutRelatorio::TLayoutRelatorio(TDescricaoRelatorio descricao, const TDadosRelatorio &dados, QDateTime momento)
    : vlDescricao(std::move(descricao)), vlMomento(std::move(momento))
{
    const TDescricaoRelatorio &d = vlDescricao;
    // The header's row set is looked up and checked only when the description names one.
    if (!d.dadosCabecalho.isEmpty()) {
        vlCabecalho = conjunto(d, dados, d.dadosCabecalho);
        exigirColunas(d, vlCabecalho, d.dadosCabecalho, d.cabecalho);
        exigirColunas(d, vlCabecalho, d.dadosCabecalho, d.resumo);
    }
    for (const TSecaoRelatorio &s : d.secoes) {
        // Every column that the section's lines, keys, sums and totals read must be in its dataset
        // before anything is laid out.
        Secao secao{conjunto(d, dados, s.dados), {}};
        for (const TCampoRelatorio &campo : s.colunas)
            exigirColuna(d, secao.linhas, s.dados, campo.coluna);
        for (const TGrupoRelatorio &g : s.grupos) {
            exigirColuna(d, secao.linhas, s.dados, g.chave);
            exigirColunas(d, secao.linhas, s.dados, g.cabecalho);
            exigirColunas(d, secao.linhas, s.dados, g.aposRodape);
            for (const QString &coluna : g.rodape.colunas)
                exigirColuna(d, secao.linhas, s.dados, coluna);
        }
        for (const QString &coluna : s.total.colunas)
            exigirColuna(d, secao.linhas, s.dados, coluna);
        exigirColunas(d, secao.linhas, s.dados, s.aposTotal);
        // Rows are sorted before the bands are built, because groups form from consecutive rows.
        if (!s.ordem.isEmpty())
            secao.linhas.Ordenar(s.ordem);
        // Hands Percorrer the count of group entries so far. The loop below then appends one entry
        // per header band, in band order, and DefinirDobrado looks entries up by a band's grupo.
        secao.bandas = TBandaSecao::Percorrer(s, secao.linhas, int(vlGrupos.size()));
        for (const TBandaSecao &banda : std::as_const(secao.bandas)) {
            if (banda.tipo == TBandaSecao::Tipo::CabecalhoGrupo) {
                const bool dobravel = s.grupos.at(banda.nivel).dobravel;
                // A foldable group starts folded unless the description opens groups; a group that
                // is not foldable is never folded.
                vlGrupos.append({dobravel, dobravel && !d.GruposAbertos()});
            }
        }
        vlSecoes.append(std::move(secao));
    }
}

// A request for a group that is not foldable, or a fold it already has, changes nothing and keeps
// the pages. Any real change marks the pages for a new layout.
void TLayoutRelatorio::DefinirDobrado(int grupo, bool dobrado)
{
    Grupo &g = vlGrupos[grupo];
    if (!g.dobravel || g.dobrado == dobrado)
        return;
    g.dobrado = dobrado;
    vlPaginado = false;
}

// Lays out again only when no layout exists or a fold has changed since the last one.
const QList<TPaginaRelatorio> &TLayoutRelatorio::Paginas() const
{
    if (!vlPaginado) {
        vlPaginas = Paginador(*this).Executar();
        vlPaginado = true;
    }
    return vlPaginas;
}

QString TLayoutRelatorio::TextoCampo(const TCampoRelatorio &campo, const RowSet *linhas, int linha) const
{
    if (campo.coluna.isEmpty())
        return vlDescricao.Expandir(campo.texto, linhas, linha);
    // No rows, or a row out of range, gives an empty text.
    if (!linhas || linha < 0 || linha >= linhas->QuantidadeLinhas())
        return {};
    const int coluna = linhas->IndiceColuna(campo.coluna);
    // The field's format wins; otherwise the column's own format is used.
    const QString formato = campo.formato.isEmpty() ? linhas->Coluna(coluna).formato : campo.formato;
    return FormatarValor(linhas->Valor(linha, coluna), formato);
}

TEstiloTexto TLayoutRelatorio::EstiloCampo(int secao, const TCampoRelatorio &campo, const RowSet *linhas, int linha) const
{
    TEstiloTexto estilo = campo.estilo;
    // Style rules apply only to data fields of a section with a valid row; header, summary and
    // column-title texts keep the field's style.
    if (secao < 0 || campo.coluna.isEmpty() || !linhas || linha < 0)
        return estilo;
    for (const TRegraEstilo &regra : vlDescricao.secoes.at(secao).regras) {
        if (regra.ValeParaColuna(campo.coluna) && regra.condicao && regra.condicao(*linhas, linha)) {
            // The first rule whose column and condition match wins; the rules after it are not
            // tried.
            regra.Aplicar(estilo, *linhas, linha);
            break;
        }
    }
    return estilo;
}

QString TLayoutRelatorio::SomaCampo(int secao, const TCampoRelatorio &campo, int primeira, int ultima) const
{
    const RowSet &linhas = Linhas(secao);
    // Looked up with IndiceObrigatorio, unlike TextoCampo.
    const int coluna = linhas.IndiceObrigatorio(campo.coluna);
    // A sum of whole numbers is shown as one.
    bool inteiro = true;
    double total = 0;
    // When primeira is above ultima, as with 0 and −1 for a set with no rows, nothing is added and
    // the total stays 0.
    for (int linha = primeira; linha <= ultima; ++linha) {
        const QVariant valor = linhas.Valor(linha, coluna);
        const int tipo = valor.typeId();
        // Null values do not stop a sum from being whole.
        inteiro = inteiro && (valor.isNull() || tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::UInt
                              || tipo == QMetaType::ULongLong);
        total += RowSet::ParaReal(valor);
    }
    // Example: 2 and 3 as Int give the integer 5; 2 and 1.5 give the real 3.5. A field with a
    // format always passes the total as a real.
    const QVariant valor = inteiro && campo.formato.isEmpty() ? QVariant(qint64(qRound64(total))) : QVariant(total);
    return FormatarValor(valor, campo.formato);
}
