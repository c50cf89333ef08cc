#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "transport/motoristastatus.h"
#include "transport/transportadora.h"

#include <QString>
#include <memory>

// A driver of a carrier. Drivers are registered by other modules of the suite; this module
// looks them up and lists the active ones of a carrier for the load windows.
class TMotorista : public TPadrao<TMotorista>
{
public:
    int Codigo = 0;
    QString Nome;
    QString CPF; // as typed at the registration
    TMotoristaStatus Status;

    int CodigoTransportadora() const { return vlCodigoTransportadora; }
    // The carrier, read on first use; nothing when the driver has no carrier code.
    const TTransportadora *Transportadora() const;
    // Takes the carrier (the one held before is freed) and its code, 0 for none.
    void DefinirTransportadora(std::unique_ptr<TTransportadora> transportadora);

    // Drivers by code, name (contains), CPF, status and carrier code; a blank filter matches
    // every row. Columns cdMotorista, nmMotorista, CPF, cdMotoristaStatus, nmMotoristaStatus,
    // cdTransportadora, nmTransportadora.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pCPF, QString pStatus, QString pCodigoTransportadora);
    // One driver with its status; "Código do Motorista não encontrado!" when the code names none.
    static std::unique_ptr<TMotorista> PegarMotorista(int pCodigo);

private:
    int vlCodigoTransportadora = 0;
    mutable std::unique_ptr<TTransportadora> vlTransportadora;
};
