#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

class IServicoMensagem;

// The error boundary of the windows: every connection a window makes from a control's signal
// to one of its own handlers goes through it. An error the handler raises is shown in the
// standard error box ("Erro"), logged first when it was not raised through GerarErro, and
// the window stays as it was and usable: no exception travels through Qt's own frames (the
// application's notify() is only the last net).
namespace limiteerros {

// Runs the action; an error it raises is reported through the message service. False when it
// raised.
bool Proteger(IServicoMensagem &mensagens, const std::function<void()> &acao);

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
        limiteerros::Proteger(mensagens, [&] { limiteerros::Chamar(dono, acao, std::forward<decltype(args)>(args)...); });
    });
}
