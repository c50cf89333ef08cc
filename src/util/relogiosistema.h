#pragma once

#include <QDateTime>

// The workstation clock. The program sets it once at start-up from the database server's
// clock, and the windows read "now" from it (a lot's expiry against today); tests replace it so
// that they never touch the real clock and can fix the date.
class IRelogioSistema
{
public:
    virtual ~IRelogioSistema() = default;
    // Sets the local clock; returns false when the system refuses (no privilege).
    virtual bool Definir(const QDateTime &momento) = 0;
    // The local date and time now.
    virtual QDateTime Agora() const { return QDateTime::currentDateTime(); }
};

// The real clock of the workstation. A clock already within a second of the wanted time is
// left alone: the time was read from the server a moment earlier, so "setting" it would only
// move the clock back by that moment.
class TRelogioSistema : public IRelogioSistema
{
public:
    bool Definir(const QDateTime &momento) override;
};
