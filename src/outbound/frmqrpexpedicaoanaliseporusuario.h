#pragma once

#include "ui/frmrelbase.h"

// The printed analysis by user ("Expedição - Análise por Usuário"): the registrations in
// expedition (TSaidaVolume::RelatorioAnaliseUsuario, in its order) grouped by user with his
// number of volumes, a line per registration on alternating white and light grey. The user
// groups fold: vDrillDown "1" shows them open, anything else shows the users and their counts.
class TFrmQrpExpedicaoAnalisePorUsuario : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpExpedicaoAnalisePorUsuario(const TContextoJanela &contexto, QWidget *parent = nullptr);
};
