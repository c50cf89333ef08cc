#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class IServicoMensagem;

// The error boundary of the windows: every connection a window makes from a control's signal
// to one of its own handlers goes through it. An error the handler raises is logged, unless it
// is in the log already (ErroVexo::Registrado), under the name of the window it arose in
// ("[TfrmCargaCadastrar] " + text, error level), then shown in the standard error box ("Erro");
// the window stays as it was and usable: no exception travels through Qt's own frames (the
// application's notify() is only the last net, and reports the same way).
namespace limiteerros {

// Runs the action; an error it raises is logged (RegistrarErro, with the window of dono) and
// reported through the message service. False when it raised.
bool Proteger(IServicoMensagem &mensagens, const std::function<void()> &acao, const QObject *dono = nullptr);

// The caught error written to the log once: at error level, after "[" + the name of the window
// origem belongs to + "] ", unless it is in the log already; then marked as logged. Gives back
// the text the error box shows. A log that cannot be written costs the line, never the box.
QString RegistrarErro(const std::exception &erro, const QObject *origem);

// The class of the window an object belongs to ("TfrmCargaCadastrar"): the nearest dialog holding
// it (every standard window and search dialog is one, also inside the main window's work area),
// else its top-level widget, else the object's own class; empty for none. A window made from
// data names itself in its property "NomeClasse".
QString NomeJanela(const QObject *objeto);

// The message service of dialogs made without the window factory (the search dialogs): the
// application's, as TAplicacaoVexo sets it, else the desktop's boxes.
IServicoMensagem &MensagensDaAplicacao();
void DefinirMensagensDaAplicacao(IServicoMensagem *mensagens);

template <typename T>
struct ClasseDoMembro;
template <typename R, typename C, typename... A>
struct ClasseDoMembro<R (C::*)(A...)>
{
    using Tipo = C;
};
template <typename R, typename C, typename... A>
struct ClasseDoMembro<R (C::*)(A...) const>
{
    using Tipo = C;
};

// Calls a handler with the signal's arguments when it takes them, or with none.
template <typename Acao, typename... Args>
void Chamar(QObject *dono, Acao &acao, Args &&...args)
{
    if constexpr (std::is_member_function_pointer_v<Acao>) {
        auto *objeto = static_cast<typename ClasseDoMembro<Acao>::Tipo *>(dono);
        if constexpr (std::is_invocable_v<Acao &, decltype(objeto), Args...>)
            std::invoke(acao, objeto, std::forward<Args>(args)...);
        else
            std::invoke(acao, objeto);
    } else if constexpr (std::is_invocable_v<Acao &, Args...>) {
        std::invoke(acao, std::forward<Args>(args)...);
    } else {
        std::invoke(acao);
    }
}

} // namespace limiteerros

// Connects sinal of emissor to acao (a handler of dono, or a function) inside the boundary; the
// connection lives as long as both objects.
template <typename Emissor, typename Sinal, typename Acao>
QMetaObject::Connection ConectarProtegido(const Emissor *emissor, Sinal sinal, QObject *dono, IServicoMensagem &mensagens,
                                          Acao acao)
{
    return QObject::connect(emissor, sinal, dono, [dono, &mensagens, acao](auto &&...args) mutable {
        limiteerros::Proteger(
            mensagens, [&] { limiteerros::Chamar(dono, acao, std::forward<decltype(args)>(args)...); }, dono);
    });
}
