#pragma once

#include "util/servicomensagem.h"

class QWidget;

// The message boxes of the program, with Portuguese buttons.
class TServicoMensagemQt : public IServicoMensagem
{
public:
    explicit TServicoMensagemQt(QWidget *pai = nullptr) : vlPai(pai) {}

    void Erro(const QString &texto, const QString &titulo) override;
    void Informacao(const QString &texto, const QString &titulo) override;
    bool Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao) override;

    // The Yes/No box itself, with the given icon; Esc and the close box answer "Não".
    static bool Perguntar(QWidget *pai, int icone, const QString &texto, const QString &titulo, TRespostaPadrao padrao);

private:
    QWidget *vlPai;
};
