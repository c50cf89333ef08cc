#pragma once

#include "data/consulta.h"

// The statements of volumes.
class TdmSaidaVolume
{
public:
    // A volume by code (pCdVolume), or by order and number (pCdSaida, pNrVolume).
    static TConsulta qryPegar();
    // The status of one volume as it is now.
    static TConsulta qryStatus();
    // The same, with the volume row locked to the end of the transaction.
    static TConsulta qryAtualizarStatus();
    // Locks the load the volume's order is in (no row when it is in none).
    static TConsulta qryTravarCarga();
    // The status change to 7 of a volume that is checked (6) or re-checked (102).
    static TConsulta qryMarcarEmExpedicao();
    // A status change; never away from cancelled (11), never to the status it has.
    static TConsulta qryAlterarStatus();
    // The status history row of (volume, status, user): its time moves, or it is inserted.
    static TConsulta qryAtualizarHistorico();
    static TConsulta qryInserirHistorico();
    // The box of a volume leaving (9: in transit, 5) or delivered (10: at the store, 3).
    static TConsulta qryStatusCaixaDoVolume();
    static TConsulta qryNomeStatus();
    // The lot lines of a volume with the name of their location.
    static TConsulta qryListarLotes();
    // The volume's reservations move to the expedition stock, without location.
    static TConsulta qryReservasParaExpedicao();
    // Whether the volume was ever registered in expedition (a history row of status 7).
    static TConsulta qryRegistradoEmExpedicao();
    static TConsulta qryZerarLotes();
    static TConsulta qryDesvincularCaixa();
    static TConsulta qryDesvincularCarga();
    static TConsulta qryLimparConferencia();
    static TConsulta qryAtualizarQuantidadesAtendidas();
    static TConsulta qryListarItens();
    static TConsulta qryListarLacres();
    static TConsulta PegarStatus();
    // The status report of the volumes: per order, its volumes counted by status (1 to 11, each
    // in its own column; the re-checking statuses 101 and 102 in none), its closed cartons and
    // their sum. A volume takes part through its product lines, once however many lines it has;
    // the filters a search leaves out are not in the statement (porSaida :pCdSaida, porData the
    // day :pDtSaidaInicial to :pDtSaidaFinal, porRota :pCdRota, porSetor :pCdEnderecoSetor,
    // porTipoCaixa :pCdCaixaTipo).
    static TConsulta qryRelatorioStatus(bool porSaida, bool porData, bool porRota, bool porSetor, bool porTipoCaixa);

    // The analysis by user: each registration in expedition (a history row of status 7) of the
    // user :pCdUsuario (0: every user) from :pDataInicial (inclusive) to :pDataFinal (exclusive:
    // the day after the last one asked for). CdSaida, Dtsaida, CdVolume, nmVolumeStatus (the
    // volume's status now), DataHora (of the registration), CdUsuario, nmUsuario, QtVol (the
    // user's rows) and TotVol (all rows); by user name and time.
    static TConsulta QryRelatorioAnaliseUsuario();
};
