#include "ui/servicoarquivoqt.h"

#include "data/dmprincipal.h"

#include <QFileIconProvider>
#include <QHeaderView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// Icons and type names told by the name alone. The desktop's provider reads the first bytes of
// every file it cannot name by its extension (a database's "-wal" and "-shm" files among them);
// closing that descriptor would drop every lock the program holds on the database.
class TIconesSemLeitura : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override
    {
        return icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Pasta");
        return info.suffix().isEmpty() ? QStringLiteral("Arquivo")
                                       : QStringLiteral("Arquivo %1").arg(info.suffix().toUpper());
    }
};

// The program's own dialog (never the desktop's, which would read the files it lists), which
// refuses the database's own files as a place to write.
class TDialogoSalvar : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList escolhidos = selectedFiles();
        if (!escolhidos.isEmpty() && dmPrincipal && dmPrincipal->EhArquivoDoBanco(escolhidos.first())) {
            QMessageBox caixa(QMessageBox::Critical, QStringLiteral("Erro"),
                              QStringLiteral("O arquivo %1 é o Banco de Dados do programa e não pode ser substituído.\n"
                                             "Escolha outro nome.")
                                  .arg(QFileInfo(escolhidos.first()).fileName()),
                              QMessageBox::NoButton, this);
            caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            caixa.exec();
            return;
        }
        QFileDialog::accept();
    }
};

// Where the dialog opens: the folder the user last saved in, else the user's documents (never
// the program's folder, which may hold the database).
QString &ultimaPasta()
{
    static QString pasta;
    return pasta;
}

QString pastaInicial()
{
    if (!ultimaPasta().isEmpty() && QFileInfo(ultimaPasta()).isDir())
        return ultimaPasta();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

} // namespace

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
    TIconesSemLeitura icones;
    TDialogoSalvar dialogo(vlPai, titulo, pastaInicial(), filtroQt);
    dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons);
    dialogo.setIconProvider(&icones);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensaoPadrao);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Room for the name, size, type and date columns without cutting them.
    dialogo.resize(900, 520);
    if (auto *lista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        lista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int coluna = 1; coluna < lista->header()->count(); ++coluna)
            lista->header()->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
    }
    if (!arquivoProposto.isEmpty())
        dialogo.selectFile(arquivoProposto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString escolhido = dialogo.selectedFiles().first();
    ultimaPasta() = QFileInfo(escolhido).absolutePath();
    return escolhido;
}
