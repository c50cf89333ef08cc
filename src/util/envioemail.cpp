#include "util/envioemail.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

struct LiberarCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
using CurlPtr = std::unique_ptr<CURL, LiberarCurl>;
using MimePtr = std::unique_ptr<curl_mime, LiberarCurl>;
using ListaPtr = std::unique_ptr<curl_slist, LiberarCurl>;

// curl_slist_append copies the text; a null answer means no memory, and the list so far is kept.
void acrescentar(ListaPtr &lista, const QByteArray &linha)
{
    curl_slist *nova = curl_slist_append(lista.get(), linha.constData());
    if (!nova)
        throw std::bad_alloc();
    lista.release();
    lista.reset(nova);
}

bool asciiImprimivel(const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// A header value as it travels: plain when it is printable ASCII, otherwise UTF-8 encoded
// words ("=?UTF-8?B?...?=") of at most 75 characters, never splitting a character. Line breaks
// become spaces, so that no value can add a header of its own.
QByteArray codificarCabecalho(QString texto)
{
    texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (asciiImprimivel(texto))
        return texto.toLatin1();
    // 45 bytes make 60 characters of base64, which with "=?UTF-8?B?" and "?=" make 72.
    constexpr qsizetype maximo = 45;
    QByteArrayList palavras;
    QByteArray bloco;
    for (const char32_t c : texto.toUcs4()) {
        const QByteArray caractere = QString::fromUcs4(&c, 1).toUtf8();
        if (bloco.size() + caractere.size() > maximo) {
            palavras << bloco;
            bloco.clear();
        }
        bloco += caractere;
    }
    if (!bloco.isEmpty())
        palavras << bloco;
    QByteArray saida;
    for (const QByteArray &palavra : std::as_const(palavras)) {
        if (!saida.isEmpty())
            saida += ' ';
        saida += "=?UTF-8?B?" + palavra.toBase64() + "?=";
    }
    return saida;
}

// "Fulano de Tal <fulano@x.com>" split into the name and the address; a bare address has no name.
std::pair<QString, QString> nomeEEndereco(const QString &texto)
{
    static const QRegularExpression formato(QStringLiteral("^(.*)<([^<>]*)>\\s*$"));
    const QRegularExpressionMatch partes = formato.match(texto.trimmed());
    if (!partes.hasMatch())
        return {QString(), texto.trimmed()};
    QString nome = partes.captured(1).trimmed();
    if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"')))
        nome = nome.mid(1, nome.size() - 2);
    return {nome, partes.captured(2).trimmed()};
}

// An address of the From and To headers: the name quoted (or encoded) before the address.
QByteArray enderecoCabecalho(const QString &texto)
{
    const auto [nome, endereco] = nomeEEndereco(texto);
    if (nome.isEmpty())
        return endereco.toUtf8();
    QByteArray parteNome;
    if (asciiImprimivel(nome)) {
        QString escapado = nome;
        escapado.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        parteNome = '"' + escapado.toLatin1() + '"';
    } else {
        parteNome = codificarCabecalho(nome);
    }
    return parteNome + " <" + endereco.toUtf8() + '>';
}

bool nomeSimples(const QString &nome)
{
    return asciiImprimivel(nome) && !nome.contains(QLatin1Char('"')) && !nome.contains(QLatin1Char('\\'));
}

// The attachment's file name in its two headers. Beyond ASCII, the disposition carries it
// percent-encoded ("filename*=UTF-8''...") and the type as encoded words, as mail programs
// write it themselves: each reader finds the form it knows.
QByteArray tipoAnexo(const QString &tipo, const QString &nome)
{
    if (nomeSimples(nome))
        return tipo.toLatin1() + "; name=\"" + nome.toLatin1() + '"';
    return tipo.toLatin1() + "; name=\"" + codificarCabecalho(nome) + '"';
}

QByteArray disposicaoAnexo(const QString &nome)
{
    if (nomeSimples(nome))
        return "attachment; filename=\"" + nome.toLatin1() + '"';
    return "attachment; filename*=UTF-8''" + nome.toUtf8().toPercentEncoding();
}

void iniciarBiblioteca()
{
    // curl_global_init is not safe to run on two threads at once: once for the program.
    static std::once_flag vez;
    std::call_once(vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The reason of a failure: the detailed text curl left in its buffer, else its code's text.
QString motivo(CURLcode codigo, const char *detalhe)
{
    const QString texto = QString::fromUtf8(detalhe).trimmed();
    return texto.isEmpty() ? QString::fromUtf8(curl_easy_strerror(codigo)) : texto;
}

// The server's address for curl; an empty one when the name is not a host name.
QUrl urlServidor(const TDadosEmail &dados)
{
    QUrl endereco;
    endereco.setScheme(dados.Porta == TEnvioEmail::PortaTls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    endereco.setHost(dados.Servidor.trimmed(), QUrl::StrictMode);
    endereco.setPort(dados.Porta);
    return endereco.host().isEmpty() ? QUrl() : endereco;
}

} // namespace

QStringList TEnvioEmail::SepararDestinatarios(const QString &lista)
{
    static const QRegularExpression separadores(QStringLiteral("[;,]"));
    QStringList enderecos;
    for (const QString &parte : lista.split(separadores)) {
        const QString endereco = parte.trimmed();
        if (!endereco.isEmpty())
            enderecos << endereco;
    }
    return enderecos;
}

void TEnvioEmail::Conferir() const
{
    const QString servidor = Dados.Servidor.trimmed();
    if (servidor.isEmpty())
        GerarErro(QStringLiteral("Informe o servidor de e-mail (SMTP)."));
    if (Dados.Porta < 1 || Dados.Porta > 65535)
        GerarErroFmt(QStringLiteral("Porta do servidor de e-mail inválida: %d."), Dados.Porta);
    const QString remetente = nomeEEndereco(Dados.Remetente).second;
    if (!remetente.contains(QLatin1Char('@')))
        GerarErro(QStringLiteral("Informe o e-mail do remetente."));
    const QStringList destinatarios = SepararDestinatarios(Dados.Destinatarios);
    if (destinatarios.isEmpty())
        GerarErro(QStringLiteral("Informe ao menos um destinatário."));
    for (const QString &destinatario : destinatarios) {
        const QString endereco = nomeEEndereco(destinatario).second;
        if (!endereco.contains(QLatin1Char('@')) || endereco.contains(QLatin1Char(' ')))
            GerarErro(QStringLiteral("Destinatário inválido: %1").arg(destinatario));
    }
    for (const QString &anexo : Anexos) {
        if (!QFileInfo(anexo).isFile() || !QFileInfo(anexo).isReadable())
            GerarErro(QStringLiteral("Anexo não encontrado: %1").arg(anexo));
    }
    if (!urlServidor(Dados).isValid())
        GerarErro(QStringLiteral("Servidor de e-mail inválido: %1").arg(servidor));
}

void TEnvioEmail::Enviar(const QString &senha) const
{
    Conferir();
    const QString servidor = Dados.Servidor.trimmed();
    const QString remetente = nomeEEndereco(Dados.Remetente).second;
    const QStringList destinatarios = SepararDestinatarios(Dados.Destinatarios);
    const QUrl endereco = urlServidor(Dados);

    iniciarBiblioteca();
    // Declared before the handle, which may still write to it while it closes the connection.
    char detalhe[CURL_ERROR_SIZE] = {};
    CurlPtr curl(curl_easy_init());
    if (!curl)
        GerarErro(QStringLiteral("Não foi possível enviar o e-mail: falha ao iniciar a biblioteca de transferência."));
    CURL *c = curl.get();
    // The trace stays off whatever the environment says: it would print the login exchange.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    const QByteArray url = endereco.toString(QUrl::FullyEncoded).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    const QByteArray certificados = ArquivoCertificados.toLocal8Bit();
    if (!certificados.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, certificados.constData());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(TempoLimite));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(TempoLimite));

    // The login only when there is a user; the password goes straight to curl and is wiped from
    // this copy when the function ends.
    const QByteArray usuario = Dados.Usuario.trimmed().toUtf8();
    struct Apagar {
        QByteArray texto;
        ~Apagar() { texto.fill('\0'); }
    } chave{senha.toUtf8()};
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, chave.texto.constData());
    }

    const QByteArray de = '<' + remetente.toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    ListaPtr envelope;
    QByteArrayList para;
    for (const QString &destinatario : destinatarios) {
        acrescentar(envelope, '<' + nomeEEndereco(destinatario).second.toUtf8() + '>');
        para << enderecoCabecalho(destinatario);
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, envelope.get());

    ListaPtr cabecalhos;
    const QString dominio = remetente.mid(remetente.indexOf(QLatin1Char('@')) + 1);
    acrescentar(cabecalhos, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    acrescentar(cabecalhos, "From: " + enderecoCabecalho(Dados.Remetente));
    acrescentar(cabecalhos, "To: " + para.join(", "));
    acrescentar(cabecalhos, "Subject: " + codificarCabecalho(Dados.Assunto));
    acrescentar(cabecalhos, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
                                + dominio.toUtf8() + '>');
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    MimePtr mensagem(curl_mime_init(c));
    curl_mimepart *corpo = curl_mime_addpart(mensagem.get());
    const QByteArray texto = Texto.toUtf8();
    curl_mime_data(corpo, texto.constData(), size_t(texto.size()));
    curl_mime_type(corpo, "text/plain; charset=UTF-8");
    curl_mime_encoder(corpo, "quoted-printable");
    // Each attachment's own headers: curl would write a file name beyond ASCII as raw bytes.
    std::vector<ListaPtr> cabecalhosAnexos;
    static const QMimeDatabase tipos;
    for (const QString &anexo : Anexos) {
        const QString nome = QFileInfo(anexo).fileName();
        curl_mimepart *parte = curl_mime_addpart(mensagem.get());
        const CURLcode lido = curl_mime_filedata(parte, QFile::encodeName(anexo).constData());
        if (lido != CURLE_OK)
            GerarErro(QStringLiteral("Não foi possível enviar o e-mail: anexo %1: %2")
                          .arg(anexo, QString::fromUtf8(curl_easy_strerror(lido))));
        curl_mime_filename(parte, nullptr);
        ListaPtr proprios;
        acrescentar(proprios,
                    "Content-Type: " + tipoAnexo(tipos.mimeTypeForFile(anexo, QMimeDatabase::MatchExtension).name(), nome));
        acrescentar(proprios, "Content-Disposition: " + disposicaoAnexo(nome));
        curl_mime_headers(parte, proprios.get(), 0);
        curl_mime_encoder(parte, "base64");
        cabecalhosAnexos.push_back(std::move(proprios));
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mensagem.get());

    const QString destino = QStringLiteral("%1:%2").arg(servidor).arg(Dados.Porta);
    const CURLcode resultado = curl_easy_perform(c);
    if (resultado != CURLE_OK)
        GerarErro(QStringLiteral("Não foi possível enviar o e-mail: %1").arg(motivo(resultado, detalhe)));
    RegistrarInfoFmt(QStringLiteral("E-mail \"%s\" enviado por %s para %s."), Dados.Assunto, destino,
                     destinatarios.join(QStringLiteral(", ")));
}
