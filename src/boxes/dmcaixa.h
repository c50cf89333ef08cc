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
