/*
 * Tests TEnvioEmail end to end against a local SMTP server started by ServidorSmtpTeste with
 * optional login and STARTTLS. Each case sends through TEnvioEmail and checks what the server
 * hands back as JSON objects: envelope, headers, body and decoded attachments. initTestCase points
 * the program directory at a temporary folder, writes the DEBUG log level there, writes the PDF to
 * attach and makes a certificate with openssl. envio builds the message every case starts from,
 * and opcoes builds the server's flags from the same user, password and certificate. Failure cases
 * check the ErroVexo text and class and that the server stored nothing, and the last case searches
 * the log files for both passwords.
 */
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "servidorsmtpteste.h"
#include "util/arquivoini.h"
#include "util/configuracao.h"
#include "util/envioemail.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Used as the From header with its display name; the envelope sender is expected to be the bare
// address inside the angle brackets.
const QString Remetente = QStringLiteral("Vexo WMS Expedição <expedicao@vexo.com.br>");
const QString Usuario = QStringLiteral("expedicao");
// The server accepts only this password; the other one is used for the refused login, and neither
// may appear in the log.
const QString Senha = QStringLiteral("Senha#Secreta-2024");
const QString SenhaErrada = QStringLiteral("outra-Senha-errada-77");
const QString Corpo = QStringLiteral("Email enviado pelo Norv WMS");
} // namespace

// Messages sent to a real SMTP server (aiosmtpd) and read back by Python's e-mail parser.
class TesteEnvioEmail : public QObject
{
    Q_OBJECT

    QTemporaryDir vlDir;
    QString vlPdf;
    // The PDF's bytes as written, compared with the attachment the server decodes.
    QByteArray vlBytesPdf;
    QString vlCertificado;
    QString vlChave;

    TEnvioEmail envio(quint16 porta, const QString &destinatarios, const QString &usuario = QString()) const
    {
        TDadosEmail dados;
        dados.Servidor = QStringLiteral("127.0.0.1");
        dados.Porta = porta;
        dados.Usuario = usuario;
        dados.Remetente = Remetente;
        dados.Destinatarios = destinatarios;
        dados.Assunto = QStringLiteral("Estoque Área de Espera");
        TEnvioEmail envio(dados);
        envio.Texto = Corpo;
        envio.Anexos = {vlPdf};
        envio.TempoLimite = 20;
        return envio;
    }

    // The server's options: login, STARTTLS with the test's certificate.
    QStringList opcoes(bool login, bool tls) const
    {
        QStringList opcoes;
        if (login)
            opcoes << QStringLiteral("--usuario") << Usuario << QStringLiteral("--senha") << Senha;
        if (tls)
            opcoes << QStringLiteral("--certificado") << vlCertificado << QStringLiteral("--chave") << vlChave;
        return opcoes;
    }

    // Joins every file in the temporary folder's Log directory. Latin-1 maps each byte to one
    // character, so an ASCII password is found whatever encoding the log uses.
    QString textoDoLog() const
    {
        QString texto;
        const QDir pasta(vlDir.filePath(QStringLiteral("Log")));
        for (const QString &nome : pasta.entryList(QDir::Files)) {
            QFile arquivo(pasta.filePath(nome));
            if (arquivo.open(QIODevice::ReadOnly))
                texto += QString::fromLatin1(arquivo.readAll());
        }
        return texto;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without a usable Python server the whole test case is skipped, not failed.
        if (ServidorSmtpTeste::Python().isEmpty())
            QSKIP("Sem python3 com aiosmtpd (pacote python3-aiosmtpd): nenhum servidor SMTP para receber as mensagens.");
        QVERIFY(vlDir.isValid());
        // The log at its most detailed level, in a folder of the test's own.
        DefinirDiretorioPrograma(vlDir.path());
        // Writes the level into the program's configuration under the temporary folder and ties
        // that configuration to the log, then releases the logger singleton; cleanupTestCase
        // releases it again and clears the directory.
        TConfiguracao::Arquivo().GravarTexto(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("DEBUG"));
        TConfiguracao::LigarAoLog();
        TLoggerSingleton::Liberar();

        vlPdf = vlDir.filePath(QStringLiteral("Estoque Área de Espera.pdf"));
        vlBytesPdf = ServidorSmtpTeste::EscreverPdf(vlPdf);
        // EscreverPdf returns the bytes it wrote, which must begin with the PDF signature.
        QVERIFY(vlBytesPdf.startsWith("%PDF"));

        // A certificate of its own for the server's STARTTLS: trusted only when the client is
        // given it as its authority.
        vlCertificado = vlDir.filePath(QStringLiteral("servidor.pem"));
        vlChave = vlDir.filePath(QStringLiteral("servidor.key"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), vlChave, QStringLiteral("-out"), vlCertificado});
        // The subjectAltName is the IP the client connects to, so host checks pass once the
        // certificate is trusted. On failure openssl's standard error becomes the message.
        QVERIFY2(openssl.waitForFinished(60000) && openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    }

    void cleanupTestCase()
    {
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    void enviarMensagemComPdf_data()
    {
        QTest::addColumn<QString>("destinatarios");
        QTest::addColumn<QStringList>("envelope");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("tls");
        // Besides the PDF: file name and the media type the reader must see.
        QTest::addColumn<QStringList>("outrosAnexos");
        QTest::addColumn<QStringList>("outrosTipos");
        const QString assunto = QStringLiteral("Estoque Área de Espera");
        QTest::newRow("um destinatário, sem login")
            << "gerente@loja.com.br" << QStringList{"gerente@loja.com.br"} << assunto << false << false << QStringList()
            << QStringList();
        // The display name, the spaces and the trailing ";" must all be gone from the envelope,
        // which holds just the two bare addresses.
        QTest::newRow("dois destinatários, com nome, separados por ;")
            << " Gerente da Loja <gerente@loja.com.br> ; fiscal@loja.com.br;"
            << QStringList{"gerente@loja.com.br", "fiscal@loja.com.br"} << assunto << false << false << QStringList()
            << QStringList();
        // A subject longer than a usual header line, with non-ASCII characters, and file names
        // with accents and double quotes must come back unchanged after the parser decodes them.
        QTest::newRow("três destinatários separados por , e ;, assunto longo, dois anexos mais")
            << "a@loja.com.br, b@loja.com.br;c@loja.com.br"
            << QStringList{"a@loja.com.br", "b@loja.com.br", "c@loja.com.br"}
            << "Análise de Saídas por Cliente — expedição de março, todas as rotas e todos os clientes atendidos"
            << false << false << QStringList{"carga-1542.csv", "Conferência \"Carga\" 1542.xlsx"}
            << QStringList{"text/csv", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"};
        QTest::newRow("com login") << "gerente@loja.com.br" << QStringList{"gerente@loja.com.br"} << assunto << true
                                   << false << QStringList() << QStringList();
        QTest::newRow("com login sob STARTTLS") << "gerente@loja.com.br" << QStringList{"gerente@loja.com.br"} << assunto
                                                << true << true << QStringList() << QStringList();
    }

    void enviarMensagemComPdf()
    {
        QFETCH(QString, destinatarios);
        QFETCH(QStringList, envelope);
        QFETCH(QString, assunto);
        QFETCH(bool, login);
        QFETCH(bool, tls);
        QFETCH(QStringList, outrosAnexos);
        QFETCH(QStringList, outrosTipos);
        ServidorSmtpTeste servidor;
        QVERIFY2(servidor.Iniciar(opcoes(login, tls)), qPrintable(servidor.Erro()));

        // The user is set only when the server demands a login.
        TEnvioEmail mensagem = envio(servidor.Porta, destinatarios, login ? Usuario : QString());
        mensagem.Dados.Assunto = assunto;
        // Only under TLS is the test's certificate given as the authority, so the client trusts
        // the server's certificate.
        if (tls)
            mensagem.ArquivoCertificados = vlCertificado;
        // Expected contents in attachment order: the PDF first, then each extra file as appended
        // below.
        QList<QByteArray> conteudos{vlBytesPdf};
        for (const QString &nome : std::as_const(outrosAnexos)) {
            QFile arquivo(vlDir.filePath(nome));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            // Each extra file holds its own name plus a fixed line, so no two attachments have the
            // same content.
            conteudos << (nome + QStringLiteral(";1542;Mercado São João\r\n")).toUtf8();
            arquivo.write(conteudos.last());
            mensagem.Anexos << arquivo.fileName();
        }
        mensagem.Enviar(login ? Senha : QString());

        const QList<QJsonObject> recebidas = servidor.Mensagens();
        QCOMPARE(recebidas.size(), 1);
        const QJsonObject recebida = recebidas.first();
        // The envelope sender is the bare address; the full header with the display name is
        // checked separately below.
        QCOMPARE(recebida.value("de").toString(), QStringLiteral("expedicao@vexo.com.br"));
        QCOMPARE(recebida.value("para").toVariant().toStringList(), envelope);
        // The server reports the user that logged in, and an empty value without login.
        QCOMPARE(recebida.value("usuario").toString(), login ? Usuario : QString());
        QCOMPARE(recebida.value("tls").toBool(), tls);
        QCOMPARE(recebida.value("cabecalhoDe").toString(), Remetente);
        QCOMPARE(recebida.value("assunto").toString(), assunto);
        QVERIFY(!recebida.value("data").toString().isEmpty());
        QCOMPARE(recebida.value("corpo").toString(), Corpo);
        const QJsonArray anexos = recebida.value("anexos").toArray();
        const QStringList nomes = QStringList{QStringLiteral("Estoque Área de Espera.pdf")} + outrosAnexos;
        const QStringList tipos = QStringList{QStringLiteral("application/pdf")} + outrosTipos;
        QCOMPARE(anexos.size(), nomes.size());
        for (int i = 0; i < nomes.size(); ++i) {
            const QJsonObject anexo = anexos.at(i).toObject();
            QCOMPARE(anexo.value("nome").toString(), nomes.at(i));
            QCOMPARE(anexo.value("tipo").toString(), tipos.at(i));
            // DadosAnexo decodes the attachment's transfer encoding, so the bytes must equal what
            // was written to disk.
            QCOMPARE(ServidorSmtpTeste::DadosAnexo(anexo), conteudos.at(i));
        }
    }

    void falhaTrazOMotivo_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        // What curl says, after "Não foi possível enviar o e-mail: ".
        QTest::newRow("porta fechada") << "porta fechada" << "connect";
        QTest::newRow("destinatário recusado") << "recusado" << "550";
        QTest::newRow("senha errada") << "senha errada" << "Login denied";
        QTest::newRow("certificado sem autoridade conhecida") << "certificado" << "certificate";
    }

    void falhaTrazOMotivo()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        const bool login = caso == QLatin1String("senha errada");
        const bool tls = caso == QLatin1String("certificado");
        ServidorSmtpTeste servidor;
        QVERIFY2(servidor.Iniciar(opcoes(login, tls)), qPrintable(servidor.Erro()));
        // The server is still started, but the message goes to a port from PortaFechada, and the
        // connection is expected to fail.
        const quint16 porta = caso == QLatin1String("porta fechada") ? ServidorSmtpTeste::PortaFechada() : servidor.Porta;
        // The second address is the one expected to be refused with 550; the message must still
        // not be stored for the first.
        const QString destinatarios = caso == QLatin1String("recusado")
                                          ? QStringLiteral("gerente@loja.com.br; recusado@loja.com.br")
                                          : QStringLiteral("gerente@loja.com.br");
        // In the certificate case the server offers STARTTLS, but ArquivoCertificados is left
        // empty, so the client has no authority for the server's certificate.
        const TEnvioEmail mensagem = envio(porta, destinatarios, login ? Usuario : QString());

        try {
            // Only the login case sends a password, and it is the wrong one.
            mensagem.Enviar(login ? SenhaErrada : QString());
            QFAIL("o envio terminou sem erro");
        } catch (const ErroVexo &erro) {
            const QString inicio = QStringLiteral("Não foi possível enviar o e-mail: ");
            QVERIFY2(erro.Texto().startsWith(inicio), qPrintable(erro.Texto()));
            QVERIFY2(erro.Texto().contains(motivo, Qt::CaseInsensitive), qPrintable(erro.Texto()));
            QCOMPARE(erro.Classe(), QStringLiteral("TEnvioEmail"));
        }
        // Whatever went wrong, the server stored no message, not even for the accepted recipient.
        QCOMPARE(servidor.Mensagens().size(), 0);
    }

    void dadosIncompletosNaoConectam_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem servidor") << "Servidor" << "" << "Informe o servidor de e-mail (SMTP).";
        QTest::newRow("sem remetente") << "Remetente" << "Expedição" << "Informe o e-mail do remetente.";
        QTest::newRow("sem destinatário") << "Destinatarios" << " ; , " << "Informe ao menos um destinatário.";
        QTest::newRow("destinatário sem @") << "Destinatarios" << "gerente@loja.com.br; fiscal"
                                           << "Destinatário inválido: fiscal";
        QTest::newRow("anexo que não existe") << "Anexo" << "/nao/existe.pdf" << "Anexo não encontrado: /nao/existe.pdf";
    }

    void dadosIncompletosNaoConectam()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        ServidorSmtpTeste servidor;
        // Default options: no login, no TLS.
        QVERIFY2(servidor.Iniciar(), qPrintable(servidor.Erro()));
        TEnvioEmail mensagem = envio(servidor.Porta, QStringLiteral("gerente@loja.com.br"));
        // Exactly one field is spoiled per row: a server left empty, a sender with no "@",
        // recipients that are only separators or include a word without "@", or an attachment path
        // that does not exist.
        if (campo == QLatin1String("Servidor"))
            mensagem.Dados.Servidor = valor;
        else if (campo == QLatin1String("Remetente"))
            mensagem.Dados.Remetente = valor;
        else if (campo == QLatin1String("Destinatarios"))
            mensagem.Dados.Destinatarios = valor;
        else
            mensagem.Anexos = {valor};
        try {
            mensagem.Enviar(QString());
            QFAIL("o envio terminou sem erro");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Texto(), texto);
        }
        // The data was refused before anything reached the server.
        QCOMPARE(servidor.Mensagens().size(), 0);
    }

    // The log, at its debug level, holds the sending and the refused login, never a password.
    void senhaNuncaVaiAoLog()
    {
        ServidorSmtpTeste servidor;
        QVERIFY2(servidor.Iniciar(opcoes(true, false)), qPrintable(servidor.Erro()));
        const TEnvioEmail mensagem = envio(servidor.Porta, QStringLiteral("gerente@loja.com.br"), Usuario);
        // The first send succeeds and the second, with the wrong password, throws, so the server
        // holds one message.
        mensagem.Enviar(Senha);
        QVERIFY_THROWS_EXCEPTION(ErroVexo, mensagem.Enviar(SenhaErrada));
        QCOMPARE(servidor.Mensagens().size(), 1);

        const QString log = textoDoLog();
        // The successful send is logged with the server's host and port.
        QVERIFY2(log.contains(QStringLiteral("enviado por 127.0.0.1:%1").arg(servidor.Porta)), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Não foi possível enviar o e-mail")), qPrintable(log));
        QVERIFY(!log.contains(Senha));
        QVERIFY(!log.contains(SenhaErrada));
    }
};

QTEST_MAIN(TesteEnvioEmail)
#include "tst_envioemail.moc"
