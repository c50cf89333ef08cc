#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>

// The stage of a load. 1 registered, 2 being checked volume by volume, 3 checked, 4 being loaded
// volume by volume, 5 loaded, 6 in transit, 7 delivered. From 5 on its contents no longer change.
class TCargaStatus : public TPadrao<TCargaStatus>
{
public:
    enum : int { Cadastrada = 1, EmConferencia = 2, Conferida = 3, EmCarregamento = 4, Carregada = 5, EmTransito = 6, Entregue = 7 };

    int Codigo = 0;
    QString Nome;

    // Loaded, in transit or delivered: the load can no longer be edited.
    static bool Fechada(int codigo) { return codigo >= Carregada && codigo <= Entregue; }
    // Every row of tbCargaStatus in code order: cdCargaStatus, nmCargaStatus.
    static RowSet ListarStatus();
};
