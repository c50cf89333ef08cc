#pragma once

#include "log/errovexo.h"

#include <QSqlError>

// A statement the database refused: the driver's message, its native error code and whether
// the refusal was a deadlock or a busy database (the whole unit of work may run again).
class ErroBanco : public ErroVexo
{
public:
    // With a cause (a full disk...), the user reads it first and the database's text as detail.
    ErroBanco(const QSqlError &erro, bool conflito, const QString &causa = QString());
    // The same refusal told by a class in other words (an operation naming what it was doing):
    // callers still see that the database refused, and whether the unit of work may run again.
    ErroBanco(const ErroBanco &origem, const QString &classe, const QString &texto);

    QString CodigoNativo() const { return vlErro.nativeErrorCode(); }
    const QSqlError &Erro() const { return vlErro; }
    bool Conflito() const { return vlConflito; }
    // The database's own text.
    QString Detalhe() const { return MensagemDe(vlErro); }

    // The database's own text, or the driver's when the database gave none.
    static QString MensagemDe(const QSqlError &erro);

private:
    QSqlError vlErro;
    bool vlConflito;
};
