#pragma once

// A real SMTP server for the e-mail tests: servidorsmtp.py (aiosmtpd) on a free local port, with
// the messages it took as Python's e-mail parser read them; and a small PDF to attach.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

class ServidorSmtpTeste
{
public:
    ~ServidorSmtpTeste() { Parar(); }

    // A Python that has aiosmtpd (the one on the PATH may be another installation than the
    // system's); empty when there is none.
    static QString Python()
    {
        static const QString encontrado = [] {
            QStringList candidatos{QStandardPaths::findExecutable(QStringLiteral("python3")),
                                   QStringLiteral("/usr/bin/python3")};
            for (const QString &python : std::as_const(candidatos)) {
                if (python.isEmpty())
                    continue;
                QProcess prova;
                prova.start(python, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
                if (prova.waitForFinished(30000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
                    return python;
            }
            return QString();
        }();
        return encontrado;
    }

    // Starts the server with the options of servidorsmtp.py (login, STARTTLS); false with the
    // reason in Erro() when it did not come up.
    bool Iniciar(const QStringList &opcoes = {})
    {
        if (Python().isEmpty()) {
            vlErro = QStringLiteral("nenhum python3 com o módulo aiosmtpd (pacote python3-aiosmtpd)");
            return false;
        }
        vlProcesso.setProcessChannelMode(QProcess::SeparateChannels);
        vlProcesso.start(Python(), QStringList{QStringLiteral(VEXO_SERVIDOR_SMTP), vlPasta.path()} + opcoes);
        QByteArray saida;
        while (!saida.contains('\n') && vlProcesso.waitForReadyRead(30000))
            saida += vlProcesso.readAllStandardOutput();
        Porta = quint16(saida.trimmed().toUInt());
        if (Porta == 0) {
            vlErro = QString::fromUtf8(vlProcesso.readAllStandardError());
            return false;
        }
        return true;
    }

    void Parar()
    {
        if (vlProcesso.state() != QProcess::NotRunning) {
            vlProcesso.terminate();
            if (!vlProcesso.waitForFinished(10000)) {
                vlProcesso.kill();
                vlProcesso.waitForFinished(10000);
            }
        }
    }

    // The messages taken so far, in the order they arrived (the server has written each one
    // before it answers the client, so a send that returned is here).
    QList<QJsonObject> Mensagens() const
    {
        QList<QJsonObject> mensagens;
        for (int i = 1;; ++i) {
            QFile arquivo(vlPasta.filePath(QStringLiteral("%1.json").arg(i)));
            if (!arquivo.open(QIODevice::ReadOnly))
                return mensagens;
            mensagens << QJsonDocument::fromJson(arquivo.readAll()).object();
        }
    }

    const QString &Erro() const { return vlErro; }

    quint16 Porta = 0;

    // A port where nobody listens: taken from the system and let go.
    static quint16 PortaFechada()
    {
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = livre.serverPort();
        livre.close();
        return porta;
    }

    // A one-page PDF with a line of text, as the report preview exports it.
    static QByteArray EscreverPdf(const QString &caminho)
    {
        {
            QPdfWriter pdf(caminho);
            pdf.setTitle(QStringLiteral("Relatório de teste"));
            QPainter pintor(&pdf);
            pintor.drawText(QPointF(200, 400), QStringLiteral("Estoque Área de Espera - página 1"));
        }
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // The bytes of an attachment as the server decoded them.
    static QByteArray DadosAnexo(const QJsonObject &anexo)
    {
        return QByteArray::fromBase64(anexo.value(QStringLiteral("dados")).toString().toLatin1());
    }

private:
    QTemporaryDir vlPasta;
    QProcess vlProcesso;
    QString vlErro;
};
