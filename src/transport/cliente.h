#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "transport/rota.h"

#include <QString>
#include <memory>

// A customer of the distributor, served by one delivery route. Customers are maintained by
// other modules of the suite; this module reads them.
class TCliente : public TPadrao<TCliente>
{
public:
    int Codigo = 0;
    QString Nome;

    // The route's code; 0 for a customer without route.
    int CodigoRota() const { return vlCodigoRota; }
    // The route, read on first use. A customer without route looks up route 0, so it raises
    // "Código da Rota não encontrado!" unless such a route exists.
    const TRota *Rota() const;
    // Takes the route (the one held before is freed) and its code, 0 for none.
    void DefinirRota(std::unique_ptr<TRota> rota);

    // One customer. A negative code asks for the customer of the absolute value with its
    // identity hidden: code 0 and the hidden-data name, but its real route.
    // "Código do Cliente não encontrado!" when the code names no customer.
    static std::unique_ptr<TCliente> PegarCliente(int pCodigo);
    // Customers by code and name (contains); a blank filter matches every row.
    // Columns cdCliente, nmCliente, cdRota.
    static RowSet Pesquisar(QString pCodigo, QString pNome);
    // The customer's name; empty when the code names no customer.
    static QString GetNome(int pCodigo);
    // One customer by its exact name. "Nome inválido para pesquisa no Banco de Dados!" for an
    // empty name, "Nome do Cliente não encontrado!" when no customer has it.
    static std::unique_ptr<TCliente> PegarNomeCliente(const QString &pNome);

private:
    static std::unique_ptr<TCliente> deLinha(const RowSet &linhas);

    int vlCodigoRota = 0;
    mutable std::unique_ptr<TRota> vlRota;
};
