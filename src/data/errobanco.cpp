#include "data/errobanco.h"

ErroBanco::ErroBanco(const QSqlError &erro, bool conflito)
    : ErroVexo(MensagemDe(erro)), vlErro(erro), vlConflito(conflito)
{
}

QString ErroBanco::MensagemDe(const QSqlError &erro)
{
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    if (texto.isEmpty())
        texto = QStringLiteral("Erro desconhecido do banco de dados.");
    return texto;
}
