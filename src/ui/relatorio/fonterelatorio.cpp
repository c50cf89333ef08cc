#include "ui/relatorio/fonterelatorio.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace {

// Texts are measured on a fine grid (1200 dots per inch, the PDF writer's) and read in mm.
constexpr int resolucaoMedida = 1200;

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

QString AjustarTexto(const QString &texto, bool negrito, double pontos, double largura)
{
    const QFontMetricsF &m = metricas(negrito, pontos);
    const double pontosLargura = largura * resolucaoMedida / 25.4;
    if (m.horizontalAdvance(texto) <= pontosLargura)
        return texto;
    return m.elidedText(texto, Qt::ElideRight, pontosLargura);
}
