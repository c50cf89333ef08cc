#pragma once

#include "log/padrao.h"
#include "stock/estoques.h"

#include <QDateTime>
#include <QString>

// The kind of a movement: 1 entry, 2 internal move, 3 exit.
class TMovimentacaoTipo : public TPadrao<TMovimentacaoTipo>
{
public:
    enum : int { Entrada = 1, Interna = 2, Saida = 3 };

    int Codigo = 0;
    QString Nome;
};

// One move of one lot between stock buckets, with the row that records it.
class TMovimentacao : public TPadrao<TMovimentacao>
{
public:
    qint64 Codigo = 0;
    int CodigoMotivo = 0;
    int CodigoUsuario = 0;
    int CodigoLote = 0;
    int CodigoEnderecoOrigem = 0;  // 0: none
    int CodigoEnderecoDestino = 0; // 0: none
    QDateTime DataHora;
    QString Origem;
    QString Destino;
    int QtdMovimentada = 0;
    int QtdFinalOrigem = 0;
    int QtdFinalDestino = 0;
    TMovimentacaoTipo Tipo;
    bool FlagIntegracao = false;
    TEstoqueTipo EstoqueOrigem;
    TEstoqueTipo EstoqueDestino;

    // Updates the buckets the movement type names and writes the movement row, in the caller's
    // transaction when one is open (else in one of its own). On failure it raises
    // "Erro ao salvar movimentação (Lote=.., Tipo=..): <cause>"; a transaction of its own is
    // rolled back, a caller's is left to the caller, which rolls it back as the error passes.
    void Salvar();

private:
    void atualizarEstoques(int enderecoEspera);
    int quantidadeFinal(int estoque, int endereco, int enderecoEspera, bool origem) const;
};
