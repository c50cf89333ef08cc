#pragma once

#include "boxes/caixatipo.h"
#include "data/rowset.h"
#include "log/padrao.h"
#include "transport/caminhao.h"
#include "transport/motorista.h"
#include "transport/rotastatus.h"

#include <QString>
#include <memory>

// A delivery route: the customers it serves in order, the box type its volumes travel in and
// its default driver and truck. Routes are maintained by other modules of the suite; this
// module reads them.
class TRota : public TPadrao<TRota>
{
public:
    int Codigo = 0;
    QString Nome;
    TRotaStatus Status;

    // The code the route had when it was read; 0 for a route made in memory.
    int CodigoAnterior() const { return vlCodigoAnterior; }

    int CodigoTipoCaixa() const { return vlCodigoTipoCaixa; }
    int CodigoMotorista() const { return vlCodigoMotorista; }
    int CodigoCaminhao() const { return vlCodigoCaminhao; }

    // The related objects, read on first use. The box type is read for any code from 0 on
    // (type 0, the closed carton, is a real type); driver and truck only for codes above 0.
    // Nothing when the code does not ask for a read; a code that names no row raises the
    // "not found" error of its fetch.
    const TCaixaTipo *TipoCaixa() const;
    const TMotorista *Motorista() const;
    const TCaminhao *Caminhao() const;
    // Each takes the new object (the one held before is freed) and its code: -1 for no box
    // type, 0 for no driver or truck.
    void DefinirTipoCaixa(std::unique_ptr<TCaixaTipo> tipoCaixa);
    void DefinirMotorista(std::unique_ptr<TMotorista> motorista);
    void DefinirCaminhao(std::unique_ptr<TCaminhao> caminhao);

    // One route with its status; "Código da Rota não encontrado!" when the code names none.
    static std::unique_ptr<TRota> PegarRota(int pCodigo);
    // Routes by code, name (contains) and status; a blank filter matches every row.
    // Columns cdRota, nmRota, cdRotaStatus, nmRotaStatus.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pStatus);
    // The route's name; empty when the code names no route.
    static QString GetNome(int pCodigo);

    // The customers of this route in delivery order: cdCliente, nmCliente, OrdemRota.
    RowSet ListarClientes() const;

private:
    int vlCodigoAnterior = 0;
    int vlCodigoTipoCaixa = -1;
    int vlCodigoMotorista = 0;
    int vlCodigoCaminhao = 0;
    mutable std::unique_ptr<TCaixaTipo> vlTipoCaixa;
    mutable std::unique_ptr<TMotorista> vlMotorista;
    mutable std::unique_ptr<TCaminhao> vlCaminhao;
};
