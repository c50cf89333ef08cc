#include "boxes/labels/impressora.h"

#include "boxes/labels/etiqueta.h"
#include "boxes/labels/portaimpressao.h"
#include "log/windows1252.h"
#include "util/configuracao.h"

#include <QThread>

namespace {
// Where the user fixes a printer that does not print.
const QString verificarEstacao =
    QStringLiteral("\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação");
// Time the printer takes a label in before the next one is sent.
constexpr unsigned long pausaMs = 500;
} // namespace

TImpressora TImpressora::CriarDaEstacao()
{
    const int modelo = TConfiguracao::ModeloImpressora();
    if (!ModeloImpressoraValido(modelo))
        RegistrarAvisoFmt(QStringLiteral("Modelo de impressora %d desconhecido em VexoWMS.ini; as etiquetas serão recusadas."),
                          modelo);
    return TImpressora(TImpressoraModelo(modelo), TConfiguracao::PortaImpressora());
}

QByteArray TImpressora::MontarTexto(const QStringList &linhas)
{
    const QString fimLinha = QStringLiteral("\r\n");
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + fimLinha;
    return CodificarWindows1252(texto + fimLinha);
}

QByteArray TImpressora::Bytes(const TEtiqueta &pEtiqueta) const
{
    if (!ModeloImpressoraValido(Modelo))
        GerarErro(QStringLiteral("Modelo de impressora inválido (%1)!").arg(int(Modelo)) + verificarEstacao);
    return MontarTexto(pEtiqueta.Comandos(Modelo));
}

void TImpressora::Imprimir(const TEtiqueta &pEtiqueta) const
{
    const QByteArray bytes = Bytes(pEtiqueta);
    QString erro;
    if (!PortaImpressao(Porta).Enviar(bytes, erro)) {
        // The user reads the fixed message; support finds the system's reason in the log.
        RegistrarErro(erro);
        GerarErro(QStringLiteral("Falha ao imprimir etiqueta!") + verificarEstacao);
    }
    QThread::msleep(pausaMs);
}
