#pragma once

#include "ui/frmpadrao.h"

class QLineEdit;
class QPushButton;

// "Informar Códigos": the range of box codes of a registration, deletion or withdrawal. Only
// digits reach the two fields; Enter moves on, and in the final code it confirms. After OK the
// range is in order (initial <= final) and not empty: one code alone is a range of one.
class TfrmCaixaCadastrarCodigos : public TfrmPadrao
{
    Q_OBJECT

public:
    TfrmCaixaCadastrarCodigos(const TContextoJanela &contexto, QWidget *parent);
    ~TfrmCaixaCadastrarCodigos() override;

    QLineEdit *edtCodigoInicial;
    QLineEdit *edtCodigoFinal;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

    qint64 CodigoInicial() const { return vlInicial; }
    qint64 CodigoFinal() const { return vlFinal; }

private:
    void confirmar();
    qint64 lerCodigo(QLineEdit *campo);

    qint64 vlInicial = 0;
    qint64 vlFinal = 0;
};
