#pragma once

#include <memory>

class QWidget;
class TFabricaJanelas;
class TUsuario;

// Asks another user to authorise an operation the session user may not perform: the
// supervisor dialog shown modally over the asking window. Tests put their own in its place.
class IAutorizador
{
public:
    virtual ~IAutorizador() = default;
    // The user whose code and password the dialog validated, or none when it was cancelled.
    virtual std::unique_ptr<TUsuario> SolicitarAutorizacao(TFabricaJanelas &fabrica, QWidget *pai) = 0;
};
