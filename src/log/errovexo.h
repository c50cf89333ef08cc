#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

// The program's error: a Portuguese text for the user, the class that raised it and,
// optionally, the help context of the help file that explains it. Business objects and windows
// raise it (usually through GerarErro, which logs it first); the window's error boundary shows
// it. The user reads "[" + class + "] " + text; a window that reports an object's refusal again
// under its own class takes the text alone.
//
// Every error reaches the log once: whoever writes it to the log marks it (GerarErro, the data
// layer's refused statements, LancarRegistrado), and the error boundary logs only those that
// arrive unmarked. The mark travels with the error: a copy and a rethrow (throw;) keep it.
class ErroVexo : public std::exception
{
public:
    explicit ErroVexo(QString texto, int contextoAjuda = 0) : ErroVexo(QString(), std::move(texto), contextoAjuda) {}

    // Raised by a class: its name becomes the prefix of the message.
    static ErroVexo DaClasse(QString classe, QString texto, int contextoAjuda = 0)
    {
        return ErroVexo(std::move(classe), std::move(texto), contextoAjuda);
    }

    // What the user reads: the text, after "[" + class + "] " when a class raised it.
    const QString &Mensagem() const noexcept { return vlMensagem; }
    const QString &Classe() const noexcept { return vlClasse; }
    const QString &Texto() const noexcept { return vlTexto; }
    int ContextoAjuda() const noexcept { return vlContextoAjuda; }
    const char *what() const noexcept override { return vlUtf8.constData(); }

    // Whether the error is in the log already.
    bool Registrado() const noexcept { return vlRegistrado; }
    // Marks it as logged: called by whoever has just written it to the log, also on an error
    // caught by reference on its way to the boundary.
    void MarcarRegistrado() const noexcept { vlRegistrado = true; }

protected:
    ErroVexo(QString classe, QString texto, int contextoAjuda)
        : vlClasse(std::move(classe)), vlTexto(std::move(texto)),
          vlMensagem(vlClasse.isEmpty() ? vlTexto : QLatin1Char('[') + vlClasse + QStringLiteral("] ") + vlTexto),
          vlContextoAjuda(contextoAjuda), vlUtf8(vlMensagem.toUtf8())
    {
    }

private:
    QString vlClasse;
    QString vlTexto;
    QString vlMensagem;
    int vlContextoAjuda;
    QByteArray vlUtf8;
    mutable bool vlRegistrado = false;
};

// Raises an error (an ErroVexo or a class derived from it, which it stays) that the caller has
// just written to the log in words of its own: the boundary does not log it again.
template <class Erro>
[[noreturn]] void LancarRegistrado(Erro erro)
{
    erro.MarcarRegistrado();
    throw erro;
}
