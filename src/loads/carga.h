#pragma once

#include "access/historico.h"
#include "data/rowset.h"
#include "loads/cargastatus.h"
#include "loads/contagemconferencia.h"
#include "log/padrao.h"

#include <QDateTime>
#include <functional>
#include <memory>

class TCaminhao;
class TConsulta;
class TMotorista;
class TRota;

// A load: one trip of one truck with one driver on one route, carrying the outbound orders
// chosen for it. Reading, the lists of its orders, saving with its selections, deletion and the
// stages it goes through (checked, loaded, in transit, delivered), each in one transaction with
// the changes of its orders' volumes and an audit row.
class TCarga : public TPadrao<TCarga>
{
public:
    // Audit function of load changes.
    static constexpr int FuncaoHistorico = 29;
    // The help contexts of the refusals of Salvar: the field the refusal is about.
    static constexpr int ContextoRota = 1;
    static constexpr int ContextoMotorista = 2;
    static constexpr int ContextoCaminhao = 3;

    TCarga();
    ~TCarga();

    int Codigo = 0; // 0 for a load not yet saved
    QDateTime DataInicial, DataFinal;
    QDateTime DataExpedicao; // invalid before the departure
    TCargaStatus Status;
    // The measures frozen when the loading ended (cm³, g, cm³, g); 0 before.
    qint64 VolumeCaminhao = 0, CapacidadeCaminhao = 0, VolumeCarga = 0, PesoCarga = 0;

    int CodigoRota() const { return vlCodigoRota; }
    int CodigoMotorista() const { return vlCodigoMotorista; }
    int CodigoCaminhao() const { return vlCodigoCaminhao; }
    // Read on first use; setting one takes its code (0 for none).
    const TRota *Rota();
    const TMotorista *Motorista();
    const TCaminhao *Caminhao();
    void DefinirRota(std::unique_ptr<TRota> rota);
    void DefinirMotorista(std::unique_ptr<TMotorista> motorista);
    void DefinirCaminhao(std::unique_ptr<TCaminhao> caminhao);

    // "Código da Carga não encontrado!" when no load has the code.
    static std::unique_ptr<TCarga> PegarCarga(int pCodigo);
    // Re-reads the status with the load row locked (inside the caller's transaction, or a unit
    // of its own): every stage decides on what it reads here.
    void AtualizarStatus();
    // The orders of the load with a measured volume: Ativo (1), cdSaida, dtSaida, nrDocumento,
    // cdCliente, nmCliente, cdRota, QtVolumes (uncancelled), Volume (m³), Peso (kg).
    RowSet ListarSaidas();
    // Loads by the search dialog's filters: blank matches every load; a code ignores the date;
    // a date (the user's format; "Data inválida!" otherwise) finds the loads whose dates hold it;
    // driver, truck and carrier by code pattern or part of the name (by code alone with
    // pSomenteCodigos: truck 3 is not also a truck named "VW 13.180"); status 0 for any.
    static RowSet Pesquisar(QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista, QString pCaminhao,
                            QString pPlaca, QString pTransportadora, int pCdStatus, bool pSomenteCodigos = false);
    // The load status report: the loads the filters select as Pesquisar does, of every status,
    // one row per order that has a measured volume: the load's columns (CdCarga, DtInicial,
    // dtFinal, cdCargaStatus, nmCargaStatus, CdRota, nmRota, CdMotorista, NmMotorista, CdCaminhao,
    // NmCaminhao, Placa, CdTransportadora, NmTransportadora, QtSaidas, QtVolumes, VolumeCarga,
    // PesoCarga, VolumeCaminhao, CapacidadeCaminhao: NULL measures before the loading) and the
    // order's (CdSaida, DtSaida, CdCliente, nmCliente, QtVolSaida, Volume in cm³, Peso in g).
    static RowSet RelatorioCargaStatus(QString pCodigo, QString pData, QString pTransportadora, QString pPlaca,
                                       QString pCaminhao, QString pMotorista, QString pCodigoRota,
                                       bool pSomenteCodigos = false);
    // The head of the load manifest, one row: cdCarga, cdRota, nmRota, nmTransportadora (the
    // carrier of the load's driver), nmMotorista, nmCaminhao, Placa, dtInicial, dtFinal,
    // VolumeCarga (m³) and PesoCarga (kg) as frozen when the loading ended.
    RowSet RegistroManifesto();
    // The customers of the load's route and those with orders in it (Ativo, cdCliente, nmCliente,
    // cdRota, OrdemRota, qtVolumes); pAtivo "1" keeps only the latter, blank keeps both.
    RowSet ListarClientes(QString pAtivo);
    // Picking sectors and order types, ticked (Ativo) when the load was saved with them.
    RowSet ListarSetores();
    RowSet ListarTiposSaida();
    // Per customer with orders in the load: cdCliente, nmCliente, qtSaidas, qtVolumes, DtSaida
    // (the minute its volumes reached their status) and DtEntrega (now).
    RowSet ListarClientesRegistroEntrega();
    // The orders the load may take, from DataInicial to the whole of DataFinal: in expedition or
    // finished, in no load or in this one (those ticked), of the ticked customers, and of the
    // ticked types and sectors when any are ticked; each with its measured volumes.
    RowSet FiltrarSaidas(const RowSet &pTipos, const RowSet &pSetores, const RowSet &pClientes);

    // The loading monitor (statements qryAcompanharCarregamento*): the routes with open loads;
    // the loads of a route; the customers of a load; a customer's orders in a load; the volumes
    // of an order. See TdmCarga for the counting rules.
    static RowSet AcompanharCarregamento();
    static RowSet AcompanharCarregamentoRota(int pCdRota);
    static RowSet AcompanharCarregamentoCarga(int pCdCarga);
    static RowSet AcompanharCarregamentoCliente(int pCdCliente, int pCdCarga);
    static RowSet AcompanharCarregamentoSaida(qint64 pCdSaida);

    // Checks route, driver and truck (the help context, ContextoRota, ContextoMotorista or
    // ContextoCaminhao, names the field), then stores the
    // load, its ticked types, sectors and customers (column Ativo = 1 and the table's key) and
    // takes its ticked orders, in one transaction. On return Codigo and Status hold the load's.
    void Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const RowSet &pTipos, const RowSet &pSetores,
                const RowSet &pClientes, const RowSet &pSaidas, THistorico &pHistorico);
    // Deletes a load not yet in transit; a loaded one first puts its volumes back in expedition.
    // Its orders leave it, and its selection and checking rows go with it.
    static void Excluir(int pCodigo, THistorico &pHistorico);
    // The load's list of a counting unit: ListarSaidas per order, ListarClientes("1") per customer.
    RowSet ListarContagem(bool pPorSaida);
    // Finishes the checking (3) or the loading (5: volumes loaded, measures frozen); the
    // checking rows of the load are cleared. With the count a person checked against, the load
    // is counted again inside the transaction first: volumes cancelled or added since refuse
    // the finish, naming the rows that changed, and so does a load without volumes.
    void RegistrarConferencia(int pStatus, THistorico &pHistorico, const TContagemConferencia *pContagem = nullptr);
    // The departure: volumes in transit with their stock and box effects, status 6 and its moment.
    void RegistrarSaida(THistorico &pHistorico);
    // The delivery: each order's volumes delivered at its customer's moment (pClientes: cdCliente
    // and DtEntrega per customer), status 7.
    void RegistrarEntrega(const RowSet &pClientes, THistorico &pHistorico);

    // Tests only: called with the load code once the status has been read inside a stage's
    // transaction, so that two workstations can be stepped in a fixed order.
    static std::function<void(int)> AposLerStatus;
    // Tests only: called with the load code once a stage has counted the load's volumes again
    // inside its transaction, before it moves them.
    static std::function<void(int)> AposContar;

private:
    // A refusal the user reads without the class name: logged with the "[TCarga] " prefix (its
    // line breaks as blanks), raised with the text alone.
    [[noreturn]] static void recusar(const QString &texto);
    // The search's filters bound to a statement of loads (Pesquisar, RelatorioCargaStatus):
    // blanks match everything, a code ignores the date, "Data inválida!" for a date that is none.
    static void filtrarCargas(TConsulta &consulta, QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista,
                              QString pCaminhao, QString pPlaca, QString pTransportadora, bool pSomenteCodigos);
    void validarTransporte(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao);
    // Logs "<titulo> <detalhe>" and raises "<titulo>\r<detalhe> Selecione <registro> para continuar
    // o cadastro." with the help context of the field.
    [[noreturn]] static void recusarTransporte(const QString &titulo, const QString &detalhe, const QString &registro,
                                               int contextoAjuda);
    void salvarUmaVez(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const RowSet &pTipos,
                      const RowSet &pSetores, const RowSet &pClientes, const RowSet &pSaidas, THistorico &pHistorico);
    void salvarSelecao(const QString &tabela, const QString &coluna, const RowSet &pLinhas);
    void salvarSaidas(const RowSet &pSaidas);
    enum class Etapa { Expedicao, Carregamento, Transito };
    void registrarStatusSaidas(Etapa etapa, THistorico &pHistorico);
    void alterarStatus(int pStatus, THistorico &pHistorico);
    void lerStatusParaEtapa();

    int vlCodigoRota = 0, vlCodigoMotorista = 0, vlCodigoCaminhao = 0;
    std::unique_ptr<TRota> vlRota;
    std::unique_ptr<TMotorista> vlMotorista;
    std::unique_ptr<TCaminhao> vlCaminhao;
};
