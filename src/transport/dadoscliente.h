#pragma once

#include <QString>

// Whether outbound lists show the customer: the system parameter "saiExibirDadosCliente" set to
// 0 hides it. A missing parameter is an error ("Parâmetro ... não encontrado!"), never an empty list.
bool ExibirDadosCliente();
// What lists show in place of a hidden customer's name.
QString NomeClienteOculto();
