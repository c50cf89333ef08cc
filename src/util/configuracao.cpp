/*
 * Reads and writes this workstation's settings in the INI file found through ArquivoDoPrograma,
 * each key with a default for when it is absent. Every getter and setter calls Arquivo for a new
 * TArquivoIni, so each read sees the file as it is at that moment. The setters write values in the
 * same form their getters parse back. LigarAoLog hands NivelLog itself to the logger, so the log
 * threshold follows the file.
 */
#include "util/configuracao.h"

#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "util/envioemail.h"

// Each call builds a new object over the file; nothing is kept between calls.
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
    // One object serves both keys of the printer.
    const TArquivoIni ini = Arquivo();
    ini.GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), modelo);
    ini.GravarTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), porta);
}

bool TConfiguracao::RecusaBipeNaJanela()
{
    // Only exactly 1 counts as true; 2 or -1 in the file read as false.
    return Arquivo().LerInteiro(QStringLiteral("ESTACAO"), QStringLiteral("RecusaBipeNaJanela"), 0) == 1;
}

void TConfiguracao::GravarRecusaBipeNaJanela(bool naJanela)
{
    Arquivo().GravarInteiro(QStringLiteral("ESTACAO"), QStringLiteral("RecusaBipeNaJanela"), naJanela ? 1 : 0);
}

QRect TConfiguracao::GeometriaJanela(const QString &janela)
{
    // A missing key gives empty text, which splits into one part and so fails the size check. "10,
    // 20,300,200" gives QRect(10,20,300,200); "10,20,300" gives an empty rectangle.
    const QStringList partes = Arquivo().LerTexto(QStringLiteral("JANELAS"), janela, QString()).split(QLatin1Char(','));
    if (partes.size() != 4)
        return {};
    int valores[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        valores[i] = partes.at(i).trimmed().toInt(&ok);
        // One part that is not an integer, such as "1a", rejects the whole value.
        if (!ok)
            return {};
    }
    return QRect(valores[0], valores[1], valores[2], valores[3]);
}

void TConfiguracao::GravarGeometriaJanela(const QString &janela, const QRect &geometria)
{
    // Written in the order GeometriaJanela reads it back: x, y, width, height.
    Arquivo().GravarTexto(QStringLiteral("JANELAS"), janela,
                          QStringLiteral("%1,%2,%3,%4")
                              .arg(geometria.x())
                              .arg(geometria.y())
                              .arg(geometria.width())
                              .arg(geometria.height()));
}

int TConfiguracao::IntervaloAtualizacao(const QString &janela)
{
    // The floor also applies on read, so a file edited to 2 still yields 5.
    return qMax(IntervaloMinimo, Arquivo().LerInteiro(QStringLiteral("ACOMPANHAMENTO"), janela, 30));
}

void TConfiguracao::GravarIntervaloAtualizacao(const QString &janela, int segundos)
{
    // Clamped on write too, so 3 is stored as 5.
    Arquivo().GravarInteiro(QStringLiteral("ACOMPANHAMENTO"), janela, qMax(IntervaloMinimo, segundos));
}

TDadosEmail TConfiguracao::Email()
{
    // One object serves all six keys. Missing texts come back empty, and a missing port gives
    // TEnvioEmail::PortaPadrao.
    const TArquivoIni ini = Arquivo();
    const QString secao = QStringLiteral("EMAIL");
    TDadosEmail dados;
    dados.Servidor = ini.LerTexto(secao, QStringLiteral("Servidor"), QString());
    dados.Porta = ini.LerInteiro(secao, QStringLiteral("Porta"), TEnvioEmail::PortaPadrao);
    dados.Usuario = ini.LerTexto(secao, QStringLiteral("Usuario"), QString());
    dados.Remetente = ini.LerTexto(secao, QStringLiteral("Remetente"), QString());
    dados.Destinatarios = ini.LerTexto(secao, QStringLiteral("Destinatarios"), QString());
    dados.Assunto = ini.LerTexto(secao, QStringLiteral("Assunto"), QString());
    return dados;
}

void TConfiguracao::GravarEmail(const TDadosEmail &dados)
{
    const TArquivoIni ini = Arquivo();
    const QString secao = QStringLiteral("EMAIL");
    ini.GravarTexto(secao, QStringLiteral("Servidor"), dados.Servidor);
    ini.GravarInteiro(secao, QStringLiteral("Porta"), dados.Porta);
    ini.GravarTexto(secao, QStringLiteral("Usuario"), dados.Usuario);
    ini.GravarTexto(secao, QStringLiteral("Remetente"), dados.Remetente);
    ini.GravarTexto(secao, QStringLiteral("Destinatarios"), dados.Destinatarios);
    ini.GravarTexto(secao, QStringLiteral("Assunto"), dados.Assunto);
}

void TConfiguracao::LigarAoLog()
{
    // Passes the function rather than its current result, so a later edit of [Log] Level takes
    // effect without calling this again.
    TLoggerSingleton::DefinirFonteNivel(&TConfiguracao::NivelLog);
}
