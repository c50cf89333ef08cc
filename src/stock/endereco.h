#pragma once

#include "log/padrao.h"
#include "stock/enderecosetor.h"

#include <QString>
#include <memory>

// The aisle of a location.
class TEnderecoRua : public TPadrao<TEnderecoRua>
{
public:
    int Codigo = 0;
    QString Nome;
};

// The kind of a location: 1 picking, 2 pallet.
class TEnderecoTipo : public TPadrao<TEnderecoTipo>
{
public:
    enum : int { Picking = 1, Pallet = 2 };

    int Codigo = 0;
    QString Nome;
};

// A warehouse location. Its name holds the location's digits; "99999999" is the waiting area.
class TEndereco : public TPadrao<TEndereco>
{
public:
    int Codigo = 0;
    QString Endereco;
    TEnderecoRua Rua;
    TEnderecoSetor Setor;
    TEnderecoTipo Tipo;
    qint64 Volume = 0;
    bool Status = false;

    // The location with that code or that name; "Endereço não encontrado!" when none.
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo, QString pNome);
    // The code of the location with that name; 0 when there is none.
    static int CodigoPorNome(const QString &pNome);
};
