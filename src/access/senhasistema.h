#pragma once

#include <QString>

// The suite's two fixed passwords are workstation settings, never part of the program:
// [SEGURANCA] SenhaPadrao of VexoWMS.ini (the password the administration module gives new
// users; the environment variable VEXO_SENHA_PADRAO wins over it) and [SEGURANCA]
// SenhaDesenvolvimento (what a development run types into the login for the developer;
// VEXO_SENHA_DESENVOLVIMENTO wins). Either is empty when it is not configured.
QString SenhaPadrao();
QString SenhaDesenvolvimento();
