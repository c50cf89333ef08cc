#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "transport/transportadorastatus.h"

#include <QString>
#include <memory>

// A carrier (transport company): the owner of drivers and trucks. Carriers are registered by
// other modules of the suite; this module looks them up and lists the active ones.
class TTransportadora : public TPadrao<TTransportadora>
{
public:
    int Codigo = 0;
    QString Nome;
    TTransportadoraStatus Status;

    // Carriers by code, name (contains) and status; a blank filter matches every row.
    // Columns cdTransportadora, nmTransportadora, cdTransportadoraStatus, nmTransportadoraStatus.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pStatus);
    // One carrier with its status; "Código da Transportadora inválido!" when the code names none.
    static std::unique_ptr<TTransportadora> PegarTransportadora(int pCodigo);
};
