/*
 * Writes each page of the laid-out report to its own image file, PNG or JPEG as chosen at
 * construction, and keeps the names written so the caller can read them through Arquivos.
 */
#include "ui/relatorio/exportadorimagens.h"

#include "log/errovexo.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"

#include <QFileInfo>
#include <QImageWriter>

QString TExportadorImagens::Titulo() const
{
    return vlFormato == Formato::Png ? QStringLiteral("Imagens PNG") : QStringLiteral("Imagens JPEG");
}

QString TExportadorImagens::Filtro() const
{
    return vlFormato == Formato::Png ? QStringLiteral("Imagem PNG|*.png") : QStringLiteral("Imagem JPEG|*.jpg");
}

QString TExportadorImagens::Extensao() const
{
    return vlFormato == Formato::Png ? QStringLiteral("png") : QStringLiteral("jpg");
}

bool TExportadorImagens::Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &)
{
    const QFileInfo arquivo(caminho);
    // An extension the user typed is kept, so "rel.jpeg" stays .jpeg; only a name without one gets
    // the format's own.
    const QString extensao = arquivo.suffix().isEmpty() ? Extensao() : arquivo.suffix();
    const QString base = arquivo.path() + QLatin1Char('/') + arquivo.completeBaseName();
    // Emptied first: if a write throws midway, the list holds just the pages written by this
    // export.
    vlArquivos.clear();
    for (int pagina = 0; pagina < relatorio.Paginas().size(); ++pagina) {
        // Pages count from 1: "dir/rel.png" with two pages gives dir/rel-1.png and dir/rel-2.png.
        const QString nome = QStringLiteral("%1-%2.%3").arg(base).arg(pagina + 1).arg(extensao);
        QImageWriter escritor(nome, vlFormato == Formato::Png ? "png" : "jpeg");
        if (vlFormato == Formato::Jpeg)
            escritor.setQuality(95);
        if (!escritor.write(TPintorRelatorio::Imagem(relatorio, pagina, Resolucao)))
            throw ErroVexo(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(nome, escritor.errorString()));
        vlArquivos.append(nome);
    }
    return true;
}
