#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

// The stock kinds of the warehouse, by the code the statements and movements use.
class TEstoqueTipo : public TPadrao<TEstoqueTipo>
{
public:
    enum : int { Nenhum = 0, Espera = 1, CrossDocking = 2, Segregado = 3, Producao = 4, Expedicao = 5,
                 ProducaoDestino = 6, Separacao = 7 };

    int Codigo = 0;
    QString Nome;
};

// The expedition stock: what registered volumes hold until their load leaves.
class TEstoqueExpedicao : public TPadrao<TEstoqueExpedicao>
{
public:
    // Changes the lot's quantity; a row reaching 0 goes, a missing row is created only for a
    // positive change (so taking from a lot that has none changes nothing).
    static void Salvar(int pCodigoLote, qint64 pQtdLote);
    // The expedition stock by product code and lot name (contains), with its reservations.
    static RowSet ListarEstoque(QString pProduto, QString pLote);
};

// The waiting area (receiving), by lot.
class TEstoqueEspera : public TPadrao<TEstoqueEspera>
{
public:
    static void Salvar(int pCodigoLote, qint64 pQtdLote);
};

// Cross-docking stock, by lot; may go negative.
class TEstoqueCrossDocking : public TPadrao<TEstoqueCrossDocking>
{
public:
    static void Salvar(int pCodigoLote, qint64 pQtdLote);
};

// Stock at a storage location, by location and lot.
class TEstoqueProducao : public TPadrao<TEstoqueProducao>
{
public:
    static void Salvar(int pCodigoEndereco, int pCodigoLote, qint64 pQuantidade);
};

// Segregated stock, by lot and segregation reason.
class TEstoqueSegregado : public TPadrao<TEstoqueSegregado>
{
public:
    static void Salvar(int pCodigoLote, int pCodigoMotivo, qint64 pQtdLote);
};
