#pragma once

#include "access/usuarioperfil.h"
#include "access/usuariostatus.h"
#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>
#include <memory>

// A user of the suite: the session user once logged in. Its functions (the profile's and the
// user's own) decide which windows and guarded operations it may use.
class TUsuario : public TPadrao<TUsuario>
{
public:
    int Codigo = 0;
    QString Nome;
    QString Senha; // in clear, unscrambled when read
    TUsuarioStatus Status;
    TUsuarioPerfil Perfil;
    RowSet Funcoes; // cdFuncao, nmFuncao

    // Users whose code matches pCodigo (LIKE; blank means any) and whose name contains pNome.
    static RowSet Pesquisar(QString pCodigo, QString pNome);
    // One user with its profile, status, password and functions; "Usuário não encontrado!"
    // when the code has no user.
    static std::unique_ptr<TUsuario> PegarUsuario(int pCodigo);
    // Stores a new password, scrambled.
    static void AlterarSenha(int pCodigo, const QString &pNovaSenha);
    // "Servidor: <server> / <database>", then the server's version, level and edition.
    static QString ServerBD();

    // The login checks, in order: the password (exact), the status, the right to open the
    // module. Each refusal raises its message.
    void ValidarAcesso(int pCodigoModulo, const QString &pSenha) const;
    // Whether the function is among the user's functions.
    bool TemFuncao(int cdFuncao) const;
};
