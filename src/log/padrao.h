#pragma once

#include "log/loggersingleton.h"

#include <QString>
#include <QVariant>
#include <typeinfo>

namespace padrao {
// The plain class name of a type, as the program shows it in messages ("TCarga").
QString NomeClasse(const std::type_info &tipo);
void Registrar(const QString &classe, TLogLevel nivel, const QString &texto);
[[noreturn]] void GerarErro(const QString &classe, const QString &texto, int contextoAjuda = 0);
} // namespace padrao

// Base of every business object. Its routines prefix the text with "[" + class name + "] "
// before they log it, and GerarErro raises an ErroVexo with that same prefixed text, which
// is what the user reads in the error box. The routines are static so that the class-level
// operations of the business objects use them as they are:
//     class TCarga : public TPadrao<TCarga> { ... GerarErro("Carga não encontrada!"); ... };
template <class T>
class TPadrao
{
public:
    static QString NomeClasse() { return padrao::NomeClasse(typeid(T)); }

    // The help context tells a window which field the refusal is about.
    [[noreturn]] static void GerarErro(const QString &texto, int contextoAjuda = 0)
    {
        padrao::GerarErro(NomeClasse(), texto, contextoAjuda);
    }

    template <typename... Args>
    [[noreturn]] static void GerarErroFmt(const QString &formato, const Args &...args)
    {
        padrao::GerarErro(NomeClasse(), Formatar(formato, {QVariant(args)...}));
    }

    static void RegistrarErro(const QString &texto) { padrao::Registrar(NomeClasse(), llError, texto); }

    template <typename... Args>
    static void RegistrarInfoFmt(const QString &formato, const Args &...args)
    {
        padrao::Registrar(NomeClasse(), llInfo, Formatar(formato, {QVariant(args)...}));
    }

    template <typename... Args>
    static void RegistrarAvisoFmt(const QString &formato, const Args &...args)
    {
        padrao::Registrar(NomeClasse(), llWarn, Formatar(formato, {QVariant(args)...}));
    }

    template <typename... Args>
    static void RegistrarDebugFmt(const QString &formato, const Args &...args)
    {
        padrao::Registrar(NomeClasse(), llDebug, Formatar(formato, {QVariant(args)...}));
    }

protected:
    TPadrao() = default;
    ~TPadrao() = default;
};
