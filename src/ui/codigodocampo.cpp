/*
 * Turns a field's text into a whole-number code, returns nothing for a blank field and raises the
 * refusal for anything else.
 */
#include "ui/codigodocampo.h"

#include "log/padrao.h"
#include "ui/limiteerros.h"

#include <QLineEdit>
#include <algorithm>

std::optional<qint64> CodigoDoCampo(QLineEdit *campo, const QString &texto, const QString &recusa, qint64 maximo)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    // Only ASCII digits count, so "-5" or "+5" is refused.
    bool numero = std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // toLongLong clears numero on overflow, so a twenty-digit code, beyond qint64, is refused just
    // like a letter.
    const qint64 valor = numero ? codigo.toLongLong(&numero) : 0;
    if (numero && valor <= maximo)
        return valor;
    campo->setFocus();
    campo->selectAll();
    padrao::GerarErro(limiteerros::NomeJanela(campo), recusa);
}
