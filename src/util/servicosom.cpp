/*
 * Plays the program's alert through an IServicoSom, using the file when it exists.
 */
#include "util/servicosom.h"

#include "log/diretorioprograma.h"

#include <QFileInfo>

void TocarAlerta(IServicoSom &som)
{
    const QString arquivo = ArquivoDoPrograma(QStringLiteral("alerta.wav"));
    if (QFileInfo::exists(arquivo))
        som.TocarArquivo(arquivo);
    else
        som.SomErro();
}
