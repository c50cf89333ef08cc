#include "ui/relatorio/fonterelatorio.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <cmath>

namespace {

// Texts are measured on a fine grid (1200 dots per inch, the PDF writer's) and read in mm.
constexpr int resolucaoMedida = 1200;
// Sizes are tried in quarter points.
constexpr double passoPontos = 0.25;
// What a field's text may lose of its size to stay on one line.
constexpr double reducaoMaxima = 0.8;
// The smallest size a text in a box of fixed height is written at.
constexpr double pontosMinimos = 4;

const QFontMetricsF &metricas(bool negrito, double pontos)
{
    static QImage dispositivo = [] {
        QImage imagem(1, 1, QImage::Format_ARGB32);
        imagem.setDotsPerMeterX(qRound(resolucaoMedida / 0.0254));
        imagem.setDotsPerMeterY(qRound(resolucaoMedida / 0.0254));
        return imagem;
    }();
    static QHash<int, QFontMetricsF> cache;
    const int chave = qRound(pontos * 100) * 2 + (negrito ? 1 : 0);
    auto achada = cache.find(chave);
    if (achada == cache.end())
        achada = cache.insert(chave, QFontMetricsF(FonteRelatorio(negrito, pontos), &dispositivo));
    return achada.value();
}

double pontosDaLargura(double largura)
{
    return largura * resolucaoMedida / 25.4;
}

// The largest quarter point at or under `pontos`.
double emPassos(double pontos)
{
    return std::floor(pontos / passoPontos + 1e-9) * passoPontos;
}

// The size, between `minimo` and `pontos`, at which the text fits on one line; 0 when none.
double pontosEmUmaLinha(const QString &texto, bool negrito, double pontos, double minimo, double limite)
{
    // The width of a text without hinting follows its size: the first guess is nearly right.
    // The text does not fit at `pontos` itself.
    const double largura = metricas(negrito, pontos).horizontalAdvance(texto);
    double tentativa = qMin(emPassos(pontos * limite / largura) + passoPontos, pontos - passoPontos);
    for (; tentativa >= minimo - 1e-9; tentativa -= passoPontos) {
        if (metricas(negrito, tentativa).horizontalAdvance(texto) <= limite)
            return tentativa;
    }
    return 0;
}

// The text broken into lines no wider than `limite`: at blanks, and a word that is wider on
// its own at the last character that fits. A line break of the text stays one.
QStringList quebrar(const QString &texto, const QFontMetricsF &m, double limite)
{
    QStringList linhas;
    for (const QString &paragrafo : texto.split(QLatin1Char('\n'))) {
        QString atual;
        for (QString palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString junto = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
            if (m.horizontalAdvance(junto) <= limite) {
                atual = junto;
                continue;
            }
            if (!atual.isEmpty())
                linhas.append(atual);
            while (m.horizontalAdvance(palavra) > limite && palavra.size() > 1) {
                qsizetype cabe = 1;
                while (cabe + 1 < palavra.size() && m.horizontalAdvance(palavra.left(cabe + 1)) <= limite)
                    ++cabe;
                linhas.append(palavra.left(cabe));
                palavra.remove(0, cabe);
            }
            atual = palavra;
        }
        linhas.append(atual);
    }
    return linhas;
}

} // namespace

QFont FonteRelatorio(bool negrito, double pontos)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

double LarguraTexto(const QString &texto, bool negrito, double pontos)
{
    return metricas(negrito, pontos).horizontalAdvance(texto) * 25.4 / resolucaoMedida;
}

TTextoAjustado AjustarTexto(const QString &texto, bool negrito, double pontos, double largura)
{
    const double limite = pontosDaLargura(largura);
    if (texto.contains(QLatin1Char('\n')))
        return {quebrar(texto, metricas(negrito, pontos), limite), pontos};
    if (metricas(negrito, pontos).horizontalAdvance(texto) <= limite)
        return {{texto}, pontos};
    const double minimo = std::ceil(pontos * reducaoMaxima / passoPontos - 1e-9) * passoPontos;
    if (const double menor = pontosEmUmaLinha(texto, negrito, pontos, qMin(minimo, pontos), limite); menor > 0)
        return {{texto}, menor};
    return {quebrar(texto, metricas(negrito, pontos), limite), pontos};
}

TTextoAjustado AjustarTextoEmUmaLinha(const QString &texto, bool negrito, double pontos, double largura)
{
    const QString linha = QString(texto).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const double limite = pontosDaLargura(largura);
    if (metricas(negrito, pontos).horizontalAdvance(linha) <= limite)
        return {{linha}, pontos};
    const double menor = pontosEmUmaLinha(linha, negrito, pontos, qMin(pontosMinimos, pontos), limite);
    return {{linha}, menor > 0 ? menor : qMin(pontosMinimos, pontos)};
}
