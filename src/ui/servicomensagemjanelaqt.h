/*
 * Declares the desktop message boxes for the windows. Erro and Informacao go to the embedded
 * TServicoMensagemQt, and Pergunta becomes a Confirmar with the question-mark icon.
 */
#pragma once

#include "ui/servicomensagemjanela.h"
#include "ui/servicomensagemqt.h"

// The windows' message boxes on the desktop, with Portuguese buttons.
class TServicoMensagemJanelaQt : public IServicoMensagemJanela
{
public:
    explicit TServicoMensagemJanelaQt(QWidget *pai = nullptr) : vlPai(pai), vlCaixas(pai) {}

    void Erro(const QString &texto, const QString &titulo) override { vlCaixas.Erro(texto, titulo); }
    void Informacao(const QString &texto, const QString &titulo) override { vlCaixas.Informacao(texto, titulo); }
    bool Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao) override
    {
        return Confirmar(texto, titulo, TIconeMensagem::Pergunta, padrao);
    }
    bool Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone, TRespostaPadrao padrao) override;
    void Aviso(const QString &texto, const QString &titulo) override;

private:
    QWidget *vlPai;
    // Built with the same parent as vlPai, so both kinds of box open over the same window.
    TServicoMensagemQt vlCaixas;
};
