#pragma once

#include "data/rowset.h"
#include "log/padrao.h"
#include "transport/caminhaostatus.h"
#include "transport/transportadora.h"

#include <QString>
#include <memory>

// A truck of a carrier. The database keeps its cargo box in centimetres, the volume in cubic
// centimetres and the weight capacity in grams; the object holds metres, cubic metres and
// whole kilograms (grams below a kilogram are dropped).
class TCaminhao : public TPadrao<TCaminhao>
{
public:
    int Codigo = 0;
    QString Nome;
    QString Placa; // always 8 characters ("ABC-1D23"): the load windows find a truck by them
    float Altura = 0;      // metres
    float Largura = 0;     // metres
    float Comprimento = 0; // metres
    float Volume = 0;      // cubic metres, the whole cargo box
    int Aproveitamento = 0; // usable share of the volume, in percent
    qint64 Capacidade = 0;  // kilograms
    TCaminhaoStatus Status;

    int CodigoTransportadora() const { return vlCodigoTransportadora; }
    // The carrier, read on first use; nothing when the truck has no carrier code.
    const TTransportadora *Transportadora() const;
    // Takes the carrier (the one held before is freed) and its code, 0 for none.
    void DefinirTransportadora(std::unique_ptr<TTransportadora> transportadora);

    // Trucks by code, name (contains), plate (contains), status and carrier code; a blank filter
    // matches every row. Columns cdCaminhao, nmCaminhao, Placa, Volume (the usable volume in
    // cubic centimetres), Capacidade (grams), cdCaminhaoStatus, nmCaminhaoStatus,
    // cdTransportadora, nmTransportadora.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pPlaca, QString pStatus, QString pCodigoTransportadora);
    // One truck in the object's units; "Código do Caminhão não encontrado!" when the code names none.
    static std::unique_ptr<TCaminhao> PegarCaminhao(int pCodigo);
    // The volume of a cargo box from its measures, all in metres, in single precision.
    static float CalcularVolume(float pAltura, float pLargura, float pComprimento);

private:
    int vlCodigoTransportadora = 0;
    mutable std::unique_ptr<TTransportadora> vlTransportadora;
};
