#include "boxes/labels/portaimpressao.h"

#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A printer that does not answer must not hold the workstation for long.
constexpr int tempoConexaoMs = 5000;
constexpr int tempoEscritaMs = 10000;
constexpr int tempoLpMs = 30000;

QString &diretorioDispositivos()
{
    static QString diretorio = QStringLiteral("/dev/");
    return diretorio;
}

// The path as it exists on disk when it differs from the typed one only in letter case. The
// parts that exist nowhere stay as typed (a new file keeps the name it was given). Linux paths
// only: this is where letter case matters.
QString caminhoSemCaixa(const QString &caminho)
{
    if (QFileInfo::exists(caminho))
        return caminho;
    const QStringList partes = caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString atual = QStringLiteral("/");
    for (qsizetype i = 0; i < partes.size(); ++i) {
        QString parte = partes[i];
        if (!QFileInfo::exists(atual + parte)) {
            const QStringList irmaos = QDir(atual).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot, QDir::Name);
            const auto achado = std::find_if(irmaos.cbegin(), irmaos.cend(), [&](const QString &nome) {
                return nome.compare(parte, Qt::CaseInsensitive) == 0;
            });
            if (achado == irmaos.cend())
                return atual + partes.mid(i).join(QLatin1Char('/'));
            parte = *achado;
        }
        atual += parte + (i + 1 < partes.size() ? QStringLiteral("/") : QString());
    }
    return atual;
}

// A FIFO whose reader has gone answers a write with SIGPIPE, which would end the program. While
// a label is written the signal is held back for this thread and then dropped, so the write
// fails with "Broken pipe" like any other failure.
class SemSigpipe
{
public:
    SemSigpipe()
    {
        sigemptyset(&vlSigpipe);
        sigaddset(&vlSigpipe, SIGPIPE);
        sigset_t pendentes;
        sigpending(&pendentes);
        vlJaPendente = sigismember(&pendentes, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &vlSigpipe, &vlAnterior);
    }

    ~SemSigpipe()
    {
        sigset_t pendentes;
        sigpending(&pendentes);
        if (!vlJaPendente && sigismember(&pendentes, SIGPIPE) == 1) {
            const timespec agora{0, 0};
            sigtimedwait(&vlSigpipe, nullptr, &agora);
        }
        pthread_sigmask(SIG_SETMASK, &vlAnterior, nullptr);
    }

    SemSigpipe(const SemSigpipe &) = delete;
    SemSigpipe &operator=(const SemSigpipe &) = delete;

private:
    sigset_t vlSigpipe;
    sigset_t vlAnterior;
    bool vlJaPendente = false;
};

QString textoSaida(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).trimmed();
}
} // namespace

QString PortaImpressao::DiretorioDispositivos()
{
    return diretorioDispositivos();
}

void PortaImpressao::DefinirDiretorioDispositivos(const QString &diretorio)
{
    diretorioDispositivos() = diretorio.isEmpty() ? QStringLiteral("/dev/") : QDir(diretorio).absolutePath() + QLatin1Char('/');
}

PortaImpressao::PortaImpressao(const QString &nome) : vlNome(nome.trimmed())
{
    static const QRegularExpression cups(QStringLiteral("^CUPS:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9]):?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*):?$"), QRegularExpression::CaseInsensitiveOption);
    // A host name or IPv4 address holds no ":", "/" or "\", so paths never look like one; an
    // IPv6 address goes between brackets.
    static const QRegularExpression tcp(QStringLiteral("^(?:\\[([0-9A-Fa-f:.]+)\\]|([^:/\\\\\\s]+)):([0-9]{1,5})$"));

    if (vlNome.isEmpty()) {
        vlDestino = QStringLiteral("porta da impressora não configurada");
        return;
    }
    if (const auto m = cups.match(vlNome); m.hasMatch()) {
        vlTipo = Tipo::Cups;
        vlDestino = m.captured(1).trimmed();
        return;
    }
    if (const auto m = lpt.match(vlNome); m.hasMatch()) {
        resolverLpt(m.captured(1).toInt());
        return;
    }
    if (const auto m = com.match(vlNome); m.hasMatch()) {
        vlTipo = Tipo::Dispositivo;
        vlDestino = DiretorioDispositivos() + QStringLiteral("ttyS") + QString::number(m.captured(1).toLongLong() - 1);
        return;
    }
    if (const auto m = tcp.match(vlNome); m.hasMatch()) {
        const int porta = m.captured(3).toInt();
        if (porta >= 1 && porta <= 65535) {
            vlTipo = Tipo::Tcp;
            vlDestino = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            vlPortaTcp = quint16(porta);
            return;
        }
    }
    const QString caminho = QDir::isAbsolutePath(vlNome) ? vlNome : DiretorioPrograma() + vlNome;
    vlDestino = caminhoSemCaixa(QDir::cleanPath(caminho));
    vlTipo = vlDestino.startsWith(DiretorioDispositivos()) ? Tipo::Dispositivo : Tipo::Arquivo;
}

// A USB printer appears as usb/lp<n>, a parallel port as lp<n>; the first that exists is the
// printer.
void PortaImpressao::resolverLpt(int numero)
{
    const QString n = QString::number(numero - 1);
    const QStringList candidatos{DiretorioDispositivos() + QStringLiteral("usb/lp") + n,
                                 DiretorioDispositivos() + QStringLiteral("lp") + n};
    for (const QString &candidato : candidatos) {
        if (QFileInfo::exists(candidato)) {
            vlTipo = Tipo::Dispositivo;
            vlDestino = candidato;
            return;
        }
    }
    vlDestino = QStringLiteral("nenhum dispositivo de impressora (%1)").arg(candidatos.join(QStringLiteral(", ")));
}

bool PortaImpressao::Enviar(const QByteArray &bytes, QString &erro) const
{
    bool enviado = false;
    switch (vlTipo) {
    case Tipo::Invalida:
        erro = vlDestino;
        break;
    case Tipo::Arquivo:
    case Tipo::Dispositivo:
        enviado = enviarArquivo(bytes, erro);
        break;
    case Tipo::Tcp:
        enviado = enviarTcp(bytes, erro);
        break;
    case Tipo::Cups:
        enviado = enviarCups(bytes, erro);
        break;
    }
    if (!enviado)
        erro = QStringLiteral("Porta \"%1\": %2").arg(vlNome, erro);
    return enviado;
}

// The whole label in one write() (repeated only for what a device did not take at once), so
// it arrives as one piece. A serial port must not become the program's controlling terminal.
bool PortaImpressao::enviarArquivo(const QByteArray &bytes, QString &erro) const
{
    const auto falhou = [&](int codigo) {
        erro = QStringLiteral("%1: %2").arg(vlDestino, qt_error_string(codigo));
        return false;
    };
    const int criar = vlTipo == Tipo::Dispositivo ? 0 : O_CREAT;
    const int fd = ::open(QFile::encodeName(vlDestino).constData(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | criar, 0666);
    if (fd < 0)
        return falhou(errno);

    const SemSigpipe semSigpipe;
    const char *dados = bytes.constData();
    qsizetype restante = bytes.size();
    while (restante > 0) {
        const ssize_t escritos = ::write(fd, dados, size_t(restante));
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos < 0) {
            const int codigo = errno;
            ::close(fd);
            return falhou(codigo);
        }
        dados += escritos;
        restante -= escritos;
    }
    if (::close(fd) != 0)
        return falhou(errno);
    return true;
}

// A raw connection per label, as the printers' port 9100 expects: connect, write everything,
// close once the last byte has left.
bool PortaImpressao::enviarTcp(const QByteArray &bytes, QString &erro) const
{
    QTcpSocket socket;
    const QString destino = QStringLiteral("%1:%2").arg(vlDestino).arg(vlPortaTcp);
    socket.connectToHost(vlDestino, vlPortaTcp, QIODevice::WriteOnly);
    if (!socket.waitForConnected(tempoConexaoMs)) {
        erro = QStringLiteral("%1: %2").arg(destino, socket.errorString());
        return false;
    }
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(tempoEscritaMs)) {
            erro = QStringLiteral("%1: %2").arg(destino, socket.errorString());
            return false;
        }
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(tempoEscritaMs)) {
        erro = QStringLiteral("%1: %2").arg(destino, socket.errorString());
        return false;
    }
    return true;
}

// The CUPS client takes the label on its standard input; "-o raw" keeps CUPS from filtering
// the command language. lp's own complaint is the reason when it fails.
bool PortaImpressao::enviarCups(const QByteArray &bytes, QString &erro) const
{
    QStringList argumentos;
    if (!vlDestino.isEmpty())
        argumentos << QStringLiteral("-d") << vlDestino;
    argumentos << QStringLiteral("-o") << QStringLiteral("raw");

    QProcess lp;
    lp.start(QStringLiteral("lp"), argumentos);
    if (!lp.waitForStarted(tempoConexaoMs)) {
        erro = QStringLiteral("lp: %1").arg(lp.errorString());
        return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(tempoLpMs)) {
        erro = QStringLiteral("lp: %1").arg(lp.errorString());
        lp.kill();
        lp.waitForFinished();
        return false;
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString queixa = textoSaida(lp.readAllStandardError());
        erro = QStringLiteral("lp %1: %2").arg(argumentos.join(QLatin1Char(' ')),
                                               queixa.isEmpty() ? QStringLiteral("terminou com código %1").arg(lp.exitCode())
                                                                : queixa);
        return false;
    }
    LogDebug(QStringLiteral("lp: ") + textoSaida(lp.readAllStandardOutput()));
    return true;
}
