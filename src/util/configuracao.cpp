#include "util/configuracao.h"

#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"

TArquivoIni TConfiguracao::Arquivo()
{
    return TArquivoIni(ArquivoDoPrograma(QString::fromLatin1(NomeArquivo)));
}

QString TConfiguracao::NivelLog()
{
    return Arquivo().LerTexto(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("INFO"));
}

int TConfiguracao::ModeloImpressora()
{
    return Arquivo().LerInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 0);
}

QString TConfiguracao::PortaImpressora()
{
    return Arquivo().LerTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), QStringLiteral("LPT1"));
}

void TConfiguracao::GravarImpressora(int modelo, const QString &porta)
{
    const TArquivoIni ini = Arquivo();
    ini.GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), modelo);
    ini.GravarTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), porta);
}

void TConfiguracao::LigarAoLog()
{
    TLoggerSingleton::DefinirFonteNivel(&TConfiguracao::NivelLog);
}
