/*
 * Builds the message a user reads for a refused statement: a given cause comes first, with the
 * database's text after it as detail. The copy constructor with new words keeps the original error
 * and conflict flag.
 */
#include "data/errobanco.h"

ErroBanco::ErroBanco(const QSqlError &erro, bool conflito, const QString &causa)
    : ErroVexo(causa.isEmpty() ? MensagemDe(erro) : causa + QStringLiteral("\r\nDetalhe: ") + MensagemDe(erro)),
      vlErro(erro),
      vlConflito(conflito)
{
}

ErroBanco::ErroBanco(const ErroBanco &origem, const QString &classe, const QString &texto)
    : ErroVexo(classe, texto, 0), vlErro(origem.vlErro), vlConflito(origem.vlConflito)
{
}

QString ErroBanco::MensagemDe(const QSqlError &erro)
{
    // The database's text is preferred, then the driver's; if both are blank, a fixed text is
    // used, so the message is never empty.
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    if (texto.isEmpty())
        texto = QStringLiteral("Erro desconhecido do banco de dados.");
    return texto;
}
