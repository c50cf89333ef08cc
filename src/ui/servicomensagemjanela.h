#pragma once

#include "util/servicomensagem.h"

// The icon of a Yes/No box.
enum class TIconeMensagem { Pergunta, Aviso, Erro };

// The message boxes of the windows: those of IServicoMensagem and the Yes/No boxes whose icon
// is not the question mark (the delete confirmation warns, the permission request is an error).
class IServicoMensagemJanela : public IServicoMensagem
{
public:
    // "Sim" and "Não" with the given icon, starting on the given one; true for "Sim". Closing the
    // box answers "Não".
    virtual bool Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone, TRespostaPadrao padrao) = 0;
    // A warning with its OK button (the first-access notice).
    virtual void Aviso(const QString &texto, const QString &titulo) = 0;
};
