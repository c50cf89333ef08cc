#pragma once

#include <QString>

// The message boxes the program shows, behind an interface so that start-up and windows
// run in tests without a person: the Qt implementation shows the box, a recording one
// answers questions and keeps what was shown.
// The button a question box starts on, the one Enter presses. A question whose "Sim" cancels,
// deletes or discards something starts on "Não", so that Enter pressed out of habit loses nothing.
enum class TRespostaPadrao { Sim, Nao };

class IServicoMensagem
{
public:
    virtual ~IServicoMensagem() = default;
    // Error icon, caption "Erro" unless another is given.
    virtual void Erro(const QString &texto, const QString &titulo = QStringLiteral("Erro")) = 0;
    // Information icon, caption "Sucesso" unless another is given.
    virtual void Informacao(const QString &texto, const QString &titulo = QStringLiteral("Sucesso")) = 0;
    // Question icon with "Sim" and "Não", starting on the given one; true for "Sim".
    virtual bool Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao) = 0;
};
