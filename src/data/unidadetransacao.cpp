#include "data/unidadetransacao.h"

#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"

UnidadeTransacao::UnidadeTransacao() : UnidadeTransacao(*dmPrincipal) {}

UnidadeTransacao::UnidadeTransacao(TdmPrincipal &dm) : vlDm(dm)
{
    if (vlDm.EmTransacao())
        return;
    vlDm.IniciarTransacao();
    vlIniciou = true;
}

UnidadeTransacao::~UnidadeTransacao()
{
    if (!vlIniciou || vlEncerrada)
        return;
    try {
        vlDm.DesfazerTransacao();
    } catch (const std::exception &erro) {
        // The error that ended the unit is already on its way to the caller; a failed
        // rollback (a lost connection) is only recorded.
        try {
            LogError(QStringLiteral("Falha ao desfazer a transação: %1").arg(QString::fromUtf8(erro.what())));
        } catch (...) {
        }
    }
}

void UnidadeTransacao::Confirmar()
{
    if (!vlIniciou || vlEncerrada)
        return;
    vlDm.ConfirmarTransacao();
    vlEncerrada = true;
}
