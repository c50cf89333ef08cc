#pragma once

#include "data/consulta.h"

// The statements of outbound orders.
class TdmSaida
{
public:
    static TConsulta qryPegar();
    // The measure of each uncancelled volume that the condition selects (volumes aliased v):
    // cdVolume, cdSaida, cdCaixaTipo, Volume (cm³) and Peso (grams). Every statement that measures
    // volumes (the order search, the load lists, the loading finish) takes it from here.
    static QString MedidaPorVolume(const QString &volumes);
    // Orders by code, date range, document, box, route range, type, sector, status and customer,
    // with their volume counts and measures and their customer's totals.
    // porCodigo: the code is a plain number, compared as one (the index finds it); otherwise
    // the code is a LIKE pattern.
    static TConsulta qryPesquisar(bool incluirCanceladas, bool porCodigo);
    // The statuses of an order's volumes, for the roll-up.
    static TConsulta qryStatusVolumes();
    static TConsulta qryAtualizarStatus();
    static TConsulta qryLerStatus();
    static TConsulta qryIntegrarComERP();
    static TConsulta qryExcluir();
    static TConsulta qryExcluirProdutos();
    // Reads the order row with a lock held to the end of the transaction.
    static TConsulta qryTravarSaida();
    static TConsulta qryContarVolumes();
    static TConsulta qryListarItens();
    static TConsulta qryListarVolumes();
    // Orders with volumes on their way to or in expedition (statuses 1 to 7); umaSaida: only
    // the order :pCdSaida.
    static TConsulta qryListarVolumesEmExpedicao(bool umaSaida);
    // The units of each lot the order's volumes hold (above 0).
    static TConsulta qryListarLotes();
    // The checking monitor, level by level. Each volume of status 8 or lower with lot lines
    // counts (pending unless 6, 7 or 8) with its units (qtSolicitada of its lot lines) and checked
    // units (the same for a checked volume, the qtConferida of its checking rows for a pending
    // one). porData: only orders with :pDtSaidaInicial <= dtSaida < :pDtSaidaFinal; porSetor:
    // only the lot lines, and the checking rows, of products whose sector is LIKE
    // :pCdEnderecoSetor.
    // Routes: cdRota, nmRota, qtClientes, qtClientesConferidos, qtSaidas, qtSaidasConferidas,
    // qtVolumes, qtVolumesConferidos, qtUnidades, qtUnidadesConferidas, prcConferencia.
    static TConsulta qryAcompanharConferencia(bool porData, bool porSetor);
    // The customers of the route :pCdRota: cdCliente, nmCliente and the counts from qtSaidas on.
    static TConsulta qryAcompanharConferenciaRota(bool porData, bool porSetor);
    // The orders of the customer :pCdCliente: cdSaida, dtSaida, nrDocumento, nmSaidaTipo and the
    // counts from qtVolumes on.
    static TConsulta qryAcompanharConferenciaCliente(bool porData, bool porSetor);
    // The volumes of the order :pCdSaida, whatever its date and sectors: cdVolume, nrVolume,
    // nmCaixaTipo, nmVolumeStatus, nmEnderecoSetor (the last by name among its products),
    // qtUnidades, qtUnidadesConferidas, prcConferencia and Pendente (1 pending, 0 checked).
    static TConsulta qryAcompanharConferenciaSaida();
    // The analysis by customer: one row per volume of the orders dated from :pDataInicial
    // (inclusive) to :pDataFinal (exclusive: the day after the last one asked for), of the
    // customers whose route is between :pCdRotaInicial and :pCdRotaFinal, whose type, status and
    // customer codes are LIKE their arguments and that have a line of a product whose sector is
    // LIKE :pCdEnderecoSetor. CdCliente, NmCliente (hidden as the parameter says), CdSaida,
    // DtSaida, NmSaidaTipo, NmSaidaStatus, CdCarga, CdRota, NmRota, CdVolume, NrVolume,
    // NmCaixaTipo, NmVolumeStatus; by customer name, order date, order and volume number.
    static TConsulta QryRelAnalisePorCliente();
    static TConsulta qryListarTipos();
    static TConsulta qryListarStatus();
};
