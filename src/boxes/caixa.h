#pragma once

#include "boxes/caixamotivoretirada.h"
#include "boxes/caixastatus.h"
#include "boxes/caixatipo.h"
#include "data/rowset.h"
#include "log/padrao.h"

#include <QDate>
#include <memory>
#include <optional>

// A returnable box, known by the number on its label. Status changes are decided on the status
// read inside the writing transaction, so two workstations never apply the same change twice.
class TCaixa : public TPadrao<TCaixa>
{
public:
    qint64 Codigo = 0;
    TCaixaStatus Status;
    std::optional<TCaixaMotivoRetirada> MotivoRetirada;

    int CodigoTipo() const { return vlCodigoTipo; }
    // The type, read on first use.
    const TCaixaTipo &Tipo() const;
    void DefinirTipo(std::unique_ptr<TCaixaTipo> tipo);

    // Registers a code with a type: a new box, or an existing one made available again with
    // the new type and no reason. A box carrying a volume or travelling to a store is refused.
    static void InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa);
    // Deletes a box no volume ever used.
    static void ExcluirCaixa(qint64 pCodigoCaixa);
    // Withdraws a box with a reason, whatever its status; an unknown code changes nothing.
    static void RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa);
    // A box back from a store: available again, no reason. A box already available is refused.
    static void RegistrarRetorno(qint64 pCodigoCaixa);
    // The box stays at the customer's store with its delivered volume.
    static void RegistrarEmLoja(qint64 pCodigoCaixa);
    // "Código da Caixa não encontrado!" when the box does not exist.
    static std::unique_ptr<TCaixa> PegarCaixa(qint64 pCodigo);
    static RowSet Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal);
    // Boxes at stores or travelling to them per route, customer, order date and status (codes 0:
    // any; an invalid date: open; the final date covers its whole day).
    static RowSet RelCaixaSitRotaCli(int pCodigoRota, int pCodigoCliente, const QDate &pDataInicial, const QDate &pDataFinal);
    // Every box by status with the volume, order, customer and route it last travelled with.
    static RowSet RelRastreamentoStatus(const QDate &pDataInicio, const QDate &pDataFinal, int pCodigoStatus,
                                        int pCodigoCliente, int pCodigoRota);

    // Box codes are positive whole numbers.
    static void ValidarCodigo(qint64 pCodigoCaixa);

private:
    int vlCodigoTipo = -1;
    mutable std::unique_ptr<TCaixaTipo> vlTipo;
};
