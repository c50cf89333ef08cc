#pragma once

#include "log/errovexo.h"

#include <QSqlError>

// A statement the database refused: the driver's message, its native error code and whether
// the refusal was a deadlock or a busy database (the whole unit of work may run again).
class ErroBanco : public ErroVexo
{
public:
    ErroBanco(const QSqlError &erro, bool conflito);

    QString CodigoNativo() const { return vlErro.nativeErrorCode(); }
    const QSqlError &Erro() const { return vlErro; }
    bool Conflito() const { return vlConflito; }

    // The database's own text, or the driver's when the database gave none.
    static QString MensagemDe(const QSqlError &erro);

private:
    QSqlError vlErro;
    bool vlConflito;
};
