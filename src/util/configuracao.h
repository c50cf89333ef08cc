#pragma once

#include "util/arquivoini.h"

#include <QString>

// The workstation configuration file VexoWMS.ini of the program directory and its keys.
class TConfiguracao
{
public:
    static constexpr const char *NomeArquivo = "VexoWMS.ini";

    static TArquivoIni Arquivo();

    // [Log] Level: "DEBUG", "INFO", "WARN" or "ERROR"; default "INFO".
    static QString NivelLog();
    // From now on the log takes its threshold from this file each time it opens its day file.
    static void LigarAoLog();
    // [ESTACAO] Impressora: the label printer model; default 0.
    static int ModeloImpressora();
    // [ESTACAO] Porta: where the label printer is opened; default "LPT1".
    static QString PortaImpressora();
    static void GravarImpressora(int modelo, const QString &porta);
};
