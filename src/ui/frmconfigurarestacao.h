#pragma once

#include "ui/frmpadrao.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// The workstation's label printer: its command language and the port it is opened by, stored
// in [ESTACAO] of VexoWMS.ini and applied at once to the program's printer object, so that
// the next label printed by any window uses them. Also how the registration window shows a
// refused scan on this workstation: a message box, or its own red line.
class TfrmConfigurarEstacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmConfigurarEstacao(const TContextoJanela &contexto);

    QGroupBox *rdgImpressora;
    QButtonGroup *vlModelos;
    QLineEdit *edtPorta;
    QCheckBox *chkRecusaBipeNaJanela;

    void Cancelar() override;

protected:
    void inicializar() override;
    void DesabilitarCampos() override;
    void Limpar() override;
    void SalvarRegistro() override;

private:
    void CarregarConfiguracao();
};
