#pragma once

#include "ui/frmpadrao.h"

#include <QList>

class QLabel;
class QLineEdit;

// Boxes back from the stores, scanned one by one: each accepted scan makes the box available
// again and counts it in the window's tally (the codes accepted since the window opened or
// since "Novo"). The tally lives only as long as the window; the box's status in the database
// is the only state shared with other workstations.
class TfrmCaixaRetorno : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int Funcao = 26;

    explicit TfrmCaixaRetorno(const TContextoJanela &contexto);
    ~TfrmCaixaRetorno() override;

    QLineEdit *edtCodigo;
    QLabel *imgRetorno;
    QLabel *lblTotal;
    // The tally: the codes accepted, in the order they were scanned.
    QList<qint64> cdsCaixas;

    // Asks, then starts a new tally.
    void Novo() override;
    // The return of the code in the field.
    void RegistrarRetorno();

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    // The field handles Enter and Esc itself: no keyboard preview here.
    bool TeclaPrevia(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    [[noreturn]] void recusar(const QString &mensagem);
    void mostrarTotal();

    // The text in the field is the code just processed: leaving the field does not run the
    // return again.
    bool vlProcessado = false;
};
