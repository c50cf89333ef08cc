#pragma once

#include "util/arquivoini.h"

#include <QRect>
#include <QString>

struct TDadosEmail;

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
    // [ESTACAO] RecusaBipeNaJanela: 1 shows a refused scan in the registration window's message
    // line, with the alert, instead of a message box; default 0 (the box).
    static bool RecusaBipeNaJanela();
    static void GravarRecusaBipeNaJanela(bool naJanela);
    // [JANELAS] <window class>: where the user last left the window inside the main window,
    // "x,y,width,height"; an empty rectangle when never saved or unreadable.
    static QRect GeometriaJanela(const QString &janela);
    static void GravarGeometriaJanela(const QString &janela, const QRect &geometria);
    // [ACOMPANHAMENTO] <window class>: the seconds between automatic refreshes of a monitor
    // window; default 30, at least 5.
    static constexpr int IntervaloMinimo = 5;
    static int IntervaloAtualizacao(const QString &janela);
    static void GravarIntervaloAtualizacao(const QString &janela, int segundos);
    // [EMAIL] Servidor, Porta (default 25), Usuario, Remetente, Destinatarios, Assunto: how the
    // reports go out by e-mail from this workstation. The password is never written here.
    static TDadosEmail Email();
    static void GravarEmail(const TDadosEmail &dados);
};
