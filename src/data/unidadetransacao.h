#pragma once

class TdmPrincipal;

// A unit of work on the main connection. It begins a transaction only when none is open;
// otherwise it joins the caller's. Confirmar commits only a transaction this unit began,
// and a unit that began one and ends without Confirmar (an exception on its way out) rolls
// it back. Errors pass on to the caller, so units nest:
//
//     UnidadeTransacao unidade;     // begins, or joins the caller's transaction
//     ... statements ...
//     unidade.Confirmar();          // commits only when this unit began
class UnidadeTransacao
{
public:
    UnidadeTransacao();
    explicit UnidadeTransacao(TdmPrincipal &dm);
    ~UnidadeTransacao();

    UnidadeTransacao(const UnidadeTransacao &) = delete;
    UnidadeTransacao &operator=(const UnidadeTransacao &) = delete;

    void Confirmar();
    bool Iniciou() const { return vlIniciou; }

private:
    TdmPrincipal &vlDm;
    bool vlIniciou = false;
    bool vlEncerrada = false;
};
