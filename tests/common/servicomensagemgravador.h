#pragma once

#include "util/servicomensagem.h"

#include <QList>
#include <QString>

// Records every message the code under test shows and answers questions from a list.
class ServicoMensagemGravador : public IServicoMensagem
{
public:
    struct Mensagem
    {
        QString tipo; // "Erro", "Informacao" or "Pergunta"
        QString titulo;
        QString texto;
        TRespostaPadrao padrao = TRespostaPadrao::Sim; // of a question
    };

    void Erro(const QString &texto, const QString &titulo) override { mensagens.append({QStringLiteral("Erro"), titulo, texto}); }
    void Informacao(const QString &texto, const QString &titulo) override
    {
        mensagens.append({QStringLiteral("Informacao"), titulo, texto});
    }
    bool Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao) override
    {
        mensagens.append({QStringLiteral("Pergunta"), titulo, texto, padrao});
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }

    QStringList Textos() const
    {
        QStringList textos;
        for (const auto &m : mensagens)
            textos.append(m.texto);
        return textos;
    }

    QList<Mensagem> mensagens;
    QList<bool> respostas; // answers to the next questions; "Não" when empty
};
