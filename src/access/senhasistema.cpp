/*
 * Reads each of the two fixed passwords from its environment variable first, and otherwise from
 * the [SEGURANCA] section of the workstation configuration.
 */
#include "access/senhasistema.h"

#include "util/configuracao.h"

namespace {

QString lerSenha(const char *variavel, const QString &chave)
{
    const QString ambiente = qEnvironmentVariable(variavel);
    // A variable that is set but empty counts as unset and falls back to the file.
    if (!ambiente.isEmpty())
        return ambiente;
    return TConfiguracao::Arquivo().LerTexto(QStringLiteral("SEGURANCA"), chave, QString());
}

} // namespace

QString SenhaPadrao()
{
    return lerSenha("VEXO_SENHA_PADRAO", QStringLiteral("SenhaPadrao"));
}

QString SenhaDesenvolvimento()
{
    return lerSenha("VEXO_SENHA_DESENVOLVIMENTO", QStringLiteral("SenhaDesenvolvimento"));
}
