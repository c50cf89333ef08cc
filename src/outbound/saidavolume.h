#pragma once

#include "access/historico.h"
#include "boxes/caixa.h"
#include "data/rowset.h"
#include "log/padrao.h"
#include "outbound/saidavolumestatus.h"

#include <memory>

class TSaida;

// One volume (package) of an outbound order, and every status change the expedition makes on
// it. Each change writes the volume's status history and an audit row, and brings the order's
// status up to date.
class TSaidaVolume : public TPadrao<TSaidaVolume>
{
public:
    // The function code of the audit rows of volumes.
    static constexpr int FuncaoHistorico = 30;

    TSaidaVolume();
    ~TSaidaVolume();

    qint64 Codigo = 0;
    int Numero = 0;

    int CodigoStatus() const { return vlCodigoStatus; }
    qint64 CodigoSaida() const { return vlCodigoSaida; }
    int CodigoTipoCaixa() const { return vlCodigoTipoCaixa; }
    qint64 CodigoCaixa() const { return vlCodigoCaixa; }
    // The first four characters of the volume's first location (for the grids).
    const QString &Endereco() const { return vlEndereco; }

    // Loaded on first use; empty when the code says there is none.
    TSaida *Saida();
    const TCaixa *Caixa();
    const TSaidaVolumeStatus *Status();
    void DefinirSaida(std::unique_ptr<TSaida> saida);
    void DefinirCodigos(qint64 cdSaida, int cdStatus, int cdTipoCaixa, qint64 cdCaixa);

    // A volume by its code, or by "order.number". Blank or garbage: "Código Inválido!".
    static std::unique_ptr<TSaidaVolume> PegarVolume(const QString &pCodigo);

    // Status change without stock movement (codes above 100 write only the audit row).
    void AlterarStatus(int pCodigoStatus, THistorico &pHistorico);
    // Registration in the expedition area: the stock of its lots moves into the expedition
    // stock, the volume goes to 7, the order is released to the ERP. Decided on the status read
    // inside the stock unit, so a volume is registered once whatever the workstations do.
    void RegistrarEmExpedicao(THistorico &pHistorico);
    void RegistrarCarregamento(THistorico &pHistorico);
    void RegistrarEmTransito(THistorico &pHistorico);
    void RegistrarEntrega(THistorico &pHistorico);
    void RegistrarCancelamento(THistorico &pHistorico, bool pValidarIntegracao);
    void ExcluirReservas();
    void LimparConferencia();
    RowSet ListarItens();
    RowSet ListarLacres();
    RowSet ListarHistorico();

    static std::unique_ptr<TSaidaVolumeStatus> PegarStatus(int pCodigo);
    // The status report of the volumes (TdmSaidaVolume::qryRelatorioStatus), one row per order by
    // route and customer. pData: a day in the user's format ("Data da Saída inválida!" when it is
    // not one), every day when it holds no digit; pSaida, pRota, pSetor: codes, "0" or blank for
    // any; pTipoCaixa: a box type code (0 is the closed carton), "-1" or blank for any.
    static RowSet RelatorioStatus(const QString &pData, const QString &pSaida, const QString &pTipoCaixa,
                                  const QString &pSetor, const QString &pRota);

    // The analysis by user: each registration in expedition of the user (0: every user) in the
    // period (see TdmSaidaVolume::QryRelatorioAnaliseUsuario for the columns). The dates are
    // "dd/mm/yyyy" (or "dd/mm/yy"), compared by day; one without digits leaves that side open. An
    // unreadable date: "Data Inicial inválida!" or "Data Final inválida!".
    static RowSet RelatorioAnaliseUsuario(int pCdUsuario, const QString &pDataInicial, const QString &pDataFinal);
    // Clears the checking rows on the second connection; errors are ignored.
    static void LimparConferenciaSecundaria(qint64 pCodigoVolume);

    // How long the registration waits before its second attempt after a deadlock or a busy database.
    static int EsperaNovaTentativaMs;

private:
    void travarCarga();
    void moverEstoqueParaExpedicao(int cdUsuario);
    void devolverEstoqueDaExpedicao(int cdUsuario);
    [[noreturn]] void recusarRegistro(int status);

    int vlCodigoStatus = 0;
    qint64 vlCodigoSaida = 0;
    int vlCodigoTipoCaixa = -1;
    qint64 vlCodigoCaixa = 0;
    QString vlEndereco;
    std::unique_ptr<TSaida> vlSaida;
    std::unique_ptr<TCaixa> vlCaixa;
    std::unique_ptr<TSaidaVolumeStatus> vlStatus;
};
