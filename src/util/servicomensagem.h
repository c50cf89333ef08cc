#pragma once

#include <QString>

// The message boxes the program shows, behind an interface so that start-up and windows
// run in tests without a person: the Qt implementation shows the box, a recording one
// answers questions and keeps what was shown.
class IServicoMensagem
{
public:
    virtual ~IServicoMensagem() = default;
    // Error icon, caption "Erro" unless another is given.
    virtual void Erro(const QString &texto, const QString &titulo = QStringLiteral("Erro")) = 0;
    // Information icon, caption "Sucesso" unless another is given.
    virtual void Informacao(const QString &texto, const QString &titulo = QStringLiteral("Sucesso")) = 0;
    // Question icon with "Sim" and "Não"; true for "Sim".
    virtual bool Pergunta(const QString &texto, const QString &titulo) = 0;
};
