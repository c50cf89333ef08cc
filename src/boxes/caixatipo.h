#pragma once

#include "boxes/caixastatus.h"
#include "data/rowset.h"
#include "log/padrao.h"

#include <QString>
#include <memory>

// A kind of box: its measures in centimetres, volume in cubic centimetres, tare in grams.
// Type 0 is the closed carton, type 1 the plastic returnable box.
class TCaixaTipo : public TPadrao<TCaixaTipo>
{
public:
    enum : int { CaixaFechada = 0, CaixaPlastica = 1 };

    int Codigo = 0;
    QString Nome;
    int Altura = 0;
    int Largura = 0;
    int Comprimento = 0;
    qint64 Volume = 0;
    int Aproveitamento = 0;
    int Peso = 0;
    int Capacidade = 0;
    int QtdLacre = 0;
    qint64 ValorUnitario = 0; // in ten-thousandths: 38.50 is 385000
    bool Rastrear = false;
    TCaixaTipoStatus Status;

    // "Código do Tipo de Caixa não encontrado!" when the type does not exist.
    static std::unique_ptr<TCaixaTipo> PegarTipoCaixa(int pCodigo);
    // Types by code, name (contains), tracking and status, with their boxes in circulation.
    static RowSet Pesquisar(QString pCodigo, QString pNome, QString pRastrear, QString pStatus);
    // Height times width times length, in 64-bit arithmetic.
    static qint64 CalcularVolume(qint64 pAltura, qint64 pLargura, qint64 pComprimento);
};
