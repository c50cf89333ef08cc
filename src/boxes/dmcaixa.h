#pragma once

#include "data/consulta.h"

// The statements of boxes, box types and withdrawal reasons.
class TdmCaixa
{
public:
    // Makes an existing box available with a new type, unless it carries a volume or travels.
    static TConsulta qryAtualizarCaixa();
    // Inserts a new box; a code that exists by then is left alone (no rows inserted).
    static TConsulta qryInserirCaixa();
    static TConsulta qryExcluirCaixa();
    static TConsulta qryRetirarCaixa();
    // Makes a box available again unless it already is.
    static TConsulta qryRegistrarRetorno();
    static TConsulta qryRegistrarEmLoja();
    static TConsulta qryPegar();
    static TConsulta qryPesquisar();
    // Whether a volume refers to the box.
    static TConsulta qryUsada();
    // Boxes at a store or on the way to one (status 3 and 5), per route, customer, day of the
    // order and status, with the customer's total; filters :pCdRota and :pCdCliente (0: any),
    // :pDataInicial / :pDataFinal with :pSemDataInicial / :pSemDataFinal (1: open). The final
    // date covers its whole day.
    static TConsulta qryRelSituacaoPorCliente();
    // Every box by status with the volume it last travelled with, and the number of boxes
    // listed in its status; same filters, plus :pCdCaixaStatus (0: any).
    static TConsulta qryRelRastreamentoStatus();
};

class TdmCaixaTipo
{
public:
    static TConsulta qryPegar();
    static TConsulta qryPesquisar();
};

class TdmCaixaMotivoRetirada
{
public:
    static TConsulta qryPesquisar();
};
