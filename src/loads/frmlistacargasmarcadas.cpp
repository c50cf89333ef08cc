#include "loads/frmlistacargasmarcadas.h"

#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QCheckBox>
#include <QTableView>
#include <QVBoxLayout>

TfrmListaCargasMarcadas::TfrmListaCargasMarcadas(const QString &titulo, QWidget *parent) : QGroupBox(titulo, parent)
{
    const QString ativo = QString::fromLatin1(ColunaMarcacao);
    grdCargas = new TGradeLista(this);
    grdCargas->setObjectName(QStringLiteral("grdCargas"));
    grdCargas->DefinirChave(QStringLiteral("cdCarga"));
    grdCargas->DefinirColunasMarcacao({ativo});
    dbgCargas = grdCargas->Visao();
    dbgCargas->setObjectName(QStringLiteral("dbgCargas"));
    cdsCargas = grdCargas->Proxy();
    chkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdCargas, 1);
    layout->addWidget(chkTodos, 0, Qt::AlignLeft);
    connect(chkTodos, &QCheckBox::clicked, this, [this, ativo](bool marcado) {
        if (cdsCargas->rowCount() > 0)
            grdCargas->MarcarTodas(ativo, marcado);
    });
}
