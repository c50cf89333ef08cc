#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

class QLabel;
class QLineEdit;
class TLacoProgresso;

// Prints one identification label for every registered box whose code lies in the range typed,
// in code order, on the workstation's label printer, whatever the box's status. The label of
// the initial code is previewed as the printer draws it. A run can be cancelled between labels.
class TfrmRelatorioEtiquetaCaixa : public TfrmPadrao
{
    Q_OBJECT

public:
    static constexpr int Funcao = 27;
    // More labels than this are printed only after the user confirms the count.
    static constexpr int LimiteSemConfirmacao = 100;

    explicit TfrmRelatorioEtiquetaCaixa(const TContextoJanela &contexto);
    ~TfrmRelatorioEtiquetaCaixa() override;

    QLineEdit *edtCodigoInicial;
    QLineEdit *edtCodigoFinal;
    QLabel *lblProcesso;
    QLabel *imgEtiqueta;
    // The boxes of the range, in code order.
    RowSet cdsCaixas;

    void Imprimir() override;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;

private:
    qint64 lerCodigo(QLineEdit *campo);
    void mostrarPrevia();

    TLacoProgresso *vlLaco;
};
