#pragma once

#include <QDateTime>

// Sets the workstation clock. The program sets it once at start-up from the database
// server's clock; tests replace it so that they never touch the real clock.
class IRelogioSistema
{
public:
    virtual ~IRelogioSistema() = default;
    // Sets the local clock; returns false when the system refuses (no privilege).
    virtual bool Definir(const QDateTime &momento) = 0;
};

// The real clock of the workstation. A clock already within a second of the wanted time is
// left alone: the time was read from the server a moment earlier, so "setting" it would only
// move the clock back by that moment.
class TRelogioSistema : public IRelogioSistema
{
public:
    bool Definir(const QDateTime &momento) override;
};
