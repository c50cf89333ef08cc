#pragma once

#include <QString>

// The scrambling of stored passwords shared by every program of the suite: each character is
// XOR-ed with each character of the key, in turn, so the same routine scrambles and unscrambles.
// The key is a setting ([SEGURANCA] ChaveSenha of VexoWMS.ini; the environment variable
// VEXO_CHAVE_SENHA wins over it); without one the routine raises ErroVexo.
QString Criptografar(const QString &texto);
// The same with a given key.
QString Criptografar(const QString &texto, const QString &chave);
// The configured key, or ErroVexo when there is none.
QString ChaveSenha();
