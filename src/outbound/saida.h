#pragma once

#include "access/historico.h"
#include "data/rowset.h"
#include "log/padrao.h"
#include "outbound/saidastatus.h"
#include "outbound/saidatipo.h"

#include <QDateTime>
#include <functional>
#include <memory>

class TCliente;

// An outbound order: reading and searching, its lines and volumes, its status roll-up, the
// release to the ERP, cancellation and deletion, and the status changes of all its volumes
// when its load reaches a new stage.
class TSaida : public TPadrao<TSaida>
{
public:
    // The filters of the order search, as the windows type them.
    struct Filtro
    {
        QString codigo, dataInicial, dataFinal, documento, caixa, lacre, rotaInicial, rotaFinal, tipo, setor, status,
            cliente;
        // Orders whose volumes are all cancelled have no measures and are left out, unless
        // asked for (the ERP window redoes their release).
        bool incluirCanceladas = false;
    };

    // The filters of the analysis by customer, as the window hands them over.
    struct FiltroAnalise
    {
        // "dd/mm/yy" or "dd/mm/yyyy"; both are required.
        QString dataInicial, dataFinal;
        // Route codes: blank is the lowest (0) or the highest (999999) route; a text that is not
        // a number is route 0.
        QString rotaInicial, rotaFinal;
        // Codes, or blank for every one.
        QString tipo, status, setor, cliente;
    };

    TSaida();
    ~TSaida();

    qint64 Codigo = 0;
    QDateTime Data;
    QString Documento;
    TSaidaTipo Tipo;
    TSaidaStatus Status;
    // Negative when customer data are hidden.
    int CodigoCliente = 0;
    int CodigoCarga = 0;

    // The customer, read on first use; empty while customer data are hidden.
    const TCliente *Cliente();

    // "Código da Saída(<code>) não encontrado!" when the order does not exist.
    static std::unique_ptr<TSaida> PegarSaida(qint64 pCodigo);
    static RowSet Pesquisar(Filtro filtro);
    RowSet ListarItens();
    RowSet ListarVolumes();
    // The orders that still have volumes on their way to or in expedition (statuses 1 to 7):
    // cdRota, nmCliente (hidden as the parameter says), cdSaida, dtSaida, qtVolumes,
    // qtConferidos (6 or 7) and qtExpedicao (7), counting only those volumes. pCodigo > 0: that
    // order's row only (none once it has left the list). By route, customer name and order.
    static RowSet ListarVolumesEmExpedicao(qint64 pCodigo = 0);

    // The checking monitor, by route, by customer of a route, by order of a customer and by
    // volume of an order (see TdmSaida for the columns and the counting). pData is the date as
    // typed: without any digit every date counts, otherwise it must read as "dd/mm/yy" or
    // "dd/mm/yyyy" ("Data da Saída inválida!") and only that day's orders count. An empty
    // pSetor is every sector, otherwise a sector code (a LIKE pattern).
    static RowSet AcompanharConferencia(const QString &pData, const QString &pSetor);
    static RowSet AcompanharConferenciaRota(const QString &pData, const QString &pSetor, int pCodigoRota);
    static RowSet AcompanharConferenciaCliente(const QString &pData, const QString &pSetor, int pCodigoCliente);
    static RowSet AcompanharConferenciaSaida(qint64 pCodigo);

    // The analysis by customer: every volume of the orders the filter selects (see
    // TdmSaida::QryRelAnalisePorCliente for the columns). Every order of the last day counts,
    // whatever its time. A blank or unreadable date: "Data Inicial inválida!" or "Data Final
    // inválida!".
    static RowSet RelAnalisePorCliente(FiltroAnalise pFiltro);

    // The order status that its volumes give, written and read back, with the order row locked
    // (inside the caller's transaction, or a unit of its own).
    void AtualizarStatus();
    // Tests only: called with the order code between reading the volumes and writing the
    // status, so that two workstations can be stepped through the roll-up in a fixed order.
    static std::function<void(qint64)> AposLerVolumes;
    bool Integrada();
    static void IntegrarComERP(qint64 pCodigo);

    void Cancelar(THistorico &pHistorico);
    static void Excluir(qint64 pCodigo, THistorico &pHistorico);

    void RegistrarEmExpedicao(THistorico &pHistorico);
    void RegistrarCarregamento(THistorico &pHistorico);
    void RegistrarEmTransito(THistorico &pHistorico);
    void RegistrarEntrega(THistorico &pHistorico);

private:
    enum class Etapa { Expedicao, Carregamento, Transito, Entrega };
    void registrarEtapa(Etapa etapa, THistorico &pHistorico);

    std::unique_ptr<TCliente> vlCliente;
};
