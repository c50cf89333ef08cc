#pragma once

#include "ui/frmacompanhamento.h"

// The loading monitor: how far the loading of the open loads (status up to 5) has come, by route,
// then by double-click the loads of a route, the customers of a load, a customer's orders in the
// load and the volumes of an order. A row is white before any volume is loaded, yellow while
// pending and green when its loads are loaded, its load is loaded, or all its volumes are. The
// top level opens from the menu, one instance.
class TfrmRelatorioAcompanhamentoCarregamento : public TfrmAcompanhamento
{
    Q_OBJECT

public:
    enum TNivel { nvRotas, nvCargas, nvClientes, nvSaidas, nvVolumes };
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioAcompanhamentoCarregamento"); }
    static const QList<TNivelAcompanhamento> &Niveis();

    explicit TfrmRelatorioAcompanhamentoCarregamento(const TContextoJanela &contexto, int nivel = nvRotas,
                                                     TContextoAcompanhamento valores = {});

protected:
    std::unique_ptr<TfrmAcompanhamento> CriarNivel(int nivel, TContextoAcompanhamento valores) override;
};
