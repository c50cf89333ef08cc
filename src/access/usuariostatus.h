#pragma once

#include "log/padrao.h"

#include <QString>

// A user's status; 2 means inactive.
class TUsuarioStatus : public TPadrao<TUsuarioStatus>
{
public:
    static constexpr int Inativo = 2;

    int Codigo = 0;
    QString Nome;
};
