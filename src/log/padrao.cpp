/*
 * Backs TPadrao's static routines. NomeClasse turns a type_info into a bare class name, and
 * Registrar logs a text under a "[class] " prefix. GerarErro logs the prefixed message at llError,
 * then raises it marked as logged.
 */
#include "log/padrao.h"

#include "log/errovexo.h"

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace padrao {

QString NomeClasse(const std::type_info &tipo)
{
#if defined(__GNUG__)
    int estado = 0;
    // When demangling fails (estado nonzero), the raw name is used. Freeing a null result does
    // nothing.
    char *nome = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado);
    QString resultado = estado == 0 ? QString::fromLatin1(nome) : QString::fromLatin1(tipo.name());
    std::free(nome);
#else
    QString resultado = QString::fromLatin1(tipo.name());
    // The words "class " and "struct " are removed wherever they appear.
    resultado.remove(QStringLiteral("class ")).remove(QStringLiteral("struct "));
#endif
    // Only the class's own name: no namespace or template arguments.
    const qsizetype modelo = resultado.indexOf(QLatin1Char('<'));
    // The name is cut at '<' before searching for "::", so a scope inside template arguments
    // cannot win. Example: "ns::TLista<ns::X>" becomes "ns::TLista", then "TLista".
    if (modelo >= 0)
        resultado.truncate(modelo);
    const qsizetype escopo = resultado.lastIndexOf(QStringLiteral("::"));
    return escopo >= 0 ? resultado.mid(escopo + 2) : resultado;
}

static QString prefixar(const QString &classe, const QString &texto)
{
    return QLatin1Char('[') + classe + QStringLiteral("] ") + texto;
}

void Registrar(const QString &classe, TLogLevel nivel, const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(prefixar(classe, texto), nivel);
}

void GerarErro(const QString &classe, const QString &texto, int contextoAjuda)
{
    const ErroVexo erro = ErroVexo::DaClasse(classe, texto, contextoAjuda);
    // The logged line is exactly the message the user reads, prefix included.
    TLoggerSingleton::ObterInstancia().RegistrarLog(erro.Mensagem(), llError);
    LancarRegistrado(erro);
}

} // namespace padrao
