#pragma once

#include "data/rowset.h"
#include "ui/frmpadrao.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TBotaoCalendario;
class TGradeLista;
class TProxyRowSet;

// The analysis by user: every registration of a volume in expedition in a period, of one user
// or of all, with the number of registrations; exported as a spreadsheet or printed grouped by
// user (TFrmQrpExpedicaoAnalisePorUsuario), open when "Gerar Relatório Analítico" is ticked.
class TFrmRelatorioExpedicaoAnaliseUsuario : public TfrmPadrao
{
    Q_OBJECT

public:
    static QString ChaveJanela() { return QStringLiteral("TFrmRelatorioExpedicaoAnaliseUsuario"); }

    explicit TFrmRelatorioExpedicaoAnaliseUsuario(const TContextoJanela &contexto);
    ~TFrmRelatorioExpedicaoAnaliseUsuario() override;

    QLineEdit *EdtCdUsuario;
    QPushButton *btnPesquisarUsuario;
    QLineEdit *Edtusuario;
    QLineEdit *edtDataInicial;
    TBotaoCalendario *btnDataInicial;
    QLineEdit *edtDataFinal;
    TBotaoCalendario *btnDataFinal;
    QCheckBox *ChkSintetico;
    TGradeLista *GrdVolume;
    QTableView *dbgVolume;
    TProxyRowSet *cdsVolume; // the rows as the grid shows them
    QLabel *LblTotReg;
    // The result of the last search, in the statement's order (the report groups it).
    RowSet vgResultado;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

protected:
    void inicializar() override;

private:
    // Empties the grid and the count; only the search stays on the toolbar.
    void fecharResultado();
    void EdtCdUsuarioExit();
    void btnPesquisarUsuarioClick();
};
