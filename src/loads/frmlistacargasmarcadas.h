#pragma once

#include <QGroupBox>

class QCheckBox;
class QTableView;
class TGradeLista;
class TProxyRowSet;

// The list of loads a person ticks (departure, checking sheet): the grid keyed by cdCarga with
// its tick column "Ativo", and "Todos", which ticks or unticks every listed load, in a group box.
class TfrmListaCargasMarcadas : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr const char *ColunaMarcacao = "Ativo";

    TfrmListaCargasMarcadas(const QString &titulo, QWidget *parent);

    TGradeLista *grdCargas;
    QTableView *dbgCargas;
    TProxyRowSet *cdsCargas; // the loads as the grid shows them
    QCheckBox *chkTodos;
};
