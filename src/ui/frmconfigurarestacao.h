#pragma once

#include "ui/frmpadrao.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// The workstation's label printer: its command language and the port it is opened by, stored
// in [ESTACAO] of VexoWMS.ini and applied at once to the program's printer object, so that
// the next label printed by any window uses them.
class TfrmConfigurarEstacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmConfigurarEstacao(const TContextoJanela &contexto);

    QGroupBox *rdgImpressora;
    QButtonGroup *vlModelos;
    QLineEdit *edtPorta;

    void Cancelar() override;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void Limpar() override;
    void SalvarRegistro() override;

private:
    void CarregarConfiguracao();
};
