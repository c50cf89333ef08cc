#pragma once

#include "ui/frmacompanhamento.h"

// The checking monitor: how far the checking of the outbound volumes has come, for one order day
// (or every day) and one sector (or all), by route, then by double-click the customers of a
// route, the orders of a customer and the volumes of an order. A row is white before any unit is
// checked, yellow while pending and green when its routes' customers, its customer's orders or
// its order's volumes are all checked. The top level opens from the menu, one instance.
class TfrmRelatorioAcompanhamentoConferenciaSaida : public TfrmAcompanhamento
{
    Q_OBJECT

public:
    enum TNivel { nvRotas, nvClientes, nvSaidas, nvVolumes };
    static QString ChaveJanela() { return QStringLiteral("TfrmRelatorioAcompanhamentoConferenciaSaida"); }
    static const QList<TNivelAcompanhamento> &Niveis();

    explicit TfrmRelatorioAcompanhamentoConferenciaSaida(const TContextoJanela &contexto, int nivel = nvRotas,
                                                         TContextoAcompanhamento valores = {});

protected:
    std::unique_ptr<TfrmAcompanhamento> CriarNivel(int nivel, TContextoAcompanhamento valores) override;
};
