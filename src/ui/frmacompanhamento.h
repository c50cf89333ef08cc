#pragma once

#include "ui/frmpadrao.h"
#include "ui/nivelacompanhamento.h"

#include <QList>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;
class QTimer;
class TGradeLista;

// A monitor window: one level of a monitor (TNivelAcompanhamento) with its header fields, its
// list, the total label and the colour legend. It only reads. A double-click on a row opens the
// next level in a new window, with the row's values in its header; several may be open at once.
//
// Pesquisar reads the level again with the wait window; the current row stays on its key and the
// list where it was scrolled. A statement that fails leaves the list empty (closed) with the
// error shown. For a wall screen the window can read itself again every few seconds
// ("Atualizar a cada", off when opened; the interval is kept per level in VexoWMS.ini): an
// automatic reading never starts while one runs, while a box is open or while a window of the
// next level opened from this one is open.
//
// A monitor is a descendant that holds its levels and makes the window of a level.
class TfrmAcompanhamento : public TfrmPadrao
{
    Q_OBJECT

public:
    ~TfrmAcompanhamento() override;

    // The rows' colours: white before any progress, yellow while pending, green when finished.
    static const QColor CorPendente;
    static const QColor CorFinalizado;
    static QColor CorDoProgresso(qint64 feito, bool finalizado);
    // The colour rule of a level whose progress is the column `feitos` and which is finished when
    // its column `total` equals its column `concluidos`.
    static TGradeLista::CorLinha CorPorContagens(const QString &feitos, const QString &total,
                                                 const QString &concluidos);
    // What a row passes down: the values of the columns named, and the dates named as
    // "dd/mm/yy", as the header fields show them.
    static std::function<void(const RowSet &, int, TContextoAcompanhamento &)>
    PassarColunas(const QStringList &colunas, const QStringList &datas = {});

    const TNivelAcompanhamento &Nivel() const { return vlNiveis.at(vlNumeroNivel); }
    int NumeroNivel() const { return vlNumeroNivel; }
    const TContextoAcompanhamento &Contexto() const { return vlContexto; }
    // The header field showing a context value; none when the level has no such field.
    QLineEdit *CampoCabecalho(const QString &nome) const;
    // The windows of the next level opened from this one and still open.
    QList<TfrmAcompanhamento *> Detalhes() const;
    // The level's class, under which the window logs.
    QString NomeClasse() const override;

    TGradeLista *grdRotas;
    QTableView *dbgRotas;
    QLabel *lblTotal;
    // The top level's filters, when the monitor has them (otherwise none).
    QLineEdit *edtDataSaida = nullptr;
    QComboBox *cbbSetor = nullptr;
    QCheckBox *chkAtualizar;
    QSpinBox *spnIntervalo;
    QTimer *tmrAtualizar;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;
    // The double-click: the next level for the current row.
    void Detalhar();
    // A tick of the automatic refresh: reads unless a reading, a box or a window of the next
    // level is open; whether it read.
    bool AtualizarAutomaticamente();

protected:
    TfrmAcompanhamento(const TContextoJanela &contexto, const QList<TNivelAcompanhamento> &niveis, int nivel,
                       TContextoAcompanhamento valores, const TFiltroAcompanhamento *filtro = nullptr);
    // The window of another level of the same monitor.
    virtual std::unique_ptr<TfrmAcompanhamento> CriarNivel(int nivel, TContextoAcompanhamento valores) = 0;
    void inicializar() override;
    void showEvent(QShowEvent *evento) override;

private:
    // Reads the level into the list; with the wait window when asked for by the user.
    void ler(bool aguardar);
    // The filters typed and chosen, into the context.
    void lerFiltros();
    void ligarAtualizacao(bool ligada);

    const QList<TNivelAcompanhamento> &vlNiveis;
    const int vlNumeroNivel;
    TContextoAcompanhamento vlContexto;
    const TFiltroAcompanhamento *vlFiltro;
    QList<QPair<QString, QString>> vlSetores;
    QList<QPointer<TfrmAcompanhamento>> vlDetalhes;
    bool vlLendo = false;
    bool vlPesquisouAoMostrar = false;
};
