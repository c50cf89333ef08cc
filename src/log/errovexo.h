#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

// The program's error: a Portuguese message for the user and, optionally, the help
// context of the help file that explains it. Business objects and windows raise it
// (usually through GerarErro, which logs it first); the window guard shows it.
class ErroVexo : public std::exception
{
public:
    explicit ErroVexo(QString mensagem, int contextoAjuda = 0)
        : vlMensagem(std::move(mensagem)), vlContextoAjuda(contextoAjuda),
          vlUtf8(vlMensagem.toUtf8())
    {
    }

    const QString &Mensagem() const noexcept { return vlMensagem; }
    // The message without the "[TClasse] " prefixes of the objects that raised it: what a window
    // reports again under its own prefix.
    QString MensagemSemClasse() const
    {
        QString texto = vlMensagem;
        while (texto.startsWith(QLatin1String("[T"))) {
            const qsizetype fim = texto.indexOf(QLatin1String("] "));
            if (fim < 0 || texto.indexOf(QLatin1Char(' ')) < fim)
                break;
            texto.remove(0, fim + 2);
        }
        return texto;
    }
    int ContextoAjuda() const noexcept { return vlContextoAjuda; }
    const char *what() const noexcept override { return vlUtf8.constData(); }

private:
    QString vlMensagem;
    int vlContextoAjuda;
    QByteArray vlUtf8;
};
