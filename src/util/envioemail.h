#pragma once

#include "log/padrao.h"

#include <QString>
#include <QStringList>

// The e-mail settings a workstation keeps ([EMAIL] of VexoWMS.ini): where the messages go out
// and to whom they go by default. The password is never part of them: the user types it for
// each message.
struct TDadosEmail {
    QString Servidor;
    int Porta = 25;
    // Empty: the server takes the message without logging in.
    QString Usuario;
    // "fulano@empresa.com.br" or "Fulano <fulano@empresa.com.br>".
    QString Remetente;
    // One or more addresses separated by ";" or ",".
    QString Destinatarios;
    QString Assunto;
};

// One message sent by SMTP: a plain text in UTF-8 and files attached, each under its own file
// name with the media type of its extension (a PDF as application/pdf). The connection turns to
// TLS when the server offers STARTTLS, and the server's certificate must then be valid; port 465
// speaks TLS from the start. Enviar returns when the server has taken the message, and raises
// ErroVexo with the reason in any other case.
//
// The password only passes through: it is neither kept nor written to the log, and the
// transfer library's trace is always off (it would print the login exchange).
class TEnvioEmail : public TPadrao<TEnvioEmail>
{
public:
    static constexpr int PortaPadrao = 25;
    static constexpr int PortaTls = 465;
    static constexpr int TempoLimitePadrao = 60;

    explicit TEnvioEmail(TDadosEmail dados = {}) : Dados(std::move(dados)) {}

    TDadosEmail Dados;
    QString Texto;
    // Paths of the files to attach.
    QStringList Anexos;
    // Seconds for the whole conversation, connection included.
    int TempoLimite = TempoLimitePadrao;
    // Certificates (PEM) that the server's certificate may be signed by, besides the system's
    // own list: a company's private authority. Empty: the system's list only.
    QString ArquivoCertificados;

    // Raises ErroVexo when the settings cannot make a message: no server, a port out of range, no
    // sender, no recipient or one without "@", an attachment that cannot be read.
    void Conferir() const;
    // Conferir, then the conversation with the server.
    void Enviar(const QString &senha) const;

    // The addresses of a list typed by the user: split at ";" and ",", trimmed, blanks dropped.
    static QStringList SepararDestinatarios(const QString &lista);
};
