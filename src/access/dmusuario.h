#pragma once

#include "data/consulta.h"

// The statements of users and their permissions.
class TdmUsuario
{
public:
    // Users by code and name (LIKE); never the password: the search dialog is reachable
    // before anyone has logged in.
    static TConsulta qryPesquisar();
    // One user with the scrambled password, for the login and the password change.
    static TConsulta qryPegarUsuario();
    // The user's functions: the profile's and the user's own, each once.
    static TConsulta qryListarFuncoes();
    // A row when the user may open the module (own grant or the profile's).
    static TConsulta qryValidarModulo();
    static TConsulta qryAlterarSenha();
    // The database server's version, service level and edition.
    static TConsulta QryVersaoBD();
};

// The user statuses.
class TdmUsuarioStatus
{
public:
    static TConsulta qryListar();
};
