#pragma once

#include "data/rowset.h"
#include "log/padrao.h"

#include <QDateTime>
#include <QString>

// One audit row: who changed which record of which function, where, with which module and
// version, when. A window prepares it; the operation that makes the change completes it and
// calls Salvar inside its own transaction, so the row and the change stay or go together.
class THistorico : public TPadrao<THistorico>
{
public:
    int Codigo = 0;
    int CodigoUsuario = 0;
    int CodigoFuncao = 0;
    qint64 CodigoRegistro = 0;
    QDateTime DataHora; // invalid: the database stamps its own time
    QString Estacao;
    QString Modulo;
    QString Versao;
    QString Observacao;
    // The user who authorised the change in the session user's stead ("code - name"), empty when
    // none did. Stored after the observation, whose text stays at the start of the column for
    // the programs that read it.
    QString Autorizacao;

    // The column holds 255 characters.
    static constexpr int TamanhoObservacao = 255;
    // The observation as stored: the text, then the authorisation, cut to the column.
    QString ObservacaoGravada() const;

    // Stores the row, joining the caller's transaction when one is open. A time set by the
    // caller is stored to the minute.
    void Salvar() const;

    static RowSet Pesquisar(int pCodigoFuncao, qint64 pCodigoRegistro);
    static RowSet ListarFuncoes();
};
