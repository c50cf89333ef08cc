#include "ui/servicoarquivoqt.h"

#include <QDir>
#include <QFileDialog>

QString TServicoArquivoQt::SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensaoPadrao)
{
    return SalvarArquivoProposto(titulo, filtro, extensaoPadrao, QString());
}

QString TServicoArquivoQt::SalvarArquivoProposto(const QString &titulo, const QString &filtro, const QString &extensaoPadrao,
                                                 const QString &arquivoProposto)
{
    // "Planilha Excel|*.xls" is written "Planilha Excel (*.xls)" in Qt.
    const QString filtroQt = filtro.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (")
                             + filtro.section(QLatin1Char('|'), 1, 1) + QLatin1Char(')');
    QFileDialog dialogo(vlPai, titulo, QDir::currentPath(), filtroQt);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensaoPadrao);
    dialogo.setFileMode(QFileDialog::AnyFile);
    if (!arquivoProposto.isEmpty())
        dialogo.selectFile(arquivoProposto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}
