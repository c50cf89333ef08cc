/*
 * Finds the password key, taking the environment before the INI file, and scrambles text with it
 * by repeated XOR, so one call both scrambles and restores.
 */
#include "util/criptografia.h"

#include "log/errovexo.h"
#include "util/configuracao.h"

QString ChaveSenha()
{
    // The INI file is opened only when the variable is unset or empty.
    QString chave = qEnvironmentVariable("VEXO_CHAVE_SENHA");
    if (chave.isEmpty())
        chave = TConfiguracao::Arquivo().LerTexto(QStringLiteral("SEGURANCA"), QStringLiteral("ChaveSenha"), QString());
    if (chave.isEmpty())
        throw ErroVexo(QStringLiteral("Chave de senhas não configurada.\rInforme a chave ChaveSenha da seção "
                                      "SEGURANCA em VexoWMS.ini ou a variável de ambiente VEXO_CHAVE_SENHA."));
    return chave;
}

QString Criptografar(const QString &texto, const QString &chave)
{
    QString saida = texto;
    // Each key character makes one pass over the whole text. With key "ab", every character c
    // becomes c^'a'^'b', and a second call with the same key restores it.
    for (const QChar k : chave) {
        for (QChar &c : saida)
            c = QChar(char16_t(c.unicode() ^ k.unicode()));
    }
    return saida;
}

QString Criptografar(const QString &texto)
{
    return Criptografar(texto, ChaveSenha());
}
