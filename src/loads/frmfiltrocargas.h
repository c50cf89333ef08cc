#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class RowSet;
class TfrmPadrao;
class TRota;

// The filters the load lists share (departure, status report, checking sheet): "Cód. Carga" as
// typed, "Dt. Saída" (today on creation; no digit: every date), "Cód. Rota" with "..." and the
// route's name, and the drop-downs "Transportadora" ("Todas" and the active carriers by name),
// "Motorista" and "Placa | Caminhão" ("Todos" and the chosen carrier's active drivers by name,
// and trucks by plate and name). Its events run inside the window's error boundary, and its
// refusals name the window ("Código da Rota não encontrado!").
//
// The fields stand in a grid of captioned fields; a window adds its own at the right
// (Grade(), from column ColunaLivre on).
class TfrmFiltroCargas : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColunaLivre = 5;

    // The filters as the searches take them: blank for none; carrier, driver and truck by code.
    struct TFiltro
    {
        QString codigo;
        QString data;
        QString rota;
        QString motorista;
        QString caminhao;
        QString transportadora;
    };

    explicit TfrmFiltroCargas(TfrmPadrao &janela);
    ~TfrmFiltroCargas() override;

    QLineEdit *edtCodigoCarga;
    QLineEdit *edtDataSaida;
    QLineEdit *edtCodigoRota;
    QPushButton *btnPesquisarRota;
    QLineEdit *edtNomeRota;
    QComboBox *cbbTransportadora;
    QComboBox *cbbMotorista;
    QComboBox *cbbCaminhao;

    // The route confirmed; none until a code is.
    const TRota *Rota() const { return vlRota.get(); }
    QGridLayout *Grade() const { return vlGrade; }

    // The creation steps: today's date, the carriers, then their drivers and trucks.
    void Inicializar();
    // Chooses the route the code names (blank: nothing).
    void SelecionarRota(const QString &codigo);
    // The filters as they stand; a route code typed but not confirmed is read first.
    TFiltro Filtro();
    // The loads of the filters in a status (0: any), carrier, driver and truck by code alone.
    RowSet Pesquisar(int pCdStatus);
    void LiberarRota();

private:
    void carregarMotoristasECaminhoes();

    TfrmPadrao &vlJanela;
    QGridLayout *vlGrade;
    std::unique_ptr<TRota> vlRota;
    // While the panel fills its fields: their change signals are none of the user's.
    bool vlPreenchendo = false;
};
