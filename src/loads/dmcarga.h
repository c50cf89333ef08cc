#pragma once

#include "data/consulta.h"

// The statements of loads.
class TdmCarga
{
public:
    static TConsulta qryPegar();
    // The load's status, read with the load row locked to the end of the transaction: a second
    // workstation changing the same load waits here and then reads what the first one left.
    static TConsulta qryAtualizarStatus();
    // The orders of the load with their measured volumes (orders without one are left out).
    static TConsulta qryListarSaidas();
    // Every order of the load, measured or not.
    static TConsulta qrySaidasDaCarga();
    static TConsulta qryProximoCodigo();
    static TConsulta qryInserir();
    static TConsulta qryAlterar();
    // Selection rows: `tabela` tbCargaSaidaTipo, tbCargaSetor or tbCargaCliente, `coluna` its key.
    static TConsulta qryLimparSelecao(const QString &tabela);
    static TConsulta qryInserirSelecao(const QString &tabela, const QString &coluna);
    static TConsulta qryLimparSaidas();
    // Takes an order for the load when it belongs to no load (or to this one) and is in
    // expedition or finished; the row count tells whether it was taken.
    static TConsulta qryInserirSaida();
    static TConsulta qryExcluir();
    // Sets the status; at 6 (in transit) also the departure moment, by the server's clock.
    static TConsulta qryAlterarStatus(bool comSaida);
    // Freezes the truck's usable volume and capacity and the load's volume and weight.
    static TConsulta qryRegistrarVolumePeso();
    static TConsulta qryLimparConferencia();

    // Loads by code, route, plate, driver, truck and carrier (code pattern or part of the name),
    // status (0: any) and a day within the load's dates (:pComData = 0: any day).
    static TConsulta qryPesquisar();
    // The load status report: one row per order of the loads the search filters select (any
    // status), the load's columns repeated on each, with the order's uncancelled volumes
    // (QtVolSaida) and its measured volume (cm³) and weight (g). Orders without a measured
    // volume, and loads without such an order, are left out.
    static TConsulta qryRelatorioCargaStatus();
    // The route's customers (Ativo 0) and the customers with orders in the load (Ativo 1, with
    // their uncancelled volumes), kept when Ativo is like :pAtivo.
    static TConsulta qryListarClientes();
    static TConsulta qryListarSetores();
    static TConsulta qryListarTipos();
    static TConsulta qryListarClientesRegistroEntrega();
    // The orders a load may take. The ticked customers, and the ticked types and sectors when
    // any, come as lists of bound parameters (:pCliente0, :pCliente1..., :pTipo0..., :pSetor0...).
    static TConsulta qryFiltrarSaidas(int clientes, int tipos, int setores);

    // The loading monitor, from the routes down to the volumes of an order. Each upper level
    // counts over the base rows: for every load up to status 5 (loaded), one row per order with
    // its volumes not cancelled and those with a loading row of the load. An order is loaded when
    // its load is loaded, or is loading (4) with every volume scanned; its loaded volumes are all
    // of them at 5, the scanned ones at 4, none (NULL) before. prcConferencia is the loaded share
    // of the volumes in percent.
    static TConsulta qryAcompanharCarregamento();
    static TConsulta qryAcompanharCarregamentoRota();
    static TConsulta qryAcompanharCarregamentoCarga();
    // The customer's orders in the load :pCdCarga.
    static TConsulta qryAcompanharCarregamentoCliente();
    // The order's volumes with product rows; Conferido 1 when scanned into the load or when the
    // load is loaded (finishing the loading deletes its loading rows).
    static TConsulta qryAcompanharCarregamentoSaida();
};
